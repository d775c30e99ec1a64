// Start-up decisions as plain functions: where the program and its settings
// file live, which language the settings name, and where that language's
// translation file is.
#pragma once

#include "files/whole_file.h"
#include "program/profile_store.h"

#include <QString>
#include <QStringList>

namespace rp16 {

inline constexpr const char* SettingsFileName = "rp16.ini";
inline constexpr const char* LanguageSection = "Language";
inline constexpr const char* LanguageKey = "Language";
inline constexpr const char* PortSection = "Port";
inline constexpr const char* PortKey = "Port";
inline constexpr const char* ResourceLibrarySuffix = ".qm";
inline constexpr const char* InstalledTranslationsDir = "../share/rp16/translations/";

// The codes of the listed languages (texts/languages.h): entry i stands for
// LanguageIndex i.
QStringList LanguageValues();

// The executable's full path cut after its last separator, so that it ends
// with it; the empty text for a path without one.
QString ProgramDirectory(const QString& executablePath);

// The user's configuration folder: XDG_CONFIG_HOME when it holds an
// absolute path (a relative one is to be ignored), otherwise ~/.config.
QString ConfigHome(const QString& xdgConfigHome, const QString& homeDirectory);
// The same on Windows: %APPDATA% when it holds an absolute path, otherwise
// AppData\Roaming in the user's profile.
QString WindowsAppData(const QString& appData, const QString& homeDirectory);

// The settings file: an rp16.ini that already stands in the program
// directory (a portable copy someone set up on purpose), otherwise
// rp16/rp16.ini in the configuration folder. A build tree is no exception:
// it behaves as an installed copy does.
QString ChooseSettingsFile(const QString& programDirectory, bool settingsFileInProgramDirectory,
                           const QString& configHome);
// The same, asking the file system and the environment.
QString SettingsFileLocation(const QString& programDirectory);

// The index of the entry of LanguageValues() that value equals without
// regard to case; 0 for anything else.
int LanguageIndexFor(const QString& languageValue);

// Letters, digits, '-' and '_' only, and not empty: only such a value may
// become part of a file name.
bool IsPlainName(const QString& languageValue);

// The name of the translation set a language value selects: language 0's for
// an empty value (a first start), the known value in its own spelling when it
// matches one without regard to case, otherwise the value as it stands.
QString TranslationName(const QString& languageValue);

// The places where the translation file of a language value is looked for,
// in order: the program directory, then the installed data folder beside it.
// Empty when the value is not a plain name.
QStringList TranslationCandidates(const QString& programDirectory, const QString& languageValue);
// The first candidate that exists, or the empty text.
QString FindTranslationFile(const QString& programDirectory, const QString& languageValue);

// What start-up reads from the settings file.
struct StartupSettings {
    QString languageValue;
    QString portName;
    int languageIndex = 0;
};
StartupSettings ReadStartupSettings(const ProfileStore& profile);

// The language of the user's locale when it is listed, else language 0, for
// what runs without the settings file.
int LocaleLanguageIndex();

// The message, said once at start-up, that the settings file cannot be used
// (unreadable, or no regular file), in the translations in force.
QString SettingsUnusableMessage(const FileResult& result);

// The message for a missing translation set, in the given language; control
// characters of the value are shown escaped.
QString LibraryLoadFailedMessage(int languageIndex, const QString& languageValue,
                                 const QString& settingsFile);

}  // namespace rp16
