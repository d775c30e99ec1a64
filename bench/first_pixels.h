// Watches the X display for the first pixels a program that is starting puts
// on the screen: its top-level window being mapped, then the first change of
// the screen inside it (the root window is black where no window has drawn).
#pragma once

#include <chrono>
#include <optional>

struct xcb_connection_t;

namespace bench {

class FirstPixelsWatch {
public:
    using TimePoint = std::chrono::steady_clock::time_point;

    FirstPixelsWatch();  // on $DISPLAY
    ~FirstPixelsWatch();
    FirstPixelsWatch(const FirstPixelsWatch&) = delete;
    FirstPixelsWatch& operator=(const FirstPixelsWatch&) = delete;

    bool Ok() const { return connection_ != nullptr; }
    // Forgets what happened on the screen so far (an earlier program's windows).
    void Forget();
    // The moment a window mapped from now on first showed pixels of its own,
    // within timeoutMs.
    std::optional<TimePoint> WaitForFirstPixels(int timeoutMs);

private:
    bool WaitForMappedWindow(TimePoint deadline, unsigned& window);
    bool Painted(unsigned window);

    xcb_connection_t* connection_ = nullptr;
    unsigned root_ = 0;
};

}  // namespace bench
