// The settings file (rp16.ini) as a person or another program may leave it,
// read the way start-up reads it. The input: which value is written back,
// the screens, the value, then the file's contents. Read values are at most
// 255 characters; the language index is 0..2 and names a language only for
// its own value; a language value that is not a plain name never becomes
// part of a file name, and a control character of it never reaches the
// message about it as such; a kept window position is used only where its
// top edge can be grabbed on one of the screens; the recent files are at
// most four, none empty, none twice. Writing a value back reads back as
// that value and leaves every other value as it was.
#include "fuzz_target.h"

#include "image/image_document.h"
#include "link/write_safety.h"
#include "program/app_state.h"
#include "program/startup_settings.h"
#include "program/window_placement.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>

using namespace rp16;

// A typed value (@Variant(...)) makes QSettings read a Qt data stream, which
// asks for as much memory as the stream claims, 35 GB for 40 bytes of file.
// The C library refuses such a size and Qt goes on without the value (tried
// under ulimit -v); AddressSanitizer would end the run instead.
extern "C" const char* __asan_default_options() { return "allocator_may_return_null=1"; }

namespace {

// In memory where the machine offers it: every write of the settings file
// ends in a sync. The scratch copies of the settings layer go there too.
const QTemporaryDir& Folder()
{
    static const QTemporaryDir folder = [] {
        const QFileInfo shm(QStringLiteral("/dev/shm"));
        const QString base = shm.isDir() && shm.isWritable() ? shm.filePath() : QDir::tempPath();
        QTemporaryDir made(base + QStringLiteral("/rp16-fuzz-settings-XXXXXX"));
        if (made.isValid())
            qputenv("TMPDIR", QFile::encodeName(made.path()));
        return made;
    }();
    return folder;
}

// QSettings says what it makes of odd lines (an empty key, a type it does
// not know); for a fuzzed file that is noise, and slow.
void QuietQt()
{
    static const bool installed = [] {
        qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& message) {
            if (type == QtCriticalMsg || type == QtFatalMsg)
                std::fprintf(stderr, "%s\n", qPrintable(message));
        });
        return true;
    }();
    (void)installed;
}

enum class WriteBack { Port, Language, Placement, WriteSafety, RecentFile, Count };

// The key that the protocol log choice lives under (the command that shows
// it is a widget; what it reads is this).
const QString kLinkSection = QStringLiteral("Link");
const QString kProtocolLogKey = QStringLiteral("ProtocolLog");

// Everything start-up takes from the file.
struct Values {
    StartupSettings startup;
    WindowPlacement placement;
    WriteSafety safety;
    QString protocolLog;
    QStringList recentFiles;
};

bool operator==(const WindowPlacement& a, const WindowPlacement& b)
{
    return a.position == b.position && a.size == b.size && a.maximized == b.maximized && a.toolBar == b.toolBar
        && a.toolBarVisible == b.toolBarVisible;
}

bool operator==(const Values& a, const Values& b)
{
    return a.startup.languageValue == b.startup.languageValue && a.startup.portName == b.startup.portName
        && a.startup.languageIndex == b.startup.languageIndex && a.placement == b.placement
        && a.safety.backup == b.safety.backup && a.safety.verify == b.safety.verify
        && a.protocolLog == b.protocolLog && a.recentFiles == b.recentFiles;
}

Values ReadValues(const ProfileStore& profile)
{
    Values v;
    v.startup = ReadStartupSettings(profile);
    v.placement = ReadWindowPlacement(profile);
    v.safety = ReadWriteSafety(profile);
    v.protocolLog = profile.Read(kLinkSection, kProtocolLogKey);
    v.recentFiles = RecentFileList(profile.FileName()).Files();
    return v;
}

QString Describe(const Values& v)
{
    return QStringLiteral("language \"%1\" (%2), port \"%3\", log \"%4\", recent [%5]")
        .arg(v.startup.languageValue).arg(v.startup.languageIndex).arg(v.startup.portName, v.protocolLog,
                                                                         v.recentFiles.join(QLatin1Char('|')));
}

bool IsPlainText(const QString& text)
{
    return !text.isEmpty() && std::all_of(text.cbegin(), text.cend(), [](QChar c) {
        return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') || c == u'-'
            || c == u'_';
    });
}

qsizetype ControlCount(const QString& text)
{
    return std::count_if(text.cbegin(), text.cend(), [](QChar c) { return c.category() == QChar::Other_Control; });
}

void CheckReadValues(const Values& v, const QString& programDirectory, const QList<QRect>& screens)
{
    const StartupSettings& s = v.startup;
    FUZZ_REQUIRE(s.languageValue.size() <= ProfileStore::MaxValueLength, QString::number(s.languageValue.size()));
    FUZZ_REQUIRE(s.portName.size() <= ProfileStore::MaxValueLength, QString::number(s.portName.size()));
    FUZZ_REQUIRE(v.protocolLog.size() <= ProfileStore::MaxValueLength, QString::number(v.protocolLog.size()));
    FUZZ_REQUIRE(s.languageIndex >= 0 && s.languageIndex <= 2, QString::number(s.languageIndex));
    FUZZ_REQUIRE(s.languageIndex == 0
                     || s.languageValue.compare(LanguageValues()[s.languageIndex], Qt::CaseInsensitive) == 0,
                 Describe(v));

    // Only a plain name goes into the file name of a translation.
    const QStringList candidates = TranslationCandidates(programDirectory, s.languageValue);
    if (!s.languageValue.isEmpty() && !IsPlainText(s.languageValue))
        FUZZ_REQUIRE(candidates.isEmpty(), candidates.join(QLatin1Char('|')));
    for (const QString& candidate : candidates) {
        const QString file = QFileInfo(candidate).fileName();
        FUZZ_REQUIRE(file.endsWith(QLatin1String(ResourceLibrarySuffix))
                         && IsPlainText(file.chopped(qsizetype(qstrlen(ResourceLibrarySuffix)))),
                     candidate);
        const QString folder = QFileInfo(candidate).path();
        FUZZ_REQUIRE(folder == QDir::cleanPath(programDirectory)
                         || folder == QDir::cleanPath(programDirectory + QLatin1String(InstalledTranslationsDir)),
                     candidate);
    }
    const QString found = FindTranslationFile(programDirectory, s.languageValue);
    FUZZ_REQUIRE(found.isEmpty() || candidates.contains(found), found);
    for (int language = 0; language < 3; ++language) {
        const QString message = LibraryLoadFailedMessage(language, s.languageValue, QStringLiteral("rp16.ini"));
        const QString plain = LibraryLoadFailedMessage(language, QStringLiteral("xx"), QStringLiteral("rp16.ini"));
        FUZZ_REQUIRE(ControlCount(message) == ControlCount(plain), message);
    }

    const WindowPlacement& p = v.placement;
    if (p.size)
        FUZZ_REQUIRE(p.size->width() >= 100 && p.size->width() <= 20000 && p.size->height() >= 100
                         && p.size->height() <= 20000,
                     QStringLiteral("%1x%2").arg(p.size->width()).arg(p.size->height()));
    if (p.position) {
        const QSize size = p.size.value_or(QSize(800, 600));
        const std::optional<QPoint> used = OnScreenPosition(*p.position, size, screens);
        if (used) {
            FUZZ_REQUIRE(*used == *p.position, QStringLiteral("moved"));
            // Some screen shows the left 100 pixels (or the whole width) of
            // the top 20 rows: the strip that is grabbed.
            const int grab = std::min(100, size.width());
            const bool seen = std::any_of(screens.cbegin(), screens.cend(), [&](const QRect& screen) {
                const long long left = std::max<long long>(used->x(), screen.x());
                const long long right = std::min<long long>(used->x() + size.width(), screen.x() + screen.width());
                const long long top = std::max<long long>(used->y(), screen.y());
                const long long bottom = std::min<long long>(used->y() + 20, screen.y() + screen.height());
                return right - left >= grab && bottom - top >= 20;
            });
            FUZZ_REQUIRE(seen, QStringLiteral("at %1,%2 on no screen").arg(used->x()).arg(used->y()));
        }
    }

    FUZZ_REQUIRE(v.recentFiles.size() <= RecentFileList::MaxFiles, v.recentFiles.join(QLatin1Char('|')));
    for (const QString& file : v.recentFiles) {
        FUZZ_REQUIRE(!file.isEmpty(), v.recentFiles.join(QLatin1Char('|')));
        FUZZ_REQUIRE(v.recentFiles.count(file) == 1, file);
    }
}

// The file's values after QSettings has rewritten it `rounds` times. It
// writes odd section names and keys in its own form ("[/Language]" becomes a
// key of [General], and that a key of [Language] at the next rewrite), so a
// value that no read found may turn up at the first writes of anything, or
// the other way round; the file's other values are kept as one of these
// rewrites reads them.
Values RewrittenValues(const QByteArray& contents, int rounds)
{
    // A new name for every file: QSettings keeps what it parsed, or wrote,
    // of a name, where the program's own writes start from the bytes.
    static int count = 0;
    const auto fresh = [] { return Folder().filePath(QStringLiteral("rewritten-%1.ini").arg(++count)); };
    const auto put = [](const QString& path, const QByteArray& bytes) {
        QFile file(path);
        FUZZ_REQUIRE(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size(), file.errorString());
    };
    QByteArray bytes = contents;
    for (int round = 0; round < rounds; ++round) {
        const QString path = fresh();
        put(path, bytes);
        {
            QSettings settings(path, QSettings::IniFormat);
            settings.setValue(QStringLiteral("FuzzMark/Round"), round);  // read by nothing
        }
        QFile file(path);
        FUZZ_REQUIRE(file.open(QIODevice::ReadOnly), file.errorString());
        bytes = file.readAll();
        file.remove();
    }
    const QString path = fresh();
    put(path, bytes);
    ProfileStore profile;
    profile.SetFileName(path);
    const Values values = ReadValues(profile);
    QFile::remove(path);
    return values;
}

// Copies what the write changed.
void CopyWrittenPart(WriteBack writeBack, const Values& from, Values& to)
{
    switch (writeBack) {
    case WriteBack::Port: to.startup.portName = from.startup.portName; break;
    case WriteBack::Language:
        to.startup.languageValue = from.startup.languageValue;
        to.startup.languageIndex = from.startup.languageIndex;
        break;
    case WriteBack::Placement: to.placement = from.placement; break;
    case WriteBack::WriteSafety: to.safety = from.safety; break;
    case WriteBack::RecentFile: to.recentFiles = from.recentFiles; break;
    case WriteBack::Count: break;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    QuietQt();
    FUZZ_REQUIRE(Folder().isValid(), Folder().errorString());
    fuzz::FuzzInput input(data, size);
    const WriteBack writeBack = WriteBack(input.Below(int(WriteBack::Count)));
    QList<QRect> screens;
    for (int n = input.Below(4); n > 0; --n) {
        const int x = input.Below(65536) - 32768;
        const int y = input.Below(65536) - 32768;
        screens.append(QRect(x, y, 1 + input.Below(8192), 1 + input.Below(8192)));
    }
    const QString value = input.Line();

    const QString programDirectory = Folder().path() + QLatin1Char('/');
    AppState state;
    state.programDirectory = programDirectory;
    state.profile.SetFileName(programDirectory + QLatin1String(SettingsFileName));
    const QByteArray contents = input.Rest();
    {
        QFile file(state.profile.FileName());
        FUZZ_REQUIRE(file.open(QIODevice::WriteOnly | QIODevice::Truncate), file.errorString());
        FUZZ_REQUIRE(file.write(contents) == contents.size(), file.errorString());
    }

    const Values before = ReadValues(state.profile);
    CheckReadValues(before, programDirectory, screens);
    state.languageValue = before.startup.languageValue;
    state.languageIndex = before.startup.languageIndex;

    // One of the program's own writes, with the value where it takes a text.
    Values expected = before;
    switch (writeBack) {
    case WriteBack::Port:
        state.portName = value;
        WritePortName(state);
        if (!value.isEmpty())
            expected.startup.portName = value.left(ProfileStore::MaxValueLength);
        break;
    case WriteBack::Language: {
        const int language = int(value.size() % 3);
        state.profile.Write(QLatin1String(LanguageSection), QLatin1String(LanguageKey), LanguageValues()[language]);
        expected.startup.languageValue = LanguageValues()[language];
        expected.startup.languageIndex = language;
        break;
    }
    case WriteBack::Placement:
        // What was read, each part changed but still sensible.
        if (expected.placement.position)
            expected.placement.position = -*expected.placement.position;
        if (expected.placement.size)
            expected.placement.size = expected.placement.size->transposed();
        expected.placement.maximized = !expected.placement.maximized;
        expected.placement.toolBar = ToolBarPlace((int(expected.placement.toolBar) + 1) % 4);
        expected.placement.toolBarVisible = !expected.placement.toolBarVisible;
        WriteWindowPlacement(state.profile, expected.placement);
        break;
    case WriteBack::WriteSafety:
        expected.safety.backup = !expected.safety.backup;
        StoreWriteSafety(state.profile, expected.safety);
        break;
    case WriteBack::RecentFile: {
        const QString path = QFileInfo(QDir(programDirectory), value.isEmpty() ? QStringLiteral("x") : value)
                                 .absoluteFilePath();
        RecentFileList(state.profile.FileName()).Add(path);
        expected.recentFiles = WithRecentFile(expected.recentFiles, path, RecentFileList::MaxFiles);
        break;
    }
    case WriteBack::Count: break;
    }
    const Values after = ReadValues(state.profile);
    if (after == expected)
        return 0;
    Values rewritten;
    for (int rounds = 1; rounds <= 3; ++rounds) {
        rewritten = RewrittenValues(contents, rounds);
        CopyWrittenPart(writeBack, expected, rewritten);
        if (after == rewritten)
            return 0;
    }
    FUZZ_REQUIRE(after == rewritten, QStringLiteral("after writing %1 \"%2\": %3, expected %4")
                                        .arg(int(writeBack)).arg(value, Describe(after), Describe(rewritten)));
    return 0;
}
