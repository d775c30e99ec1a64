// A /sys, /dev and /proc of the test's own making in a temporary folder,
// laid out as Linux lays them out, for the port listing and the holder
// search.
#pragma once

#include "ports/port_roots.h"

#include <QString>
#include <QTemporaryDir>

namespace rp16::test {

class FakeSystemTree {
public:
    FakeSystemTree();
    bool Ok() const { return dir_.isValid(); }
    PortRoots Roots() const;

    // A USB serial adapter at usbPath (e.g. "1-2", or "1-1/1-1.4" behind a
    // hub): the USB device with its ids and strings, one interface, and the
    // tty on it, ttyUSB behind a usb-serial port folder, ttyACM right on
    // the interface. Empty strings are left out, as a device without them does.
    void AddUsbPort(const QString& tty, const QString& usbPath, const QString& vendorId,
                    const QString& productId, const QString& product, const QString& manufacturer,
                    const QString& serial, bool withDeviceNode = true);
    // A built-in port; type 0 is an empty slot with no UART behind it.
    void AddBuiltInPort(const QString& tty, int type);
    // A tty of the class without a device: a virtual console.
    void AddVirtualConsole(const QString& tty);
    // A /dev/serial/by-id link with the given link text (relative or absolute).
    void AddByIdLink(const QString& name, const QString& linkText);
    void AddDeviceNode(const QString& relativePath);

    // A process with descriptors 0, 1, ... open on openFiles (link texts).
    void AddProcess(long long pid, const QString& name, const QStringList& openFiles);
    // Descriptor fd of pid becomes the master of pseudo-terminal index.
    void AddPtyMaster(long long pid, int fd, int index);

    QString Path(const QString& relative) const { return dir_.filePath(relative); }

private:
    void WriteText(const QString& relative, const QString& text);
    void Link(const QString& relative, const QString& linkText);

    QTemporaryDir dir_;
};

}  // namespace rp16::test
