// The real rp16 program, started as a process from a copy of the installed
// layout (bin/rp16, share/rp16/translations/) in a temporary folder, with
// its home and configuration folders in there too: where it looks for its
// settings file, start-up failures that end with the message and a non-zero
// status, and the terminal options in the language of the settings file.
#include "../support/process_runner.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Returns true only if the file opens and takes all the bytes. WriteOnly truncates, so a second
// call for the same path replaces the earlier content; settingsFileLocation relies on this to
// overwrite a decoy.
bool WriteText(const QString& path, const QByteArray& data)
{
    // Creates the missing parent folders first, since QFile::open does not. The result need not be
    // tested: without the folder the open below fails and the caller gets false.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(data) == data.size();
}

}  // namespace

// Each test builds its own Layout, writes the settings it needs, runs the program once and checks
// status and output. Nothing is shared between tests or data rows, so they can run in any order or
// singly.
class TestShellProcess : public QObject {
    Q_OBJECT

    // bin/rp16 and, if wanted, the translations beside it as installed; the
    // user's home in home/, XDG_CONFIG_HOME in config/.
    struct Layout {
        // Removes the whole tree when the Layout goes out of scope, also when a QVERIFY returns
        // early. It cannot be copied, so Layout is passed by reference, and it must outlive the
        // process started from it.
        QTemporaryDir root;
        QString bin() const { return root.filePath(QStringLiteral("bin")); }
        QString program() const { return root.filePath(QStringLiteral("bin/rp16")); }
        QString home() const { return root.filePath(QStringLiteral("home")); }
        QString configHome() const { return root.filePath(QStringLiteral("config")); }
        // Where an installed rp16 keeps its settings.
        QString settings() const { return root.filePath(QStringLiteral("config/rp16/rp16.ini")); }
        QString portableSettings() const { return root.filePath(QStringLiteral("bin/rp16.ini")); }
        QString translations() const { return root.filePath(QStringLiteral("share/rp16/translations")); }
    };

    // Fills a fresh Layout and returns false at the first copy that fails. Call it once per
    // Layout, because QFile::copy refuses to overwrite an existing target. It writes no settings
    // file; a test that needs one adds it afterwards.
    static bool MakeLayout(Layout& layout, bool withTranslations)
    {
        // RP16_BIN_DIR must name the folder with the built programs. If it is unset the source
        // becomes "/rp16", and the copy normally fails, which stops the test at its
        // QVERIFY(MakeLayout(...)).
        const QString built = qEnvironmentVariable("RP16_BIN_DIR") + QStringLiteral("/rp16");
        if (!layout.root.isValid() || !QDir().mkpath(layout.bin())
            || !QFile::copy(built, layout.program()))
            return false;
        if (!withTranslations)
            return true;
        QDir().mkpath(layout.translations());
        const QDir data(qEnvironmentVariable("RP16_DATA_DIR") + QStringLiteral("/translations"));
        for (const QString& qm : data.entryList({QStringLiteral("*.qm")}, QDir::Files))
            if (!QFile::copy(data.filePath(qm), layout.translations() + QLatin1Char('/') + qm))
                return false;
        return true;
    }

    struct Run {
        // Stays -1 if the process did not end. The tests expect 0, 1 or a value above 0, so a
        // hanging program cannot pass as an expected exit.
        int status = -1;
        QString out;
        QString err;
    };
    // Runs the layout's own copy of rp16 to its end and collects status and output. Variables are
    // set for the child only, so the test process keeps its own environment. An empty locale makes
    // no Locale call.
    static Run Start(const Layout& layout, const QStringList& arguments, bool withConfigHome = true,
                     const QString& locale = QString())
    {
        rp16::testing::ProcessRequest request{layout.program(), arguments};
        if (!locale.isEmpty())
            request.Locale(locale);
        // Keep the user's own folders out of it.
        request.Set(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"))
            .Set(QStringLiteral("HOME"), layout.home())
            .Set(QStringLiteral("XDG_DATA_HOME"), layout.root.filePath(QStringLiteral("data")));
        // Without a configuration home the variable has to be removed, not just left alone, or a
        // value from the tester's session could decide the path. The program is then expected to
        // use home/.config.
        if (withConfigHome)
            request.Set(QStringLiteral("XDG_CONFIG_HOME"), layout.configHome());
        else
            request.Unset(QStringLiteral("XDG_CONFIG_HOME"));
        request.timeoutMs = 60000;
        const rp16::testing::ProcessResult result = rp16::testing::RunProcess(request);
        Run r;
        // The text goes into err because the tests print err when a check fails, so a timeout is
        // recognisable in the log.
        if (!result.ended) {
            r.err = QStringLiteral("did not end");
            return r;
        }
        r.status = result.Status(-2);
        r.out = result.Out();
        r.err = result.Err();
        return r;
    }

private Q_SLOTS:
    // Each row puts the language "fr" (which is not installed) into the file
    // the program should read and a different one into every other place it
    // might look; the message that ends the start names the file and value.
    void settingsFileLocation_data()
    {
        QTest::addColumn<QString>("expected");  // relative to the layout's root
        QTest::addColumn<bool>("withConfigHome");
        QTest::addColumn<bool>("portableCopy");
        QTest::addColumn<bool>("settingsOption");
        // Here the decoy goes into both config/ and home/.config/, then the file in config/ is
        // replaced by the one with "fr". A program that read home/.config/ would complain about
        // "decoy" and fail the test.
        QTest::newRow("XDG_CONFIG_HOME set") << "config/rp16/rp16.ini" << true << false << false;
        QTest::newRow("XDG_CONFIG_HOME unset") << "home/.config/rp16/rp16.ini" << false << false << false;
        QTest::newRow("portable copy beside the program") << "bin/rp16.ini" << true << true << false;
        QTest::newRow("portable copy, XDG_CONFIG_HOME unset") << "bin/rp16.ini" << false << true << false;
        // All three usual places hold the decoy in this row, so it passes only if the file named
        // on the command line outranks the portable copy as well as both configuration folders.
        QTest::newRow("--settings") << "elsewhere.ini" << true << true << true;
    }
    void settingsFileLocation()
    {
        QFETCH(QString, expected);
        QFETCH(bool, withConfigHome);
        QFETCH(bool, portableCopy);
        QFETCH(bool, settingsOption);
        Layout layout;
        QVERIFY(MakeLayout(layout, true));
        const QString expectedPath = layout.root.filePath(expected);
        // Both per-user places get a file whether or not XDG_CONFIG_HOME is set, so the one that
        // should be ignored is there to be found by mistake.
        QStringList candidates{layout.settings(), layout.home() + QStringLiteral("/.config/rp16/rp16.ini")};
        if (portableCopy)
            candidates.append(layout.portableSettings());
        for (const QString& path : candidates)
            QVERIFY(WriteText(path, "[Language]\nLanguage=decoy\n"));
        // Has to come after the loop: except in the --settings row the expected path is one of the
        // candidates, and the decoy would otherwise overwrite it.
        QVERIFY(WriteText(expectedPath, "[Language]\nLanguage=fr\n"));
        QStringList arguments;
        if (settingsOption)
            arguments << QStringLiteral("--settings") << expectedPath;
        const Run r = Start(layout, arguments, withConfigHome);
        // The start must fail for this test to work, so "fr" has to remain a language without a
        // translation. With one installed, the message checked below would not appear.
        QCOMPARE(r.status, 1);
        QVERIFY2(r.err.contains(QStringLiteral("\"fr\" cannot be found")), qPrintable(r.err));
        QVERIFY2(r.err.contains(expectedPath), qPrintable(r.err));
    }

    void missingLanguageEndsTheProgram_data()
    {
        QTest::addColumn<QByteArray>("settings");  // empty: no settings file
        QTest::addColumn<bool>("withTranslations");
        QTest::addColumn<QString>("message");
        // With no settings file the language is empty, and the message shows it as a pair of
        // quotes with nothing between.
        QTest::newRow("no settings file, no translations")
            << QByteArray() << false << "The user-interface texts for the language \"\" cannot be found.";
        // The message is expected in German although this layout has no translation files at all,
        // so the program cannot depend on them for this text. The Chinese row checks the same.
        QTest::newRow("German, not installed")
            << QByteArray("[Language]\nLanguage=de\n") << false
            << QString::fromUtf8("Die Texte der Bedienoberfläche für die Sprache \"de\"");
        QTest::newRow("Chinese, not installed")
            << QByteArray("[Language]\nLanguage=zh\n") << false << QString::fromUtf8("找不到语言“zh”的界面文本");
        QTest::newRow("unknown language")
            << QByteArray("[Language]\nLanguage=fr\n") << true
            << "The user-interface texts for the language \"fr\" cannot be found.";
        // Seen from bin/, this value leads to the German translation in share/. The row needs the
        // translations installed: it shows that the value is refused although it points into a
        // folder that exists.
        QTest::newRow("a path as language")
            << QByteArray("[Language]\nLanguage=../share/rp16/translations/de\n") << true
            << "The user-interface texts for the language \"../share/rp16/translations/de\"";
    }
    void missingLanguageEndsTheProgram()
    {
        QFETCH(QByteArray, settings);
        QFETCH(bool, withTranslations);
        QFETCH(QString, message);
        Layout layout;
        QVERIFY(MakeLayout(layout, withTranslations));
        if (!settings.isEmpty())
            QVERIFY(WriteText(layout.settings(), settings + "[Port]\nPort=/dev/ttyUSB3\n"));
        const Run r = Start(layout, {});
        // Greater than 0 rather than not 0, because the -1 that Start returns for a process that
        // did not end must count as a failure here.
        QVERIFY2(r.status > 0, qPrintable(QStringLiteral("status %1: %2").arg(r.status).arg(r.err)));
        QVERIFY2(r.err.contains(message), qPrintable(r.err));
        // The path is named even in the first row, where that file does not exist, so the user
        // learns where the program looked.
        QVERIFY(r.err.contains(layout.settings()));
    }

    // The translation beside the program wins over the installed one.
    // Help reads no settings file: its language is the locale's, whatever
    // the settings say, and a translation beside the program wins over the
    // installed one.
    void helpIsTranslated_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("besideProgram");  // a .qm copied into bin/ under the locale's language
        QTest::addColumn<QString>("expected");
        QTest::newRow("C") << "C.UTF-8" << "" << "Programs a two-way radio";
        QTest::newRow("de") << "de_DE.UTF-8" << "" << QString::fromUtf8("Programmiert ein Funkgerät");
        QTest::newRow("zh") << "zh_CN.UTF-8" << "" << QString::fromUtf8("为 16 信道对讲机编程");
        // The Chinese file is placed in bin/ under the German name. Chinese help under a German
        // locale can then only come from the file beside the program, not from the installed
        // German one.
        QTest::newRow("de, zh beside the program") << "de_DE.UTF-8" << "zh"
                                                   << QString::fromUtf8("为 16 信道对讲机编程");
    }
    void helpIsTranslated()
    {
        QFETCH(QString, locale);
        QFETCH(QString, besideProgram);
        QFETCH(QString, expected);
        Layout layout;
        QVERIFY(MakeLayout(layout, true));
        QVERIFY(QDir().mkpath(QFileInfo(layout.settings()).absolutePath()));
        // German settings make the C and Chinese rows meaningful: if help followed the settings,
        // both would show German text.
        QVERIFY(WriteText(layout.settings(), "[Language]\nLanguage=de\n"));
        // The first two characters of the locale give the file name: "de_DE.UTF-8" with "zh"
        // copies zh.qm to bin/de.qm. This fits two-letter language codes only; the C row has no
        // file to copy and skips it.
        if (!besideProgram.isEmpty())
            QVERIFY(QFile::copy(layout.translations() + QLatin1Char('/') + besideProgram + QStringLiteral(".qm"),
                                layout.bin() + QLatin1Char('/') + locale.left(2) + QStringLiteral(".qm")));
        const Run r = Start(layout, {QStringLiteral("--help")}, true, locale);
        QCOMPARE(r.status, 0);
        QVERIFY2(r.out.contains(expected), qPrintable(r.out));
        QVERIFY(r.out.contains(QStringLiteral("--settings")));
    }

    void version()
    {
        Layout layout;
        QVERIFY(MakeLayout(layout, true));
        const Run r = Start(layout, {QStringLiteral("--version")});
        QCOMPARE(r.status, 0);
        // The version, then the licence line (tests/cli/test_cli_json.cpp).
        QCOMPARE(r.out.section(QLatin1Char('\n'), 0, 0), QStringLiteral("rp16 " RP16_VERSION));
    }

    // The three programs take -h/--help and -v/--version alike, on a machine
    // without any display, and refuse a wrong option the same way.
    void commandLinesAgree_data()
    {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QString>("argument");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("out");  // stdout starts with it
        QTest::addColumn<QString>("err");  // stderr contains it
        // Six rows for each of the three programs, 18 in all. The program name starts every row
        // name, which keeps the names unique and lets a single row be run.
        for (const char* name : {"rp16", "rp16-cli", "rp16-sim"}) {
            const QString program = QString::fromLatin1(name);
            // The newline is part of the expected start, so a longer version that merely begins
            // with the same characters does not match.
            const QString version = program + QStringLiteral(" " RP16_VERSION "\n");
            const QString help = program == QLatin1String("rp16-cli") ? QStringLiteral("rp16-cli works on")
                                                                      : QStringLiteral("Usage: ");
            const QString tryHelp = QStringLiteral("Try \"%1 --help\".").arg(program);
            QTest::addRow("%s -h", name) << program << "-h" << 0 << help << "";
            QTest::addRow("%s --help", name) << program << "--help" << 0 << help << "";
            QTest::addRow("%s -v", name) << program << "-v" << 0 << version << "";
            QTest::addRow("%s --version", name) << program << "--version" << 0 << version << "";
            // Upper-case -V is no alias of -v: it must be refused with status 2 and the hint, just
            // like an unknown long option.
            QTest::addRow("%s -V", name) << program << "-V" << 2 << "" << tryHelp;
            QTest::addRow("%s --bogus", name) << program << "--bogus" << 2 << "" << tryHelp;
        }
    }
    void commandLinesAgree()
    {
        QFETCH(QString, program);
        QFETCH(QString, argument);
        QFETCH(int, status);
        QFETCH(QString, out);
        QFETCH(QString, err);
        Layout layout;
        QVERIFY(MakeLayout(layout, true));
        // Only rp16 is copied into the layout; the other two run straight from the build folder.
        rp16::testing::ProcessRequest request{
            program == QLatin1String("rp16") ? layout.program()
                                             : qEnvironmentVariable("RP16_BIN_DIR") + QLatin1Char('/') + program,
            {argument}};
        // Start is not used here because it sets the offscreen platform. With all three variables
        // gone, rp16 must answer these options without needing a display.
        for (const char* display : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
            request.Unset(QString::fromLatin1(display));
        // The rows compare English text, so the locale is fixed whatever the tester's own is.
        request.Set(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"))
            .Set(QStringLiteral("HOME"), layout.home())
            .Set(QStringLiteral("XDG_CONFIG_HOME"), layout.configHome());
        const rp16::testing::ProcessResult result = rp16::testing::RunProcess(request);
        QVERIFY(result.ended);
        const QString stdOut = result.Out();
        const QString stdErr = result.Err();
        QVERIFY(result.ExitedNormally());
        QVERIFY2(result.exitCode == status, qPrintable(stdErr));
        // An empty expectation skips the check on stdout, and an empty err below matches anything,
        // so successful rows do not constrain stderr.
        QVERIFY2(out.isEmpty() || stdOut.startsWith(out), qPrintable(stdOut));
        QVERIFY2(stdErr.contains(err), qPrintable(stdErr));
        if (status != 0)
            QVERIFY(stdOut.isEmpty());
        // Of the arguments in the table only -h and --help contain an "h". A new row whose
        // argument has that letter would be held to these checks too.
        if (argument.contains(QLatin1Char('h'))) {
            QVERIFY2(stdOut.contains(QStringLiteral("-h, --help")), qPrintable(stdOut));
            QVERIFY2(stdOut.contains(QStringLiteral("-v, --version")), qPrintable(stdOut));
        }
    }

    // A file named on the command line that cannot be opened ends the program,
    // with the message in the settings' language.
    void commandLineFileThatCannotBeOpened_data()
    {
        QTest::addColumn<QByteArray>("content");  // empty: no such file
        QTest::addColumn<QString>("message");
        // The message names the size found, so 1000 here and in the expected text must change
        // together.
        QTest::newRow("short") << QByteArray(1000, 'x')
                               << QString::fromUtf8("ist kein Funkgeräte-Abbild: Sie enthält 1000 Bytes");
        // Empty content stands for a missing file, so this table cannot express an existing image
        // of zero bytes.
        QTest::newRow("missing") << QByteArray() << QString::fromUtf8("kann nicht geöffnet werden");
    }
    void commandLineFileThatCannotBeOpened()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, message);
        Layout layout;
        QVERIFY(MakeLayout(layout, true));
        QVERIFY(WriteText(layout.settings(), "[Language]\nLanguage=de\n[Port]\nPort=/dev/ttyACM0\n"));
        const QString image = layout.root.filePath(QStringLiteral("image.rp16"));
        if (!content.isEmpty())
            QVERIFY(WriteText(image, content));
        // No locale is passed: the German message has to come from the settings file, unlike the
        // help text.
        const Run r = Start(layout, {image});
        QCOMPARE(r.status, 1);
        QVERIFY2(r.err.contains(message), qPrintable(r.err));
        // The program end ran: the port stays in the settings file.
        QFile settings(layout.settings());
        QVERIFY(settings.open(QIODevice::ReadOnly));
        // Looks for the port entry only, so the program may rewrite or extend the rest of the file
        // without failing the test.
        QVERIFY(settings.readAll().contains("Port=/dev/ttyACM0"));
    }

    // Gives --settings together with --help and checks that neither the named file nor the usual
    // one is touched.
    void settingsOption()
    {
        Layout layout;
        QVERIFY(MakeLayout(layout, true));
        const QString elsewhere = layout.root.filePath(QStringLiteral("elsewhere.ini"));
        QVERIFY(WriteText(elsewhere, "[Language]\nLanguage=de\n"));
        const Run r = Start(layout, {QStringLiteral("--settings"), elsewhere, QStringLiteral("--help")}, true,
                            QStringLiteral("C.UTF-8"));
        QCOMPARE(r.status, 0);
        // The option is offered, and help itself leaves every settings file alone.
        QVERIFY2(r.out.contains(QStringLiteral("--settings")), qPrintable(r.out));
        // MakeLayout creates no settings file, so one found here would have been written by the
        // program.
        QVERIFY(!QFile::exists(layout.settings()));
        QFile file(elsewhere);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // Compared byte for byte: even rewriting the same settings in another form would fail.
        QCOMPARE(file.readAll(), QByteArray("[Language]\nLanguage=de\n"));
    }
};

int RunStartupFileTests(int argc, char* argv[]);  // test_startup_files.cpp

int main(int argc, char* argv[])
{
    // A core application is enough, as the program under test runs in its own process.
    QCoreApplication app(argc, argv);
    int status = 0;
    {
        TestShellProcess t;
        // qExec returns the number of failed tests. Or-ing the results keeps the status non-zero
        // if either suite fails, and the second suite runs even after failures in the first; the
        // value is not a total, since 1 and 1 give 1.
        status |= QTest::qExec(&t, argc, argv);
    }
    status |= RunStartupFileTests(argc, argv);
    return status;
}

#include "test_shell_process.moc"
