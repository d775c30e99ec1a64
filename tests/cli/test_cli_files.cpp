// rp16-cli on files that are not simply there to be written: a full disk,
// FIFOs, devices and folders where an image should be, links, empty names
// and a folder that takes no new files. Every failure leaves what was there.
#include "../files/file_test_support.h"
#include "../support/process_runner.h"

#include "sim/virtual_radio.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <cstring>

#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

using namespace rp16;
using namespace rp16::test;
using rp16::testing::ProcessRequest;

namespace {

QString Cli() { return qEnvironmentVariable("RP16_BIN_DIR") + QStringLiteral("/rp16-cli"); }

QByteArray ReadRaw(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
}

bool WriteRaw(const QString& path, const QByteArray& data)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(data) == data.size();
}

QByteArray Image(int seed)
{
    QByteArray data(1024, '\0');
    for (int i = 0; i < data.size(); ++i)
        data[i] = static_cast<char>((i * 5 + seed) & 0xFF);
    return data;
}

QString SystemText(int error) { return QString::fromLocal8Bit(std::strerror(error)); }

// Replaces the placeholders FILE and PORT in a command line.
QStringList Arguments(QStringList args, const QString& file, const QString& port)
{
    for (QString& a : args) {
        if (a == QLatin1String("FILE"))
            a = file;
        else if (a == QLatin1String("PORT"))
            a = port;
    }
    return args + QStringList{QStringLiteral("--lang"), QStringLiteral("0")};
}

QStringList S(std::initializer_list<const char*> texts)
{
    QStringList list;
    for (const char* t : texts)
        list.append(QString::fromUtf8(t));
    return list;
}

struct CliRun {
    int status = -1;
    QString err;
};

// With a deadline: a command that waits on a FIFO is ended and fails.
CliRun RunCli(const QStringList& args, int timeoutMs = 10000)
{
    ProcessRequest request{Cli(), args};
    request.timeoutMs = timeoutMs;
    const rp16::testing::ProcessResult result = rp16::testing::RunProcess(request);
    CliRun run;
    if (!result.ended) {
        run.err = QStringLiteral("did not end within %1 ms").arg(timeoutMs);
        return run;
    }
    run.status = result.Status();
    run.err = result.Err();
    return run;
}

}  // namespace

class TestCliFiles : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The full disk: each writing command fails with the system's reason and
    // the image is the one that was there, byte for byte.
    void fullDiskKeepsTheImage_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::newRow("set") << S({"set", "FILE", "1", "1", "446"});
        QTest::newRow("new --force") << S({"new", "FILE", "--force"});
        QTest::newRow("read") << S({"read", "PORT", "FILE"});
    }
    void fullDiskKeepsTheImage()
    {
        QFETCH(QStringList, args);
        VirtualRadio radio({}, MemoryImage{});
        QVERIFY(radio.Start());
        const QString port = radio.PortPath();
        RP16_EXPECT_CHILD(InSmallFileSystem([&](const QString& folder) -> QString {
            const QString path = folder + QStringLiteral("/a.rp16");
            if (!WriteRaw(path, Image(1)) || !FillFileSystem(folder))
                return QStringLiteral("could not set up the full file system");
            const ProgramRun run = RunProgram(Cli(), Arguments(args, path, port));
            const QString err = QString::fromUtf8(run.err);
            if (run.status != 1)
                return QStringLiteral("exit status %1 (stdout %2, stderr %3)")
                    .arg(run.status).arg(QString::fromUtf8(run.out), err);
            if (!err.contains(path) || !err.contains(SystemText(ENOSPC)))
                return QStringLiteral("message: ") + err;
            if (err.contains(QStringLiteral("The radio's memory is in")))
                return QStringLiteral("reported as success: ") + err;
            if (ReadRaw(path) != Image(1))
                return QStringLiteral("the image changed: now %1 bytes").arg(ReadRaw(path).size());
            return {};
        }));
    }

    // Refused at once with a message naming it; whatever stood there stays.
    void nonRegularFilesRefused_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("kind");  // S_IFIFO, S_IFCHR or S_IFDIR
        const QList<std::pair<const char*, QStringList>> commands{
            {"show", S({"show", "FILE"})},
            {"set", S({"set", "FILE", "1", "1", "446"})},
            {"write", S({"write", "PORT", "FILE"})},
            {"new --force", S({"new", "FILE", "--force"})},
            {"read", S({"read", "PORT", "FILE"})},
        };
        for (const auto& [name, args] : commands) {
            QTest::addRow("%s on a FIFO", name) << args << int(S_IFIFO);
            QTest::addRow("%s on a device", name) << args << int(S_IFCHR);
            QTest::addRow("%s on a folder", name) << args << int(S_IFDIR);
        }
    }
    void nonRegularFilesRefused()
    {
        QFETCH(QStringList, args);
        QFETCH(int, kind);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("special"));
        const QByteArray native = QFile::encodeName(path);
        if (kind == S_IFCHR && geteuid() != 0)
            QSKIP("only root can make a device node");
        // A device node of our own with the numbers of /dev/zero, so that the
        // system's own is never at risk.
        const bool made = kind == S_IFIFO ? mkfifo(native.constData(), 0666) == 0
                        : kind == S_IFCHR ? mknod(native.constData(), S_IFCHR | 0666, makedev(1, 5)) == 0
                                          : QDir().mkpath(path + QStringLiteral("/inside"));
        QVERIFY(made);
        VirtualRadio radio({}, MemoryImage{});
        QVERIFY(radio.Start());

        const CliRun run = RunCli(Arguments(args, path, radio.PortPath()));
        QCOMPARE(run.status, 1);
        QVERIFY2(run.err.contains(path) && run.err.contains(QStringLiteral("not an ordinary file")), qPrintable(run.err));
        struct stat st{};
        QVERIFY(lstat(native.constData(), &st) == 0);
        QCOMPARE(int(st.st_mode & S_IFMT), kind);
        QVERIFY(radio.Received().isEmpty());  // refused before the radio heard a byte
        QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
                 QStringList{QStringLiteral("special")});
    }

    // A file longer than an image opens, but set does not cut it to 1024
    // bytes unless told to.
    void setKeepsAFileThatIsNoImage()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("big.bin"));
        QByteArray content;
        for (int i = 0; i < 2048; ++i)
            content += Image(i);
        QVERIFY(WriteRaw(path, content));
        const QStringList args = S({"set", "FILE", "1", "1", "446"});
        CliRun run = RunCli(Arguments(args, path, {}));
        QCOMPARE(run.status, 1);
        QVERIFY2(run.err.contains(path) && run.err.contains(QStringLiteral("2097152"))
                     && run.err.contains(QStringLiteral("--force")),
                 qPrintable(run.err));
        QCOMPARE(ReadRaw(path), content);
        run = RunCli(Arguments(args + QStringList{QStringLiteral("--force")}, path, {}));
        QCOMPARE(run.status, 0);
        QCOMPARE(QFileInfo(path).size(), qint64(1024));
    }

    void linkIsFollowedAndKept()
    {
        QTemporaryDir dir;
        const QString target = dir.filePath(QStringLiteral("radio.rp16"));
        const QString link = dir.filePath(QStringLiteral("link.rp16"));
        QVERIFY(WriteRaw(target, Image(1)));
        QVERIFY(QFile::link(target, link));
        const CliRun run = RunCli(Arguments(S({"new", "FILE", "--force"}), link, {}));
        QCOMPARE(run.status, 0);
        QVERIFY(QFileInfo(link).isSymLink());
        QCOMPARE(QFileInfo(target).size(), qint64(1024));
        QVERIFY(ReadRaw(target) != Image(1));
    }

    void emptyFileNameRefused_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::newRow("show") << S({"show", ""});
        QTest::newRow("new") << S({"new", ""});
        QTest::newRow("set") << S({"set", "", "1", "1", "446"});
        QTest::newRow("read") << S({"read", "PORT", ""});
        QTest::newRow("write") << S({"write", "PORT", ""});
    }
    void emptyFileNameRefused()
    {
        QFETCH(QStringList, args);
        VirtualRadio radio({}, MemoryImage{});
        QVERIFY(radio.Start());
        const CliRun run = RunCli(Arguments(args, {}, radio.PortPath()));
        QCOMPARE(run.status, 1);
        // One clear line of our own, and nothing from the toolkit.
        QCOMPARE(run.err, QStringLiteral("rp16-cli %1: No file name was given.\n").arg(args.first()));
        QVERIFY(radio.Received().isEmpty());
    }

    // A folder that takes no new files: a file in it that its user may write
    // is written in place; one they may not is refused, naming both.
    void folderThatTakesNoNewFiles()
    {
        // rp16-cli in a folder of the user's, copied while the test may still
        // read the build tree.
        const QString cli = Cli();
        const ChildStaging stage = [&](const QString& home) -> QString {
            return StageFile(cli, home, QStringLiteral("bin/rp16-cli")) ? QString() : QStringLiteral("cannot copy ") + cli;
        };
        RP16_EXPECT_CHILD(AsOrdinaryUser([](const QString& home) -> QString {
            const QString staged = home + QStringLiteral("/bin/rp16-cli");
            const QString folder = home + QStringLiteral("/locked");
            const QString mine = folder + QStringLiteral("/mine.rp16");
            const QString kept = folder + QStringLiteral("/kept.rp16");
            if (!QDir().mkpath(folder) || !WriteRaw(mine, Image(1)) || !WriteRaw(kept, Image(1))
                || chmod(QFile::encodeName(kept).constData(), 0444) != 0
                || chmod(QFile::encodeName(folder).constData(), 0555) != 0)
                return QStringLiteral("set-up failed");
            ProgramRun run = RunProgram(staged, Arguments(S({"set", "FILE", "1", "1", "446"}), mine, {}));
            if (run.status != 0)
                return QStringLiteral("writable file: ") + QString::fromUtf8(run.err);
            if (ReadRaw(mine).size() != 1024 || ReadRaw(mine) == Image(1))
                return QStringLiteral("the writable file was not written");
            run = RunProgram(staged, Arguments(S({"read", "/dev/null", "FILE"}), kept, {}));
            const QString err = QString::fromUtf8(run.err);
            if (run.status != 1 || !err.contains(kept) || !err.contains(folder))
                return QStringLiteral("read-only file: status %1, %2").arg(run.status).arg(err);
            if (ReadRaw(kept) != Image(1))
                return QStringLiteral("the read-only file changed");
            chmod(QFile::encodeName(folder).constData(), 0755);
            return {};
        }, stage));
    }
};

int RunCliFileTests(int argc, char* argv[])
{
    TestCliFiles t;
    return QTest::qExec(&t, argc, argv);
}

#include "test_cli_files.moc"
