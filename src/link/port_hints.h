// What a port's failure messages add that depends on the system: how a
// cable shows up, how to find who holds a busy port, what grants access,
// and the fixes for the services that take ports. One implementation per
// system (port_hints.cpp for Linux, port_hints_win.cpp for Windows).
#pragma once

#include "link/port_open_failure.h"

#include <QString>
#include <QStringList>

namespace rp16 {

// Where a plugged-in cable appears, after the list of ports present.
QString CableNamesHint();

// After "... is in use by another program": who holds it, and how to free it.
QStringList BusyPortHints(const PortOpenFailure& failure);

// After "You have no permission to use ...": what grants it; may be empty.
QString PermissionHint(const PortOpenFailure& failure);

}  // namespace rp16
