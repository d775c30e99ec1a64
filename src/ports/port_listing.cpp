#include "ports/port_listing.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>

#include <algorithm>

namespace rp16 {

namespace {

// Deep enough for a USB serial adapter behind a few hubs.
constexpr int MaxParentSteps = 12;

// A device's own text, on one line: the strings come from the device, and
// a control character in them (a line break, a terminal's escape) must not
// reach a menu or a terminal as such.
QString ReadAttribute(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QString text = QString::fromUtf8(file.read(512));
    for (QChar& c : text)
        if (c.category() == QChar::Other_Control)
            c = QLatin1Char(' ');
    return text.simplified();
}

// Walks from the port's device towards the root until it meets the USB
// device that carries the ids; false for a port that is not on USB.
bool FillUsbFacts(const QString& deviceDir, const QString& sysRoot, PresentPort& port)
{
    QString dir = QFileInfo(deviceDir).canonicalFilePath();
    for (int step = 0; step < MaxParentSteps && dir.size() > sysRoot.size() && dir.startsWith(sysRoot); ++step) {
        if (QFileInfo::exists(dir + QStringLiteral("/idVendor"))) {
            port.vendorId = ReadAttribute(dir + QStringLiteral("/idVendor")).toLower();
            port.productId = ReadAttribute(dir + QStringLiteral("/idProduct")).toLower();
            port.description = ReadAttribute(dir + QStringLiteral("/product"));
            port.manufacturer = ReadAttribute(dir + QStringLiteral("/manufacturer"));
            port.serialNumber = ReadAttribute(dir + QStringLiteral("/serial"));
            return true;
        }
        dir = QFileInfo(dir).path();
    }
    return false;
}

// Built-in serial port slots exist whether or not a UART answers behind
// them; the kernel marks the empty ones with type 0.
bool IsEmptySlot(const QString& ttyDir)
{
    const QString type = ReadAttribute(ttyDir + QStringLiteral("/type"));
    return type == QLatin1String("0");
}

// by-id link targets (device paths) to the links, the first link by name
// winning where two point at the same device.
QHash<QString, QString> ByIdLinks(const PortRoots& roots)
{
    QHash<QString, QString> links;
    const QDir dir(roots.dev + QStringLiteral("/serial/by-id"));
    const QFileInfoList entries =
        dir.entryInfoList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    for (const QFileInfo& entry : entries) {
        if (!entry.isSymLink())
            continue;
        const QString target = QDir::cleanPath(entry.symLinkTarget());
        if (!links.contains(target))
            links.insert(target, entry.absoluteFilePath());
    }
    return links;
}

}  // namespace

QList<PresentPort> ListPresentPorts(const PortRoots& roots)
{
    QList<PresentPort> ports;
    const QString sysRoot = QFileInfo(roots.sys).canonicalFilePath();
    const QHash<QString, QString> byId = ByIdLinks(roots);
    const QDir ttyClass(roots.sys + QStringLiteral("/class/tty"));
    for (const QString& tty : ttyClass.entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot)) {
        const QString ttyDir = ttyClass.filePath(tty);
        // Consoles and pseudo-terminal masters have no device behind them.
        const QString deviceDir = ttyDir + QStringLiteral("/device");
        if (!QFileInfo::exists(deviceDir) || IsEmptySlot(ttyDir))
            continue;
        PresentPort port;
        port.name = roots.dev + QLatin1Char('/') + tty;
        if (!QFileInfo::exists(port.name))
            continue;
        FillUsbFacts(deviceDir, sysRoot, port);
        port.byIdName = byId.value(port.name);
        ports.append(port);
    }
    for (auto link = byId.cbegin(); link != byId.cend(); ++link) {
        const QString& target = link.key();
        const bool listed = std::any_of(ports.cbegin(), ports.cend(),
                                        [&](const PresentPort& p) { return p.name == target; });
        if (listed || !QFileInfo::exists(target))
            continue;
        PresentPort port;
        port.name = target;
        port.byIdName = link.value();
        ports.append(port);
    }
    SortPortsByName(ports);
    return ports;
}

QString ByIdNameFor(const QString& devicePath, const PortRoots& roots)
{
    return ByIdLinks(roots).value(QDir::cleanPath(devicePath));
}

QString DevicePathFor(const QString& portPath)
{
    const QFileInfo info(portPath);
    if (!info.isSymLink())
        return portPath;
    const QString target = info.canonicalFilePath();
    return target.isEmpty() ? portPath : target;
}

}  // namespace rp16
