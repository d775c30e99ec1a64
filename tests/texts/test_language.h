// A test's texts in one language: the program's translation file of that
// language, from the build tree, installed as the programs install it, for
// as long as the object lives.
#pragma once

#include "program/program_translation.h"
#include "program/startup_settings.h"
#include "texts/languages.h"

#include <QHash>
#include <QTranslator>
#include <QtTest>

#include <memory>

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

// text of context as language languageIndex says it, whatever translation is
// in force: what a test expects of code that runs in that language.
inline QString TextIn(int languageIndex, const char* context, const char* text, const char* comment = nullptr)
{
    if (languageIndex <= 0 || languageIndex >= LanguageCount())
        return QString::fromUtf8(text);
    static QHash<int, std::shared_ptr<QTranslator>> translators;
    std::shared_ptr<QTranslator>& translator = translators[languageIndex];
    if (!translator) {
        translator = std::make_shared<QTranslator>();
        const QString file = FindTranslationFile(qEnvironmentVariable("RP16_BIN_DIR") + QLatin1Char('/'),
                                                 Languages()[languageIndex].code);
        if (file.isEmpty() || !translator->load(file))
            qWarning("no translation file for language %d", languageIndex);
    }
    const QString translated = translator->translate(context, text, comment);
    return translated.isEmpty() ? QString::fromUtf8(text) : translated;
}

}  // namespace rp16
