// rp16: the desktop program.
#include "shell/application.h"

int main(int argc, char* argv[])
{
    return rp16::RunProgram(argc, argv);
}
