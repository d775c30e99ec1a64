// Failure texts of the radio link, one variant per LanguageIndex.
#pragma once

#include "texts/program_texts.h"

namespace rp16 {

// What to check follows it (NoAnswerChecklistText).
inline constexpr Texts3 NoAnswerText{
    "The radio does not answer.",
    "Das Funkgerät antwortet nicht.",
    "电台没有应答。",
};

inline constexpr Texts3 NotReadyText{
    "The radio answered but is not ready for programming. Switch it off and on again and retry.",
    "Das Funkgerät hat geantwortet, ist aber nicht zum Programmieren bereit. Schalten Sie es "
    "aus und wieder ein und versuchen Sie es erneut.",
    "电台已应答，但尚未准备好编程。请将电台关机后重新开机，然后再试一次。",
};

inline constexpr Texts3 ReadFailedText{
    "Reading from the radio failed. The data received so far has been discarded; nothing has "
    "been changed.",
    "Das Lesen aus dem Funkgerät ist fehlgeschlagen. Die bisher empfangenen Daten wurden "
    "verworfen; es wurde nichts verändert.",
    "从电台读取失败。已收到的数据已被丢弃，没有做任何更改。",
};

inline constexpr Texts3 WriteFailedText{
    "Writing to the radio failed. Its memory may now be incomplete; write to the radio again.",
    "Das Schreiben in das Funkgerät ist fehlgeschlagen. Sein Speicher ist jetzt möglicherweise "
    "unvollständig; schreiben Sie erneut in das Funkgerät.",
    "写入电台失败。电台的存储现在可能不完整，请重新写入电台。",
};

inline constexpr Texts3 PortOpenFailedText{
    "The serial port cannot be opened.",
    "Die serielle Schnittstelle kann nicht geöffnet werden.",
    "无法打开串口。",
};

// Reasons shown after PortOpenFailedText; %1 is the port's path.
inline constexpr Texts3 NoPortNamedText{
    "No serial port has been named.",
    "Es wurde keine serielle Schnittstelle angegeben.",
    "尚未指定串口。",
};
inline constexpr Texts3 NoSuchPortText{
    "There is no serial port %1.",
    "Es gibt keine serielle Schnittstelle %1.",
    "串口 %1 不存在。",
};

inline constexpr Texts3 NotATerminalText{
    "%1 is not a serial port.",
    "%1 ist keine serielle Schnittstelle.",
    "%1 不是串口。",
};

inline constexpr Texts3 ControllingTerminalText{
    "%1 is the terminal this program runs in, not the radio's serial port.",
    "%1 ist das Terminal, in dem dieses Programm läuft, nicht die serielle Schnittstelle des Funkgeräts.",
    "%1 是本程序运行所在的终端，不是电台的串口。",
};

inline constexpr Texts3 PortBusyText{
    "%1 is in use by another program.",
    "%1 wird gerade von einem anderen Programm benutzt.",
    "%1 正被另一个程序使用。",
};

inline constexpr Texts3 PermissionDeniedText{
    "You have no permission to use %1.",
    "Sie haben keine Berechtigung, %1 zu benutzen.",
    "您没有使用 %1 的权限。",
};

// %1 the group that owns the device, %2 the user's login name.
inline constexpr Texts3 JoinGroupText{
    "Add yourself to the group %1 (for example: sudo adduser %2 %1), then log out and in again.",
    "Nehmen Sie sich in die Gruppe %1 auf (zum Beispiel: sudo adduser %2 %1) und melden Sie "
    "sich danach ab und wieder an.",
    "请把自己加入 %1 组（例如：sudo adduser %2 %1），然后注销并重新登录。",
};

// %1 the port's path, %2 the system's reason.
inline constexpr Texts3 PortSystemReasonText{
    "%1: %2",
    "%1: %2",
    "%1：%2",
};

}  // namespace rp16
