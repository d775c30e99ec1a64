// rp16-cli's output in a Windows console: the bytes it writes are UTF-8
// (German and Chinese texts included), so the console is told to show them
// as such, and the standard streams pass bytes unchanged, as on Linux (no
// CR added before LF, no end of file at 0x1A).
#pragma once

namespace rp16::cli {

// Sets the console up for as long as it lives; the console's own code page
// comes back at the end, for the programs that run in it next.
class Utf8Console {
public:
    Utf8Console();
    ~Utf8Console();
    Utf8Console(const Utf8Console&) = delete;
    Utf8Console& operator=(const Utf8Console&) = delete;

private:
    unsigned int previousOutputCodePage_ = 0;
};

}  // namespace rp16::cli
