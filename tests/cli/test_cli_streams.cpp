// "-" on rp16-cli's command line: standard output for the image new and read
// make (never onto a terminal), standard input for the image write sends, and
// refused where a file of its own is meant. The radio is rp16-sim, run as a
// process on its pseudo-terminal.
#include "cli_process.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

using namespace rp16::testing;

namespace {

QStringList S(std::initializer_list<const char*> texts)
{
    QStringList list;
    for (const char* t : texts)
        list.append(QString::fromUtf8(t));
    return list;
}

// rp16-cli with its standard output on the file at outPath (a terminal, a
// device) instead of a pipe; what it wrote there is not read back.
ProcessResult RunCliWithOutputOn(const QStringList& args, const QByteArray& outPath, const QString& dir)
{
    ProcessRequest request{CliPath(), args};
    request.Locale(QStringLiteral("C.UTF-8"));
    request.inChild = [outPath, dir] {
        const int fd = open(outPath.constData(), O_WRONLY | O_NOCTTY);
        if (fd >= 0)
            dup2(fd, STDOUT_FILENO);
        (void)!chdir(QFile::encodeName(dir).constData());
    };
    return RunProcess(request);
}

QByteArray Pattern()
{
    QByteArray bytes(1024, '\0');
    for (int i = 0; i < bytes.size(); ++i)
        bytes[i] = static_cast<char>((i * 7 + 3) & 0xFF);
    return bytes;
}

}  // namespace

class TestCliStreams : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;
    QString File(const char* name) const { return dir_.filePath(QString::fromLatin1(name)); }

private Q_SLOTS:
    void initTestCase() { QVERIFY(dir_.isValid()); }

    // new - | write PORT -, then read PORT - : the image goes through
    // standard output and input, byte for byte, and the messages (the
    // backup's name too) stay on standard error.
    void imagesThroughPipes()
    {
        const Run newImage = RunCli(S({"new", "-"}));
        QCOMPARE(newImage.exitCode, 0);
        QCOMPARE(newImage.outBytes.size(), 1024);
        QCOMPARE(RunCli(S({"new"}) << File("new.rp16")).exitCode, 0);
        QCOMPARE(newImage.outBytes, ReadAll(File("new.rp16")));

        WriteAll(File("radio.rp16"), Pattern());
        QProcess sim;
        QVERIFY(StartProcess(sim, {BuiltProgram(QStringLiteral("rp16-sim")),
                                   {QStringLiteral("--image"), File("radio.rp16")}}));
        QTRY_VERIFY(sim.canReadLine());
        const QString port = QString::fromLocal8Bit(sim.readLine()).trimmed();

        // The radio keeps its own last two rows (992..1023) on a write.
        const QByteArray sent = Pattern().left(992).replace(0, 16, QByteArray(16, '\x5A'));
        const QByteArray image = sent + Pattern().mid(992);
        const Run write = RunCli(S({"write"}) << port << S({"-", "--no-backup", "--no-verify", "--force"}),
                                 QStringLiteral("C.UTF-8"), image);
        QVERIFY2(write.exitCode == 0, qPrintable(write.err));
        QVERIFY2(write.err.contains(QStringLiteral("(standard input) is in the radio.")), qPrintable(write.err));

        QDir(dir_.path()).mkdir(QStringLiteral("backups"));
        const Run read = RunCli(S({"read"}) << port << S({"-", "--backup-dir"}) << File("backups"));
        QVERIFY2(read.exitCode == 0, qPrintable(read.err));
        QCOMPARE(read.outBytes, image);
        QVERIFY2(read.err.contains(QStringLiteral("The radio's memory went to standard output.")), qPrintable(read.err));
        QVERIFY2(read.err.contains(QStringLiteral("Backup: ") + File("backups")), qPrintable(read.err));
        QCOMPARE(QDir(File("backups")).entryList(QDir::Files).size(), 1);
        QVERIFY(!QFile::exists(QDir::current().filePath(QStringLiteral("-"))));

        sim.terminate();
        QVERIFY(sim.waitForFinished(10000));
    }

    // The image is binary: onto a terminal it is refused before anything
    // else happens (no port opened, no file written).
    void noImageOntoATerminal_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::newRow("new -") << S({"new", "-"});
        QTest::newRow("read PORT -") << S({"read", "/dev/rp16-no-such-port", "-"});
    }
    void noImageOntoATerminal()
    {
        QFETCH(QStringList, args);
        const int master = posix_openpt(O_RDWR | O_NOCTTY);
        QVERIFY(master >= 0);
        QVERIFY(grantpt(master) == 0 && unlockpt(master) == 0);
        const QByteArray terminal = ptsname(master);
        const ProcessResult result = RunCliWithOutputOn(args, terminal, dir_.path());
        close(master);
        QCOMPARE(result.Status(), 2);
        QVERIFY2(result.Err().contains(QStringLiteral("standard output is a terminal")), qPrintable(result.Err()));
        QVERIFY2(!result.Err().contains(QStringLiteral("serial port")), qPrintable(result.Err()));
        QVERIFY(!QFile::exists(File("-")));
    }

    // Where a file or folder of its own is meant, "-" is refused, and no
    // file named "-" appears.
    void refusedStreams_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("named");
        QTest::newRow("set -") << S({"set", "-", "1", "1", "446.00625"}) << "FILE";
        QTest::newRow("read --trace -") << S({"read", "/dev/rp16-no-such-port", "x.rp16", "--trace", "-"})
                                        << "--trace";
        QTest::newRow("test --trace -") << S({"test", "/dev/rp16-no-such-port", "--trace", "-"}) << "--trace";
        QTest::newRow("read --backup-dir -") << S({"read", "/dev/rp16-no-such-port", "x.rp16", "--backup-dir", "-"})
                                             << "--backup-dir";
        QTest::newRow("write --backup-dir -")
            << S({"write", "/dev/rp16-no-such-port", "x.rp16", "--backup-dir", "-"}) << "--backup-dir";
    }
    void refusedStreams()
    {
        QFETCH(QStringList, args);
        QFETCH(QString, named);
        ProcessRequest request{CliPath(), args};
        request.Locale(QStringLiteral("C.UTF-8"));
        const QString dir = dir_.path();
        request.inChild = [dir] { (void)!chdir(QFile::encodeName(dir).constData()); };
        const ProcessResult result = RunProcess(request);
        QCOMPARE(result.Status(), 2);
        QVERIFY2(result.Err().contains(named + QStringLiteral(" cannot be \"-\"")), qPrintable(result.Err()));
        QVERIFY(!QFile::exists(File("-")));
    }

    // A full disk behind standard output is a failure that says so.
    void unwritableStandardOutput_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::newRow("new -") << S({"new", "-"});
        QTest::newRow("export IMAGE -") << S({"export", "in.rp16", "-"});
    }
    void unwritableStandardOutput()
    {
        QFETCH(QStringList, args);
        QCOMPARE(RunCli(S({"new"}) << File("in.rp16") << S({"--force"})).exitCode, 0);
        const ProcessResult result = RunCliWithOutputOn(args, "/dev/full", dir_.path());
        QCOMPARE(result.Status(), 1);
        QVERIFY2(result.Err().contains(QStringLiteral("standard output cannot be written: No space left on device")),
                 qPrintable(result.Err()));
    }
};

QTEST_GUILESS_MAIN(TestCliStreams)
#include "test_cli_streams.moc"
