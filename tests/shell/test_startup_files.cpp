// The real rp16 and the files it meets at start: --help and --version touch
// no settings file, a settings file that cannot be read is said once (and
// left alone), empty names are refused, and none of it lets a toolkit
// warning through to the terminal.
#include "../files/file_test_support.h"
#include "../support/process_runner.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <cstdlib>

#include <sys/stat.h>
#include <unistd.h>

using namespace rp16::test;

namespace {

QString Built(const char* name) { return qEnvironmentVariable("RP16_BIN_DIR") + QLatin1Char('/') + QLatin1String(name); }

bool WriteText(const QString& path, const QByteArray& data)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(data) == data.size();
}

QByteArray ReadText(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
}

// What the toolkit says on its own starts with its class or plugin names.
bool HasToolkitWarning(const QString& err)
{
    for (const char* mark : {"QStandardPaths", "QFSFileEngine", "QFile::", "QSettings", "This plugin", "qt.", "QIODevice"})
        if (err.contains(QLatin1String(mark)))
            return true;
    return false;
}

struct Run {
    int status = -1;
    QString out;
    QString err;
};

// rp16 in a folder of its own, without a runtime folder (as under sudo or
// ssh), so that the toolkit has something to warn about.
Run StartRp16(const QString& root, const QStringList& arguments, int timeoutMs = 20000)
{
    rp16::testing::ProcessRequest request{Built("rp16"), arguments};
    request.Set(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"))
        .Set(QStringLiteral("HOME"), root + QStringLiteral("/home"))
        .Set(QStringLiteral("XDG_CONFIG_HOME"), root + QStringLiteral("/config"))
        .Set(QStringLiteral("XDG_DATA_HOME"), root + QStringLiteral("/data"))
        .Set(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"))
        .Unset(QStringLiteral("XDG_RUNTIME_DIR"))
        .Unset(QStringLiteral("RP16_TOOLKIT_MESSAGES"));
    request.timeoutMs = timeoutMs;
    const rp16::testing::ProcessResult result = rp16::testing::RunProcess(request);
    Run r;
    if (!result.ended) {
        r.err = QStringLiteral("did not end");
        return r;
    }
    r.status = result.Status(-2);
    r.out = result.Out();
    r.err = result.Err();
    return r;
}

}  // namespace

class TestStartupFiles : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Neither reads nor writes the settings file: a port in it is not
    // written back, comments stay, and a FIFO named as one does not block.
    void helpAndVersionLeaveTheSettingsFile_data()
    {
        QTest::addColumn<QString>("option");
        QTest::addColumn<bool>("fifo");
        for (const char* option : {"--help", "--version"}) {
            QTest::addRow("%s", option) << option << false;
            QTest::addRow("%s, a FIFO as settings", option) << option << true;
        }
    }
    void helpAndVersionLeaveTheSettingsFile()
    {
        QFETCH(QString, option);
        QFETCH(bool, fifo);
        QTemporaryDir dir;
        const QString settings = dir.filePath(QStringLiteral("config/rp16/rp16.ini"));
        QVERIFY(QDir().mkpath(QFileInfo(settings).absolutePath()));
        // A value as a person may type it, which a write would put in quotes.
        const QByteArray text = "; my radio\n[Port]\nPort=/dev/ttyUSB1, the left one\n";
        QStringList arguments{option};
        if (fifo) {
            const QString pipe = dir.filePath(QStringLiteral("settings.fifo"));
            QCOMPARE(mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
            arguments = QStringList{QStringLiteral("--settings"), pipe, option};
        } else {
            QVERIFY(WriteText(settings, text));
            // Named, and where it is looked for without a name.
            if (option == QLatin1String("--version"))
                arguments = QStringList{QStringLiteral("--settings"), settings, option};
        }
        const QDateTime before = QFileInfo(settings).lastModified();
        const Run r = StartRp16(dir.path(), arguments);
        QCOMPARE(r.status, 0);
        QVERIFY(!r.out.isEmpty());
        QVERIFY2(!HasToolkitWarning(r.err), qPrintable(r.err));
        if (!fifo) {
            QCOMPARE(ReadText(settings), text);
            QCOMPARE(QFileInfo(settings).lastModified(), before);
        } else {
            QVERIFY(!QFileInfo::exists(settings));
        }
    }

    // A settings file its user may not read: said once, naming it; rp16
    // runs in English and leaves the file as it is.
    void unreadableSettingsFileIsSaidOnce()
    {
        const QString program = Built("rp16");
        const QString translations = qEnvironmentVariable("RP16_DATA_DIR") + QStringLiteral("/translations");
        // rp16 and its translations as installed, in a folder the user owns,
        // copied while the test may still read the build tree.
        const ChildStaging stage = [&](const QString& home) -> QString {
            for (const char* language : {"de", "en"}) {
                const QString qm = QStringLiteral("/%1.qm").arg(QLatin1String(language));
                if (!StageFile(translations + qm, home, QStringLiteral("share/rp16/translations") + qm))
                    return QStringLiteral("cannot copy %1").arg(translations + qm);
            }
            return StageFile(program, home, QStringLiteral("bin/rp16")) ? QString()
                                                                         : QStringLiteral("cannot copy ") + program;
        };
        RP16_EXPECT_CHILD(AsOrdinaryUser([&](const QString& home) -> QString {
            const QString settings = home + QStringLiteral("/locked.ini");
            const QByteArray text = "[Language]\nLanguage=de\n[Port]\nPort=/dev/ttyUSB1\n";
            if (!WriteText(settings, text) || chmod(QFile::encodeName(settings).constData(), 0) != 0)
                return QStringLiteral("set-up failed");
            setenv("QT_QPA_PLATFORM", "offscreen", 1);
            setenv("HOME", QFile::encodeName(home).constData(), 1);
            setenv("LC_ALL", "C.UTF-8", 1);
            unsetenv("XDG_RUNTIME_DIR");
            unsetenv("RP16_TOOLKIT_MESSAGES");
            // A missing image ends the start, after the settings were read.
            const ProgramRun run = RunProgram(home + QStringLiteral("/bin/rp16"),
                                              {QStringLiteral("--settings"), settings, home + QStringLiteral("/none.rp16")});
            const QString err = QString::fromUtf8(run.err);
            chmod(QFile::encodeName(settings).constData(), 0600);
            if (run.status != 1)
                return QStringLiteral("status %1: %2").arg(run.status).arg(err);
            if (err.count(QStringLiteral("rp16 cannot read its settings file.")) != 1 || !err.contains(settings))
                return QStringLiteral("not said once, naming the file: ") + err;
            if (!err.contains(QStringLiteral("cannot be opened: No such file")))  // English, not German
                return QStringLiteral("not in English: ") + err;
            if (HasToolkitWarning(err))
                return QStringLiteral("a toolkit warning: ") + err;
            if (ReadText(settings) != text)
                return QStringLiteral("the settings file changed");
            return {};
        }, stage));
    }

    void controlCharactersInTheLanguageAreShownEscaped()
    {
        QTemporaryDir dir;
        const QString settings = dir.filePath(QStringLiteral("rp16.ini"));
        QVERIFY(WriteText(settings, "[Language]\nLanguage=\"x\\0y\\tz\"\n"));
        const Run r = StartRp16(dir.path(), {QStringLiteral("--settings"), settings});
        QCOMPARE(r.status, 1);
        QVERIFY2(r.err.contains(QStringLiteral("\"x\\x00y\\x09z\"")), qPrintable(r.err));
        QVERIFY2(r.err.contains(settings), qPrintable(r.err));  // the file to fix, after the value
        QVERIFY(!r.err.contains(QChar(u'\0')));
    }

    // A FIFO named as the image: refused at once, the program ends.
    void fifoAsTheImageIsRefused()
    {
        QTemporaryDir dir;
        const QString pipe = dir.filePath(QStringLiteral("radio.rp16"));
        QCOMPARE(mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
        const Run r = StartRp16(dir.path(), {pipe});
        QCOMPARE(r.status, 1);
        QVERIFY2(r.err.contains(pipe) && r.err.contains(QStringLiteral("not an ordinary file")), qPrintable(r.err));
        QVERIFY2(!HasToolkitWarning(r.err), qPrintable(r.err));
    }

    void emptyNamesRefused_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("status");
        QTest::newRow("image") << QStringList{QString()} << 1;
        QTest::newRow("settings file") << QStringList{QStringLiteral("--settings"), QString()} << 2;
    }
    void emptyNamesRefused()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, status);
        QTemporaryDir dir;
        const Run r = StartRp16(dir.path(), arguments);
        QCOMPARE(r.status, status);
        QVERIFY2(r.err.contains(QStringLiteral("No file name was given.")), qPrintable(r.err));
        QVERIFY2(!HasToolkitWarning(r.err), qPrintable(r.err));
    }
};

int RunStartupFileTests(int argc, char* argv[])
{
    TestStartupFiles t;
    return QTest::qExec(&t, argc, argv);
}

#include "test_startup_files.moc"
