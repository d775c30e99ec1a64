// What Windows' device ids tell of a USB serial cable: the vendor and
// product id in its hardware id (USB\VID_067B&PID_2303&REV_0300), the
// serial number as the last part of its instance id.
#pragma once

#include "ports/port_listing.h"

namespace rp16 {

// Sets port's vendorId and productId (four lower-case hex digits each) and
// serialNumber from the ids; leaves them empty for a device not on USB and
// for a serial number the system made up (one with '&' in it).
void FillUsbIdentity(PresentPort& port, const QString& hardwareId, const QString& instanceId);

}  // namespace rp16
