// Windows shows no program which device another has open, and has no
// services known to take serial ports; a busy port's message says how the
// user finds the holder instead.
#include "ports/port_holders.h"

namespace rp16 {

QList<PortHolder> FindPortHolders(const QString&, long long, const PortRoots&)
{
    return {};
}

bool IsPortGrabbingService(const QString&)
{
    return false;
}

QList<PortHolder> RunningPortGrabbers(const PortRoots&)
{
    return {};
}

}  // namespace rp16
