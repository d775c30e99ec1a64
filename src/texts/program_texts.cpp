/*
 * Decodes the stored variants as UTF-8 on each call, for display or for matching input.
 */
#include "texts/program_texts.h"

namespace rp16 {

QString TextFor(const Texts3& texts, int languageIndex)
{
    switch (languageIndex) {
    case 1: return QString::fromUtf8(texts.de);
    case 2: return QString::fromUtf8(texts.zh);
    // Index 0 lands here, as does any index outside 1 and 2.
    default: return QString::fromUtf8(texts.en);
    }
}

bool MatchesAnyVariant(const Texts3& texts, const QString& text)
{
    for (const char* variant : {texts.en, texts.de, texts.zh})
        if (QString::fromUtf8(variant) == text)
            return true;
    return false;
}

}  // namespace rp16
