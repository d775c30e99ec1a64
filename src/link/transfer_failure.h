// A failed transfer's message with what the line showed: for a radio that
// does not answer, whether something else answered and who else has the
// port open.
#pragma once

#include "link/protocol_trace.h"
#include "link/transfer_exchange.h"
#include "ports/port_roots.h"

#include <QString>

namespace rp16 {

// TransferResultText, and for NoAnswer what the port's trace saw come back
// instead of an answer, and the other processes that hold the port. ownPid
// is left out of them. A port without a trace gets TransferResultText.
QString TransferFailureText(TransferResult result, const SerialPort& port, long long ownPid,
                            const PortRoots& roots = {});

// This process's id, for leaving it out of the holders.
long long OwnPid();

// The bytes that came back during the unanswered programming request at the
// end of bursts: the one-byte reads between its attempts, of the last
// RequestAttempts at most.
QByteArray AnswersToRequest(const QList<TraceBurst>& bursts);

}  // namespace rp16
