// Why a serial port could not be opened, and the message that tells the user.
#pragma once

#include <QString>

namespace rp16 {

enum class PortOpenReason {
    NoPortNamed,       // the port name is empty
    NoSuchPort,        // nothing by that name
    NotATerminal,      // something by that name, but not a serial port
    OwnTerminal,       // the terminal the program itself runs in
    Busy,              // another program holds it
    PermissionDenied,  // the user may not use it
    Other,             // the system's own text says why
};

struct PortOpenFailure {
    PortOpenReason reason = PortOpenReason::Other;
    QString path;        // the path that was tried
    QString systemText;  // the system's reason, as it gave it
    QString group;       // for PermissionDenied: the group that owns the device
    QString userName;    // for PermissionDenied: who is running the program
};

// PortOpenFailedText, then the reason on a line of its own.
QString PortOpenFailedMessage(const PortOpenFailure& failure, int languageIndex);

}  // namespace rp16
