/*
 * Picks a text's variant for one language, or compares a text with all of them, exactly and with
 * regard to case.
 */
#include "texts/parse_texts.h"

namespace rp16 {

QString TextFor(const ParseTexts& texts, int languageIndex)
{
    // The range comes first: an added language's index lies past the array.
    const bool own = languageIndex >= 0 && languageIndex < BuiltInLanguageCount && texts.variants[languageIndex];
    return QString::fromUtf8(texts.variants[own ? languageIndex : 0]);
}

bool MatchesAnyVariant(const ParseTexts& texts, const QString& text)
{
    for (const char* variant : texts.variants)
        if (variant && QString::fromUtf8(variant) == text)
            return true;
    return false;
}

}  // namespace rp16
