// Which processes hold a device open, found through /proc; and which of the
// services known to grab serial ports are running.
#pragma once

#include "ports/port_roots.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace rp16 {

struct PortHolder {
    long long pid = 0;
    QString name;  // the process's command name, as /proc/PID/comm gives it
    bool operator==(const PortHolder&) const = default;
};

// The processes other than excludePid with an open descriptor on
// devicePath, ordered by pid. For a pseudo-terminal the process at its far
// end (holding the master) does not count. Processes whose descriptors
// the user may not see (another user's, without root) cannot be found
// this way.
QList<PortHolder> FindPortHolders(const QString& devicePath, long long excludePid,
                                  const PortRoots& roots = {});

// Services that take serial ports for their own (ModemManager probes every
// new port, brltty claims some adapter chips for braille displays).
bool IsPortGrabbingService(const QString& processName);

// The running processes that are such services, ordered by pid: the
// likely holder where the holder itself cannot be seen.
QList<PortHolder> RunningPortGrabbers(const PortRoots& roots = {});

}  // namespace rp16
