/*
 * Runs safe writes for the command line, either one job or a row of radios one after another.
 * RunWriteJob() follows a single job and holds Ctrl+C back while blocks are being written.
 * RunRepeatedWrite() hands the row to WriteRowOfRadios(), which reports to a RowOnTerminal, and
 * then sums up. In both, the progress bar is on stderr and must be finished before other text is
 * printed.
 */
#include "cli/cli_repeat.h"

#include "cli/cli_progress.h"
#include "cli/interrupt_watch.h"
#include "link/row_of_radios.h"
#include "link/row_report.h"
#include "texts/shell_word.h"

#include <QCoreApplication>
#include <QDir>

#include <optional>
#include <utility>

namespace rp16::cli {

namespace {

constexpr const char* kRadioDoneText = QT_TRANSLATE_NOOP("cli",
    "Radio %1 done. Connect the next radio and switch it on (Ctrl+C ends).");
constexpr const char* kRadioFailedText = QT_TRANSLATE_NOOP("cli",
    "Radio %1 failed: %2\n"
    "Switch it off and on to try it again, or connect the next radio and switch it on (Ctrl+C ends).");
constexpr const char* kNoRadioText = QT_TRANSLATE_NOOP("cli",
    "No radio answers on %1. Connect a radio and switch it on (Ctrl+C ends).");
constexpr const char* kSummaryText = QT_TRANSLATE_NOOP("cli", "%1 written, %2 failed.");
constexpr const char* kFailureLineText = QT_TRANSLATE_NOOP("cli", "Radio %1: %2");
constexpr const char* kVerifiedText = QT_TRANSLATE_NOOP("cli", "Verified.");
constexpr const char* kReportText = QT_TRANSLATE_NOOP("cli", "Report: %1");
// %1 the port, %2 the backup, both as a shell takes them.
constexpr const char* kWriteBackCommandText = QT_TRANSLATE_NOOP("cli", "To write it back: rp16-cli write --force %1 %2");

// A failed write's message, and after the backup it names the command that
// writes it back, quoted so that it can be pasted into a shell whatever the
// path holds.
QString WithWriteBackCommand(const QString& message, const QString& backupPath, const QString& portName)
{
    // Without a backup there is nothing to write back, so the message stays as it is.
    if (backupPath.isEmpty())
        return message;
    // One arg() call with both texts replaces both places in a single pass, so a "%2" inside the
    // port name is not taken for a place to fill.
    return message + QLatin1Char(' ')
        + CliText(kWriteBackCommandText).arg(ShellWord(portName), ShellWord(QDir::toNativeSeparators(backupPath)));
}

// What a Ctrl+C during the write says at once.
QByteArray WriteGoesOnNotice()
{
    const QString notice = QCoreApplication::translate(
        "cli", "The write goes on to its end, so that the radio is not left half written; then rp16-cli stops. "
               "Ctrl+C again stops it now, half written.");
    // The newline in front leaves the line on which the progress bar stands.
    return (QStringLiteral("\nrp16-cli write: ") + notice + QLatin1Char('\n')).toLocal8Bit();
}

}  // namespace

// Runs one write and returns its outcome with the message completed for the command line.
// interrupt may be null; Ctrl+C is then not held back here.
JobOutcome RunWriteJob(const SafeWriteRequest& request, const PortOpener& openPort, CliContext& context,
                       InterruptWatch* interrupt)
{
    ProgressReport progress(context);
    bool backupShown = false;
    JobOutcome outcome = RunSafeWrite(request, openPort, [&](const JobStep& step) {
        // Later steps may carry the path again, so the flag keeps the backup to one line. It is
        // printed as soon as a step brings it, not at the end of the job.
        if (!backupShown && !step.backupPath.isEmpty()) {
            progress.Finish();
            PrintBackupPath(step.backupPath, context);
            backupShown = true;
        }
        // A radio stopped half-way through the write holds neither image.
        if (interrupt && step.stageDone == 0 && step.stage == JobStage::Writing)
            interrupt->HoldInterrupt(WriteGoesOnNotice());
        else if (interrupt && (step.stage != JobStage::Writing || step.stageDone == step.stageBlocks))
            interrupt->ReleaseInterrupt();
        progress.Step(step);
    });
    // A write that fails half-way sends no last block and perhaps no further step, so the hold is
    // released here as well.
    if (interrupt)
        interrupt->ReleaseInterrupt();
    progress.Finish();
    // The hints go in first, so the command that writes the backup back ends the message.
    outcome.message = WithCommandLineHints(outcome);
    if (!outcome.succeeded)
        outcome.message = WithWriteBackCommand(outcome.message, outcome.backupPath, request.portName);
    if (outcome.succeeded && request.verify) {
        context.out << CliText(kVerifiedText) << '\n';
        context.out.flush();
    }
    return outcome;
}

namespace {

// The row on the terminal: each radio's progress, what came of it, and
// Ctrl+C to end the row.
class RowOnTerminal final : public WorkContext {
public:
    // Keeps references to the request and the context, which must outlive this object, but its own
    // copy of pauseOrStop.
    RowOnTerminal(const SafeWriteRequest& request, CliContext& context, const rp16::PauseOrStop& pauseOrStop)
        : request_(request), context_(context), pauseOrStop_(pauseOrStop), progress_(context)
    {
        // Exactly one of the two answers PauseOrStop(): the caller's function if there is one,
        // otherwise this watch. PauseOrStop() relies on that when it uses interrupt_ unchecked.
        if (!pauseOrStop_)
            interrupt_.emplace(InterruptWatch::Transfers::FinishFirst);
    }

    void Progress(const WorkProgress& step) override
    {
        // Two kinds of step arrive here. In a step of the row, item is the radio and text a
        // message; in a step of a transfer, text is the path of the backup.
        if (IsRowStage(step.stage)) {
            ShowRowStep(RowStage(step.stage), step.item, step.text);
            return;
        }
        if (!backupShown_ && !step.text.isEmpty()) {
            progress_.Finish();
            PrintBackupPath(step.text, context_);
            backupShown_ = true;
            backupPath_ = step.text;
        }
        progress_.Step(JobStepOf(step));
    }

    // The row reports its radios' failures as steps; nothing else fails.
    void Fail(const QString& message, const QString&) override
    {
        progress_.Finish();
        context_.err << message << '\n';
        context_.err.flush();
    }

    bool PauseOrStop(int ms) override { return pauseOrStop_ ? pauseOrStop_(ms) : interrupt_->WaitFor(ms); }

    // Whether the report could not be written after some radio.
    bool ReportFailed() const { return reportFailed_; }

private:
    void ShowRowStep(RowStage stage, int radio, const QString& message)
    {
        progress_.Finish();
        backupShown_ = false;
        // Takes the path and clears it at once, so that a failure of radio 2 cannot name the
        // backup of radio 1. backupShown_ is reset for the same reason: the next radio's backup
        // gets its own line.
        const QString backupPath = std::exchange(backupPath_, QString());
        switch (stage) {
        case RowStage::PortUnusable: return;  // the summary says it
        case RowStage::RadioWritten:
            if (request_.verify)
                context_.out << CliText(kVerifiedText) << '\n';
            // Flushed before the stderr line below, so that the two appear in this order on a
            // terminal.
            context_.out.flush();
            context_.err << CliText(kRadioDoneText).arg(radio) << '\n';
            break;
        case RowStage::RadioFailed:
            // The message goes in last, so a percent sign in it is not taken for a place to fill.
            context_.err << CliText(kRadioFailedText).arg(radio).arg(WithWriteBackCommand(message, backupPath, request_.portName))
                         << '\n';
            break;
        case RowStage::WaitingForRadio:
            context_.err << CliText(kNoRadioText).arg(request_.portName) << '\n';
            break;
        case RowStage::ReportNotWritten:
            context_.err << "rp16-cli write: " << message << '\n';
            // The row's result does not carry this; RunRepeatedWrite() asks for it to choose the
            // exit status.
            reportFailed_ = true;
            break;
        }
        context_.err.flush();
    }

    const SafeWriteRequest& request_;
    CliContext& context_;
    const rp16::PauseOrStop pauseOrStop_;
    std::optional<InterruptWatch> interrupt_;  // Ctrl+C, unless pauseOrStop_ stands for it
    ProgressReport progress_;
    bool backupShown_ = false;
    bool reportFailed_ = false;
    QString backupPath_;  // the radio's backup, once its write has saved one
};

}  // namespace

int RunRepeatedWrite(const SafeWriteRequest& request, const PortOpener& openPort, CliContext& context,
                     const PauseOrStop& pauseOrStop, RowReport* report)
{
    RowOfRadiosResult row;
    bool reportFailed = false;
    {
        // The block ends the terminal's life before the summary: its bar is finished and its
        // Ctrl+C watch is gone by then. ReportFailed() has to be read inside it.
        RowOnTerminal terminal(request, context, pauseOrStop);
        RadioDone keepInReport;
        // Without a report the function stays empty. The lambda holds references to locals and
        // parameters, which is enough because it is used only during WriteRowOfRadios().
        if (report)
            keepInReport = [&](int radio, const JobOutcome& outcome) {
                return report->Add(RadioReportLineOf(radio, outcome, request.verify, report->Label()));
            };
        row = WriteRowOfRadios(request, openPort, terminal, keepInReport);
        reportFailed = terminal.ReportFailed();
    }

    context.err << CliText(kSummaryText).arg(row.written).arg(row.failures.size()) << '\n';
    // Repeats each failure with its backup, since the messages shown during the row may have
    // scrolled away.
    for (const RadioFailure& failure : row.failures)
        context.err << CliText(kFailureLineText)
                           .arg(failure.radio)
                           .arg(WithWriteBackCommand(failure.message, failure.backupPath, request.portName))
                    << '\n';
    context.err.flush();
    if (report && report->Written()) {
        context.out << CliText(kReportText).arg(QDir::toNativeSeparators(report->Path())) << '\n';
        context.out.flush();
    }
    // A report that could not be written fails the command even if all radios succeeded: 5
    // written, 0 failed and a lost report line give ExitFailure. A row ended before any radio was
    // written, with no failure, gives ExitOk.
    return row.failures.isEmpty() && !reportFailed ? ExitOk : ExitFailure;
}

}  // namespace rp16::cli
