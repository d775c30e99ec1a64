#include "ports/usb_device_ids.h"

#include <QRegularExpression>

namespace rp16 {

void FillUsbIdentity(PresentPort& port, const QString& hardwareId, const QString& instanceId)
{
    // FTDIBUS\VID_0403+PID_6001+A50285BIA\0000 is the FTDI driver's own spelling.
    static const QRegularExpression ids(QStringLiteral("VID_([0-9A-F]{4})[&+]PID_([0-9A-F]{4})"),
                                        QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = ids.match(hardwareId);
    if (!match.hasMatch())
        return;
    port.vendorId = match.captured(1).toLower();
    port.productId = match.captured(2).toLower();
    // USB\VID_0403&PID_6001\A50285BI: the last part is the cable's serial
    // number, unless the system made one up (those hold an '&').
    const QStringList parts = instanceId.split(QLatin1Char('\\'));
    if (parts.size() >= 3 && parts.first().compare(QLatin1String("USB"), Qt::CaseInsensitive) == 0
        && !parts.last().isEmpty() && !parts.last().contains(QLatin1Char('&')))
        port.serialNumber = parts.last();
}

}  // namespace rp16
