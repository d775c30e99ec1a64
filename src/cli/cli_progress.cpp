#include "cli/cli_progress.h"

#include <cstdio>

#include <unistd.h>

namespace rp16::cli {

namespace {

constexpr Texts3 kReading{"Reading from the radio", "Lesen aus dem Funkgerät", "正在从电台读取"};
constexpr Texts3 kWriting{"Writing to the radio", "Schreiben in das Funkgerät", "正在写入电台"};
constexpr Texts3 kBackupText{"Backup: %1", "Sicherung: %1", "备份：%1"};

}  // namespace

ProgressReport::ProgressReport(CliContext& context) : context_(context), terminal_(isatty(fileno(stderr)) == 1) {}

ProgressReport::~ProgressReport()
{
    Finish();
}

QString ProgressReport::Label(JobStage stage) const
{
    switch (stage) {
    case JobStage::Reading: return Tr(kReading, context_);
    case JobStage::Writing: return Tr(kWriting, context_);
    case JobStage::BackingUp:
    case JobStage::Verifying: break;
    }
    return JobStageText(stage);
}

void ProgressReport::Step(const JobStep& step)
{
    if (!started_ || step.stage != stage_) {
        Finish();
        started_ = true;
        stage_ = step.stage;
        label_ = Label(step.stage);
        lastTenth_ = -1;
    }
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
        lastTenth_ = percent / 10;
        context_.err << label_ << ": " << percent << " %\n";
    } else {
        return;
    }
    context_.err.flush();
}

void ProgressReport::Finish()
{
    if (drawn_)
        context_.err << '\n';
    drawn_ = false;
    context_.err.flush();
}

void PrintBackupPath(const QString& path, CliContext& context, bool onStandardError)
{
    QTextStream& stream = onStandardError ? context.err : context.out;
    stream << Tr(kBackupText, context).arg(path) << '\n';
    stream.flush();
}

}  // namespace rp16::cli
