// rp16-cli read and write run as processes, as a user or a script runs them,
// against the virtual radio: rp16-sim as a process of its own, or the radio
// in this process where the test must see what it received.
#include "test_language.h"

#include "link_fixtures.h"
#include "../support/process_runner.h"

#include "image/image_file.h"
#include "link/link_texts.h"
#include "sim/virtual_radio.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QCoreApplication>
#include <QTest>

#include <atomic>
#include <chrono>
#include <csignal>
#include <thread>

#include <fcntl.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

using namespace rp16;
using namespace rp16::test;

Q_DECLARE_METATYPE(rp16::RadioBehaviour)

namespace {

// The port as the next program finds it: its speed, and whether it is still
// held in exclusive mode.
struct PortState {
    speed_t speed = 0;
    int exclusive = -1;
};

PortState StateOf(const QString& path)
{
    PortState state;
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDWR | O_NOCTTY | O_NONBLOCK);
    if (fd < 0)
        return state;
    termios t{};
    if (tcgetattr(fd, &t) == 0)
        state.speed = cfgetospeed(&t);
    ioctl(fd, TIOCGEXCL, &state.exclusive);
    ::close(fd);
    return state;
}

bool SetSpeed(const QString& path, speed_t speed)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDWR | O_NOCTTY | O_NONBLOCK);
    termios t{};
    const bool ok = fd >= 0 && tcgetattr(fd, &t) == 0 && cfsetispeed(&t, speed) == 0 && cfsetospeed(&t, speed) == 0
                    && tcsetattr(fd, TCSANOW, &t) == 0;
    if (fd >= 0)
        ::close(fd);
    return ok;
}

// The stage of a transfer a block command belongs to, as the radio sees it.
QString StageOf(const AnsweredBlock& answered)
{
    if (answered.write)
        return QStringLiteral("writing");
    return answered.afterWrite ? QStringLiteral("reading back") : QStringLiteral("reading");
}

// Sends signal to the program once its process id is known (at once, but
// for a test thread held up between starting the program and noting its id).
bool SendWhenStarted(const std::atomic<qint64>& pid, int signal)
{
    for (int waited = 0; pid.load() == 0 && waited < 10000; ++waited)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return pid.load() != 0 && ::kill(pid_t(pid.load()), signal) == 0;
}

// A write of a pattern image, whose bytes no typed channel has, goes with
// --force past the check before the write.
QStringList Forced(const QString& command)
{
    return command == QLatin1String("write") ? QStringList{QStringLiteral("--force")} : QStringList{};
}

}  // namespace

class TestCliTransfer : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY2(QFile::exists(BinPath("rp16-cli")), "RP16_BIN_DIR must hold rp16-cli");
        QVERIFY2(QFile::exists(BinPath("rp16-sim")), "RP16_BIN_DIR must hold rp16-sim");
    }

    // rp16-sim as its own process: write an image, read it back into a file
    // that existed, and find the radio's memory in the file it saves on exit.
    void writeThenReadAgainstRp16Sim()
    {
        QTemporaryDir dir;
        const QString radioFile = dir.filePath(QStringLiteral("radio.img"));
        const QString mine = dir.filePath(QStringLiteral("mine.img"));
        const QString back = dir.filePath(QStringLiteral("back.img"));
        const QString saved = dir.filePath(QStringLiteral("saved.img"));
        QVERIFY(WriteImageFile(radioFile, PatternImage(1)).Ok());
        QVERIFY(WriteImageFile(mine, PatternImage(2)).Ok());
        QVERIFY(WriteFile(back, "an older file"));

        QProcess sim;
        QVERIFY(testing::StartProcess(
            sim, {BinPath("rp16-sim"), {QStringLiteral("--image"), radioFile, QStringLiteral("--save"), saved}}));
        QTRY_VERIFY(sim.canReadLine());
        const QString port = QString::fromLocal8Bit(sim.readLine()).trimmed();
        QVERIFY2(port.startsWith(QLatin1String("/dev/")), qPrintable(port));

        // The pattern holds bytes no typed channel has: it goes as it is.
        const Run write = RunCli({QStringLiteral("write"), port, mine, QStringLiteral("--force")});
        QCOMPARE(write.exitCode, 0);
        // Not a terminal: plain lines, ending at 100 %.
        QVERIFY2(write.err.contains(QStringLiteral("Writing to the radio: 100 %\n")), qPrintable(write.err));
        QVERIFY(!write.err.contains(QLatin1Char('\r')));
        QCOMPARE(FileBytes(mine), ImageBytes(PatternImage(2)));  // sent, not changed

        const Run read = RunCli({QStringLiteral("read"), port, back, QStringLiteral("--lang"), QStringLiteral("de")});
        QCOMPARE(read.exitCode, 0);
        QVERIFY2(read.err.contains(QStringLiteral("Lesen aus dem Funkgerät: 100 %")), qPrintable(read.err));
        const QByteArray expected = ImageBytes(PatternImage(2)).left(992) + ImageBytes(PatternImage(1)).mid(992);
        QCOMPARE(FileBytes(back), expected);

        sim.terminate();
        QVERIFY(sim.waitForFinished(10000));
        QCOMPARE(sim.exitCode(), 0);
        QCOMPARE(FileBytes(saved), expected);
    }

    void failures_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<RadioBehaviour>("behaviour");
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("message");
        RadioBehaviour b;
        b.refuseReadBlock = 40;
        QTest::newRow("read refused") << QStringLiteral("read") << b << 1 << TextIn(1, "link", ReadFailedText);
        b = {};
        b.shortReplyBlock = 100;
        QTest::newRow("read reply short") << QStringLiteral("read") << b << 2 << TextIn(2, "link", ReadFailedText);
        b = {};
        b.refuseWriteBlock = 7;
        QTest::newRow("write refused") << QStringLiteral("write") << b << 0 << TextIn(0, "link", WriteFailedText);
        b = {};
        b.refuseInquiryAck = true;
        QTest::newRow("not ready") << QStringLiteral("read") << b << 0 << TextIn(0, "link", NotReadyText);
    }

    // A failed transfer: exit 1, the failure's text, and a FILE that is as it was.
    void failures()
    {
        QFETCH(QString, command);
        QFETCH(RadioBehaviour, behaviour);
        QFETCH(int, language);
        QFETCH(QString, message);
        VirtualRadio radio({behaviour}, PatternImage(1));
        QVERIFY(radio.Start());
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("radio.img"));
        const QByteArray before = ImageBytes(PatternImage(2));
        QVERIFY(WriteFile(file, before));

        const Run run = RunCli(QStringList{command, radio.PortPath(), file, QStringLiteral("--lang"), QString::number(language)}
                               + Forced(command));
        QCOMPARE(run.exitCode, 1);
        QVERIFY2(run.err.contains(message), qPrintable(run.err));
        QCOMPARE(FileBytes(file), before);
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("radio.img")});
    }

    // What is wrong before the radio is reached: nothing is sent.
    void refusedBeforeSending_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("fileKind");
        QTest::addColumn<bool>("realPort");
        QTest::addColumn<QString>("message");
        QTest::newRow("write a short file") << QStringLiteral("write") << QStringLiteral("short") << true
                                            << QStringLiteral("it holds 1000 bytes");
        QTest::newRow("write a missing file") << QStringLiteral("write") << QStringLiteral("missing") << true
                                              << QStringLiteral("cannot be opened");
        QTest::newRow("read into a missing folder") << QStringLiteral("read") << QStringLiteral("no folder") << true
                                                    << QStringLiteral("cannot be written");
        QTest::newRow("read from a missing port") << QStringLiteral("read") << QStringLiteral("fine") << false
                                                  << TextIn(0, "link", PortOpenFailedText);
        QTest::newRow("write to a missing port") << QStringLiteral("write") << QStringLiteral("image") << false
                                                 << TextIn(0, "link", PortOpenFailedText);
    }

    void refusedBeforeSending()
    {
        QFETCH(QString, command);
        QFETCH(QString, fileKind);
        QFETCH(bool, realPort);
        QFETCH(QString, message);
        VirtualRadio radio({}, PatternImage(1));
        QVERIFY(radio.Start());
        QTemporaryDir dir;
        QString file = dir.filePath(QStringLiteral("radio.img"));
        if (fileKind == QLatin1String("short"))
            QVERIFY(WriteFile(file, ImageBytes(PatternImage(2)).left(1000)));
        else if (fileKind == QLatin1String("image"))
            QVERIFY(WriteFile(file, ImageBytes(PatternImage(2))));
        else if (fileKind == QLatin1String("no folder"))
            file = dir.filePath(QStringLiteral("nowhere/radio.img"));
        const QString port = realPort ? radio.PortPath() : dir.filePath(QStringLiteral("ttyNone"));

        const Run run = RunCli(QStringList{command, port, file, QStringLiteral("--lang"), QStringLiteral("en")}
                               + Forced(command));
        QCOMPARE(run.exitCode, 1);
        QVERIFY2(run.err.contains(message), qPrintable(run.err));
        QCOMPARE(radio.Received(), QByteArray());
        QCOMPARE(radio.Memory(), PatternImage(1));
        if (command == QLatin1String("read"))
            QVERIFY(!QFile::exists(file));
    }

    // Ctrl+C, SIGTERM or SIGHUP during a transfer: it ends at a block
    // boundary, the port is closed as at every end (its speed as it was, no
    // exclusive mode left), the stage's failure is said with the backup and
    // the command that writes it back, and the exit status is 128 + the
    // signal. A first Ctrl+C while writing lets the write finish; a second
    // stops it half-way. The radio sends each signal itself, just before it
    // answers the block named, so that it comes in the middle of the stage
    // however fast or slow the machine is.
    void signalDuringATransfer_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<int>("signal");
        QTest::addColumn<QString>("stage");      // the radio's stage the signals come in
        QTest::addColumn<QList<int>>("blocks");  // the block before whose answer each comes
        QTest::addColumn<QStringList>("said");
        QTest::addColumn<QString>("radioHolds");  // "old", "new" or "neither"
        const QString halfWritten = QStringLiteral("blocks: the radio is half written.");
        const QString unverified = QStringLiteral(
            "Verifying was stopped on request. The radio holds the new image, but it has not been checked.");
        const QString writeBack = QStringLiteral("To write it back: rp16-cli write --force ");
        const QString goesOn = QStringLiteral("rp16-cli write: The write goes on to its end");
        QTest::newRow("read, Ctrl+C") << "read" << SIGINT << "reading" << QList<int>{40}
                                      << QStringList{QStringLiteral("Reading was stopped on request"),
                                                     QStringLiteral("nothing has been changed")}
                                      << "old";
        QTest::newRow("read, SIGTERM") << "read" << SIGTERM << "reading" << QList<int>{40}
                                       << QStringList{QStringLiteral("Reading was stopped on request")} << "old";
        QTest::newRow("write, Ctrl+C while backing up")
            << "write" << SIGINT << "reading" << QList<int>{40}
            << QStringList{QStringLiteral("Backing up failed, so nothing has been written")} << "old";
        QTest::newRow("write, SIGTERM while writing")
            << "write" << SIGTERM << "writing" << QList<int>{40} << QStringList{halfWritten, writeBack} << "neither";
        QTest::newRow("write, Ctrl+C while writing")
            << "write" << SIGINT << "writing" << QList<int>{40} << QStringList{goesOn, unverified, writeBack} << "new";
        QTest::newRow("write, Ctrl+C twice while writing")
            << "write" << SIGINT << "writing" << QList<int>{30, 80} << QStringList{goesOn, halfWritten, writeBack}
            << "neither";
        QTest::newRow("write, SIGHUP while verifying")
            << "write" << SIGHUP << "reading back" << QList<int>{40} << QStringList{unverified, writeBack} << "new";
    }
    void signalDuringATransfer()
    {
        QFETCH(QString, command);
        QFETCH(int, signal);
        QFETCH(QString, stage);
        QFETCH(QList<int>, blocks);
        QFETCH(QStringList, said);
        QFETCH(QString, radioHolds);
        std::atomic<qint64> cliPid{0};
        std::atomic<int> signalsSent{0};
        VirtualRadioOptions signalling;
        signalling.beforeBlockAnswer = [&, stage, blocks, signal](const AnsweredBlock& answered) {
            const int next = signalsSent.load();
            if (StageOf(answered) != stage || next >= blocks.size() || answered.block != blocks[next])
                return;
            if (SendWhenStarted(cliPid, signal))
                signalsSent = next + 1;
        };
        VirtualRadio radio(signalling, PatternImage(1));
        QVERIFY(radio.Start());
        QVERIFY(SetSpeed(radio.PortPath(), B4800));
        const TestHome home;
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("radio.img"));
        QVERIFY(WriteImageFile(file, PatternImage(2)).Ok());
        const QByteArray fileBefore = FileBytes(file);

        QProcess cli;
        cli.start(BinPath("rp16-cli"),
                  QStringList{command, radio.PortPath(), file, QStringLiteral("--lang"), QStringLiteral("en")}
                      + Forced(command));
        cliPid = cli.processId();
        QVERIFY(cli.waitForStarted());
        QVERIFY(cli.waitForFinished(20000));
        const QString err = QString::fromUtf8(cli.readAllStandardError());
        QCOMPARE(signalsSent.load(), blocks.size());
        QCOMPARE(cli.exitStatus(), QProcess::NormalExit);
        QCOMPARE(cli.exitCode(), 128 + signal);
        for (const QString& text : said)
            QVERIFY2(err.contains(text), qPrintable(err));
        const PortState after = StateOf(radio.PortPath());
        QCOMPARE(after.speed, speed_t(B4800));
        QCOMPARE(after.exclusive, 0);
        if (command == QLatin1String("read"))
            QCOMPARE(FileBytes(file), fileBefore);
        const QByteArray held = ImageBytes(radio.Memory()).left(992);
        const QByteArray oldImage = ImageBytes(PatternImage(1)).left(992);
        const QByteArray newImage = ImageBytes(PatternImage(2)).left(992);
        QCOMPARE(held == oldImage, radioHolds == QLatin1String("old"));
        QCOMPARE(held == newImage, radioHolds == QLatin1String("new"));
    }

    // rp16-cli test asking a radio that does not answer: SIGHUP ends the
    // asking between two attempts, and the port is closed as at every end.
    void signalDuringTheConnectionTest()
    {
        RadioBehaviour silent;
        silent.neverAnswer = true;
        VirtualRadio radio({silent}, PatternImage(1));
        QVERIFY(radio.Start());
        QVERIFY(SetSpeed(radio.PortPath(), B4800));
        QProcess cli;
        cli.start(BinPath("rp16-cli"), {QStringLiteral("test"), radio.PortPath(), QStringLiteral("--lang"), QStringLiteral("en")});
        QVERIFY(cli.waitForStarted());
        QTRY_VERIFY_WITH_TIMEOUT(radio.Received().size() >= 8, 20000);  // the first request is out
        ::kill(pid_t(cli.processId()), SIGHUP);
        QVERIFY(cli.waitForFinished(20000));
        QCOMPARE(cli.exitStatus(), QProcess::NormalExit);
        QCOMPARE(cli.exitCode(), 128 + SIGHUP);
        const QString err = QString::fromUtf8(cli.readAllStandardError());
        QVERIFY2(err.contains(QStringLiteral("The transfer was stopped on request, between two blocks.")), qPrintable(err));
        QVERIFY(radio.Received().size() < 4 * 8);  // not every attempt was made
        const PortState after = StateOf(radio.PortPath());
        QCOMPARE(after.speed, speed_t(B4800));
        QCOMPARE(after.exclusive, 0);
    }

    void wrongCommandLine()
    {
        const Run run = RunCli({QStringLiteral("read"), QStringLiteral("ttyS0")});
        QCOMPARE(run.exitCode, 2);
        QVERIFY(run.err.contains(QStringLiteral("read PORT FILE")));
    }

    // On a terminal, the progress is one bar redrawn in place.
    void progressBarOnATerminal()
    {
        VirtualRadio radio({}, PatternImage(1));
        QVERIFY(radio.Start());
        PtyPair terminal;
        QVERIFY(terminal.Ok());
        const int slave = ::open(QFile::encodeName(terminal.slavePath).constData(), O_RDWR | O_NOCTTY);
        QVERIFY(slave >= 0);
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("radio.img"));

        testing::ProcessRequest request{BinPath("rp16-cli"), {QStringLiteral("read"), radio.PortPath(), file,
                                                              QStringLiteral("--lang"), QStringLiteral("en")}};
        request.inChild = [slave] { ::dup2(slave, STDERR_FILENO); };
        const testing::ProcessResult run = testing::RunProcess(request);
        ::close(slave);
        QVERIFY(run.ended);
        QCOMPARE(run.exitCode, 0);
        const QString shown = QString::fromUtf8(terminal.ReadMaster(1 << 20, 500));
        QVERIFY2(shown.contains(QStringLiteral("\rReading from the radio [") + QString(32, QLatin1Char('#'))
                                + QStringLiteral("] 100 %")),
                 qPrintable(shown.right(200)));
        QVERIFY(shown.contains(QStringLiteral("----]   0 %")));
        QCOMPARE(FileBytes(file), ImageBytes(PatternImage(1)));
    }
};

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const TestHome home;
    qRegisterMetaType<RadioBehaviour>();
    TestCliTransfer t;
    return QTest::qExec(&t, argc, argv);
}

#include "test_cli_transfer.moc"
