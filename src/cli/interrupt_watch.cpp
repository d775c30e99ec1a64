// The signals through a self-pipe: the handler notes the signal, asks the
// transfer to stop (or, for a Ctrl+C held back, writes the prepared notice)
// and writes a byte into the pipe, so that a wait ends at once. All of it is
// async-signal-safe.
#include "cli/interrupt_watch.h"

#include "link/transfer_stop.h"

#include <array>
#include <atomic>
#include <cerrno>
#include <csignal>

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

namespace rp16::cli {

namespace {

constexpr std::array<int, 3> kSignals{SIGINT, SIGTERM, SIGHUP};

std::atomic<int> caught{0};
std::atomic<bool> stopTransfers{true};
std::atomic<bool> holding{false};      // a first Ctrl+C is held back
std::atomic<bool> interruptHeld{false};  // and one was
std::atomic<const char*> notice{nullptr};
std::atomic<int> noticeLength{0};
int pipeEnds[2] = {-1, -1};
std::array<struct sigaction, kSignals.size()> previous{};

void OnSignal(int signal)
{
    const int saved = errno;
    int none = 0;
    caught.compare_exchange_strong(none, signal);
    if (signal == SIGINT && holding.load() && !interruptHeld.exchange(true)) {
        const char* text = notice.load();
        const int length = noticeLength.load();
        if (text && length > 0) {
            [[maybe_unused]] const ssize_t r = ::write(STDERR_FILENO, text, std::size_t(length));
        }
    } else if (stopTransfers.load()) {
        RequestTransferStop(signal);
    }
    if (pipeEnds[1] >= 0) {
        const char byte = 1;
        [[maybe_unused]] const ssize_t r = ::write(pipeEnds[1], &byte, 1);
    }
    errno = saved;
}

}  // namespace

InterruptWatch::InterruptWatch(Transfers transfers)
{
    caught = 0;
    holding = false;
    interruptHeld = false;
    noticeLength = 0;
    notice = nullptr;
    stopTransfers = transfers == Transfers::Stop;
    ClearTransferStop();
    if (pipe2(pipeEnds, O_CLOEXEC | O_NONBLOCK) != 0)
        pipeEnds[0] = pipeEnds[1] = -1;
    struct sigaction action {};
    action.sa_handler = &OnSignal;
    sigemptyset(&action.sa_mask);
    for (int signal : kSignals)
        sigaddset(&action.sa_mask, signal);
    action.sa_flags = SA_RESTART;  // a read in progress on the port carries on to its time-out
    for (std::size_t i = 0; i < kSignals.size(); ++i) {
        sigaction(kSignals[i], nullptr, &previous[i]);
        // Ignored on purpose (a job started in the background, nohup): so it stays.
        if (previous[i].sa_handler != SIG_IGN)
            sigaction(kSignals[i], &action, nullptr);
    }
}

InterruptWatch::~InterruptWatch()
{
    for (std::size_t i = 0; i < kSignals.size(); ++i)
        sigaction(kSignals[i], &previous[i], nullptr);
    holding = false;
    noticeLength = 0;
    notice = nullptr;
    for (int& end : pipeEnds) {
        if (end >= 0)
            ::close(end);
        end = -1;
    }
}

int InterruptWatch::Caught() const
{
    return caught.load();
}

bool InterruptWatch::WaitFor(int ms) const
{
    if (Caught() != 0)
        return true;
    if (pipeEnds[0] < 0)
        return false;
    pollfd fd{pipeEnds[0], POLLIN, 0};
    const int r = poll(&fd, 1, ms);
    if (r < 0 && errno == EINTR)
        return Caught() != 0;
    return r > 0 || Caught() != 0;
}

int InterruptWatch::ExitStatus(int status) const
{
    const int signal = Caught();
    return signal != 0 ? 128 + signal : status;
}

void InterruptWatch::HoldInterrupt(const QByteArray& text)
{
    notices_.append(text);
    // The length first to 0, so that a handler never pairs the new text
    // with the old length.
    noticeLength = 0;
    notice = notices_.last().constData();
    noticeLength = int(notices_.last().size());
    holding = true;
}

void InterruptWatch::ReleaseInterrupt()
{
    holding = false;
    if (interruptHeld.exchange(false) && stopTransfers.load())
        RequestTransferStop(SIGINT);
}

}  // namespace rp16::cli
