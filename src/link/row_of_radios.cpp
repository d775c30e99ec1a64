/*
 * Writes one image to radio after radio until a stop, an unusable port or an ended wait breaks the
 * loop. Each pass runs one safe write, passes its steps on under the radio's number, and then
 * tells the outcome as a row stage.
 */
#include "link/row_of_radios.h"

namespace rp16 {

namespace {

WorkProgress RowStep(RowStage stage, int radio = 0, const QString& text = QString())
{
    WorkProgress step;
    step.stage = int(stage);
    step.item = radio;
    step.text = text;
    return step;
}

WorkProgress RadioFinishedStep(int radio, const JobOutcome& outcome)
{
    if (outcome.succeeded)
        return RowStep(RowStage::RadioWritten, radio);
    return RowStep(outcome.portUnusable ? RowStage::PortUnusable : RowStage::RadioFailed, radio, outcome.message);
}

}  // namespace

bool IsRowStage(int stage)
{
    // Relies on the enum's order: a new stage has to stand between these two to be recognized.
    return stage >= int(RowStage::WaitingForRadio) && stage <= int(RowStage::ReportNotWritten);
}

RowOfRadiosResult WriteRowOfRadios(const SafeWriteRequest& request, const PortOpener& openPort, WorkContext& work,
                                   const RadioDone& radioDone)
{
    const PauseOrStop pauseOrStop = [&work](int ms) { return work.PauseOrStop(ms); };
    RowOfRadiosResult result;
    for (int radio = 1;; ++radio) {
        const JobOutcome outcome = RunSafeWrite(request, openPort, [&](const JobStep& step) {
            work.Progress(WorkProgressOf(step, radio));
        });
        if (outcome.radioSilent) {
            work.Progress(RowStep(RowStage::WaitingForRadio));
            if (pauseOrStop(0) || !WaitForNextRadio(request.portName, openPort, pauseOrStop, false))
                break;
            // If radio 2 was silent, this makes 1 and the loop's step makes 2 again.
            --radio;  // the same number goes to the radio that answers
            continue;
        }
        if (outcome.succeeded)
            ++result.written;
        else
            result.failures.append({radio, outcome.message, outcome.backupPath});
        // Told before radioDone is called, so that ReportNotWritten follows the radio it belongs
        // to.
        work.Progress(RadioFinishedStep(radio, outcome));
        if (radioDone)
            if (const QString problem = radioDone(radio, outcome); !problem.isEmpty())
                work.Progress(RowStep(RowStage::ReportNotWritten, radio, problem));
        // Asking with 0 catches a stop given during the write.
        if (outcome.portUnusable || pauseOrStop(0))
            break;
        if (!WaitForNextRadio(request.portName, openPort, pauseOrStop))
            break;
    }
    return result;
}

}  // namespace rp16
