// What the jobs on the radio share (a read with its backup, a safe write):
// their stages, the progress they report over the whole job, their outcome,
// and the port opener they are given, so that a caller can wrap the port
// (a trace, a test) without the job knowing.
#pragma once

#include "link/serial_port.h"
#include "work/work_context.h"

#include <QCoreApplication>
#include <QString>

#include <functional>

namespace rp16 {

enum class JobStage { Reading, BackingUp, Writing, Verifying };

// The stage names the progress shows.
inline constexpr const char* ReadingStageText = QT_TRANSLATE_NOOP("link", "Reading");
inline constexpr const char* BackingUpStageText = QT_TRANSLATE_NOOP("link", "Backing up");
inline constexpr const char* WritingStageText = QT_TRANSLATE_NOOP("link", "Writing");
inline constexpr const char* VerifyingStageText = QT_TRANSLATE_NOOP("link", "Verifying");
QString JobStageText(JobStage stage);

// One step of a job: reported when a stage starts (stageDone 0) and after
// every block. jobDone counts the blocks of every stage so far, so one bar
// can run over the whole job.
struct JobStep {
    JobStage stage = JobStage::Reading;
    int stageDone = 0;
    int stageBlocks = 0;
    int jobDone = 0;
    int jobBlocks = 0;
    QString backupPath;  // the backup this job has saved so far, if any
};
using JobProgress = std::function<void(const JobStep& step)>;

// A step as a job off the window's thread reports it (stage: the JobStage,
// text: the backup path), and back; item is the radio of a row.
WorkProgress WorkProgressOf(const JobStep& step, int item = 0);
JobStep JobStepOf(const WorkProgress& progress);

// Opens the named port; the job configures it. OpenSerialPort fits.
using PortOpener = std::function<PortOpenResult(const QString& portName)>;

struct JobOutcome {
    bool succeeded = false;
    JobStage stage = JobStage::Reading;  // the stage that failed, else the last one run
    QString message;                     // why it failed, in the translations in force
    QString warning;                     // on success: what went wrong beside it (a backup not saved)
    QString backupPath;                  // the backup this job saved, if any
    bool portUnusable = false;           // the port could not be opened: no radio was reached
    bool radioSilent = false;            // no radio answered the first request: nothing was sent to one
    bool backupFolderUnusable = false;   // no backup could be written there: the port was not even opened
};

}  // namespace rp16
