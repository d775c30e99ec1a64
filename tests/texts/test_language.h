// A test's texts in one language: the program's translation file of that
// language, from the build tree, installed as the programs install it, for
// as long as the object lives.
#pragma once

#include "program/program_translation.h"
#include "texts/languages.h"

#include <QtTest>

namespace rp16 {

class TestLanguage {
public:
    explicit TestLanguage(int languageIndex)
    {
        // bin/../share/rp16/translations, as beside an installed program.
        const QString programDirectory = qEnvironmentVariable("RP16_BIN_DIR") + QLatin1Char('/');
        // An index of no listed language stays with the texts as written,
        // as the programs do.
        if (languageIndex >= 0 && languageIndex < LanguageCount()
            && !translation_.Install(programDirectory, languageIndex, false))
            qWarning("no translation file for language %d beside %s", languageIndex,
                     qPrintable(programDirectory));
    }

private:
    ProgramTranslation translation_;
};

}  // namespace rp16
