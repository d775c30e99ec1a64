/*
 * Switches the three standard streams to binary and a console's output code page to UTF-8 for the
 * object's lifetime; the destructor flushes stdout and stderr before the earlier page returns.
 */
#include "cli/console_win.h"

#include <cstdio>

#include <fcntl.h>
#include <io.h>
#include <windows.h>

namespace rp16::cli {

Utf8Console::Utf8Console()
{
    _setmode(_fileno(stdin), _O_BINARY);
    _setmode(_fileno(stdout), _O_BINARY);
    _setmode(_fileno(stderr), _O_BINARY);
    previousOutputCodePage_ = GetConsoleOutputCP();  // 0 without a console
    if (previousOutputCodePage_ != 0 && previousOutputCodePage_ != CP_UTF8)
        SetConsoleOutputCP(CP_UTF8);
}

Utf8Console::~Utf8Console()
{
    // Flushed later, buffered UTF-8 would show garbled.
    std::fflush(stdout);
    std::fflush(stderr);
    if (previousOutputCodePage_ != 0 && previousOutputCodePage_ != CP_UTF8)
        SetConsoleOutputCP(previousOutputCodePage_);
}

}  // namespace rp16::cli
