// Failure texts of the radio link, written in English and translated in the
// context "link" when shown (LinkText).
#pragma once

#include <QCoreApplication>
#include <QString>

namespace rp16 {

// A text of the link's tables in the translations in force.
inline QString LinkText(const char* text)
{
    return QCoreApplication::translate("link", text);
}

// What to check follows it (NoAnswerChecklistText).
inline constexpr const char* NoAnswerText = QT_TRANSLATE_NOOP("link", "The radio does not answer.");

inline constexpr const char* NotReadyText = QT_TRANSLATE_NOOP("link",
    "The radio answered but is not ready for programming. Switch it off and on again and retry.");

inline constexpr const char* ReadFailedText = QT_TRANSLATE_NOOP("link",
    "Reading from the radio failed. The data received so far has been discarded; nothing has been "
    "changed.");

// After ReadFailedText: the radio answered, then the line broke off.
inline constexpr const char* LineDroppedText = QT_TRANSLATE_NOOP("link",
    "The radio stopped answering part-way: most likely the cable was pulled out or the radio was "
    "switched off (or its battery ran low). Check that the cable's plug sits fully in the radio's jack "
    "and that the radio is on, then try again.");

inline constexpr const char* WriteFailedText = QT_TRANSLATE_NOOP("link",
    "Writing to the radio failed. Its memory may now be incomplete; write to the radio again.");

inline constexpr const char* PortOpenFailedText = QT_TRANSLATE_NOOP("link",
    "The serial port cannot be opened.");

// Reasons shown after PortOpenFailedText; %1 is the port's path.
inline constexpr const char* NoPortNamedText = QT_TRANSLATE_NOOP("link", "No serial port has been named.");
inline constexpr const char* NoSuchPortText = QT_TRANSLATE_NOOP("link", "There is no serial port %1.");

inline constexpr const char* NotATerminalText = QT_TRANSLATE_NOOP("link", "%1 is not a serial port.");

inline constexpr const char* ControllingTerminalText = QT_TRANSLATE_NOOP("link",
    "%1 is the terminal this program runs in, not the radio's serial port.");

inline constexpr const char* PortBusyText = QT_TRANSLATE_NOOP("link", "%1 is in use by another program.");

inline constexpr const char* PermissionDeniedText = QT_TRANSLATE_NOOP("link",
    "You have no permission to use %1.");

// %1 the group that owns the device, %2 the user's login name.
inline constexpr const char* JoinGroupText = QT_TRANSLATE_NOOP("link",
    "Add yourself to the group %1 (for example: sudo adduser %2 %1), then log out and in again.");

// %1 the port's path, %2 the system's reason.
inline constexpr const char* PortSystemReasonText = QT_TRANSLATE_NOOP("link", "%1: %2");

}  // namespace rp16
