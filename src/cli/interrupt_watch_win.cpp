#include "cli/interrupt_watch.h"

#include "link/transfer_stop.h"

#include <atomic>
#include <csignal>
#include <cstdio>

#include <windows.h>

namespace rp16::cli {

namespace {

// The console runs its handlers on a thread of their own; this one notes the
// press, asks the transfer to stop (or, for a press held back, prints the
// notice) and sets the event the waits look at. Ctrl+C and Ctrl+Break count
// as SIGINT, a closed console as SIGHUP.
HANDLE pressedEvent = nullptr;
std::atomic<int> caught{0};
std::atomic<bool> stopTransfers{true};
std::atomic<bool> holding{false};
std::atomic<bool> interruptHeld{false};
std::atomic<const char*> notice{nullptr};
std::atomic<int> noticeLength{0};

BOOL WINAPI OnConsoleEvent(DWORD event)
{
    int signal = 0;
    if (event == CTRL_C_EVENT || event == CTRL_BREAK_EVENT)
        signal = SIGINT;
    else if (event == CTRL_CLOSE_EVENT)
        signal = 1;  // SIGHUP, which Windows does not name
    if (signal == 0 || !pressedEvent)
        return FALSE;
    int none = 0;
    caught.compare_exchange_strong(none, signal);
    if (signal == SIGINT && holding.load() && !interruptHeld.exchange(true)) {
        DWORD written = 0;
        if (const char* text = notice.load(); text && noticeLength.load() > 0)
            WriteFile(GetStdHandle(STD_ERROR_HANDLE), text, DWORD(noticeLength.load()), &written, nullptr);
    } else if (stopTransfers.load()) {
        RequestTransferStop(signal);
    }
    SetEvent(pressedEvent);
    // A closed console ends the process as soon as the handler returns; the
    // system grants five seconds, time for the transfer to reach a block
    // boundary and close the port (the process ends sooner when it is done).
    if (event == CTRL_CLOSE_EVENT)
        Sleep(4500);
    return TRUE;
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
    // Manual reset: once pressed, every later look sees it.
    pressedEvent = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    if (pressedEvent)
        SetConsoleCtrlHandler(&OnConsoleEvent, TRUE);
}

InterruptWatch::~InterruptWatch()
{
    if (!pressedEvent)
        return;
    SetConsoleCtrlHandler(&OnConsoleEvent, FALSE);
    CloseHandle(pressedEvent);
    pressedEvent = nullptr;
}

int InterruptWatch::Caught() const
{
    return caught.load();
}

bool InterruptWatch::WaitFor(int ms) const
{
    if (Caught() != 0)
        return true;
    if (!pressedEvent)
        return false;
    return WaitForSingleObject(pressedEvent, DWORD(ms < 0 ? 0 : ms)) == WAIT_OBJECT_0;
}

int InterruptWatch::ExitStatus(int status) const
{
    const int signal = Caught();
    return signal != 0 ? 128 + signal : status;
}

void InterruptWatch::HoldInterrupt(const QByteArray& text)
{
    notices_.append(text);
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
