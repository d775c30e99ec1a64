#include "cli/interrupt_watch.h"

#include <windows.h>

namespace rp16::cli {

namespace {

// The console runs its handlers on a thread of their own; this one only
// sets the event the waits look at.
HANDLE pressedEvent = nullptr;

BOOL WINAPI OnConsoleEvent(DWORD event)
{
    if ((event == CTRL_C_EVENT || event == CTRL_BREAK_EVENT) && pressedEvent) {
        SetEvent(pressedEvent);
        return TRUE;
    }
    return FALSE;
}

}  // namespace

struct InterruptWatch::State {
    HANDLE event = nullptr;
};

InterruptWatch::InterruptWatch() : state_(std::make_unique<State>())
{
    // Manual reset: once pressed, every later look sees it.
    state_->event = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    if (!state_->event)
        return;
    pressedEvent = state_->event;
    SetConsoleCtrlHandler(&OnConsoleEvent, TRUE);
}

InterruptWatch::~InterruptWatch()
{
    if (!state_->event)
        return;
    SetConsoleCtrlHandler(&OnConsoleEvent, FALSE);
    pressedEvent = nullptr;
    CloseHandle(state_->event);
}

bool InterruptWatch::WaitFor(int ms) const
{
    if (!state_->event)
        return false;
    return WaitForSingleObject(state_->event, DWORD(ms < 0 ? 0 : ms)) == WAIT_OBJECT_0;
}

}  // namespace rp16::cli
