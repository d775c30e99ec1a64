// rp16: the desktop program.
#include "shell/application.h"
#include "program/toolkit_messages.h"

int main(int argc, char* argv[])
{
    rp16::KeepToolkitMessagesOffTheTerminal();
    return rp16::RunProgram(argc, argv);
}
