// The device behind a COM name, as HARDWARE\DEVICEMAP\SERIALCOMM lists it
// (\Device\Serial0 for COM1, \Device\VCP0 for an FTDI cable's COM5).
#pragma once

#include <QString>

namespace rp16 {

// The device for comName (any letter case, with or without \\.\), or empty.
QString SerialCommDeviceFor(const QString& comName);

}  // namespace rp16
