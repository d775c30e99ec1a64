/*
 * Names the stages of a job and carries a JobStep through the general WorkProgress and back. The
 * two conversions must stay mirror images, field by field; only item has no place in a JobStep and
 * is dropped.
 */
#include "link/radio_job.h"

namespace rp16 {

QString JobStageText(JobStage stage)
{
    switch (stage) {
    case JobStage::Reading: return QCoreApplication::translate("link", ReadingStageText);
    case JobStage::BackingUp: return QCoreApplication::translate("link", BackingUpStageText);
    case JobStage::Writing: return QCoreApplication::translate("link", WritingStageText);
    case JobStage::Verifying: return QCoreApplication::translate("link", VerifyingStageText);
    }
    // Reached only with a value outside the enum, which the unchecked cast in JobStepOf would let
    // through.
    return QString();
}

WorkProgress WorkProgressOf(const JobStep& step, int item)
{
    return {int(step.stage), item, step.stageDone, step.stageBlocks, step.jobDone, step.jobBlocks, step.backupPath};
}

JobStep JobStepOf(const WorkProgress& progress)
{
    return {JobStage(progress.stage), progress.stageDone, progress.stageTotal, progress.done, progress.total,
            progress.text};
}

}  // namespace rp16
