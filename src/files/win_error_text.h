// The system's own wording of a Win32 error code, in the user's language,
// for the reason part of a message.
#pragma once

#include <QString>

namespace rp16 {

// "Access is denied." for ERROR_ACCESS_DENIED; the number itself when the
// system has no text for it.
QString WinErrorText(unsigned long error);

}  // namespace rp16
