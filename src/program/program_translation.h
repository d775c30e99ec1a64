// The translations a process runs in: the program's own file of its
// language (<code>.qm, merged from every area's .ts file), and for the
// desktop program the toolkit's texts of its standard dialogs. While one is
// installed, every tr() and QCoreApplication::translate text of the process
// comes from it.
#pragma once

#include <QString>

#include <memory>

class QTranslator;

namespace rp16 {

class ProgramTranslation {
public:
    ProgramTranslation();
    ~ProgramTranslation();
    ProgramTranslation(const ProgramTranslation&) = delete;
    ProgramTranslation& operator=(const ProgramTranslation&) = delete;

    // Installs the translation file that languageValue selects, found beside
    // the program or in the installed data folder (FindTranslationFile), and
    // makes its language the current one (a value that is no listed language
    // counts as language 0). withToolkitTexts adds Qt's own translations,
    // where present. False, with nothing installed, when the program's file
    // is missing or cannot be read.
    bool Install(const QString& programDirectory, const QString& languageValue, bool withToolkitTexts);
    // The language of languageIndex, the same way.
    bool Install(const QString& programDirectory, int languageIndex, bool withToolkitTexts);
    // Back to the texts as written, in language 0, and to the language that
    // was current before.
    void Remove();

private:
    friend class TextsAsWritten;
    void SetAside();
    void PutBack();

    std::unique_ptr<QTranslator> program_;
    std::unique_ptr<QTranslator> toolkit_;
    int language_ = 0;
    int previousLanguage_ = 0;
};

// While it lives, the texts are those the sources are written in (language
// 0), and so is the current language: for output meant for scripts, which
// must not depend on the locale.
class TextsAsWritten {
public:
    explicit TextsAsWritten(ProgramTranslation& translation);
    ~TextsAsWritten();
    TextsAsWritten(const TextsAsWritten&) = delete;
    TextsAsWritten& operator=(const TextsAsWritten&) = delete;

private:
    ProgramTranslation& translation_;
};

}  // namespace rp16
