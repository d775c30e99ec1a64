#include "texts/program_texts.h"

namespace rp16 {

QString TextFor(const Texts3& texts, int languageIndex)
{
    switch (languageIndex) {
    case 1: return QString::fromUtf8(texts.de);
    case 2: return QString::fromUtf8(texts.zh);
    default: return QString::fromUtf8(texts.en);
    }
}

bool MatchesAnyVariant(const Texts3& texts, const QString& text)
{
    for (int i = 0; i < LanguageCount; ++i)
        if (TextFor(texts, i) == text)
            return true;
    return false;
}

}  // namespace rp16
