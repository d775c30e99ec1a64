#include "cli/interrupt_watch.h"

#include <cerrno>
#include <csignal>

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

namespace rp16::cli {

namespace {

// The handler only writes a byte to a self-pipe; the waits poll the pipe.
volatile sig_atomic_t writeEnd = -1;

void OnSignal(int)
{
    const char byte = 1;
    if (writeEnd >= 0) {
        [[maybe_unused]] const ssize_t r = ::write(writeEnd, &byte, 1);
    }
}

}  // namespace

struct InterruptWatch::State {
    int pipe[2] = {-1, -1};
    struct sigaction previous {};
};

InterruptWatch::InterruptWatch() : state_(std::make_unique<State>())
{
    if (pipe2(state_->pipe, O_CLOEXEC | O_NONBLOCK) != 0)
        return;
    writeEnd = state_->pipe[1];
    struct sigaction action {};
    action.sa_handler = &OnSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;  // a read in progress on the port carries on
    sigaction(SIGINT, &action, &state_->previous);
}

InterruptWatch::~InterruptWatch()
{
    if (state_->pipe[0] < 0)
        return;
    sigaction(SIGINT, &state_->previous, nullptr);
    writeEnd = -1;
    ::close(state_->pipe[0]);
    ::close(state_->pipe[1]);
}

bool InterruptWatch::WaitFor(int ms) const
{
    if (state_->pipe[0] < 0)
        return false;
    // The byte stays in the pipe, so every later call says so too.
    pollfd fd{state_->pipe[0], POLLIN, 0};
    const int r = poll(&fd, 1, ms);
    if (r < 0 && errno == EINTR)
        return WaitFor(0);
    return r > 0;
}

}  // namespace rp16::cli
