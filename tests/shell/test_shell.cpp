// The desktop program's shell: settings file, start-up, language change,
// port commands, documents and the main window, on the offscreen platform.
#include "shell_test_support.h"

#include "image/image_document.h"
#include "shell/application.h"
#include "shell/document_recovery.h"
#include "shell/language_dialog.h"
#include "shell/main_frame.h"
#include "shell/message_box_reporter.h"
#include "shell/port_menu.h"
#include "program/port_names.h"
#include "ports/port_scanner.h"
#include "../ports/fake_system_tree.h"
#include "program/profile_store.h"
#include "program/startup_settings.h"
#include "program/window_placement.h"
#include "test_language.h"
#include "texts/languages.h"

#include <QAction>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMainWindow>
#include <QMenuBar>
#include <QMessageBox>
#include <QScreen>
#include <QWindow>
#include <QScopeGuard>
#include <QPushButton>
#include <QSettings>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>
#include <QXmlStreamReader>

using namespace rp16;
using namespace rp16::test;

namespace {

// Takes the key as section and name, so "Port/Port" is the entry Port under [Port]. A missing file
// or key gives an empty string, the same as an entry stored empty; where that difference matters,
// the tests use HasSetting.
QString Setting(const QString& file, const QString& key)
{
    return QSettings(file, QSettings::IniFormat).value(key).toString();
}

// Tells an entry that was never written from one that is empty, which Setting cannot do.
bool HasSetting(const QString& file, const QString& key)
{
    return QSettings(file, QSettings::IniFormat).contains(key);
}

// A pane that is not found gives a marker text with its name instead of a null pointer, so the
// comparison in the calling test fails and shows which pane is missing.
QString PaneText(QWidget* frame, const char* name)
{
    auto* label = frame->findChild<QLabel*>(QLatin1String(name));
    return label ? label->text() : QStringLiteral("<no pane %1>").arg(QLatin1String(name));
}

// Reduces the check marks of the fixed port entries to one number: 0 for none, the entry's number
// for exactly one, -1 for more. With entries 2 and 5 checked, the loop sets checked to 2 and finds
// it nonzero again at 5, so a second mark cannot hide behind the first.
int CheckedPort(MainFrame& frame)
{
    int checked = 0;
    for (int k = 1; k <= PortCount; ++k) {
        if (frame.PortAction(k)->isChecked()) {
            if (checked != 0)
                return -1;  // more than one
            checked = k;
        }
    }
    return checked;
}

}  // namespace

class TestShell : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;

    // Returns a path that no earlier call returned, because files_ goes up first: rp16-1.ini, then
    // rp16-2.ini. A null string writes nothing, so the caller gets the path of a file that does
    // not exist; an empty string that is not null still goes through WriteBytes.
    QString SettingsFile(const QString& content)
    {
        const QString path = dir_.filePath(QStringLiteral("rp16-%1.ini").arg(++files_));
        if (!content.isNull())
            WriteBytes(path, content.toUtf8());
        return path;
    }
    // Builds a command line with the program's name first, as in argv. Whatever is in more follows
    // the settings path, which is how commandLineFile passes its image.
    QStringList Args(const QString& settings, const QStringList& more = {})
    {
        return QStringList{QStringLiteral("rp16"), QStringLiteral("--settings"), settings} + more;
    }
    // Never reset, so two starts share a settings file only where a test passes the same path
    // twice on purpose.
    int files_ = 0;

private Q_SLOTS:
    // Qt Test runs this once before the first test of the class. The variables have to be set
    // before any Application starts without --settings, because that start works out its
    // configuration folder from them.
    void initTestCase()
    {
        QVERIFY(dir_.isValid());
        // Whatever a start without --settings writes lands in here, never in
        // the real home folder.
        qputenv("HOME", QFile::encodeName(dir_.filePath(QStringLiteral("home"))));
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(dir_.filePath(QStringLiteral("config"))));
        qputenv("XDG_DATA_HOME", QFile::encodeName(dir_.filePath(QStringLiteral("data"))));
    }

    void profileStoreReadsAndWrites()
    {
        ProfileStore store;
        // The folder sub does not exist yet, so the first accepted Write has to create it along
        // with the file.
        store.SetFileName(dir_.filePath(QStringLiteral("sub/profile.ini")));
        const QString s = QStringLiteral("Port"), k = QStringLiteral("Port");
        QCOMPARE(store.Read(s, k), QString());  // no file yet

        // An empty value and an empty key are both refused with false, and a refused write must
        // not leave an empty file behind.
        QVERIFY(!store.Write(s, k, QString()));
        QVERIFY(!store.Write(s, QString(), QStringLiteral("x")));
        QVERIFY(!QFile::exists(store.FileName()));

        QVERIFY(store.Write(s, k, QStringLiteral("/dev/ttyUSB1")));
        QCOMPARE(store.Read(s, k), QStringLiteral("/dev/ttyUSB1"));
        // Reading with an empty key gives an empty string, and the section counts: the same key
        // under Other finds nothing.
        QCOMPARE(store.Read(s, QString()), QString());
        QCOMPARE(store.Read(QStringLiteral("Other"), k), QString());
        // An empty value leaves the stored one alone.
        QVERIFY(!store.Write(s, k, QString()));
        QCOMPARE(store.Read(s, k), QStringLiteral("/dev/ttyUSB1"));

        // Nothing is cached: an edit by hand (or another copy) is seen at once.
        QVERIFY(WriteBytes(store.FileName(), "[Port]\nPort=COM3, COM4\n"));
        // QSettings takes an unquoted comma in an INI value as a list separator and drops the
        // space after it. The store has to join the items again, so "COM3, COM4" in the file reads
        // as "COM3,COM4" and not as an empty string.
        QCOMPARE(store.Read(s, k), QStringLiteral("COM3,COM4"));
        // Read cuts a value at 255 characters: of the 300 written here, the first 255 come back.
        // The long port row of startUp_data expects the same limit in the running program.
        const QString longValue(300, QLatin1Char('p'));
        QVERIFY(WriteBytes(store.FileName(), "[Port]\nPort=" + longValue.toUtf8() + "\n"));
        QCOMPARE(store.Read(s, k), QString(255, QLatin1Char('p')));
    }

    // QSettings keeps its parse of a path while the file's size and
    // modification time (to the millisecond) stay the same: a file that
    // another copy replaced within that millisecond, or on a file system
    // with coarser times, must still read as it is now.
    void settingsReadsSeeAFileOfTheSameSizeAndTime()
    {
        const QString path = dir_.filePath(QStringLiteral("same-size.ini"));
        // Swaps the file's content but puts the old modification time back. The time is taken
        // before the write, since the write changes it, and ReadWrite opens the file without
        // emptying it. The texts used below differ in one digit each, so the size stays equal too.
        auto replace = [&](const QByteArray& text) {
            const QDateTime time = QFileInfo(path).lastModified();
            QFile f(path);
            return WriteBytes(path, text) && f.open(QIODevice::ReadWrite)
                && f.setFileTime(time, QFileDevice::FileModificationTime);
        };
        ProfileStore store;
        store.SetFileName(path);
        RecentFileList recent(path);
        QVERIFY(WriteBytes(path, "[Port]\nPort=/dev/ttyUSB1\n[RecentFiles]\nFile1=/a/1.rp16\n"));
        // These first reads have to happen before the swap: they make QSettings parse the file and
        // keep the result. Without them the reads after the swap would be the first ones, and the
        // test would pass even if old content could come back.
        QCOMPARE(store.Read(QStringLiteral("Port"), QStringLiteral("Port")), QStringLiteral("/dev/ttyUSB1"));
        QCOMPARE(recent.Files(), QStringList{QStringLiteral("/a/1.rp16")});
        // As long as the text before, with 2 in place of 1 in both entries. The port store and the
        // recent file list read this path separately, so each has to get past the kept parse by
        // itself.
        QVERIFY(replace("[Port]\nPort=/dev/ttyUSB2\n[RecentFiles]\nFile1=/a/2.rp16\n"));
        QCOMPARE(store.Read(QStringLiteral("Port"), QStringLiteral("Port")), QStringLiteral("/dev/ttyUSB2"));
        QCOMPARE(recent.Files(), QStringList{QStringLiteral("/a/2.rp16")});
    }

    // A typed list with an item that QSettings must escape comes back from
    // QSettings' own rewrite as a list of variants: still the same text.
    void profileStoreValueKeptThroughARewrite()
    {
        ProfileStore store;
        store.SetFileName(dir_.filePath(QStringLiteral("list.ini")));
        // The length is given because the text has a zero byte in it, at which a plain C string
        // would end: 7 bytes for the section line, 13 up to "CO", 1 for the zero byte and 3 for
        // "M4" with the line end make 24.
        QVERIFY(WriteBytes(store.FileName(), QByteArray("[Port]\nPort=COM3, CO\0M4\n", 24)));
        const QString port = store.Read(QStringLiteral("Port"), QStringLiteral("Port"));
        QCOMPARE(port, QStringLiteral("COM3,CO") + QChar(0) + QStringLiteral("M4"));
        // Writing an unrelated entry makes QSettings write the whole file anew, the Port line
        // included and now in its own escaped form. The read after it must give the same text as
        // the read before.
        QVERIFY(store.Write(QStringLiteral("Language"), QStringLiteral("Language"), QStringLiteral("de")));
        QCOMPARE(store.Read(QStringLiteral("Port"), QStringLiteral("Port")), port);
    }

    // The directory keeps its trailing slash, so callers can append a file name directly. A bare
    // name has no directory and gives an empty string, not "." or "/".
    void programDirectory_data()
    {
        QTest::addColumn<QString>("executable");
        QTest::addColumn<QString>("directory");
        QTest::newRow("installed") << "/usr/bin/rp16" << "/usr/bin/";
        QTest::newRow("root") << "/rp16" << "/";
        QTest::newRow("bare name") << "rp16" << "";
    }
    void programDirectory()
    {
        QFETCH(QString, executable);
        QFETCH(QString, directory);
        QCOMPARE(ProgramDirectory(executable), directory);
    }

    // Whether a file lies beside the program is passed in as a flag, so these rows need nothing on
    // the disk.
    void settingsFileLocation_data()
    {
        QTest::addColumn<bool>("present");
        QTest::addColumn<QString>("expected");
        QTest::newRow("portable copy") << true << "/opt/rp16/bin/rp16.ini";
        QTest::newRow("no file beside the program") << false << "/home/u/.config/rp16/rp16.ini";
    }
    void settingsFileLocation()
    {
        QFETCH(bool, present);
        QFETCH(QString, expected);
        // The program's directory ends in a slash and the configuration folder does not: the first
        // choice appends rp16.ini, the second /rp16/rp16.ini. ConfigHome delivers its result
        // without a trailing slash to match.
        QCOMPARE(ChooseSettingsFile(QStringLiteral("/opt/rp16/bin/"), present,
                                    QStringLiteral("/home/u/.config")),
                 expected);
    }

    // An empty value stands for an unset variable. The result never ends in a slash in these rows,
    // so "/srv/conf/" becomes "/srv/conf", and a relative path falls back to .config in the home
    // folder as if nothing were set.
    void configHome_data()
    {
        QTest::addColumn<QString>("xdgConfigHome");
        QTest::addColumn<QString>("expected");
        QTest::newRow("unset") << "" << "/home/u/.config";
        QTest::newRow("set") << "/srv/conf" << "/srv/conf";
        QTest::newRow("trailing slash") << "/srv/conf/" << "/srv/conf";
        QTest::newRow("relative, ignored") << "conf" << "/home/u/.config";
    }
    void configHome()
    {
        QFETCH(QString, xdgConfigHome);
        QFETCH(QString, expected);
        QCOMPARE(ConfigHome(xdgConfigHome, QStringLiteral("/home/u")), expected);
    }

    // One stored value is read in three independent ways: as an index into the language list, as a
    // check that it can be part of a file name, and as the name of the translation to load. The
    // columns hold one result each, because they do not always agree.
    void languageValue_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<int>("index");
        QTest::addColumn<bool>("plain");
        QTest::addColumn<QString>("translation");
        QTest::newRow("en") << "en" << 0 << true << "en";
        QTest::newRow("de") << "de" << 1 << true << "de";
        QTest::newRow("zh") << "zh" << 2 << true << "zh";
        QTest::newRow("upper case") << "DE" << 1 << true << "de";
        QTest::newRow("mixed case") << "Zh" << 2 << true << "zh";
        // Empty is not a plain name, yet its translation is "en", so a settings file without a
        // language starts in English and reports nothing.
        QTest::newRow("empty") << "" << 0 << false << "en";
        // An unknown language gets index 0, but its translation name stays "fr" and is not turned
        // into "en". That is why the start then fails with a message, as startUpWithoutItsLanguage
        // checks, and does not silently speak English.
        QTest::newRow("unknown") << "fr" << 0 << true << "fr";
        QTest::newRow("with dash") << "pt-BR_x" << 0 << true << "pt-BR_x";
        // Nothing is trimmed: with the space the value matches no language and is not a plain name
        // either.
        QTest::newRow("trailing space") << "de " << 0 << false << "de ";
        QTest::newRow("path") << "../de" << 0 << false << "../de";
        QTest::newRow("slash") << "de/x" << 0 << false << "de/x";
        QTest::newRow("non-latin letters") << QString::fromUtf8("中文") << 0 << false
                                           << QString::fromUtf8("中文");
    }
    void languageValue()
    {
        QFETCH(QString, value);
        QFETCH(int, index);
        QFETCH(bool, plain);
        QFETCH(QString, translation);
        QCOMPARE(LanguageIndexFor(value), index);
        QCOMPARE(IsPlainName(value), plain);
        QCOMPARE(TranslationName(value), translation);
    }

    void translationFileIsFoundBesideTheProgramFirst()
    {
        QTemporaryDir root;
        QVERIFY(QDir(root.path()).mkpath(QStringLiteral("bin")));
        QVERIFY(QDir(root.path()).mkpath(QStringLiteral("share/rp16/translations")));
        // Ends in a slash, in the form ProgramDirectory returns. The installed file is looked for
        // next to the bin folder, in share/rp16/translations, so the test builds both folders
        // under one root.
        const QString bin = root.filePath(QStringLiteral("bin/"));
        const QString installed = root.filePath(QStringLiteral("share/rp16/translations/de.qm"));
        QCOMPARE(FindTranslationFile(bin, QStringLiteral("de")), QString());
        QVERIFY(WriteBytes(installed, "x"));
        QCOMPARE(FindTranslationFile(bin, QStringLiteral("de")), installed);
        // The value is turned to lower case before the file name is made from it, so "DE" finds
        // de.qm on a file system that tells case apart.
        QCOMPARE(FindTranslationFile(bin, QStringLiteral("DE")), installed);
        // From here both files exist, and the one beside the program has to win over the installed
        // one.
        QVERIFY(WriteBytes(bin + QStringLiteral("de.qm"), "x"));
        QCOMPARE(FindTranslationFile(bin, QStringLiteral("de")), bin + QStringLiteral("de.qm"));
        // A value that is not a plain name never reaches the file system,
        // even where the file it names exists.
        QVERIFY(WriteBytes(root.filePath(QStringLiteral("x.qm")), "x"));
        // The file x.qm was put exactly where "../x.qm" leads from the bin folder. An empty result
        // therefore comes from the check of the name and not from a missing file.
        QCOMPARE(FindTranslationFile(bin, QStringLiteral("../x")), QString());
        QVERIFY(TranslationCandidates(bin, QStringLiteral("../x")).isEmpty());
    }

    // Start-up from a settings file: language, port, translated menus.
    void startUp_data()
    {
        // SettingsFile writes no file for a null string, so the first row starts with a path to
        // nothing, which has to behave like an empty file.
        QTest::addColumn<QString>("settings");  // null: no settings file
        QTest::addColumn<int>("languageIndex");
        QTest::addColumn<QString>("port");
        QTest::addColumn<QString>("fileMenu");
        QTest::newRow("no settings file") << QString() << 0 << "" << "&File";
        QTest::newRow("empty language") << "[Language]\nLanguage=\n" << 0 << "" << "&File";
        QTest::newRow("en") << "[Language]\nLanguage=en\n[Port]\nPort=/dev/ttyUSB1\n" << 0
                            << "/dev/ttyUSB1" << "&File";
        QTest::newRow("de") << "[Language]\nLanguage=de\n[Port]\nPort=COM2\n" << 1 << "COM2"
                            << "&Datei";
        QTest::newRow("zh") << "[Language]\nLanguage=zh\n" << 2 << "" << QString::fromUtf8("文件(&F)");
        QTest::newRow("DE") << "[Language]\nLanguage=DE\n" << 1 << "" << "&Datei";
        // The cut of ProfileStore::Read shows in the program's state: 300 digits in the file, 255
        // in the port name, and the start still succeeds without a message.
        QTest::newRow("long port") << QStringLiteral("[Language]\nLanguage=de\n[Port]\nPort=") + QString(300, QLatin1Char('7'))
                                   << 1 << QString(255, QLatin1Char('7')) << "&Datei";
    }
    void startUp()
    {
        QFETCH(QString, settings);
        QFETCH(int, languageIndex);
        QFETCH(QString, port);
        QFETCH(QString, fileMenu);
        RecordingReporter reporter;
        Application app(reporter);
        // Start loads the language, builds the window and shows it by itself; the test does not
        // call show. The reporter records messages in place of a box that would wait for a person.
        QVERIFY(app.Start(Args(SettingsFile(settings))));
        QCOMPARE(reporter.messages, QStringList());
        QCOMPARE(app.State().languageIndex, languageIndex);
        QCOMPARE(app.State().portName, port);
        MainFrame* frame = app.Frame();
        QVERIFY(frame && frame->isVisible());
        QCOMPARE(frame->FileMenu()->title(), fileMenu);
        QCOMPARE(frame->menuBar()->actions().first()->text(), fileMenu);
        // A new document: the caption names it, with no unsaved mark.
        QCOMPARE(app.Image(), DefaultImage());
        // Read from the QWindow, which holds the title as Qt handed it on. QWidget::windowTitle
        // would return the text with any [*] placeholder for the modified mark still in it.
        QCOMPARE(frame->windowHandle()->title(),
                 TextIn(languageIndex, "rp16::MainFrame", "Untitled") + QStringLiteral(" \u2014 rp16"));
        QCOMPARE(frame->size(), QSize(610, 540));
        QVERIFY(!app.Document().IsModified());
    }

    // Without a desktop icon theme (none on this platform) the toolbar draws
    // the icons built into the program, in every state a button shows; the
    // window gets the program's icon in all its sizes once it is up.
    void iconsOfTheToolbarAndTheWindow()
    {
        RecordingReporter reporter;
        Application app(reporter);
        QVERIFY(app.Start(Args(SettingsFile(QString()))));
        MainFrame* frame = app.Frame();
        // The window's icon arrives after the window is up, so the test first waits for it to be
        // exposed and further down polls for the icon.
        QVERIFY(QTest::qWaitForWindowExposed(frame));
        QStringList withoutIcon;
        for (QAction* action : frame->MainToolBar()->actions()) {
            if (action->isSeparator() || !action->isVisible())
                continue;
            // Actions without an icon are collected, not failed at once. The comparison after the
            // loop then names any action that lost its icon, along with the one that is meant to
            // have none.
            if (action->icon().isNull()) {
                withoutIcon << action->iconText();
                continue;
            }
            for (QIcon::Mode mode : {QIcon::Normal, QIcon::Disabled}) {
                // A pixmap can have the right size and still be fully transparent, for instance
                // when the drawing behind it did not load. So the pixels are searched for one with
                // an alpha above 0, and both loops stop at the first hit.
                const QImage image = action->icon().pixmap(QSize(24, 24), mode).toImage();
                QVERIFY2(!image.isNull(), qPrintable(action->iconText()));
                bool painted = false;
                for (int y = 0; y < image.height() && !painted; ++y)
                    for (int x = 0; x < image.width() && !painted; ++x)
                        painted = qAlpha(image.pixel(x, y)) > 0;
                QVERIFY2(painted, qPrintable(action->iconText()));
            }
        }
        // The digit code alone shows its name.
        QCOMPARE(withoutIcon, QStringList{QStringLiteral("Digit Code")});
        QTRY_VERIFY(!QGuiApplication::windowIcon().isNull());
        const QList<QSize> sizes = QGuiApplication::windowIcon().availableSizes();
        QCOMPARE(sizes.size(), 7);
        // Asking for a listed size must give exactly that size. QIcon may return a smaller pixmap
        // than asked for, which would show here as a different size.
        for (const QSize& size : sizes)
            QCOMPARE(QGuiApplication::windowIcon().pixmap(size).size(), size);
    }

    void startUpWithoutItsLanguage_data()
    {
        // The three rows fail in different ways: "fr" is a plain name without a translation file,
        // the other two are not plain names. All must end in the same message.
        QTest::addColumn<QString>("value");
        QTest::newRow("unknown language") << "fr";
        QTest::newRow("path") << "../translations/de";
        QTest::newRow("dots") << "..";
    }
    void startUpWithoutItsLanguage()
    {
        QFETCH(QString, value);
        const QString settings = SettingsFile(QStringLiteral("[Language]\nLanguage=%1\n[Port]\nPort=COM1\n").arg(value));
        RecordingReporter reporter;
        Application app(reporter);
        QVERIFY(!app.Start(Args(settings)));
        QCOMPARE(app.ExitCode(), 1);
        QVERIFY(!app.Frame());
        // The message is expected for language index 0, English, since the language that was asked
        // for is the very thing that could not be loaded. It names the value and the settings
        // file, so that the person can find the entry.
        QCOMPARE(reporter.messages, QStringList{LibraryLoadFailedMessage(0, value, settings)});
        QVERIFY(reporter.messages.first().contains(value));
    }

    void commandLineFile_data()
    {
        // The size of the image file in bytes; -1 means that no file is written and the path leads
        // to nothing.
        QTest::addColumn<int>("size");
        QTest::addColumn<bool>("opens");
        QTest::newRow("exact") << 1024 << true;
        QTest::newRow("long") << 1500 << true;
        QTest::newRow("short") << 1000 << false;
        QTest::newRow("empty") << 0 << false;
        QTest::newRow("missing") << -1 << false;
    }
    void commandLineFile()
    {
        QFETCH(int, size);
        QFETCH(bool, opens);
        const QString image = dir_.filePath(QStringLiteral("cmd-%1.rp16").arg(size));
        if (size >= 0)
            QVERIFY(WriteBytes(image, CountingBytes(size, 3)));
        RecordingReporter reporter;
        Application app(reporter);
        // German is set so that the failing rows also show the order of the start: the translation
        // has to be in place before the file is opened, or the message looked for below would come
        // in English.
        const bool started = app.Start(Args(SettingsFile(QStringLiteral("[Language]\nLanguage=de\n")), {image}));
        QCOMPARE(started, opens);
        if (opens) {
            QCOMPARE(app.Document().FileName(), QFileInfo(image).absoluteFilePath());
            // Of the 1500 bytes in the long row the image holds the first ImageSize; the rest is
            // ignored and does not make the file invalid.
            QCOMPARE(QByteArray(reinterpret_cast<const char*>(app.Image().bytes.data()), ImageSize),
                     CountingBytes(ImageSize, 3));
            QCOMPARE(PaneText(app.Frame(), "FilePane"), QFileInfo(image).fileName());
            QCOMPARE(app.Frame()->windowHandle()->title(), QFileInfo(image).fileName() + QStringLiteral(" \u2014 rp16"));
            QVERIFY(reporter.messages.isEmpty());
        } else {
            // A file named on the command line that cannot be opened ends the start: exit code 1,
            // no window and exactly one message. The program does not go on with a new document.
            QCOMPARE(app.ExitCode(), 1);
            QVERIFY(!app.Frame());
            QCOMPARE(reporter.messages.size(), 1);
            QVERIFY2(reporter.messages.first().contains(QStringLiteral("Die Datei")),
                     qPrintable(reporter.messages.first()));
        }
    }

    void portCheckMarks_data()
    {
        QTest::addColumn<QString>("port");
        QTest::addColumn<int>("checked");
        // Menu entries count from 1 and the names from 0, so entry k stands for PortNames()[k -
        // 1].
        QTest::newRow("port 1") << PortNames()[0] << 1;
        QTest::newRow("port 3") << PortNames()[2] << 3;
        QTest::newRow("port 8") << PortNames()[7] << 8;
        // The name is compared exactly, case included: the same name in lower case checks no
        // entry.
        QTest::newRow("other case") << PortNames()[2].toLower() << 0;
        QTest::newRow("unknown") << "/dev/ttyUSB9" << 0;
        QTest::newRow("empty") << "" << 0;
    }
    void portCheckMarks()
    {
        QFETCH(QString, port);
        QFETCH(int, checked);
        const QString settings = SettingsFile(QStringLiteral("[Port]\nPort=%1\n").arg(port));
        RecordingReporter reporter;
        Application app(reporter);
        QVERIFY(app.Start(Args(settings)));
        QCOMPARE(CheckedPort(*app.Frame()), checked);
        // The entries stay usable even when the stored port matches none of them, so another port
        // can still be picked.
        for (int k = 1; k <= PortCount; ++k)
            QVERIFY(app.Frame()->PortAction(k)->isEnabled());
    }

    // Picking port 5 from the menu stores it at once, and the program end
    // again; the next start uses it and checks it.
    void pickedPortIsWrittenAtOnce()
    {
        // Starts with a port that is not in the menu, so no entry is checked at first and the mark
        // on entry 5 can only come from the click.
        const QString settings = SettingsFile(QStringLiteral("[Language]\nLanguage=en\n[Port]\nPort=/x/unlisted\n"));
        {
            // The block ends the first program before the second one starts. What the second one
            // knows can then only come from the settings file.
            RecordingReporter reporter;
            Application app(reporter);
            QVERIFY(app.Start(Args(settings)));
            MainFrame& frame = *app.Frame();
            QCOMPARE(CheckedPort(frame), 0);
            ClickMenuAction(frame.RadioMenu(), frame.PortAction(5));
            // The click travels through the menu's events, so the state is polled. Entry 5 is
            // PortNames()[4].
            QTRY_COMPARE(app.State().portName, PortNames()[4]);
            QCOMPARE(CheckedPort(frame), 5);
            QCOMPARE(PaneText(&frame, "PortPane"), QStringLiteral("Port: %1").arg(PortNames()[4]));
            // Kept before the program ends, so that a crash does not lose it.
            QCOMPARE(Setting(settings, QStringLiteral("Port/Port")), PortNames()[4]);
            app.End();
        }
        QCOMPARE(Setting(settings, QStringLiteral("Port/Port")), PortNames()[4]);
        // Storing the port must leave the other entries of the file as they were.
        QCOMPARE(Setting(settings, QStringLiteral("Language/Language")), QStringLiteral("en"));

        RecordingReporter reporter;
        Application again(reporter);
        QVERIFY(again.Start(Args(settings)));
        QCOMPARE(again.State().portName, PortNames()[4]);
        QCOMPARE(CheckedPort(*again.Frame()), 5);
    }

    // File > Print Function Settings is checked by a click in the menu and
    // stays so at the next start.
    void printFunctionSettingsIsKept()
    {
        const QString settings = SettingsFile(QStringLiteral("[Language]\nLanguage=en\n"));
        {
            RecordingReporter reporter;
            Application app(reporter);
            QVERIFY(app.Start(Args(settings)));
            MainFrame& frame = *app.Frame();
            QAction* page = nullptr;
            // Found by object name, because the visible text changes with the language.
            for (QAction* action : frame.FileMenu()->actions())
                if (action->objectName() == QLatin1String("PrintFunctionSettingsAction"))
                    page = action;
            QVERIFY(page);
            QVERIFY(!page->isChecked());
            ClickMenuAction(frame.FileMenu(), page);
            QTRY_VERIFY(page->isChecked());
            // Stored as "1" as soon as the action is checked, before End runs, in the same way as
            // a picked port.
            QCOMPARE(Setting(settings, QStringLiteral("Print/FunctionSettingsPage")), QStringLiteral("1"));
            app.End();
        }
        RecordingReporter reporter;
        Application again(reporter);
        QVERIFY(again.Start(Args(settings)));
        // The action has to be looked up again: it belongs to the second window, and page pointed
        // into the first, which is gone.
        bool checked = false;
        for (QAction* action : again.Frame()->FileMenu()->actions())
            if (action->objectName() == QLatin1String("PrintFunctionSettingsAction"))
                checked = action->isChecked();
        QVERIFY(checked);
    }

    // Without --settings the program keeps its file in the configuration
    // folder, creating it on the first write, even though its own folder
    // (the build tree) could take the file.
    void settingsAreWrittenToTheConfigurationFolder_data()
    {
        QTest::addColumn<bool>("withConfigHome");
        QTest::addColumn<QString>("expected");  // relative to the test folder
        QTest::newRow("XDG_CONFIG_HOME set") << true << "config/rp16/rp16.ini";
        QTest::newRow("XDG_CONFIG_HOME unset") << false << "home/.config/rp16/rp16.ini";
    }
    void settingsAreWrittenToTheConfigurationFolder()
    {
        QFETCH(bool, withConfigHome);
        QFETCH(QString, expected);
        // A settings file beside the executable would be taken before the configuration folder, as
        // settingsFileLocation shows. One left in the build tree would make this test check the
        // wrong file, so it stops here and says which file to remove.
        const QString beside = QCoreApplication::applicationDirPath() + QStringLiteral("/rp16.ini");
        QVERIFY2(!QFile::exists(beside), qPrintable(beside + QStringLiteral(" is left over; remove it")));
        const QString configHome = qEnvironmentVariable("XDG_CONFIG_HOME");
        if (!withConfigHome)
            qunsetenv("XDG_CONFIG_HOME");
        // A failing QVERIFY or QCOMPARE returns from the function at once. The guard puts the
        // variable back on that way out too, so the tests after this one do not run without it.
        const auto restore = qScopeGuard([&] { qputenv("XDG_CONFIG_HOME", QFile::encodeName(configHome)); });
        const QString file = dir_.filePath(expected);
        // Removed so that the file has to be created by the first write, whatever an earlier run
        // of these starts left there.
        QFile::remove(file);
        {
            RecordingReporter reporter;
            Application app(reporter);
            QVERIFY(app.Start({QStringLiteral("rp16")}));
            QCOMPARE(app.State().profile.FileName(), file);
            ClickMenuAction(app.Frame()->RadioMenu(), app.Frame()->PortAction(3));
            QTRY_COMPARE(app.State().portName, PortNames()[2]);
            app.End();
        }
        QCOMPARE(Setting(file, QStringLiteral("Port/Port")), PortNames()[2]);
        QVERIFY(!QFile::exists(beside));
    }

    void windowPlacementIsRead_data()
    {
        QTest::addColumn<QString>("window");  // the [Window] section's lines
        // A missing position cannot go into a QPoint column, so (-1,-1) stands for it. No row may
        // use that point as a real position, since the test could not tell the two apart.
        QTest::addColumn<QPoint>("position");  // (-1,-1): none
        // A default QSize is invalid, which no kept size can be, so it can stand for none.
        QTest::addColumn<QSize>("size");       // invalid: none
        QTest::addColumn<bool>("maximized");
        QTest::addColumn<int>("toolBar");      // ToolBarPlace
        QTest::addColumn<bool>("toolBarVisible");
        const QPoint none(-1, -1);
        const int top = int(ToolBarPlace::Top);
        QTest::newRow("nothing kept") << "" << none << QSize() << false << top << true;
        // A negative Y is a valid position here: whether it is still in sight is decided later, by
        // OnScreenPosition, and not while reading.
        QTest::newRow("all kept")
            << "X=30\nY=-20\nWidth=800\nHeight=600\nMaximized=true\nToolBar=left\nToolBarVisible=false"
            << QPoint(30, -20) << QSize(800, 600) << true << int(ToolBarPlace::Left) << false;
        QTest::newRow("bottom") << "ToolBar=bottom" << none << QSize() << false << int(ToolBarPlace::Bottom) << true;
        QTest::newRow("right") << "ToolBar=right" << none << QSize() << false << int(ToolBarPlace::Right) << true;
        QTest::newRow("unknown edge") << "ToolBar=middle" << none << QSize() << false << top << true;
        // X and Y count only as a pair, and so do Width and Height: one missing or unreadable half
        // drops both. In the next row "a" takes the good Y with it, and "8x" the good Height.
        QTest::newRow("half a position") << "X=30" << none << QSize() << false << top << true;
        QTest::newRow("not a number") << "X=a\nY=3\nWidth=8x\nHeight=600" << none << QSize() << false << top << true;
        // A side below 100 or above 20000 drops the whole size: 99 and 20001 are refused, 100 is
        // taken. Refused values are not moved to the nearest limit.
        QTest::newRow("too small") << "Width=99\nHeight=600" << none << QSize() << false << top << true;
        QTest::newRow("smallest") << "Width=100\nHeight=100" << none << QSize(100, 100) << false << top << true;
        QTest::newRow("too large") << "Width=20001\nHeight=600" << none << QSize() << false << top << true;
        // The flags are the words true and false. Anything else leaves the default, so "1" does
        // not maximize the window and "no" does not hide the toolbar.
        QTest::newRow("not a flag") << "Maximized=1\nToolBarVisible=no" << none << QSize() << false << top << true;
    }
    void windowPlacementIsRead()
    {
        QFETCH(QString, window);
        QFETCH(QPoint, position);
        QFETCH(QSize, size);
        QFETCH(bool, maximized);
        QFETCH(int, toolBar);
        QFETCH(bool, toolBarVisible);
        ProfileStore profile;
        // With an empty row this gives a file that has the [Window] line and no entries, not a
        // missing file.
        profile.SetFileName(SettingsFile(QStringLiteral("[Window]\n") + window + QLatin1Char('\n')));
        const WindowPlacement p = ReadWindowPlacement(profile);
        QCOMPARE(p.position.value_or(QPoint(-1, -1)), position);
        QCOMPARE(p.size.value_or(QSize()), size);
        QCOMPARE(p.maximized, maximized);
        QCOMPARE(int(p.toolBar), toolBar);
        QCOMPARE(p.toolBarVisible, toolBarVisible);
    }

    void onScreenPosition_data()
    {
        // The rows circle the limits for a window 610 wide. At x = -500 a strip of 110 pixels is
        // still on the screen and the position is kept; at -520 only 90 are left and it is
        // dropped.
        QTest::addColumn<QPoint>("position");
        QTest::addColumn<bool>("kept");
        // Two screens side by side, 1920x1080 and 1280x1024; a 610x540 window.
        QTest::newRow("on the first") << QPoint(100, 100) << true;
        QTest::newRow("on the second") << QPoint(2000, 500) << true;
        QTest::newRow("across both") << QPoint(1700, 100) << true;
        QTest::newRow("mostly off the left edge") << QPoint(-500, 100) << true;
        QTest::newRow("off the left edge") << QPoint(-520, 100) << false;
        // Nearly the whole window is in sight, yet the position is dropped: with the title bar
        // above the edge the window could not be dragged back.
        QTest::newRow("title bar above the top") << QPoint(100, -10) << false;
        // The second screen is 1024 high, so at y = 1010 just 14 pixels would show. On the first
        // screen, 1080 high, the same y would leave 70.
        QTest::newRow("below the second screen") << QPoint(2000, 1010) << false;
        QTest::newRow("right of everything") << QPoint(3300, 100) << false;
        QTest::newRow("a screen unplugged") << QPoint(5000, 200) << false;
    }
    void onScreenPosition()
    {
        QFETCH(QPoint, position);
        QFETCH(bool, kept);
        // The second screen covers x from 1920 to 3199, which is why 3300 lies to the right of
        // everything. The screens are passed in, so the result does not depend on the machine the
        // test runs on.
        const QList<QRect> screens{QRect(0, 0, 1920, 1080), QRect(1920, 0, 1280, 1024)};
        QCOMPARE(OnScreenPosition(position, QSize(610, 540), screens).has_value(), kept);
    }

    // The first start keeps 610 x 540 and writes no size; what the person
    // changes (position, size, the toolbar's edge, hiding it) comes back at
    // the next start.
    void windowPlacementComesBack()
    {
        const QString settings = SettingsFile(QStringLiteral("[Language]\nLanguage=en\n"));
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        // Counted from the corner of the available area, so the position is in sight wherever the
        // platform places its screen.
        const QPoint moved = screen.topLeft() + QPoint(30, 40);
        {
            RecordingReporter reporter;
            Application app(reporter);
            QVERIFY(app.Start(Args(settings)));
            MainFrame& frame = *app.Frame();
            QCOMPARE(frame.size(), QSize(610, 540));
            QCOMPARE(frame.toolBarArea(frame.MainToolBar()), Qt::TopToolBarArea);
            app.End();
        }
        // The size still is the default, so it is left out of the file, while the toolbar's edge
        // is written even when unchanged.
        QVERIFY(!HasSetting(settings, QStringLiteral("Window/Width")));
        QVERIFY(!HasSetting(settings, QStringLiteral("Window/Height")));
        QCOMPARE(Setting(settings, QStringLiteral("Window/ToolBar")), QStringLiteral("top"));
        {
            RecordingReporter reporter;
            Application app(reporter);
            QVERIFY(app.Start(Args(settings)));
            MainFrame& frame = *app.Frame();
            QCOMPARE(frame.size(), QSize(610, 540));
            frame.resize(700, 480);
            frame.move(moved);
            // The move is carried out by the window system and may arrive later, so it is polled
            // before the next steps.
            QTRY_COMPARE(frame.pos(), moved);
            // Adding a toolbar that the window already has moves it to the new edge; no second one
            // appears.
            frame.addToolBar(Qt::LeftToolBarArea, frame.MainToolBar());
            frame.MainToolBar()->toggleViewAction()->trigger();
            QVERIFY(frame.MainToolBar()->isHidden());
            // The window is closed before End, as when a person leaves the program. The values
            // checked below must be those of the window in use, although it is no longer shown
            // when End runs.
            QVERIFY(frame.close());
            app.End();
        }
        QCOMPARE(Setting(settings, QStringLiteral("Window/Width")), QStringLiteral("700"));
        QCOMPARE(Setting(settings, QStringLiteral("Window/ToolBar")), QStringLiteral("left"));
        QCOMPARE(Setting(settings, QStringLiteral("Window/ToolBarVisible")), QStringLiteral("false"));
        QCOMPARE(Setting(settings, QStringLiteral("Language/Language")), QStringLiteral("en"));
        {
            RecordingReporter reporter;
            Application app(reporter);
            QVERIFY(app.Start(Args(settings)));
            MainFrame& frame = *app.Frame();
            QCOMPARE(frame.size(), QSize(700, 480));
            QCOMPARE(frame.pos(), moved);
            QCOMPARE(frame.toolBarArea(frame.MainToolBar()), Qt::LeftToolBarArea);
            QVERIFY(frame.MainToolBar()->isHidden());
            // Shown again from the window's own menu, it stays at its edge.
            frame.MainToolBar()->toggleViewAction()->trigger();
            QVERIFY(!frame.MainToolBar()->isHidden());
            app.End();
        }
        // Unchanged this time: the kept size stays.
        QCOMPARE(Setting(settings, QStringLiteral("Window/Width")), QStringLiteral("700"));
        QCOMPARE(Setting(settings, QStringLiteral("Window/Height")), QStringLiteral("480"));
        QCOMPARE(Setting(settings, QStringLiteral("Window/ToolBarVisible")), QStringLiteral("true"));
    }

    // A kept position that no screen shows any more is not used: the
    // window opens where the window system puts it, and in sight.
    void windowOutOfSightIsNotRestored()
    {
        // The position is that of an unplugged screen in onScreenPosition_data, and the maximized
        // flag is set along with it, to see that the two are handled apart.
        const QString settings =
            SettingsFile(QStringLiteral("[Language]\nLanguage=en\n[Window]\nX=5000\nY=200\nMaximized=true\n"));
        RecordingReporter reporter;
        Application app(reporter);
        QVERIFY(app.Start(Args(settings)));
        MainFrame& frame = *app.Frame();
        QVERIFY(frame.pos().x() < QGuiApplication::primaryScreen()->availableGeometry().right());
        // Dropping the position does not drop the rest of the placement: the window still opens
        // maximized.
        QVERIFY(frame.windowState() & Qt::WindowMaximized);
    }

    void emptyPortWritesNothingAtProgramEnd()
    {
        const QString settings = SettingsFile(QStringLiteral("[Language]\nLanguage=en\n"));
        RecordingReporter reporter;
        Application app(reporter);
        QVERIFY(app.Start(Args(settings)));
        app.End();
        // HasSetting is needed here, because Setting would return an empty string for a stored
        // empty port as well. The store refuses empty values, so no entry may appear.
        QVERIFY(!HasSetting(settings, QStringLiteral("Port/Port")));
    }

    void otherPortIsTyped()
    {
        RecordingReporter reporter;
        Application app(reporter);
        QVERIFY(app.Start(Args(SettingsFile(QString()))));
        MainFrame& frame = *app.Frame();
        QAction* other = nullptr;
        // Found by its English text, which works because the start without a settings file speaks
        // English.
        for (QAction* a : frame.RadioMenu()->actions())
            if (a->text() == QStringLiteral("&Other port..."))
                other = a;
        QVERIFY(other);
        // Has to be set up before the trigger: the dialog is modal, and the call that opens it
        // does not return until the dialog closes.
        OnNextModal([](QWidget* dialog) {
            auto* edit = dialog->findChild<QLineEdit*>();
            // Without this way out a dialog that has no input line would stay open, and the test
            // would hang instead of failing at the comparison below.
            if (!edit) {
                dialog->close();
                return;
            }
            QTest::keyClicks(edit, QStringLiteral("/dev/rfcomm0"));
            QTest::keyClick(edit, Qt::Key_Return);
        });
        other->trigger();
        QCOMPARE(app.State().portName, QStringLiteral("/dev/rfcomm0"));
        QCOMPARE(CheckedPort(frame), 0);
    }

    // The ports the system has, as the Radio menu shows them: each with its
    // description and USB ids, and the by-id name that stays with the cable;
    // clicking that one makes it the port in use.
    void presentPortsAndTheirStableNames()
    {
        FakeSystemTree tree;
        tree.AddUsbPort(QStringLiteral("ttyUSB0"), QStringLiteral("1-2"), QStringLiteral("067b"),
                        QStringLiteral("2303"), QStringLiteral("USB-Serial Controller"), QString(), QString());
        // The link lies in serial/by-id under the device folder, so its target goes two levels up
        // to reach ttyUSB0.
        tree.AddByIdLink(QStringLiteral("usb-Prolific_USB-Serial_Controller-if00-port0"),
                         QStringLiteral("../../ttyUSB0"));
        tree.AddBuiltInPort(QStringLiteral("ttyS4"), 4);
        const QString dev = tree.Roots().dev;

        QMainWindow window;
        QMenu* menu = window.menuBar()->addMenu(QStringLiteral("&Radio"));
        // The port in use is one of the fixed entries, number 2, and is not in the fake tree. A
        // fixed entry is checked by its name alone, whether or not the system has the port.
        QString portName = QStringLiteral("/dev/ttyUSB1");
        int changes = 0;
        // The menu works on portName itself and calls back after a change, so the string and the
        // counter must outlive it. Declared after them, the window and the tree, it is destroyed
        // before all of these.
        PortMenu ports(menu, portName, [&] { ++changes; }, &window, tree.Roots());
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // Listed after start-up, off the user-interface thread.
        QTRY_COMPARE(ports.PresentPortActions().size(), 3);
        QStringList texts;
        for (QAction* a : ports.PresentPortActions())
            texts.append(a->text());
        // Two devices make three entries: the devices in order of name, then the stable name. A
        // port without a description shows as present, and the stable name says which device it
        // leads to now.
        QCOMPARE(texts, (QStringList{
                            dev + QStringLiteral("/ttyS4 \u2014 present"),
                            dev + QStringLiteral("/ttyUSB0 \u2014 USB-Serial Controller (067b:2303)"),
                            QStringLiteral("usb-Prolific_USB-Serial_Controller-if00-port0 \u2014 stable name of ")
                                + dev + QStringLiteral("/ttyUSB0"),
                        }));
        QVERIFY(ports.PortAction(2)->isChecked());

        QAction* stable = ports.PresentPortActions().last();
        ClickMenuAction(menu, stable);
        // The link's own path becomes the port, not the device behind it. It goes on naming the
        // same cable when the system gives that cable another ttyUSB number.
        const QString byId = dev + QStringLiteral("/serial/by-id/usb-Prolific_USB-Serial_Controller-if00-port0");
        QTRY_COMPARE(portName, byId);
        // One pick, one call: a click that reported the change twice would show here.
        QCOMPARE(changes, 1);
        QVERIFY(stable->isChecked());
        QVERIFY(!ports.PortAction(2)->isChecked());

        // A cable plugged in while the menu is open shows up in it.
        menu->popup(QPoint(10, 10));
        QVERIFY(QTest::qWaitForWindowExposed(menu));
        // Opening the menu alone changes nothing in the list, so the fourth entry below comes from
        // the port added while it is open.
        QCOMPARE(ports.PresentPortActions().size(), 3);
        QVERIFY(ports.Scanner().WatchingHotPlug());
        tree.AddUsbPort(QStringLiteral("ttyACM3"), QStringLiteral("1-4"), QStringLiteral("1a86"),
                        QStringLiteral("7523"), QStringLiteral("Plugged in"), QString(), QString());
        QTRY_COMPARE(ports.PresentPortActions().size(), 4);
        // The list is sorted anew and not just extended: ttyACM3 comes before ttyS4 and so takes
        // the first place.
        QCOMPARE(ports.PresentPortActions().first()->text(),
                 dev + QStringLiteral("/ttyACM3 \u2014 Plugged in (1a86:7523)"));
        // The entries are new; the check mark stays with the port in use.
        QCOMPARE(ports.PresentPortActions().last()->data().toString(), byId);
        QVERIFY(ports.PresentPortActions().last()->isChecked());
        menu->hide();
    }

    // A language change from the real menu and dialog: the settings file
    // holds the port and the new language, the program's own executable is
    // started and this copy quits with 0.
    void languageChange_data()
    {
        QTest::addColumn<QString>("from");
        // Negative numbers are presses of Up. The list runs English, Deutsch, 中文, so -2 from zh
        // ends at English.
        QTest::addColumn<int>("steps");      // Down presses in the list
        QTest::addColumn<bool>("accept");
        QTest::addColumn<bool>("modified");
        QTest::addColumn<QString>("written");  // expected language value after, "" = untouched
        QTest::newRow("en to de") << "en" << 1 << true << false << "de";
        QTest::newRow("en to zh") << "en" << 2 << true << false << "zh";
        QTest::newRow("zh to en, modified, save question cancelled")
            << "zh" << -2 << true << true << "";
        QTest::newRow("same language") << "de" << 0 << true << false << "";
        QTest::newRow("cancelled") << "en" << 1 << false << false << "";
    }
    void languageChange()
    {
        QFETCH(QString, from);
        QFETCH(int, steps);
        QFETCH(bool, accept);
        QFETCH(bool, modified);
        QFETCH(QString, written);
        const QString settings = SettingsFile(QStringLiteral("[Language]\nLanguage=%1\n").arg(from));
        RecordingReporter reporter;
        // The answer matters in the modified row alone, where it stops the change. The check of
        // reporter.asked further down makes sure that an unmodified document raises no question.
        reporter.answer = SaveChoice::Cancel;
        Application app(reporter);
        QVERIFY(app.Start(Args(settings)));
        MainFrame& frame = *app.Frame();
        // Picked before the change, so that every row can check that the port PortNames()[1] is in
        // the file, whatever becomes of the language.
        frame.SelectPort(2);
        if (modified)
            app.Document().SetModified(true);

        QString started;
        QStringList startedWith;
        QList<int> quits;
        // Puts recorders in place of starting a program and quitting this one, as either would end
        // or disturb the test run. Returning true reports that the new copy has started.
        frame.SetRestarter({[&](const QString& program, const QStringList& args) {
                                started = program;
                                startedWith = args;
                                return true;
                            },
                            [&](int status) { quits.append(status); }});

        QStringList shownNames;
        int shownIndex = -1;
        OnNextModal([&](QWidget* dialog) {
            auto* list = dialog->findChild<QComboBox*>(QStringLiteral("LanguageList"));
            if (!list) {
                dialog->close();
                return;
            }
            for (int i = 0; i < list->count(); ++i)
                shownNames.append(list->itemText(i));
            // Read before any key is pressed, so it is the language the dialog came up with.
            // Leaving -1 behind also tells the test below that the dialog was there.
            shownIndex = list->currentIndex();
            for (int i = 0; i < std::abs(steps); ++i)
                QTest::keyClick(list, steps > 0 ? Qt::Key_Down : Qt::Key_Up);
            QTest::keyClick(list, accept ? Qt::Key_Return : Qt::Key_Escape);
        });
        ClickMenuAction(frame.LanguageMenu(), frame.LanguageMenu()->actions().first());
        QTRY_VERIFY(shownIndex >= 0);
        QCOMPARE(shownIndex, app.State().languageIndex);
        QCOMPARE(shownNames, (QStringList{QStringLiteral("English"), QStringLiteral("Deutsch"), QString::fromUtf8("中文")}));
        QCOMPARE(reporter.asked.size(), modified ? 1 : 0);

        if (written.isEmpty()) {
            QCOMPARE(Setting(settings, QStringLiteral("Language/Language")), from);
            // The port was kept when it was picked; nothing else is written.
            QCOMPARE(Setting(settings, QStringLiteral("Port/Port")), PortNames()[1]);
            // Picking a port does not write the window's place. An entry here would mean that the
            // change had gone ahead in spite of the same language, Escape or the cancelled
            // question.
            QVERIFY(!HasSetting(settings, QStringLiteral("Window/ToolBar")));
            QVERIFY(started.isEmpty());
            QVERIFY(quits.isEmpty());
        } else {
            QCOMPARE(Setting(settings, QStringLiteral("Language/Language")), written);
            QCOMPARE(Setting(settings, QStringLiteral("Port/Port")), PortNames()[1]);
            // The window's place is there before the new copy reads it.
            QCOMPARE(Setting(settings, QStringLiteral("Window/ToolBar")), QStringLiteral("top"));
            QCOMPARE(started, QCoreApplication::applicationFilePath());
            // The new copy gets the settings path handed on. Without it, it would look for a file
            // in its usual places and come up in the old language.
            QCOMPARE(startedWith, (QStringList{QStringLiteral("--settings"), settings}));
            // Exactly one quit, with status 0: the program has to end once and as a success.
            QCOMPARE(quits, QList<int>{0});
            // The new copy comes up in the new language.
            RecordingReporter next;
            Application again(next);
            QVERIFY(again.Start(Args(settings)));
            QCOMPARE(again.State().languageIndex, LanguageIndexFor(written));
            QCOMPARE(again.State().portName, PortNames()[1]);
        }
    }

    void languageChangeThatCannotStartSaysSo()
    {
        const QString settings = SettingsFile(QStringLiteral("[Language]\nLanguage=en\n"));
        RecordingReporter reporter;
        Application app(reporter);
        QVERIFY(app.Start(Args(settings)));
        bool quit = false;
        // Returning false reports that the new copy could not be started. This copy then has to
        // stay, or the person would be left without a program.
        app.Frame()->SetRestarter({[](const QString&, const QStringList&) { return false; },
                                   [&](int) { quit = true; }});
        OnNextModal([](QWidget* dialog) {
            auto* list = dialog->findChild<QComboBox*>(QStringLiteral("LanguageList"));
            QTest::keyClick(list, Qt::Key_Down);
            QTest::keyClick(list, Qt::Key_Return);
        });
        app.Frame()->ChangeLanguage();
        QVERIFY(!quit);
        QCOMPARE(reporter.messages.size(), 1);
        // The language is stored before the new copy is started, so it stays in the file after the
        // failed attempt and the next start by hand uses it.
        QCOMPARE(Setting(settings, QStringLiteral("Language/Language")), QStringLiteral("de"));
    }

    // A settings file that cannot be written: restarting would only bring
    // the old language back, so this copy stays and says why.
    void languageChangeThatCannotBeStoredSaysSo()
    {
        // A regular file is used as if it were a folder, so a path below it can be neither read
        // nor created. This also holds for a user with all rights, whom a read-only file would not
        // stop.
        const QString plainFile = SettingsFile(QStringLiteral("not a folder"));
        const QString settings = plainFile + QStringLiteral("/rp16.ini");
        RecordingReporter reporter;
        Application app(reporter);
        // The start succeeds all the same: a settings file that cannot be read counts as a missing
        // one, and the program speaks English.
        QVERIFY(app.Start(Args(settings)));
        bool started = false;
        bool quit = false;
        // The assignment is meant: it records the call and returns true at the same time.
        app.Frame()->SetRestarter({[&](const QString&, const QStringList&) { return started = true; },
                                   [&](int) { quit = true; }});
        OnNextModal([](QWidget* dialog) {
            auto* list = dialog->findChild<QComboBox*>(QStringLiteral("LanguageList"));
            QTest::keyClick(list, Qt::Key_Down);
            QTest::keyClick(list, Qt::Key_Return);
        });
        app.Frame()->ChangeLanguage();
        QVERIFY(!started);
        QVERIFY(!quit);
        QCOMPARE(reporter.messages.size(), 1);
        QVERIFY(reporter.messages.first().contains(QDir::toNativeSeparators(settings)));
    }

    // Each language under its own name, whatever language the program
    // speaks, so that a person stuck in one they cannot read finds theirs;
    // the list is walked with the arrow keys.
    void languageListNamesEachLanguageInItsOwn_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("tipOfTheThird");  // the current language's name for it
        QTest::newRow("en") << 0 << "Chinese (Simplified)";
        QTest::newRow("de") << 1 << "Chinesisch (vereinfacht)";
        QTest::newRow("zh") << 2 << QString::fromUtf8("简体中文");
    }
    void languageListNamesEachLanguageInItsOwn()
    {
        QFETCH(int, index);
        QFETCH(QString, tipOfTheThird);
        // Has to be made before the dialog, which takes its texts when it is built, and stays in
        // force to the end of the function.
        const TestLanguage language(index);
        LanguageDialog dialog(index);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        auto* list = dialog.findChild<QComboBox*>(QStringLiteral("LanguageList"));
        QVERIFY(list);
        QStringList names;
        for (int i = 0; i < list->count(); ++i)
            names.append(list->itemText(i));
        QCOMPARE(names, (QStringList{QStringLiteral("English"), QStringLiteral("Deutsch"), QString::fromUtf8("中文")}));
        // The name in the list does not change with the language, but the tip does. Together they
        // serve both the person who wants the language and the one who reads the current one.
        QCOMPARE(list->itemData(2, Qt::ToolTipRole).toString(), tipOfTheThird);
        QCOMPARE(list->currentIndex(), index);
        QVERIFY(list->hasFocus());
        // The last entry has nothing below it, so zh goes up and the others go down: 0 to 1, 1 to
        // 2 and 2 to 1, which is what the last line expects.
        QTest::keyClick(list, index == 2 ? Qt::Key_Up : Qt::Key_Down);
        // Sent to the dialog and not to the list, to press its default button.
        QTest::keyClick(&dialog, Qt::Key_Return);
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(dialog.ChosenLanguage(), index == 2 ? 1 : index + 1);
    }
};

// Documents in the main window, with a view that counts.
class TestShellDocument : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;
    AppState state_;
    MemoryImage image_;
    // Works on image_, and frame_ works on it in turn. Members are destroyed in reverse order, so
    // frame_, declared later, goes before the document and the file list it uses.
    std::unique_ptr<ImageDocument> document_;
    std::unique_ptr<RecentFileList> recent_;
    RecordingReporter reporter_;
    std::unique_ptr<MainFrame> frame_;
    // Made anew by init and handed to frame_; this class does not delete it.
    FakeView* view_ = nullptr;
    // What the file chooser set up in init returns in place of a dialog, so a test sets it before
    // it triggers Open. nextSave_ does the same for saving.
    QString nextOpen_;
    QString nextSave_;

    MainFrame& Frame() { return *frame_; }

private Q_SLOTS:
    // Qt Test runs this before each test function and each data row, so every one gets a new
    // document, window and reporter. The folder alone is shared by all of them.
    void init()
    {
        QVERIFY(dir_.isValid());
        state_ = AppState();
        state_.profile.SetFileName(dir_.filePath(QStringLiteral("rp16.ini")));
        // The file is removed before the list of recent files is made, so files opened by the test
        // before do not turn up in this one.
        QFile::remove(state_.profile.FileName());
        document_ = std::make_unique<ImageDocument>(image_);
        recent_ = std::make_unique<RecentFileList>(state_.profile.FileName());
        reporter_ = RecordingReporter();
        frame_ = std::make_unique<MainFrame>(state_, *document_, *recent_, reporter_);
        view_ = new FakeView(image_);
        frame_->SetView(view_);
        frame_->SetFileChooser({[this](QWidget*) { return nextOpen_; },
                                [this](QWidget*, const QString&) { return nextSave_; }});
        // Fills image_ with the default image. The image is not created anew between tests and
        // would otherwise still hold the bytes of the last one.
        QVERIFY(frame_->NewDocument());
        frame_->show();
        frame_->activateWindow();
        // Key presses reach a shortcut only in the active window, so the tests that use Ctrl+O,
        // Ctrl+S and Ctrl+N depend on this wait.
        QVERIFY(QTest::qWaitForWindowActive(frame_.get()));
    }
    void cleanup()
    {
        // The window goes first, as it still refers to the document. Qt Test calls this after a
        // failed test as well.
        frame_.reset();
        document_.reset();
    }

    void windowLayout()
    {
        QCOMPARE(Frame().windowHandle()->title(), QStringLiteral("Untitled \u2014 rp16"));
        QCOMPARE(Frame().size(), QSize(610, 540));
        QToolBar* bar = Frame().MainToolBar();
        QCOMPARE(bar->allowedAreas(), Qt::AllToolBarAreas);
        QVERIFY(bar->isMovable());
        QCOMPARE(Frame().toolBarArea(bar), Qt::TopToolBarArea);
        // A button that shows nothing but an icon needs a tool tip to say what it does.
        for (QAction* a : bar->actions())
            QVERIFY(a->isSeparator() || !a->toolTip().isEmpty());
        QCOMPARE(Frame().statusBar()->findChildren<QLabel*>().size(), 4);
        QCOMPARE(PaneText(&Frame(), "FilePane"), QStringLiteral("Untitled"));
        QCOMPARE(PaneText(&Frame(), "ChangesPane"), QStringLiteral("No changes"));
        QCOMPARE(PaneText(&Frame(), "PortPane"), QStringLiteral("No port chosen"));
        QStringList titles;
        for (QAction* a : Frame().menuBar()->actions())
            titles.append(a->text());
        QCOMPARE(titles, (QStringList{QStringLiteral("&File"), QStringLiteral("&Radio"),
                                      QStringLiteral("&Language"), QStringLiteral("&Help")}));
    }

    void openByShortcut_data()
    {
        QTest::addColumn<int>("size");
        QTest::addColumn<bool>("opens");
        QTest::newRow("short") << 100 << false;
        // The limit is exactly 1024 bytes: 1023 is refused, and more than 1024 is cut to the first
        // ImageSize bytes.
        QTest::newRow("one byte short") << 1023 << false;
        QTest::newRow("exact") << 1024 << true;
        QTest::newRow("long") << 4096 << true;
    }
    void openByShortcut()
    {
        QFETCH(int, size);
        QFETCH(bool, opens);
        nextOpen_ = dir_.filePath(QStringLiteral("open-%1.rp16").arg(size));
        QVERIFY(WriteBytes(nextOpen_, CountingBytes(size, 7)));
        // The view counts how often it is told to show the image. An open that succeeds has to do
        // it once, a refused one not at all.
        const int shownBefore = view_->shown;
        QTest::keyClick(&Frame(), Qt::Key_O, Qt::ControlModifier);
        const QByteArray held(reinterpret_cast<const char*>(image_.bytes.data()), ImageSize);
        if (opens) {
            QCOMPARE(held, CountingBytes(ImageSize, 7));
            QCOMPARE(document_->FileName(), QFileInfo(nextOpen_).absoluteFilePath());
            QCOMPARE(view_->shown, shownBefore + 1);
            QCOMPARE(PaneText(&Frame(), "FilePane"), QFileInfo(nextOpen_).fileName());
            QCOMPARE(recent_->Files(), QStringList{QFileInfo(nextOpen_).absoluteFilePath()});
            QVERIFY(reporter_.messages.isEmpty());
        } else {
            // The image, the file name and the view stay as they were.
            QCOMPARE(image_, DefaultImage());
            QVERIFY(document_->FileName().isEmpty());
            QCOMPARE(view_->shown, shownBefore);
            // The expected message is built from the same parts the program has: the status, the
            // path and the number of bytes found.
            QCOMPARE(reporter_.messages,
                     QStringList{ImageFileMessage({ImageFileStatus::TooShort, nextOpen_, size, {}})});
            QVERIFY(recent_->Files().isEmpty());
        }
        QCOMPARE(Frame().windowHandle()->title(),
                 (opens ? QFileInfo(nextOpen_).fileName() : QStringLiteral("Untitled")) + QStringLiteral(" \u2014 rp16"));
        QVERIFY(!document_->IsModified());
    }

    void saveStoresTheViewFirst()
    {
        nextSave_ = dir_.filePath(QStringLiteral("saved.rp16"));
        QTest::keyClick(&Frame(), Qt::Key_S, Qt::ControlModifier);  // no name yet: asks for one
        QCOMPARE(view_->stored, 1);
        QByteArray expected(reinterpret_cast<const char*>(DefaultImage().bytes.data()), ImageSize);
        // The view writes its marker at this offset when it is asked to store. Finding it in the
        // file proves that the view's pending input went into the image before the image was
        // written.
        expected[FirstSelectorOffset] = 0x02;
        QCOMPARE(ReadBytes(nextSave_), expected);
        QCOMPARE(document_->FileName(), QFileInfo(nextSave_).absoluteFilePath());

        // Save again goes to the same file without asking.
        nextSave_.clear();
        view_->storeMarker = 0x01;
        view_->Edit();
        QTest::keyClick(&Frame(), Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(view_->stored, 2);
        QCOMPARE(ReadBytes(document_->FileName()).at(FirstSelectorOffset), '\x01');
        QVERIFY(!document_->IsModified());
    }

    void failedSaveKeepsTheChanges()
    {
        view_->Edit();
        // The folder does not exist, so the write must fail. The name is taken over only after a
        // successful write: a document that kept this one would show a file that is not there.
        nextSave_ = dir_.filePath(QStringLiteral("no-such-dir/x.rp16"));
        QVERIFY(!Frame().SaveDocumentAs());
        QCOMPARE(reporter_.messages.size(), 1);
        QVERIFY(document_->IsModified());
        QVERIFY(document_->FileName().isEmpty());
    }

    void editsMarkTheDocumentAndClosingAsks_data()
    {
        // Carries a SaveChoice as an int, which Qt Test can put in a column without registering
        // the type.
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("closes");
        QTest::addColumn<bool>("saved");
        QTest::newRow("cancel") << int(SaveChoice::Cancel) << false << false;
        QTest::newRow("discard") << int(SaveChoice::Discard) << true << false;
        QTest::newRow("save") << int(SaveChoice::Save) << true << true;
    }
    void editsMarkTheDocumentAndClosingAsks()
    {
        QFETCH(int, answer);
        QFETCH(bool, closes);
        QFETCH(bool, saved);
        view_->Edit();
        QVERIFY(document_->IsModified());
        QCOMPARE(PaneText(&Frame(), "ChangesPane"), QStringLiteral("Unsaved changes"));
        reporter_.answer = SaveChoice(answer);
        nextSave_ = dir_.filePath(QStringLiteral("on-close.rp16"));
        // All rows use this name in the shared folder, so a file left by another row would pass
        // for one saved now.
        QFile::remove(nextSave_);
        QCOMPARE(Frame().close(), closes);
        QCOMPARE(reporter_.asked, QStringList{QStringLiteral("Untitled")});
        QCOMPARE(Frame().isVisible(), !closes);
        // After Cancel and Discard no file may exist; after Save it has to be there by the time
        // the window has closed, since close runs the question and the save before it returns.
        QCOMPARE(QFile::exists(nextSave_), saved);
    }

    // The real question box, answered with a click.
    void closingAsksInAMessageBox()
    {
        MessageBoxReporter boxes(&Frame(), true);
        // A second window on the same document, because frame_ is tied to the recording reporter
        // and would never show a real box.
        MainFrame frame(state_, *document_, *recent_, boxes);
        frame.show();
        document_->SetModified(true);
        QString question;
        OnNextModal([&](QWidget* w) {
            auto* box = qobject_cast<QMessageBox*>(w);
            // Any other modal window is closed so that the test goes on and fails at the
            // comparison of the question.
            if (!box) {
                w->close();
                return;
            }
            question = box->text();
            QTest::mouseClick(box->button(QMessageBox::Cancel), Qt::LeftButton);
        });
        QVERIFY(!frame.close());
        QCOMPARE(question, QStringLiteral("Save the changes to Untitled?"));
        QVERIFY(frame.isVisible());
        document_->SetModified(false);
    }

    // A name that looks like HTML shows as the text it is, in every message
    // box and in the status bar: guessed as rich text it would show large red
    // text and hide the rest of the path.
    void namesShowAsText_data()
    {
        QTest::addColumn<QString>("box");
        QTest::newRow("not a radio image") << "open";
        QTest::newRow("save question") << "save";
        QTest::newRow("replace question") << "replace";
        QTest::newRow("restore question") << "restore";
    }
    void namesShowAsText()
    {
        QFETCH(QString, box);
        const QString name = QStringLiteral("<h1 style='color:red'>club.rp16");
        const QString path = dir_.filePath(name);
        // The open row needs a file that is too short, 100 bytes, to get an error box at all. The
        // other rows take a full image.
        QVERIFY(WriteBytes(path, CountingBytes(box == QLatin1String("open") ? 100 : ImageSize, 1)));
        MessageBoxReporter boxes(&Frame(), true);
        MainFrame frame(state_, *document_, *recent_, boxes);
        frame.show();
        QString shown;
        // Starts as AutoText, the default of a message box. If the handler never saw a box, the
        // comparison with PlainText fails.
        Qt::TextFormat format = Qt::AutoText;
        OnNextModal([&](QWidget* w) {
            if (auto* messageBox = qobject_cast<QMessageBox*>(w)) {
                shown = messageBox->text();
                format = messageBox->textFormat();
            }
            // Escape closes the box and takes its refusing answer; it is sent to any other window
            // too, so none stays open.
            QTest::keyClick(w, Qt::Key_Escape);
        });
        if (box == QLatin1String("open")) {
            QVERIFY(!frame.OpenFile(path));
        } else if (box == QLatin1String("save")) {
            boxes.AskToSave(name);
        } else if (box == QLatin1String("replace")) {
            boxes.AskToReplace(path, ReplaceReason::ChangedOnDisk);
        } else {
            LeftRecovery left;
            left.origin = path;
            left.saved = QDateTime::currentDateTime();
            boxes.AskToRestore(RestoreQuestion(left));
        }
        QTRY_VERIFY(!shown.isEmpty());
        QVERIFY2(shown.contains(name), qPrintable(shown));
        // Checks the test's own premise: Qt would take this text for rich text if left to guess.
        // Without that, the comparison of the format would not show that it matters.
        QVERIFY(Qt::mightBeRichText(shown));
        QCOMPARE(format, Qt::PlainText);
    }

    void fileNameInTheStatusBarShowsAsText()
    {
        const QString name = QStringLiteral("<b>bold club.rp16");
        const QString path = dir_.filePath(name);
        QVERIFY(WriteBytes(path, CountingBytes(ImageSize, 1)));
        QVERIFY(Frame().OpenFile(path));
        auto* pane = Frame().findChild<QLabel*>(QStringLiteral("FilePane"));
        QVERIFY(pane);
        QCOMPARE(pane->text(), name);
        QCOMPARE(pane->textFormat(), Qt::PlainText);
    }

    void newAsksAboutChangesFirst()
    {
        // A byte written straight into the image serves as a trace. It has to survive the
        // cancelled question and be gone after the changes are discarded.
        image_[500] = 0x42;
        view_->Edit();
        reporter_.answer = SaveChoice::Cancel;
        QTest::keyClick(&Frame(), Qt::Key_N, Qt::ControlModifier);
        QCOMPARE(image_[500], 0x42);
        reporter_.answer = SaveChoice::Discard;
        QTest::keyClick(&Frame(), Qt::Key_N, Qt::ControlModifier);
        QCOMPARE(image_, DefaultImage());
        QVERIFY(!document_->IsModified());
        QCOMPARE(reporter_.asked.size(), 2);
    }

    void recentFiles()
    {
        QStringList paths;
        for (int i = 0; i < 5; ++i) {
            paths.append(QFileInfo(dir_.filePath(QStringLiteral("recent-%1.rp16").arg(i))).absoluteFilePath());
            // The second argument sets the first byte, so each file can be told by it: image_[0]
            // is 2 once recent-2.rp16 is open.
            QVERIFY(WriteBytes(paths.last(), CountingBytes(ImageSize, i)));
            QVERIFY(Frame().OpenFile(paths.last()));
        }
        // The list holds four entries, newest first, so the fifth file pushes out paths[0].
        const QStringList expected{paths[4], paths[3], paths[2], paths[1]};
        QCOMPARE(recent_->Files(), expected);
        // Kept in the settings file, so a new window lists them too.
        RecentFileList again(state_.profile.FileName());
        QCOMPARE(again.Files(), expected);

        QList<QAction*> shown;
        // The entries are known by the path in their data, not by their text. Hidden ones are left
        // out, as an entry without a file is not shown.
        for (QAction* a : Frame().FileMenu()->actions())
            if (a->isVisible() && a->data().toString().endsWith(QStringLiteral(".rp16")))
                shown.append(a);
        QCOMPARE(shown.size(), 4);
        // The third entry gets the digit 3 as its access key. With the order 4, 3, 2, 1 it stands
        // for paths[2].
        QVERIFY(shown[2]->text().startsWith(QStringLiteral("&3 ")));
        ClickMenuAction(Frame().FileMenu(), shown[2]);
        QTRY_COMPARE(document_->FileName(), paths[2]);
        QCOMPARE(image_[0], 2);
        // Opening a file that is already listed moves it to the front; it does not appear twice.
        QCOMPARE(recent_->Files().first(), paths[2]);

        // An entry whose file has gone is dropped when it fails to open.
        QVERIFY(QFile::remove(paths[1]));
        QVERIFY(!Frame().OpenFile(paths[1]));
        QVERIFY(!recent_->Files().contains(paths[1]));
    }

    void viewCommandsArePlaced()
    {
        class CommandView : public FakeView {
        public:
            using FakeView::FakeView;
            ViewCommands Commands() override
            {
                ViewCommands c;
                c.file = {new QAction(QStringLiteral("Print"), this)};
                c.radio = {new QAction(QStringLiteral("Read"), this)};
                // The same action goes into the menu and the toolbar, so both share one state, and
                // enabling or disabling it acts on both.
                c.toolBar = {c.radio.first()};
                auto* menu = new QMenu(QStringLiteral("Settings"), this);
                c.menus = {menu};
                return c;
            }
        };
        MainFrame frame(state_, *document_, *recent_, reporter_);
        frame.SetView(new CommandView(image_));
        QStringList file;
        // Separators are skipped, so the check below is about the order of the commands and a line
        // between them does not matter.
        for (QAction* a : frame.FileMenu()->actions())
            if (!a->isSeparator())
                file.append(a->text());
        QCOMPARE(file.indexOf(QStringLiteral("Print")), file.indexOf(QStringLiteral("Save &As...")) + 1);
        QCOMPARE(frame.RadioMenu()->actions().first()->text(), QStringLiteral("Read"));
        QCOMPARE(frame.MainToolBar()->actions().last()->text(), QStringLiteral("Read"));
        QStringList titles;
        for (QAction* a : frame.menuBar()->actions())
            titles.append(a->text());
        QCOMPARE(titles.indexOf(QStringLiteral("Settings")), titles.indexOf(QStringLiteral("&Language")) - 1);
    }
};

// No text shows in English under another language: every message of every
// German and Chinese translation file is finished and not empty.
class TestTranslations : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void everyMessageTranslated_data()
    {
        QTest::addColumn<QString>("file");
        const QDir dir(qEnvironmentVariable("RP16_SOURCE_DIR") + QStringLiteral("/translations"));
        const QStringList files = dir.entryList({QStringLiteral("*_de.ts"), QStringLiteral("*_zh.ts")},
                                                QDir::Files, QDir::Name);
        // A wrong or unset RP16_SOURCE_DIR gives an empty list, and without this check the test
        // would have no rows and nothing to complain about.
        QVERIFY(!files.isEmpty());
        for (const QString& f : files)
            QTest::newRow(qPrintable(f)) << dir.filePath(f);
    }
    void everyMessageTranslated()
    {
        QFETCH(QString, file);
        QFile f(file);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QXmlStreamReader xml(&f);
        // Kept across the turns of the loop: a translation file names the context before its
        // messages and the source before its translation. Both hold the right texts when a fault
        // is noted.
        QString context, source;
        QStringList faults;
        while (!xml.atEnd()) {
            xml.readNext();
            if (!xml.isStartElement())
                continue;
            if (xml.name() == QLatin1String("name")) {
                context = xml.readElementText();
            } else if (xml.name() == QLatin1String("source")) {
                source = xml.readElementText();
            } else if (xml.name() == QLatin1String("translation")) {
                const QString type = xml.attributes().value(QLatin1String("type")).toString();
                // Entries of these types belong to texts the program no longer has, so they need
                // no translation.
                if (type == QLatin1String("vanished") || type == QLatin1String("obsolete"))
                    continue;
                // Plural texts lie in child elements, one for each form. Without this option the
                // reader would stop with an error at the first of them.
                const QString text = xml.readElementText(QXmlStreamReader::IncludeChildElements);
                // A text marked unfinished counts as a fault even when it is filled in, because it
                // has not been confirmed.
                if (type == QLatin1String("unfinished") || text.trimmed().isEmpty())
                    faults.append(context + QStringLiteral(": ") + source);
            }
        }
        // The loop also ends at a read error, since atEnd is true then. Without this check a
        // damaged file would pass on the strength of the part before the damage.
        QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
        // The faults are collected to the end, so one run lists all missing texts of a file with
        // their contexts.
        QVERIFY2(faults.isEmpty(), qPrintable(QStringLiteral("not translated:\n  ") + faults.join(QStringLiteral("\n  "))));
    }
};

int RunSaveQuestionTests(int argc, char* argv[]);  // test_save_questions.cpp
int RunRecoveryTests(int argc, char* argv[]);      // test_recovery.cpp

// Runs the test classes one after another in a single process on one QApplication, since a process
// can have just one at a time.
int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("rp16"));
    // The results are combined by bits, so one failing class is enough for a nonzero exit and
    // later successes cannot cancel it. The value is no count of failures: 1 and 2 give 3, but 1
    // and 1 give 1.
    int status = 0;
    {
        // The block destroys the test object, and with it its temporary folder, before the next
        // class starts.
        TestShell t;
        status |= QTest::qExec(&t, argc, argv);
    }
    {
        TestShellDocument t;
        status |= QTest::qExec(&t, argc, argv);
    }
    status |= RunSaveQuestionTests(argc, argv);
    status |= RunRecoveryTests(argc, argv);
    {
        TestTranslations t;
        status |= QTest::qExec(&t, argc, argv);
    }
    return status;
}

#include "test_shell.moc"
