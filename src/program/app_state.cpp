/*
 * Passes the port name to ProfileStore::Write, whose refusal of empty values keeps a stored name.
 */
#include "program/app_state.h"

#include "program/startup_settings.h"

namespace rp16 {

void WritePortName(const AppState& state)
{
    state.profile.Write(QString::fromLatin1(PortSection), QString::fromLatin1(PortKey),
                        state.portName);
}

}  // namespace rp16
