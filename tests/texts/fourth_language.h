// A language beyond the built-in ones, for the tests that show that a new
// language is one registry row and its translation files: the row here, the
// translations in fourth_language_eo.ts (built into eo.qm beside the tests).
#pragma once

#include "texts/languages.h"

namespace rp16 {

inline Language FourthLanguage()
{
    return {QStringLiteral("eo"), QStringLiteral("Esperanto"), "Esperanto", "Esperanto"};
}

}  // namespace rp16
