#include "link/radio_job.h"

namespace rp16 {

QString JobStageText(JobStage stage, int languageIndex)
{
    switch (stage) {
    case JobStage::Reading: return TextFor(ReadingStageText, languageIndex);
    case JobStage::BackingUp: return TextFor(BackingUpStageText, languageIndex);
    case JobStage::Writing: return TextFor(WritingStageText, languageIndex);
    case JobStage::Verifying: return TextFor(VerifyingStageText, languageIndex);
    }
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
