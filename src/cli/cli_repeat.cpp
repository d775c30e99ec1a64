#include "cli/cli_repeat.h"

#include "cli/cli_progress.h"
#include "cli/interrupt_watch.h"
#include "link/row_of_radios.h"

namespace rp16::cli {

namespace {

constexpr Texts3 kRadioDoneText{
    "Radio %1 done. Connect the next radio and switch it on (Ctrl+C ends).",
    "Funkgerät %1 fertig. Schließen Sie das nächste Funkgerät an und schalten Sie es ein (Strg+C beendet).",
    "第 %1 台电台已完成。请连接下一台电台并开机（按 Ctrl+C 结束）。",
};
constexpr Texts3 kRadioFailedText{
    "Radio %1 failed: %2\n"
    "Switch it off and on to try it again, or connect the next radio and switch it on (Ctrl+C ends).",
    "Funkgerät %1 fehlgeschlagen: %2\n"
    "Schalten Sie es aus und wieder ein, um es erneut zu versuchen, oder schließen Sie das nächste "
    "Funkgerät an und schalten Sie es ein (Strg+C beendet).",
    "第 %1 台电台失败：%2\n"
    "将其关机后重新开机可再试一次，或连接下一台电台并开机（按 Ctrl+C 结束）。",
};
constexpr Texts3 kNoRadioText{
    "No radio answers on %1. Connect a radio and switch it on (Ctrl+C ends).",
    "An %1 antwortet kein Funkgerät. Schließen Sie ein Funkgerät an und schalten Sie es ein (Strg+C beendet).",
    "%1 上没有电台应答。请连接一台电台并开机（按 Ctrl+C 结束）。",
};
constexpr Texts3 kSummaryText{
    "%1 written, %2 failed.",
    "%1 geschrieben, %2 fehlgeschlagen.",
    "已写入 %1 台，失败 %2 台。",
};
constexpr Texts3 kFailureLineText{"Radio %1: %2", "Funkgerät %1: %2", "第 %1 台电台：%2"};
constexpr Texts3 kVerifiedText{"Verified.", "Geprüft.", "已校验。"};

}  // namespace

JobOutcome RunWriteJob(const SafeWriteRequest& request, const PortOpener& openPort, CliContext& context)
{
    ProgressReport progress(context);
    bool backupShown = false;
    const JobOutcome outcome = RunSafeWrite(request, openPort, [&](const JobStep& step) {
        if (!backupShown && !step.backupPath.isEmpty()) {
            progress.Finish();
            PrintBackupPath(step.backupPath, context);
            backupShown = true;
        }
        progress.Step(step);
    });
    progress.Finish();
    if (outcome.succeeded && request.verify) {
        context.out << Tr(kVerifiedText, context) << '\n';
        context.out.flush();
    }
    return outcome;
}

int RunRepeatedWrite(const SafeWriteRequest& request, const PortOpener& openPort, CliContext& context)
{
    const InterruptWatch interrupt;
    ProgressReport progress(context);
    bool backupShown = false;
    RowOfRadiosHooks hooks;
    hooks.progress = [&](int, const JobStep& step) {
        if (!backupShown && !step.backupPath.isEmpty()) {
            progress.Finish();
            PrintBackupPath(step.backupPath, context);
            backupShown = true;
        }
        progress.Step(step);
    };
    hooks.radioFinished = [&](int radio, const JobOutcome& outcome) {
        progress.Finish();
        backupShown = false;
        if (outcome.portUnusable)
            return;  // the summary says it
        if (outcome.succeeded) {
            if (request.verify)
                context.out << Tr(kVerifiedText, context) << '\n';
            context.out.flush();
            context.err << Tr(kRadioDoneText, context).arg(radio) << '\n';
        } else {
            context.err << Tr(kRadioFailedText, context).arg(radio).arg(outcome.message) << '\n';
        }
        context.err.flush();
    };
    hooks.waitingForRadio = [&] {
        progress.Finish();
        context.err << Tr(kNoRadioText, context).arg(request.portName) << '\n';
        context.err.flush();
    };
    hooks.pauseOrStop = [&](int ms) { return interrupt.WaitFor(ms); };
    const RowOfRadiosResult row = WriteRowOfRadios(request, openPort, hooks);

    context.err << Tr(kSummaryText, context).arg(row.written).arg(row.failures.size()) << '\n';
    for (const RadioFailure& failure : row.failures)
        context.err << Tr(kFailureLineText, context).arg(failure.radio).arg(failure.message) << '\n';
    context.err.flush();
    return row.failures.isEmpty() ? ExitOk : ExitFailure;
}

}  // namespace rp16::cli
