/*
 * Keeps the process-wide list of languages and the index of the one in force. The list is filled
 * from BuiltInLanguages on first use and only ever grows at its end, so an index once given keeps
 * its meaning.
 */
#include "texts/languages.h"

#include <QCoreApplication>
#include <QLocale>

#include <atomic>

namespace rp16 {

namespace {

QList<Language>& Registry()
{
    static QList<Language> languages = [] {
        QList<Language> list;
        for (const BuiltInLanguage& row : BuiltInLanguages)
            list.append({QString::fromUtf8(row.code), QString::fromUtf8(row.ownName), row.name, row.fullName});
        return list;
    }();
    return languages;
}

std::atomic<int> currentLanguage{0};

}  // namespace

const QList<Language>& Languages()
{
    return Registry();
}

int LanguageCount()
{
    return int(Registry().size());
}

bool AddLanguage(const Language& language)
{
    // The lookup ignores case, so "DE" is refused while "de" is listed.
    if (language.code.isEmpty() || LanguageIndexOfCode(language.code) >= 0)
        return false;
    // The list has no lock and appending may move its entries: no other thread may be reading it,
    // and references to entries must not be kept across this call.
    Registry().append(language);
    return true;
}

int LanguageIndexOfCode(const QString& code)
{
    const QList<Language>& languages = Registry();
    for (qsizetype i = 0; i < languages.size(); ++i)
        if (code.compare(languages[i].code, Qt::CaseInsensitive) == 0)
            return int(i);
    return -1;
}

int CurrentLanguage()
{
    return currentLanguage.load();
}

void SetCurrentLanguage(int languageIndex)
{
    // With three languages, 3 and -1 both store 0.
    currentLanguage.store(languageIndex >= 0 && languageIndex < LanguageCount() ? languageIndex : 0);
}

int LocaleLanguage()
{
    const int index = LanguageIndexOfCode(QLocale::languageToCode(QLocale::system().language()));
    return index < 0 ? 0 : index;
}

QStringList LanguageCodes()
{
    QStringList codes;
    for (const Language& language : Registry())
        codes.append(language.code);
    return codes;
}

QStringList LanguageNames()
{
    QStringList names;
    // Translated at each call, so the names must be fetched again after a change of translation.
    for (const Language& language : Registry())
        names.append(QCoreApplication::translate(LanguagesContext, language.name));
    return names;
}

QStringList FullLanguageNames()
{
    QStringList names;
    for (const Language& language : Registry())
        names.append(QCoreApplication::translate(LanguagesContext, language.fullName));
    return names;
}

}  // namespace rp16
