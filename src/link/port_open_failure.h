// Why a serial port could not be opened, and the message that tells the user.
#pragma once

#include "ports/port_holders.h"
#include "ports/port_listing.h"

#include <QList>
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

    // The diagnosis (DiagnosePortOpenFailure):
    QList<PresentPort> presentPorts;  // for NoSuchPort: the ports there are
    QList<PortHolder> holders;        // for Busy: who has it open
    QList<PortHolder> grabbers;       // for Busy: services known to take ports, running now
};

// Adds what helps the user on: for a missing port the ports present, for a
// busy one the processes that hold it and the port-taking services that
// run. ownPid is left out of the holders.
void DiagnosePortOpenFailure(PortOpenFailure& failure, long long ownPid, const PortRoots& roots = {});

// PortOpenFailedText, then the reason and the diagnosis, each on a line of
// its own.
QString PortOpenFailedMessage(const PortOpenFailure& failure);

// "ModemManager (process 812), minicom (process 4711)".
QString ProcessList(const QList<PortHolder>& processes);

// How to stop a port-taking service among processes; empty when none is.
QStringList GrabberFixes(const QList<PortHolder>& processes);

}  // namespace rp16
