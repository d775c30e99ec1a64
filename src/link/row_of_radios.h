// One image into a row of radios on one cable: each radio gets a safe write
// (its own backup, the read-back check), then the next one is waited for,
// until the user stops. The command line's --repeat and the desktop's
// Write to Several Radios both run it.
#pragma once

#include "link/next_radio.h"
#include "link/safe_write_job.h"

#include <QList>
#include <QString>

#include <functional>

namespace rp16 {

struct RadioFailure {
    int radio = 0;  // counting from 1, every radio tried
    QString message;
};

struct RowOfRadiosResult {
    int written = 0;
    QList<RadioFailure> failures;
};

struct RowOfRadiosHooks {
    // Progress of the radio being written.
    std::function<void(int radio, const JobStep& step)> progress;
    // After each radio, written or failed.
    std::function<void(int radio, const JobOutcome& outcome)> radioFinished;
    // No radio answered: nothing was written, and the row waits for one.
    std::function<void()> waitingForRadio;
    // Waits between tries for the next radio; true when the row is to end.
    // Asked with 0 after each radio, so that a stop given during a write
    // ends the row once that radio is finished.
    PauseOrStop pauseOrStop;
};

// The first radio is written at once. A write that found no radio at all
// (say Start was pressed before the radio was on) counts as no radio: the
// row waits for one. A port that cannot be opened ends the row: no radio can
// be reached through it.
RowOfRadiosResult WriteRowOfRadios(const SafeWriteRequest& request, const PortOpener& openPort,
                                   const RowOfRadiosHooks& hooks);

}  // namespace rp16
