// rp16: the desktop program.
#include "shell/application.h"
#include "program/toolkit_messages.h"

#ifdef Q_OS_WIN
#include <windows.h>
#endif

int main(int argc, char* argv[])
{
    rp16::KeepToolkitMessagesOffTheTerminal();
    const int status = rp16::RunProgram(argc, argv);
#ifdef Q_OS_WIN
    // Everything is written and closed by now. The libraries' own clean-up
    // at process exit is skipped: the C++ runtime's can wait for ever on a
    // lock that a thread of the system's graphics stack held when the exit
    // ended it (seen under Wine), which leaves a program without a window
    // that the next start then meets.
    TerminateProcess(GetCurrentProcess(), UINT(status));
#endif
    return status;
}
