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

}  // namespace rp16
