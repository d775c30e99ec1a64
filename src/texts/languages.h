// The languages of the user interface, listed once. Start-up, the language
// dialog, the CLI's --lang and the translation build all read this list; a
// new language is one row here and its translation files
// (translations/<area>_<code>.ts).
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace rp16 {

// The context of the language names in the translation files.
inline constexpr const char* LanguagesContext = "languages";

struct Language {
    // The language value of the settings file, the value of --lang and the
    // name of the translation file (<code>.qm); a language's ISO 639 code,
    // so that the user's locale finds it too.
    QString code;
    // The language's name in the language itself ("Deutsch").
    QString ownName;
    // Its short English name ("Chinese"), translated in the context
    // LanguagesContext: how the help and the messages of the CLI name it.
    const char* name = nullptr;
    // Its full English name ("Chinese (Simplified)"), translated the same
    // way: how the language list names it.
    const char* fullName = nullptr;
};

// Every language, the built-in ones first; entry i stands for LanguageIndex
// i, and entry 0 is the language the texts are written in.
const QList<Language>& Languages();
int LanguageCount();

// Appends a language after the built-in ones; one that is not built in
// (a test's) comes in this way. A code already listed is refused.
bool AddLanguage(const Language& language);

// The index of the language whose code equals code without regard to case,
// or -1.
int LanguageIndexOfCode(const QString& code);

// The language of the translations in force in this process (see
// InstallProgramTranslation); 0 until one is installed. The code tables of
// texts that parsing accepts in every language are keyed by it.
int CurrentLanguage();
void SetCurrentLanguage(int languageIndex);

// The language of the user's locale, when it is one of the list; 0
// otherwise.
int LocaleLanguage();

// The codes of every language, in order.
QStringList LanguageCodes();

// The name of every language in the translations in force: the short names
// (for the CLI) or the full ones (for the language list).
QStringList LanguageNames();
QStringList FullLanguageNames();

}  // namespace rp16
