// Starting the protocol log of a transfer in the desktop program, and the
// texts it writes or shows.
#pragma once

#include "link/protocol_trace.h"

#include <QCoreApplication>

namespace rp16 {

inline constexpr const char* ProtocolLogNotCreatedText = QT_TRANSLATE_NOOP("link",
    "The protocol log %1 cannot be created (%2). The radio is used all the same, without a log.");
inline constexpr const char* TransferSucceededText = QT_TRANSLATE_NOOP("link", "Every block has been moved.");

// Starts writing trace into path, creating its folder; nothing for an
// empty path. The message to show when the log cannot be created, else empty.
QString StartProtocolLog(ProtocolTrace& trace, const QString& path);

// The file in ProtocolLogDirectory() for the log of a job started now
// ("read", "write", "test"), or empty when no log is kept.
QString NewProtocolLogPathIf(bool keep, const QString& what);

}  // namespace rp16
