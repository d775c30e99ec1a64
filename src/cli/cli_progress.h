// Progress of a transfer job on stderr: a bar redrawn in place on a terminal,
// otherwise a plain line at every tenth, which a log or a pipe can take. Each
// stage of a job gets a line of its own.
#pragma once

#include "cli/cli_common.h"
#include "link/radio_job.h"

#include <QString>

namespace rp16::cli {

class ProgressReport {
public:
    explicit ProgressReport(CliContext& context);
    ~ProgressReport();

    void Step(const JobStep& step);
    // Ends the bar's line, so that what follows starts on a line of its own.
    void Finish();

private:
    QString Label(JobStage stage) const;

    CliContext& context_;
    bool terminal_;
    bool drawn_ = false;
    int lastTenth_ = -1;
    JobStage stage_ = JobStage::Reading;
    QString label_;  // of stage_, made when the stage starts
    bool started_ = false;
};

// "Backup: PATH" on stdout, where a script can take the path from.
void PrintBackupPath(const QString& path, CliContext& context, bool onStandardError = false);

}  // namespace rp16::cli
