/*
 * Builds small sys, dev and proc folders out of plain files and symbolic links in a temporary
 * folder that is removed with the object. The Add methods work out paths relative to that folder
 * and pass them to WriteText and Link, which create missing parent folders first. Roots() then
 * hands the three top folders to the code that reads them. Failed writes and links are not
 * reported, so they show only in what a reader finds.
 */
#include "fake_system_tree.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace rp16::test {

FakeSystemTree::FakeSystemTree()
{
    QDir(dir_.path()).mkpath(QStringLiteral("sys/class/tty"));
    QDir(dir_.path()).mkpath(QStringLiteral("dev"));
    QDir(dir_.path()).mkpath(QStringLiteral("proc"));
}

PortRoots FakeSystemTree::Roots() const
{
    return {dir_.filePath(QStringLiteral("sys")), dir_.filePath(QStringLiteral("dev")),
            dir_.filePath(QStringLiteral("proc"))};
}

void FakeSystemTree::WriteText(const QString& relative, const QString& text)
{
    const QString path = dir_.filePath(relative);
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    // WriteOnly empties an existing file, so a second write replaces the first. An empty text
    // still leaves one newline in the file.
    if (f.open(QIODevice::WriteOnly))
        f.write(text.toUtf8() + '\n');
}

void FakeSystemTree::Link(const QString& relative, const QString& linkText)
{
    const QString path = dir_.filePath(relative);
    QDir().mkpath(QFileInfo(path).path());
    // The text is stored as given, so a relative one counts from the link's own folder and its
    // target need not exist. An entry already at path stays as it is.
    QFile::link(linkText, path);
}

void FakeSystemTree::AddDeviceNode(const QString& relativePath)
{
    WriteText(QStringLiteral("dev/") + relativePath, QString());
}

void FakeSystemTree::AddUsbPort(const QString& tty, const QString& usbPath, const QString& vendorId,
                                const QString& productId, const QString& product,
                                const QString& manufacturer, const QString& serial, bool withDeviceNode)
{
    const QString device = QStringLiteral("sys/devices/pci0000:00/0000:00:14.0/usb1/") + usbPath;
    WriteText(device + QStringLiteral("/idVendor"), vendorId);
    WriteText(device + QStringLiteral("/idProduct"), productId);
    if (!product.isEmpty())
        WriteText(device + QStringLiteral("/product"), product);
    if (!manufacturer.isEmpty())
        WriteText(device + QStringLiteral("/manufacturer"), manufacturer);
    if (!serial.isEmpty())
        WriteText(device + QStringLiteral("/serial"), serial);
    // For 1-1/1-1.4 the last part is 1-1.4, which makes the folder 1-1/1-1.4/1-1.4:1.0.
    const QString interface = device + QLatin1Char('/') + usbPath.section(QLatin1Char('/'), -1) + QStringLiteral(":1.0");
    WriteText(interface + QStringLiteral("/bInterfaceNumber"), QStringLiteral("00"));

    // ttyUSB sits on a usb-serial port folder of its own, ttyACM right on
    // the interface, as the two drivers lay them out.
    const bool acm = tty.startsWith(QLatin1String("ttyACM"));
    const QString portDir = acm ? interface : interface + QLatin1Char('/') + tty;
    const QString classDir = portDir + QStringLiteral("/tty/") + tty;
    WriteText(classDir + QStringLiteral("/dev"), QStringLiteral("188:0"));
    // Three steps up from classDir lead to the parent of portDir, and the name then leads down
    // into portDir.
    Link(classDir + QStringLiteral("/device"), QStringLiteral("../../../") + QFileInfo(portDir).fileName());
    // mid(4) drops the leading "sys/", because two steps up from sys/class/tty already end in sys.
    Link(QStringLiteral("sys/class/tty/") + tty, QStringLiteral("../../") + classDir.mid(4));
    // The node comes last, so once it appears in dev the sys side is complete.
    if (withDeviceNode)
        AddDeviceNode(tty);
}

void FakeSystemTree::AddBuiltInPort(const QString& tty, int type)
{
    const QString classDir = QStringLiteral("sys/devices/platform/serial8250/tty/") + tty;
    WriteText(classDir + QStringLiteral("/type"), QString::number(type));
    Link(classDir + QStringLiteral("/device"), QStringLiteral("../../../serial8250"));
    Link(QStringLiteral("sys/class/tty/") + tty, QStringLiteral("../../") + classDir.mid(4));
    AddDeviceNode(tty);
}

void FakeSystemTree::AddVirtualConsole(const QString& tty)
{
    const QString classDir = QStringLiteral("sys/devices/virtual/tty/") + tty;
    WriteText(classDir + QStringLiteral("/dev"), QStringLiteral("4:1"));
    Link(QStringLiteral("sys/class/tty/") + tty, QStringLiteral("../../") + classDir.mid(4));
    AddDeviceNode(tty);
}

void FakeSystemTree::AddByIdLink(const QString& name, const QString& linkText)
{
    Link(QStringLiteral("dev/serial/by-id/") + name, linkText);
}

void FakeSystemTree::AddProcess(long long pid, const QString& name, const QStringList& openFiles)
{
    const QString proc = QStringLiteral("proc/%1").arg(pid);
    WriteText(proc + QStringLiteral("/comm"), name);
    // Made here as well as by Link, so a process with no open files still has an fd folder.
    QDir(dir_.path()).mkpath(proc + QStringLiteral("/fd"));
    for (int fd = 0; fd < openFiles.size(); ++fd)
        Link(proc + QStringLiteral("/fd/%1").arg(fd), openFiles[fd]);
}

}  // namespace rp16::test

namespace rp16::test {

void FakeSystemTree::AddPtyMaster(long long pid, int fd, int index)
{
    // fd must still be free: AddProcess uses 0 up to the count of its files, and a link already
    // there would stay.
    Link(QStringLiteral("proc/%1/fd/%2").arg(pid).arg(fd), QStringLiteral("/dev/ptmx"));
    WriteText(QStringLiteral("proc/%1/fdinfo/%2").arg(pid).arg(fd),
              QStringLiteral("pos:\t0\nflags:\t02\ntty-index:\t%1").arg(index));
}

}  // namespace rp16::test
