// One image into a row of radios on one cable: each radio gets a safe write
// (its own backup, the read-back check), then the next one is waited for,
// until the user stops. The command line's --repeat and the desktop's
// Write to Several Radios both run it.
#pragma once

#include "link/next_radio.h"
#include "link/safe_write_job.h"
#include "work/work_context.h"

#include <QList>
#include <QString>

#include <functional>

namespace rp16 {

struct RadioFailure {
    int radio = 0;  // counting from 1, every radio tried
    QString message;
    QString backupPath;  // the radio's memory from before its write, if it was kept
};

struct RowOfRadiosResult {
    int written = 0;
    QList<RadioFailure> failures;
};

// What the row tells beside the steps of each radio's write (stage: their
// JobStage, item: the radio): these stages, after each radio (item) and
// while no radio answers.
enum class RowStage {
    WaitingForRadio = 100,  // no radio answered: nothing was written, and the row waits for one
    RadioWritten,           // item is written (and checked)
    RadioFailed,            // item failed; text says why
    PortUnusable,           // item found the port unusable; text says why, and the row ends
    ReportNotWritten,       // after item: what RadioDone returned (the report could not be written)
};
bool IsRowStage(int stage);

// The first radio is written at once. A write that found no radio at all
// (say Start was pressed before the radio was on) counts as no radio: the
// row waits for one. A port that cannot be opened ends the row: no radio can
// be reached through it. Between radios the row waits through
// work.PauseOrStop, asked with 0 after each radio, so that a stop given
// during a write ends the row once that radio is finished. radioDone, if
// given, is told of each radio tried as it is done (a report keeps it); a
// text it returns is told as ReportNotWritten.
using RadioDone = std::function<QString(int radio, const JobOutcome& outcome)>;
RowOfRadiosResult WriteRowOfRadios(const SafeWriteRequest& request, const PortOpener& openPort, WorkContext& work,
                                   const RadioDone& radioDone = {});

}  // namespace rp16
