#include "program/startup_settings.h"

#include "texts/printable_text.h"
#include "texts/program_texts.h"

#include <QDir>
#include <QFileInfo>
#include <QLocale>

namespace rp16 {

namespace {

constexpr Texts3 kLibraryLoadFailedText{
    "The user-interface texts for the language \"%1\" cannot be found.\n\n"
    "Reinstall rp16, or set Language in the [Language] section of %2 to en, de or zh.",
    "Die Texte der Bedienoberfläche für die Sprache \"%1\" wurden nicht gefunden.\n\n"
    "Installieren Sie rp16 neu, oder setzen Sie Language im Abschnitt [Language] von %2 "
    "auf en, de oder zh.",
    "找不到语言“%1”的界面文本。\n\n"
    "请重新安装 rp16，或将 %2 中 [Language] 节的 Language 设为 en、de 或 zh。",
};

constexpr Texts3 kSettingsUnusableText{
    "rp16 cannot read its settings file. %1\n\n"
    "rp16 starts in English with no port chosen, and leaves the settings file as it is.",
    "rp16 kann seine Einstellungsdatei nicht lesen. %1\n\n"
    "rp16 startet auf Englisch ohne gewählten Anschluss und lässt die Einstellungsdatei, wie sie ist.",
    "rp16 无法读取其设置文件。%1\n\n"
    "rp16 将以英文启动，不选择端口，并保持设置文件不变。",
};

bool IsPlainChar(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= u'a' && u <= u'z') || (u >= u'A' && u <= u'Z') || (u >= u'0' && u <= u'9')
        || u == u'-' || u == u'_';
}

}  // namespace

const QStringList& LanguageValues()
{
    static const QStringList values{QStringLiteral("en"), QStringLiteral("de"),
                                    QStringLiteral("zh")};
    return values;
}

QString ProgramDirectory(const QString& executablePath)
{
    int cut = executablePath.lastIndexOf(QLatin1Char('/'));
#ifdef Q_OS_WIN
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

QString ChooseSettingsFile(const QString& programDirectory, bool settingsFileInProgramDirectory,
                           const QString& configHome)
{
    const QString name = QString::fromLatin1(SettingsFileName);
    if (settingsFileInProgramDirectory)
        return programDirectory + name;
    return configHome + QStringLiteral("/rp16/") + name;
}

QString SettingsFileLocation(const QString& programDirectory)
{
    const QString inProgramDirectory = programDirectory + QString::fromLatin1(SettingsFileName);
    return ChooseSettingsFile(programDirectory, QFileInfo(inProgramDirectory).isFile(),
                              ConfigHome(qEnvironmentVariable("XDG_CONFIG_HOME"), QDir::homePath()));
}

int LanguageIndexFor(const QString& languageValue)
{
    const QStringList& values = LanguageValues();
    for (int i = 0; i < values.size(); ++i)
        if (languageValue.compare(values[i], Qt::CaseInsensitive) == 0)
            return i;
    return 0;
}

bool IsPlainName(const QString& languageValue)
{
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
        return LanguageValues().first();
    for (const QString& known : LanguageValues())
        if (languageValue.compare(known, Qt::CaseInsensitive) == 0)
            return known;
    return languageValue;
}

QStringList TranslationCandidates(const QString& programDirectory, const QString& languageValue)
{
    const QString name = TranslationName(languageValue);
    if (!IsPlainName(name))
        return {};
    const QString file = name + QString::fromLatin1(ResourceLibrarySuffix);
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
    switch (QLocale::system().language()) {
    case QLocale::German: return 1;
    case QLocale::Chinese: return 2;
    default: return 0;
    }
}

QString SettingsUnusableMessage(const FileResult& result, int languageIndex)
{
    return TextFor(kSettingsUnusableText, languageIndex).arg(FileMessage(result, languageIndex));
}

QString LibraryLoadFailedMessage(int languageIndex, const QString& languageValue,
                                 const QString& settingsFile)
{
    return TextFor(kLibraryLoadFailedText, languageIndex)
        .arg(PrintableText(languageValue), QDir::toNativeSeparators(settingsFile));
}

}  // namespace rp16
