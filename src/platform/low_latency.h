// The serial driver's low-latency mode: received bytes go to the reader at
// once instead of being gathered first (FTDI adapters otherwise hold every
// answer for up to 16 ms, about two seconds more on a read of the radio).
#pragma once

namespace rp16 {

// Asks the driver of the open terminal fd for low latency. True when this
// call switched it on; false when it was on already or the driver offers
// no such mode (a pseudo-terminal, most built-in ports): nothing to undo.
bool RequestLowLatency(int fd);

// Switches it off again, for a port on which RequestLowLatency returned true.
void ReleaseLowLatency(int fd);

}  // namespace rp16
