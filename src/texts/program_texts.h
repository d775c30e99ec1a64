// Texts that the program holds itself, in one variant per LanguageIndex
// (0 English, 1 German, 2 Simplified Chinese). Tables of them live with the
// subsystem that uses them; this is the shared form.
#pragma once

#include <QString>

namespace rp16 {

inline constexpr int LanguageCount = 3;

struct Texts3 {
    const char* en;
    const char* de;
    const char* zh;
};

// The variant of a LanguageIndex; an index out of range gives language 0.
QString TextFor(const Texts3& texts, int languageIndex);

// True when text equals any of the three variants.
bool MatchesAnyVariant(const Texts3& texts, const QString& text);

}  // namespace rp16
