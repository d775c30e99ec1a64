// A path or port name put into a command that the user is told to run (the
// command that writes a backup back): quoted for the shell where it needs
// it, so that a name with a space or a quote can be pasted as it stands.
#pragma once

#include <QString>

namespace rp16 {

// text as it stands when it holds only letters, digits and / . _ - : @ % + = ,
// otherwise in single quotes (a quote in it as '\'') on POSIX, in double
// quotes on Windows.
QString ShellWord(const QString& text);

}  // namespace rp16
