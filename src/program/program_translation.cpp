/*
 * Swaps the translators of the process and keeps the current language index in step with them.
 * Install loads the program's new file before it touches what is in force, so a failed call
 * changes nothing. TextsAsWritten unhooks the loaded translators for a scope and hooks them in
 * again, while Remove destroys them.
 */
#include "program/program_translation.h"

#include "program/startup_settings.h"
#include "texts/languages.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace rp16 {

ProgramTranslation::ProgramTranslation() = default;

ProgramTranslation::~ProgramTranslation()
{
    Remove();
}

void ProgramTranslation::Remove()
{
    if (!program_)
        return;
    // Destroying a QTranslator also takes it out of the application, so no removeTranslator call
    // is needed.
    toolkit_.reset();
    program_.reset();
    SetCurrentLanguage(previousLanguage_);
}

bool ProgramTranslation::Install(const QString& programDirectory, const QString& languageValue,
                                 bool withToolkitTexts)
{
    const QString file = FindTranslationFile(programDirectory, languageValue);
    auto program = std::make_unique<QTranslator>();
    if (file.isEmpty() || !program->load(file))
        return false;
    // Noted at the first Install only; a second one would record this object's own language, and
    // Remove would return to that.
    if (!program_)
        previousLanguage_ = CurrentLanguage();
    // Qt's texts of the former language must go even if none replace them, as when changing to
    // language 0.
    toolkit_.reset();
    program_ = std::move(program);
    QCoreApplication::installTranslator(program_.get());
    language_ = LanguageIndexFor(languageValue);
    SetCurrentLanguage(language_);

    // Qt's own texts (standard buttons, file dialogs); without them those
    // stay in English, which is no reason to stop. The texts are written in
    // language 0, which needs none.
    const QString name = TranslationName(languageValue);
    if (withToolkitTexts && LanguageIndexOfCode(name) != 0) {
        auto toolkit = std::make_unique<QTranslator>();
        if (toolkit->load(QLocale(name), QStringLiteral("qtbase"), QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
            QCoreApplication::installTranslator(toolkit.get());
            toolkit_ = std::move(toolkit);
        }
    }
    return true;
}

void ProgramTranslation::SetAside()
{
    if (!program_)
        return;
    QCoreApplication::removeTranslator(program_.get());
    if (toolkit_)
        QCoreApplication::removeTranslator(toolkit_.get());
    // language_ keeps its value, which PutBack needs to restore the index.
    SetCurrentLanguage(0);
}

void ProgramTranslation::PutBack()
{
    if (!program_)
        return;
    // Qt searches the translator installed last first, so the order repeats that of Install.
    QCoreApplication::installTranslator(program_.get());
    if (toolkit_)
        QCoreApplication::installTranslator(toolkit_.get());
    SetCurrentLanguage(language_);
}

// The translation must outlive this object, whose destructor calls it again.
TextsAsWritten::TextsAsWritten(ProgramTranslation& translation) : translation_(translation)
{
    translation_.SetAside();
}

TextsAsWritten::~TextsAsWritten()
{
    translation_.PutBack();
}

bool ProgramTranslation::Install(const QString& programDirectory, int languageIndex, bool withToolkitTexts)
{
    if (languageIndex < 0 || languageIndex >= LanguageCount())
        return false;
    return Install(programDirectory, Languages()[languageIndex].code, withToolkitTexts);
}

}  // namespace rp16
