/*
 * Shows the steps of a job on the context's error stream. Step() notices a new stage, ends the old
 * line through Finish() and then draws a bar or prints a tenth. Finish() must also run before
 * other text is printed, or that text lands on the bar's line.
 */
#include "cli/cli_progress.h"

#include <QDir>

#include <cstdio>

#include <unistd.h>

namespace rp16::cli {

namespace {

constexpr const char* kReading = QT_TRANSLATE_NOOP("cli", "Reading from the radio");
constexpr const char* kWriting = QT_TRANSLATE_NOOP("cli", "Writing to the radio");
constexpr const char* kBackupText = QT_TRANSLATE_NOOP("cli", "Backup: %1");

}  // namespace

ProgressReport::ProgressReport(CliContext& context) : context_(context), terminal_(isatty(fileno(stderr)) == 1) {}

ProgressReport::~ProgressReport()
{
    // Ends an open bar line also when the job is left early.
    Finish();
}

QString ProgressReport::Label(JobStage stage) const
{
    switch (stage) {
    case JobStage::Reading: return CliText(kReading);
    case JobStage::Writing: return CliText(kWriting);
    case JobStage::BackingUp:
    case JobStage::Verifying: break;
    }
    return JobStageText(stage);
}

void ProgressReport::Step(const JobStep& step)
{
    // stage_ begins as Reading, so without started_ a job that begins by reading would get no
    // label.
    if (!started_ || step.stage != stage_) {
        Finish();
        started_ = true;
        stage_ = step.stage;
        label_ = Label(step.stage);
        lastTenth_ = -1;
    }
    // Also keeps a stage without blocks away from the divisions below.
    if (step.stageDone == 0)
        return;  // a stage starting; its first block draws it
    const int percent = step.stageDone * 100 / step.stageBlocks;  // as the transfer dialog shows it
    if (terminal_) {
        constexpr int width = 32;
        const int filled = step.stageDone * width / step.stageBlocks;
        context_.err << '\r' << label_ << " [" << QString(filled, QLatin1Char('#'))
                     << QString(width - filled, QLatin1Char('-')) << "] "
                     << QString::number(percent).rightJustified(3) << " %";
        drawn_ = true;
    } else if (percent / 10 != lastTenth_) {
        // With 128 blocks, block 12 is 9 % and prints nothing new; block 13 is 10 % and prints a
        // line.
        lastTenth_ = percent / 10;
        context_.err << label_ << ": " << percent << " %\n";
    } else {
        return;
    }
    context_.err.flush();
}

void ProgressReport::Finish()
{
    // drawn_ makes a second call harmless: the newline comes once for each bar.
    if (drawn_)
        context_.err << '\n';
    drawn_ = false;
    context_.err.flush();
}

void PrintBackupPath(const QString& path, CliContext& context, bool onStandardError)
{
    QTextStream& stream = onStandardError ? context.err : context.out;
    stream << CliText(kBackupText).arg(QDir::toNativeSeparators(path)) << '\n';
    stream.flush();
}

}  // namespace rp16::cli
