// A request from outside a transfer (in rp16-cli: Ctrl+C, SIGTERM, SIGHUP)
// to end it at the next block boundary. The transfer then ends as after a
// failed block, through the same path as every other end, so that the port
// is closed as always: its line settings back, its exclusive mode off.
#pragma once

namespace rp16 {

// Safe to call from a signal handler. cause: what asked (a signal number),
// not 0.
void RequestTransferStop(int cause);
// The first cause asked for, 0 when none.
int TransferStopCause();
void ClearTransferStop();

}  // namespace rp16
