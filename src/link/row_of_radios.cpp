#include "link/row_of_radios.h"

namespace rp16 {

RowOfRadiosResult WriteRowOfRadios(const SafeWriteRequest& request, const PortOpener& openPort,
                                   const RowOfRadiosHooks& hooks)
{
    RowOfRadiosResult result;
    for (int radio = 1;; ++radio) {
        const JobOutcome outcome = RunSafeWrite(request, openPort, [&](const JobStep& step) {
            if (hooks.progress)
                hooks.progress(radio, step);
        });
        if (outcome.radioSilent) {
            if (hooks.waitingForRadio)
                hooks.waitingForRadio();
            if (hooks.pauseOrStop(0) || !WaitForNextRadio(request.portName, openPort, hooks.pauseOrStop, false))
                break;
            --radio;  // the same number goes to the radio that answers
            continue;
        }
        if (outcome.succeeded)
            ++result.written;
        else
            result.failures.append({radio, outcome.message});
        if (hooks.radioFinished)
            hooks.radioFinished(radio, outcome);
        if (outcome.portUnusable || hooks.pauseOrStop(0))
            break;
        if (!WaitForNextRadio(request.portName, openPort, hooks.pauseOrStop))
            break;
    }
    return result;
}

}  // namespace rp16
