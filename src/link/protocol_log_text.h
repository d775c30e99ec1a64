// Starting the protocol log of a transfer in the desktop program, and the
// texts it writes or shows.
#pragma once

#include "link/protocol_trace.h"
#include "texts/program_texts.h"

namespace rp16 {

inline constexpr Texts3 ProtocolLogNotCreatedText{
    "The protocol log %1 cannot be created (%2). The radio is used all the same, without a log.",
    "Das Protokoll %1 kann nicht angelegt werden (%2). Das Funkgerät wird trotzdem benutzt, ohne Protokoll.",
    "无法创建协议日志 %1（%2）。仍将继续操作电台，但不记录日志。",
};
inline constexpr Texts3 TransferSucceededText{
    "Every block has been moved.",
    "Alle Blöcke wurden übertragen.",
    "所有数据块均已传输。",
};

// Starts writing trace into path, creating its folder; nothing for an
// empty path. The message to show when the log cannot be created, else empty.
QString StartProtocolLog(ProtocolTrace& trace, const QString& path, int languageIndex);

// The file in ProtocolLogDirectory() for the log of a job started now
// ("read", "write", "test"), or empty when no log is kept.
QString NewProtocolLogPathIf(bool keep, const QString& what);

}  // namespace rp16
