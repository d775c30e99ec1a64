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

#include <fcntl.h>
#include <unistd.h>

using namespace rp16;
using namespace rp16::test;

Q_DECLARE_METATYPE(rp16::RadioBehaviour)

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

        const Run write = RunCli({QStringLiteral("write"), port, mine});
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

        const Run run = RunCli({command, radio.PortPath(), file, QStringLiteral("--lang"), QString::number(language)});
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

        const Run run = RunCli({command, port, file, QStringLiteral("--lang"), QStringLiteral("en")});
        QCOMPARE(run.exitCode, 1);
        QVERIFY2(run.err.contains(message), qPrintable(run.err));
        QCOMPARE(radio.Received(), QByteArray());
        QCOMPARE(radio.Memory(), PatternImage(1));
        if (command == QLatin1String("read"))
            QVERIFY(!QFile::exists(file));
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
