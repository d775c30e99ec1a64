// The serial ports the system has right now, with what identifies each
// cable: description, maker, USB ids, serial number and the stable
// /dev/serial/by-id name. Read from sysfs and /dev (on Windows from the
// registry and the device manager's records); no port is opened.
#pragma once

#include "ports/port_roots.h"

#include <QList>
#include <QString>

namespace rp16 {

struct PresentPort {
    QString name;          // the device path, e.g. /dev/ttyUSB0
    QString description;   // the product's own name, e.g. "USB-Serial Controller"
    QString manufacturer;
    QString vendorId;      // four hex digits for a USB adapter, else empty
    QString productId;
    QString serialNumber;
    QString byIdName;      // e.g. /dev/serial/by-id/usb-Prolific_…-port0, or empty

    // "067b:2303", or empty for a port that is not on USB.
    QString UsbId() const;
    bool operator==(const PresentPort&) const = default;
};

// Every serial port present, ordered by name (ttyS2 before ttyS10). A
// port known to the kernel but without a device node, and a built-in port
// slot without a UART behind it, are left out. A /dev/serial/by-id link to
// a terminal the kernel's tty class does not show (a pseudo-terminal, say)
// is listed too, under the name it points to.
QList<PresentPort> ListPresentPorts(const PortRoots& roots = {});

// ttyUSB2 before ttyUSB10, COM2 before COM10: the letters first, then the
// number at the end.
void SortPortsByName(QList<PresentPort>& ports);

// The /dev/serial/by-id link that points at devicePath, or empty.
QString ByIdNameFor(const QString& devicePath, const PortRoots& roots = {});

// The device a port name stands for: a by-id link (or any symbolic link)
// resolved to its target, otherwise the name as it stands.
QString DevicePathFor(const QString& portPath);

}  // namespace rp16
