// The process-wide values beside the memory image, owned by the application
// and passed by reference to whoever needs them.
#pragma once

#include "program/profile_store.h"

#include <QString>

namespace rp16 {

struct AppState {
    QString programDirectory;  // ends with a separator, or is empty
    QString portName;          // the port a transfer opens; may be empty
    int languageIndex = 0;     // an entry of Languages(); fixed for the process
    QString languageValue;     // as read from the settings file
    ProfileStore profile;      // the settings file
    bool keepProtocolLog = false;  // every transfer and test writes a log of its bytes
};

// Program end: the port in use goes into the settings file (nothing is
// written while no port has been named).
void WritePortName(const AppState& state);

}  // namespace rp16
