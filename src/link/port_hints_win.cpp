#include "link/port_hints.h"

#include "link/diagnosis_texts.h"
#include "ports/serial_comm_win.h"

#include <QCoreApplication>

namespace rp16 {

QString CableNamesHint()
{
    return QCoreApplication::translate(
        "link",
        "A USB cable gets a COM port (COM3, COM4 …) once its driver is installed. The Device Manager "
        "(right-click the Start button) shows its number under \"Ports (COM & LPT)\"; its properties can "
        "change it (Port Settings, Advanced). A cable with a warning sign, or under \"Other devices\", needs "
        "the driver from the cable's maker.");
}

QStringList BusyPortHints(const PortOpenFailure& failure)
{
    // Windows says only "access denied"; the device's own name is what a
    // handle search finds the holder by.
    const QString device = SerialCommDeviceFor(failure.path);
    return {LinkText(CloseOtherProgramText),
            QCoreApplication::translate("link",
                                        "Windows does not say which program holds it. Process Explorer from "
                                        "Microsoft finds it: Find, Find Handle or DLL, then search for %1.")
                .arg(device.isEmpty() ? QStringLiteral("Serial") : device)};
}

QString PermissionHint(const PortOpenFailure&)
{
    return {};
}

// No service on Windows takes ports for its own.
QStringList GrabberFixes(const QList<PortHolder>&)
{
    return {};
}

}  // namespace rp16
