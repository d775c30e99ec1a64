// The languages of the user interface, listed once. Start-up, the language
// dialog, the CLI's --lang and the translation build all read this list; a
// new language is one row of BuiltInLanguages and its translation files
// (translations/<area>_<code>.ts, which tools/update-translations.sh makes).
#pragma once

#include <QCoreApplication>
#include <QList>
#include <QString>
#include <QStringList>

#include <iterator>

namespace rp16 {

// A language as the sources list it.
struct BuiltInLanguage {
    const char* code;      // see Language::code
    const char* ownName;   // see Language::ownName
    const char* name;      // see Language::name
    const char* fullName;  // see Language::fullName
};

// The built-in languages, the first rows of Languages(); the first is the
// one the texts are written in. Each row's code opens its line (the
// translation tools read them from here).
inline constexpr BuiltInLanguage BuiltInLanguages[] = {
    {"en", "English", QT_TRANSLATE_NOOP("languages", "English"), QT_TRANSLATE_NOOP("languages", "English")},
    {"de", "Deutsch", QT_TRANSLATE_NOOP("languages", "German"), QT_TRANSLATE_NOOP("languages", "German")},
    {"zh", "中文", QT_TRANSLATE_NOOP("languages", "Chinese"),
     QT_TRANSLATE_NOOP("languages", "Chinese (Simplified)")},
};
// The texts held in code for parsing have a variant for each of them
// (texts/parse_texts.h).
inline constexpr int BuiltInLanguageCount = int(std::size(BuiltInLanguages));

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
// program/program_translation.h); 0 until one is installed. The code tables of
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
