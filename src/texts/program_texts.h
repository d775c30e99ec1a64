// Texts held in code, one variant for each built-in language of the
// registry (texts/languages.h), in its order: the few that parsing must
// accept in every language (a tone's Off, the option texts, column captions
// on import). Every other text comes from the translation files. Tables of
// them live with the subsystem that parses them; this is the shared form.
#pragma once

#include <QString>

namespace rp16 {

// Variants in the order of the registry's built-in languages.
struct Texts3 {
    const char* en;
    const char* de;
    const char* zh;
};

// The variant of a LanguageIndex; a language without a variant of its own
// gives language 0's.
QString TextFor(const Texts3& texts, int languageIndex);

// True when text equals any of the variants.
bool MatchesAnyVariant(const Texts3& texts, const QString& text);

}  // namespace rp16
