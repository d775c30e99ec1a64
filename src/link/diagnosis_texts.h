// What the link says beyond "it failed": the ports there are, who holds a
// busy port and how to free it, and what to check when the radio is silent.
// Shown through LinkText.
#pragma once

#include "link/link_texts.h"

namespace rp16 {

// %1 the ports, each with what identifies it.
inline constexpr const char* PresentPortsText = QT_TRANSLATE_NOOP("link", "Serial ports present now: %1.");
inline constexpr const char* NoPortsPresentText = QT_TRANSLATE_NOOP("link", "No serial port is present now.");
inline constexpr const char* UsbCableNamesText = QT_TRANSLATE_NOOP("link",
    "A USB cable shows up as /dev/ttyUSB0 or /dev/ttyACM0 (or with a higher number) once it is "
    "plugged in.");

// %1 a process's name, %2 its id.
inline constexpr const char* ProcessText = QT_TRANSLATE_NOOP("link", "%1 (process %2)");
// %1 one or more processes.
inline constexpr const char* HeldByText = QT_TRANSLATE_NOOP("link", "It is held by %1.");
inline constexpr const char* MayHoldText = QT_TRANSLATE_NOOP("link", "%1 is running and may be holding it.");
inline constexpr const char* CloseOtherProgramText = QT_TRANSLATE_NOOP("link",
    "Close the program that uses it (a terminal program, another programming tool) and try again.");
inline constexpr const char* ModemManagerFixText = QT_TRANSLATE_NOOP("link",
    "ModemManager probes every new serial port for a modem. Stop it (sudo systemctl stop "
    "ModemManager), or install rp16's udev rule 70-rp16-cables.rules (see the README) so that it "
    "leaves programming cables alone; then unplug the cable and plug it in again.");
inline constexpr const char* BrlttyFixText = QT_TRANSLATE_NOOP("link",
    "brltty, the service for braille displays, takes some USB serial adapters for its own. If you "
    "use no braille display, remove it (sudo apt remove brltty); then unplug the cable and plug it "
    "in again.");

// After NoAnswerText. Where the ports are listed is the program's to add
// (the desktop's Radio menu is at hand; rp16-cli names its command).
inline constexpr const char* NoAnswerChecklistText = QT_TRANSLATE_NOOP("link",
    "Check, then try again:\n"
    "- Is the radio switched on?\n"
    "- Is the cable's plug pushed fully into the radio's jack? Many need a firm push past the first "
    "click.\n"
    "- Is the right port chosen? The cable's port is the one that goes away from the list of ports "
    "when it is unplugged.");
// %1 the port, %2 the first bytes that came back, in hex.
inline constexpr const char* ForeignAnswerText = QT_TRANSLATE_NOOP("link",
    "Something did answer on %1, but not the way this radio does (it sent %2): probably the wrong "
    "port, or a cable for another device.");
// %1 the port, %2 one or more processes.
inline constexpr const char* AlsoOpenText = QT_TRANSLATE_NOOP("link", "%1 is also open in %2.");

inline constexpr const char* RadioAnsweredText = QT_TRANSLATE_NOOP("link", "The radio answered.");

}  // namespace rp16
