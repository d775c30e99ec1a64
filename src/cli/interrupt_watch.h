// Ctrl+C while rp16-cli waits between radios: a press ends a wait at once,
// and every later look sees it. The POSIX side catches SIGINT, the Windows
// side the console's Ctrl+C and Ctrl+Break.
#pragma once

#include <memory>

namespace rp16::cli {

class InterruptWatch {
public:
    InterruptWatch();
    ~InterruptWatch();
    InterruptWatch(const InterruptWatch&) = delete;
    InterruptWatch& operator=(const InterruptWatch&) = delete;

    // Waits up to ms; true once Ctrl+C has been pressed.
    bool WaitFor(int ms) const;
    bool Pressed() const { return WaitFor(0); }

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace rp16::cli
