/*
 * Runs a row of radio writes on a thread of its own and turns the row's callbacks into signals.
 * run() remembers the radio and stage last told, so that StageStarted goes out only on a change,
 * and forgets the radio once it is finished or waited for. RowEnded comes last, with the totals.
 */
#include "link/repeat_write_worker.h"

#include "link/row_of_radios.h"

#include <utility>

namespace rp16 {

RepeatWriteWorker::RepeatWriteWorker(SafeWriteRequest request, PortOpener openPort, QObject* parent)
    : QThread(parent), request_(std::move(request)), openPort_(std::move(openPort))
{
}

bool RepeatWriteWorker::PauseOrStop(int ms) const
{
    // Short naps, so that Stop is felt within a tenth of a second.
    constexpr int nap = 50;
    // Waits in whole naps: 120 ms takes three of them, 150 ms in all, while 0 takes none and just
    // reads the stop.
    for (int waited = 0; !stop_ && waited < ms; waited += nap)
        QThread::msleep(nap);
    return stop_;
}

void RepeatWriteWorker::run()
{
    int lastRadio = 0;
    JobStage lastStage = JobStage::Reading;
    RowOfRadiosHooks hooks;
    hooks.progress = [&](int radio, const JobStep& step) {
        if (radio != lastRadio || step.stage != lastStage) {
            lastRadio = radio;
            lastStage = step.stage;
            Q_EMIT StageStarted(radio, int(step.stage));
        }
        if (step.stageDone > 0)
            Q_EMIT BlockDone(step.jobDone, step.jobBlocks);
    };
    hooks.radioFinished = [&](int radio, const JobOutcome& outcome) {
        lastRadio = 0;
        Q_EMIT RadioFinished(radio, outcome.succeeded, outcome.message);
    };
    hooks.waitingForRadio = [&] {
        lastRadio = 0;
        Q_EMIT WaitingForRadio();
    };
    hooks.pauseOrStop = [this](int ms) { return PauseOrStop(ms); };
    const RowOfRadiosResult row = WriteRowOfRadios(request_, openPort_, hooks);
    Q_EMIT RowEnded(row.written, int(row.failures.size()));
}

}  // namespace rp16
