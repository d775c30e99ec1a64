/*
 * Works out, before any window opens, where the program and its settings file live and which
 * translation file goes with the stored language value. The path functions take their inputs as
 * arguments, and SettingsFileLocation feeds them from the environment and the file system.
 * ReadStartupSettings keeps the language value as stored beside its index, because an unlisted
 * value falls back to index 0 yet can still name a translation file. The value passes through
 * TranslationName and IsPlainName before TranslationCandidates builds paths from it, and
 * FindTranslationFile probes those in order.
 */
#include "program/startup_settings.h"

#include "texts/languages.h"
#include "texts/printable_text.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <iterator>

namespace rp16 {

namespace {

// Said when the translation file of a language cannot be found, so it
// cannot come from one: the one message the program holds in code, for the
// built-in languages (any other is told in language 0's). %3 is the list of
// language values, joined with the two separators.
struct LibraryLoadFailedTexts {
    const char* message;
    const char* separator;
    const char* lastSeparator;
};
// Picked by language index, so the order of the entries must follow that of the language list. The
// texts are UTF-8 and are decoded as such when the message is built.
constexpr LibraryLoadFailedTexts kLibraryLoadFailed[]{
    {"The user-interface texts for the language \"%1\" cannot be found.\n\n"
     "Reinstall rp16, or set Language in the [Language] section of %2 to %3.",
     ", ", " or "},
    {"Die Texte der Bedienoberfläche für die Sprache \"%1\" wurden nicht gefunden.\n\n"
     "Installieren Sie rp16 neu, oder setzen Sie Language im Abschnitt [Language] von %2 auf %3.",
     ", ", " oder "},
    {"找不到语言“%1”的界面文本。\n\n"
     "请重新安装 rp16，或将 %2 中 [Language] 节的 Language 设为 %3。",
     "、", " 或 "},
};

// The macro merely marks the text for the translation tools. The lookup happens in
// SettingsUnusableMessage, which must use the same context, "program".
constexpr const char* kSettingsUnusableText = QT_TRANSLATE_NOOP("program",
    "rp16 cannot read its settings file. %1\n"
    "\n"
    "rp16 starts in English with no port chosen, and leaves the settings file as it is.");

bool IsPlainChar(QChar c)
{
    // Compared as ASCII ranges, so accented letters, dots and path separators fail.
    const char16_t u = c.unicode();
    return (u >= u'a' && u <= u'z') || (u >= u'A' && u <= u'Z') || (u >= u'0' && u <= u'9')
        || u == u'-' || u == u'_';
}

}  // namespace

QStringList LanguageValues()
{
    return LanguageCodes();
}

QString ProgramDirectory(const QString& executablePath)
{
    // "/opt/rp16/bin/rp16" has its last slash at 13, so the first 14 characters, "/opt/rp16/bin/",
    // are returned. A path without a slash gives -1.
    int cut = executablePath.lastIndexOf(QLatin1Char('/'));
#ifdef Q_OS_WIN
    // Either separator may come last on Windows; a missing one counts as -1 and loses to one that
    // was found.
    cut = std::max(cut, static_cast<int>(executablePath.lastIndexOf(QLatin1Char('\\'))));
#endif
    return cut < 0 ? QString() : executablePath.left(cut + 1);
}

QString ConfigHome(const QString& xdgConfigHome, const QString& homeDirectory)
{
    if (!xdgConfigHome.isEmpty() && QDir::isAbsolutePath(xdgConfigHome))
        return QDir::cleanPath(xdgConfigHome);
    return QDir::cleanPath(homeDirectory + QStringLiteral("/.config"));
}

QString WindowsAppData(const QString& appData, const QString& homeDirectory)
{
    if (!appData.isEmpty() && QDir::isAbsolutePath(appData))
        return QDir::cleanPath(appData);
    return QDir::cleanPath(homeDirectory + QStringLiteral("/AppData/Roaming"));
}

QString ChooseSettingsFile(const QString& programDirectory, bool settingsFileInProgramDirectory,
                           const QString& configHome)
{
    const QString name = QString::fromLatin1(SettingsFileName);
    // The program directory already ends with its separator, while the configuration folder has
    // had a trailing one removed by cleanPath; hence the slash in one branch alone.
    if (settingsFileInProgramDirectory)
        return programDirectory + name;
    return configHome + QStringLiteral("/rp16/") + name;
}

QString SettingsFileLocation(const QString& programDirectory)
{
    const QString inProgramDirectory = programDirectory + QString::fromLatin1(SettingsFileName);
#ifdef Q_OS_WIN
    // %APPDATA%: settings roam with the user's profile, as Windows keeps them.
    const QString configHome = WindowsAppData(qEnvironmentVariable("APPDATA"), QDir::homePath());
#else
    const QString configHome = ConfigHome(qEnvironmentVariable("XDG_CONFIG_HOME"), QDir::homePath());
#endif
    // isFile is false for a directory, so a folder of that name does not count as a portable copy.
    return ChooseSettingsFile(programDirectory, QFileInfo(inProgramDirectory).isFile(), configHome);
}

int LanguageIndexFor(const QString& languageValue)
{
    // An unlisted code has a negative index, which is raised to 0.
    return std::max(LanguageIndexOfCode(languageValue), 0);
}

bool IsPlainName(const QString& languageValue)
{
    // The loop below would accept an empty text.
    if (languageValue.isEmpty())
        return false;
    for (QChar c : languageValue)
        if (!IsPlainChar(c))
            return false;
    return true;
}

QString TranslationName(const QString& languageValue)
{
    if (languageValue.isEmpty())
        return Languages().first().code;
    // Asks for the raw index rather than LanguageIndexFor, which would turn an unlisted value into
    // language 0. The list's own spelling matters where file names are case-sensitive.
    const int known = LanguageIndexOfCode(languageValue);
    return known < 0 ? languageValue : Languages()[known].code;
}

QStringList TranslationCandidates(const QString& programDirectory, const QString& languageValue)
{
    const QString name = TranslationName(languageValue);
    // Must come before a path is built: a value such as "../x" yields no candidates, so
    // FindTranslationFile finds nothing.
    if (!IsPlainName(name))
        return {};
    const QString file = name + QString::fromLatin1(ResourceLibrarySuffix);
    // For "/usr/bin/" and the value "xx" these are "/usr/bin/xx.qm" and
    // "/usr/share/rp16/translations/xx.qm".
    return {programDirectory + file,
            QDir::cleanPath(programDirectory + QString::fromLatin1(InstalledTranslationsDir) + file)};
}

QString FindTranslationFile(const QString& programDirectory, const QString& languageValue)
{
    for (const QString& candidate : TranslationCandidates(programDirectory, languageValue))
        if (QFileInfo(candidate).isFile())
            return candidate;
    return QString();
}

StartupSettings ReadStartupSettings(const ProfileStore& profile)
{
    StartupSettings s;
    s.languageValue = profile.Read(QString::fromLatin1(LanguageSection),
                                   QString::fromLatin1(LanguageKey));
    s.portName = profile.Read(QString::fromLatin1(PortSection), QString::fromLatin1(PortKey));
    s.languageIndex = LanguageIndexFor(s.languageValue);
    return s;
}

int LocaleLanguageIndex()
{
    return LocaleLanguage();
}

QString SettingsUnusableMessage(const FileResult& result)
{
    return QCoreApplication::translate("program", kSettingsUnusableText).arg(FileMessage(result));
}

QString LibraryLoadFailedMessage(int languageIndex, const QString& languageValue,
                                 const QString& settingsFile)
{
    // An index outside the table, such as that of a language without built-in texts, takes entry
    // 0.
    const LibraryLoadFailedTexts& texts =
        kLibraryLoadFailed[languageIndex >= 0 && languageIndex < int(std::size(kLibraryLoadFailed)) ? languageIndex
                                                                                                  : 0];
    // The language list must not be empty, since takeLast needs an entry. In English, three values
    // a, b and c become "a, b or c"; a single one stands without separators.
    QStringList values = LanguageValues();
    const QString last = values.takeLast();
    const QString list = values.isEmpty() ? last
                                          : values.join(QString::fromUtf8(texts.separator))
                                                + QString::fromUtf8(texts.lastSeparator) + last;
    // One arg call with three texts replaces the markers in a single pass, so a "%2" inside the
    // language value stays as it is.
    return QString::fromUtf8(texts.message)
        .arg(PrintableText(languageValue), QDir::toNativeSeparators(settingsFile), list);
}

}  // namespace rp16
