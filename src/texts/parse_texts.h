// Texts held in code: the few that parsing must accept in every language (a
// tone's Off, the option texts, the column captions of an imported file),
// one variant for each built-in language of the registry (texts/languages.h)
// in its order. Every other text comes from the translation files. Tables
// of them live with the subsystem that parses them; this is the shared form.
#pragma once

#include "texts/languages.h"

#include <QString>

namespace rp16 {

struct ParseTexts {
    const char* variants[BuiltInLanguageCount];
};

// The variant of a LanguageIndex; a language without a variant of its own
// gives language 0's.
QString TextFor(const ParseTexts& texts, int languageIndex);

// True when text equals any of the variants.
bool MatchesAnyVariant(const ParseTexts& texts, const QString& text);

}  // namespace rp16
