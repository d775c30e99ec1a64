// The connection test, the diagnosis of a failure and the protocol log,
// through rp16-cli as a user runs it, against the virtual radio in this
// process (so that the test sees every byte the radio received and sent).
#include "test_language.h"

#include "link_fixtures.h"
#include "../support/process_runner.h"
#include "../files/file_test_support.h"

#include "image/image_file.h"
#include "link/diagnosis_texts.h"
#include "link/link_texts.h"
#include "link/protocol_trace.h"
#include "link/transfer_failure.h"
#include "ports/port_listing.h"
#include "sim/virtual_radio.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QCoreApplication>
#include <QTest>

#include <cerrno>
#include <cstring>

using namespace rp16;
using namespace rp16::test;

namespace {

// Gives back null when the radio does not start, so a caller checks the pointer before it asks for
// the port path. The radio lives as long as the pointer; a test holds it to its end, since the
// port and the record of bytes belong to it.
std::unique_ptr<VirtualRadio> StartRadio(const RadioBehaviour& behaviour, const MemoryImage& memory = PatternImage(3))
{
    VirtualRadioOptions options;
    options.behaviour = behaviour;
    auto radio = std::make_unique<VirtualRadio>(options, memory);
    if (!radio->Start())
        return nullptr;
    return radio;
}

// The bytes of a protocol log, one direction: '>' sent to the radio, '<'
// received from it.
QByteArray TracedBytes(const QString& path, char direction)
{
    QFile file(path);
    // A log that cannot be opened gives a text, not an empty array. An empty array is a result
    // that a test can expect, when nothing was sent, and a missing log must not pass for it.
    if (!file.open(QIODevice::ReadOnly))
        return "<no log>";
    QByteArray bytes;
    for (const QByteArray& line : file.readAll().split('\n')) {
        // The mark and the space after it must both match, so the lines that start with # are
        // passed over, and so are those of the other direction.
        if (!line.startsWith(QByteArray(1, direction) + ' '))
            continue;
        // Field 0 is the direction mark and field 1 the time, so the bytes begin at field 2: ">
        // 12.5 02 06" gives 0x02 and 0x06. simplified() folds runs of spaces into one, so padding
        // makes no empty fields that would be read as zero bytes.
        const QList<QByteArray> fields = line.simplified().split(' ');
        for (qsizetype i = 2; i < fields.size(); ++i)
            bytes += char(fields[i].toInt(nullptr, 16));
    }
    return bytes;
}

// What the radio hears when the request is sent the given number of times with nothing in between.
// The request is 8 bytes long, so 4 attempts make 32 bytes.
QByteArray RequestBytes(int attempts)
{
    // The length is passed with the pointer, because the array has no terminating zero to stop at.
    QByteArray request(reinterpret_cast<const char*>(ProgrammingRequest.data()), qsizetype(ProgrammingRequest.size()));
    return request.repeated(attempts);
}

}  // namespace

// Makes the type usable as a column of a data table and in QFETCH. The macro has to stand outside
// any namespace and ahead of the first use.
Q_DECLARE_METATYPE(rp16::RadioBehaviour)

class TestConnectionCommand : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // rp16-cli test: phases 1 and 2 and nothing more, and a plain answer.
    void testCommand_data()
    {
        QTest::addColumn<RadioBehaviour>("behaviour");
        QTest::addColumn<int>("language");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("out");
        QTest::addColumn<QStringList>("errLines");   // lines the message holds
        QTest::addColumn<QByteArray>("received");    // what the radio heard

        // A radio that takes the request hears ten bytes in all: the 8 of the request, then 0x02
        // and 0x06. The "not ready" row expects the same ten, because that refusal comes only
        // after 0x06 was sent.
        const QByteArray handshake = RequestBytes(1) + Bytes({0x02, 0x06});
        // Starts from the default behaviour and changes one thing, so a row shows just how its
        // radio differs from one that answers.
        auto with = [](auto change) {
            RadioBehaviour b;
            change(b);
            return b;
        };
        QTest::newRow("answering") << RadioBehaviour() << 0 << 0 << "The radio answered.\n" << QStringList()
                                   << handshake;
        QTest::newRow("answering 0x16, German")
            << with([](RadioBehaviour& b) { b.answerRequestWith16 = true; }) << 1 << 0
            << "Das Funkgerät hat geantwortet.\n" << QStringList() << handshake;
        // The command gives up after four requests. The radio must have heard those 32 bytes and
        // no 0x02, since the inquiry follows only an accepted request.
        QTest::newRow("silent")
            << with([](RadioBehaviour& b) { b.neverAnswer = true; }) << 0 << 1 << ""
            << QStringList{TextIn(0, "link", NoAnswerText), TextIn(0, "link", NoAnswerChecklistText)} << RequestBytes(4);
        // Four noisy answers spoil all four attempts, one byte 3F for each. The two-argument arg()
        // replaces in a single pass, so giving it "%1" for the first place leaves that mark in the
        // text; testCommand() fills it with the port path, which is known only once the radio
        // runs.
        QTest::newRow("noise only, Chinese")
            << with([](RadioBehaviour& b) { b.noisyRequestAnswers = 4; }) << 2 << 1 << ""
            << QStringList{TextIn(2, "link", NoAnswerText), TextIn(2, "link", ForeignAnswerText).arg(QStringLiteral("%1"), QStringLiteral("3F 3F 3F 3F"))}
            << RequestBytes(4);
        QTest::newRow("not ready")
            << with([](RadioBehaviour& b) { b.refuseInquiryAck = true; }) << 0 << 1 << ""
            << QStringList{TextIn(0, "link", NotReadyText)} << handshake;
    }

    // Runs one row through the real program and checks four things: exit code, both outputs, the
    // bytes the radio heard, and that the port is free afterwards.
    void testCommand()
    {
        QFETCH(RadioBehaviour, behaviour);
        QFETCH(int, language);
        QFETCH(int, exitCode);
        QFETCH(QString, out);
        QFETCH(QStringList, errLines);
        QFETCH(QByteArray, received);

        auto radio = StartRadio(behaviour);
        QVERIFY(radio);
        // The language goes in as the number that TextIn takes too, 0 for English, 1 for German
        // and 2 for Chinese. Other tests here pass "en" or "de" to the same option.
        const Run run = RunCli({QStringLiteral("test"), radio->PortPath(), QStringLiteral("--lang"), QString::number(language)});
        QCOMPARE(run.exitCode, exitCode);
        QCOMPARE(run.out, out);
        // Only a text with a place for the port gets the path; arg() on a text without one would
        // print a warning.
        for (const QString& line : errLines)
            QVERIFY2(run.err.contains(line.contains(QLatin1String("%1")) ? line.arg(radio->PortPath()) : line),
                     qPrintable(run.err));
        // A row without message lines demands an empty error output. Otherwise the output must
        // begin with the command's name and the row's first line, which is compared just as it
        // stands, so a text with %1 in it cannot be put first in a row.
        if (errLines.isEmpty())
            QCOMPARE(run.err, QString());
        else
            QVERIFY2(run.err.startsWith(QStringLiteral("rp16-cli test: ") + errLines.first()), qPrintable(run.err));
        // The silent radio is told nothing about bytes that never came.
        if (behaviour.neverAnswer)
            QVERIFY(!run.err.contains(TextIn(language, "link", ForeignAnswerText).left(12)));
        // Polls instead of comparing once: the radio may still be taking in the last bytes when
        // the command has already ended.
        QTRY_COMPARE(radio->Received(), received);
        // The port is let go: the next program gets it.
        QVERIFY(OpenSerialPort(radio->PortPath()).Ok());
    }

    // rp16-cli ports: what the system has, one line per port; --tsv in six
    // fields for scripts.
    void portsCommand()
    {
        // The expected output is built from the ports this machine has, so the test also holds
        // where there are none: then the output must be empty.
        const QList<PresentPort> present = ListPresentPorts();
        QString expected;
        for (const PresentPort& port : present)
            expected += QStringList{port.name, port.description, port.manufacturer, port.UsbId(), port.serialNumber,
                                    port.byIdName}.join(QLatin1Char('\t')) + QLatin1Char('\n');
        const Run tsv = RunCli({QStringLiteral("ports"), QStringLiteral("--tsv"), QStringLiteral("--lang"), QStringLiteral("de")});
        QCOMPARE(tsv.exitCode, 0);
        QCOMPARE(tsv.out, expected);
        // Six fields need exactly five tabs. A tab inside a description or a name would shift the
        // columns for a script, and would show here as a sixth.
        for (const QString& line : tsv.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
            QCOMPARE(line.count(QLatin1Char('\t')), 5);

        const Run table = RunCli({QStringLiteral("ports"), QStringLiteral("--lang"), QStringLiteral("de")});
        QCOMPARE(table.exitCode, 0);
        // Without ports the command prints a sentence in place of the table. With ports there is a
        // heading and a line for each, so two ports make three line ends.
        if (present.isEmpty()) {
            QVERIFY(table.out.startsWith(TextIn(1, "link", NoPortsPresentText)));
        } else {
            QVERIFY2(table.out.startsWith(QStringLiteral("Schnittstelle")), qPrintable(table.out));
            QCOMPARE(table.out.count(QLatin1Char('\n')), present.size() + 1);
        }
        // Exit code 2 stands for a command line that was typed wrongly, as opposed to 1 for a job
        // that failed.
        QCOMPARE(RunCli({QStringLiteral("ports"), QStringLiteral("extra")}).exitCode, 2);
    }

    // A port that another program holds: the message names it, found
    // through /proc, with its process id.
    void busyPortNamesItsHolder()
    {
        auto radio = StartRadio({});
        QVERIFY(radio);
        // In the script below $0 is the word after it, the port path, so the path reaches the
        // shell as an argument and is never parsed as script. The && between the steps means that
        // sleep starts only if opening and locking both worked.
        QProcess holder;
        // The shell opens the port, locks it and becomes sleep, which keeps
        // the descriptor and the lock.
        QVERIFY(testing::StartProcess(
            holder, {QStringLiteral("/bin/sh"),
                     {QStringLiteral("-c"), QStringLiteral("exec 3<>\"$0\" && flock 3 && exec sleep 60"), radio->PortPath()}}));
        // The holder runs on its own time, so the test keeps trying the port until it is refused
        // as busy. Running the command earlier could find the port still free.
        QTRY_COMPARE(OpenSerialPort(radio->PortPath()).failure.reason, PortOpenReason::Busy);
        // The lock is taken before the shell becomes sleep.
        QTRY_COMPARE(FileBytes(QStringLiteral("/proc/%1/comm").arg(holder.processId())), QByteArray("sleep\n"));

        const Run run = RunCli({QStringLiteral("test"), radio->PortPath(), QStringLiteral("--lang"), QStringLiteral("en")});
        QCOMPARE(run.exitCode, 1);
        QVERIFY2(run.err.contains(TextIn(0, "link", PortBusyText).arg(radio->PortPath())), qPrintable(run.err));
        // The name and the process id are filled into the inner text first, and the finished
        // phrase then goes into the outer one. The id is that of the process started above,
        // because exec replaces the shell without changing it.
        const QString named = TextIn(0, "link", HeldByText).arg(TextIn(0, "link", ProcessText).arg(QStringLiteral("sleep")).arg(holder.processId()));
        QVERIFY2(run.err.contains(named), qPrintable(run.err));
        QVERIFY2(run.err.contains(TextIn(0, "link", CloseOtherProgramText)), qPrintable(run.err));
        // A port that is refused must not have been written to, not even with the first request.
        QVERIFY(radio->Received().isEmpty());

        // Because of the exec there is one process to kill, and the descriptor and the lock go
        // with it. The port must then open again.
        holder.kill();
        QVERIFY(holder.waitForFinished());
        QTRY_VERIFY(OpenSerialPort(radio->PortPath()).Ok());
    }

    // A holder whose name holds an escape sequence (a program can be called
    // anything) is named as text: the terminal gets no command from it.
    void holderNameShownAsText()
    {
        auto radio = StartRadio({});
        QVERIFY(radio);
        QTemporaryDir dir;
        // The name is 10 bytes long, the escape character being one of them. Linux keeps 15 bytes
        // of a process name, so a longer one would be cut and the comparisons below would fail.
        const QString name = QStringLiteral("\x1b[2Jgotcha");
        const QString program = dir.filePath(name);
        // The process is named after the path it was started by and not after the target of the
        // link, so a link to sleep is enough to get a process with this name.
        QVERIFY(QFile::link(QStringLiteral("/bin/sleep"), program));
        QProcess holder;
        // As in the test above, with the link as a second argument, $1, so that the shell does not
        // parse the odd name either.
        QVERIFY(testing::StartProcess(
            holder, {QStringLiteral("/bin/sh"),
                     {QStringLiteral("-c"), QStringLiteral("exec 3<>\"$0\" && flock 3 && exec \"$1\" 60"),
                      radio->PortPath(), program}}));
        // Once this name is in /proc the lock is held as well, since flock comes before the last
        // exec in the script. The file gives the name raw, with the escape character in it and a
        // line end after it.
        QTRY_COMPARE(FileBytes(QStringLiteral("/proc/%1/comm").arg(holder.processId())), name.toUtf8() + '\n');

        const Run run = RunCli({QStringLiteral("test"), radio->PortPath(), QStringLiteral("--lang"), QStringLiteral("en")});
        QCOMPARE(run.exitCode, 1);
        // The message must show the control character as the four characters \x1b. The rest, [2J
        // and the word, can stay, as it is plain text without the escape before it.
        const QString named = TextIn(0, "link", HeldByText)
                                  .arg(TextIn(0, "link", ProcessText).arg(QStringLiteral("\\x1b[2Jgotcha")).arg(holder.processId()));
        QVERIFY2(run.err.contains(named), qPrintable(run.err));
        QVERIFY(!run.err.contains(QChar(0x1b)));
        holder.kill();
        QVERIFY(holder.waitForFinished());
    }

    // A port that is not there: the ports that are, and how a USB cable is named.
    void missingPortListsThePortsPresent()
    {
        // The number is high so that no real cable on the machine is likely to have it.
        const Run run = RunCli({QStringLiteral("test"), QStringLiteral("/dev/ttyUSB97"), QStringLiteral("--lang"), QStringLiteral("de")});
        QCOMPARE(run.exitCode, 1);
        QVERIFY2(run.err.contains(TextIn(1, "link", NoSuchPortText).arg(QStringLiteral("/dev/ttyUSB97"))), qPrintable(run.err));
        QVERIFY2(run.err.contains(TextIn(1, "link", UsbCableNamesText)), qPrintable(run.err));
        const QList<PresentPort> present = ListPresentPorts();
        // Only the part of the text before its first colon is compared, since what follows depends
        // on the ports. The loop then looks for each port by name, which leaves the order and the
        // layout open.
        QVERIFY(run.err.contains(present.isEmpty() ? TextIn(1, "link", NoPortsPresentText)
                                                   : TextIn(1, "link", PresentPortsText).section(QLatin1Char(':'), 0, 0)));
        for (const PresentPort& port : present)
            QVERIFY2(run.err.contains(port.name), qPrintable(port.name));
    }

    // --trace: the log of a read holds exactly the bytes the radio heard
    // and the bytes it sent, one line per burst, in order.
    void traceOfAReadHoldsEveryByte()
    {
        const TestHome home;
        QTemporaryDir dir;
        auto radio = StartRadio({});
        QVERIFY(radio);
        const QString log = dir.filePath(QStringLiteral("read.log"));
        const Run run = RunCli({QStringLiteral("read"), radio->PortPath(), dir.filePath(QStringLiteral("radio.rp16")),
                                QStringLiteral("--trace"), log});
        QCOMPARE(run.exitCode, 0);
        // The log was written by the command's process and the other side is the radio's own
        // record, so a byte that is missing, doubled or logged under the wrong direction shows up
        // here.
        QCOMPARE(TracedBytes(log, '>'), radio->Received());
        QCOMPARE(TracedBytes(log, '<'), radio->Sent());
        // Opening the link takes 10 bytes each way. Each block then adds 5 to the radio and 13
        // from it, so a read of two blocks would be 20 bytes heard and 36 sent. A shorter or
        // longer exchange fails even if the log agrees with the radio.
        QCOMPARE(radio->Received().size(), 8 + 1 + 1 + ReadBlockCount * (4 + 1));
        QCOMPARE(radio->Sent().size(), 1 + 8 + 1 + ReadBlockCount * (12 + 1));

        QFile file(log);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QList<QByteArray> lines = file.readAll().split('\n');
        QVERIFY(lines.first().startsWith("# rp16 "));
        QVERIFY(lines.contains("# port " + radio->PortPath().toUtf8()));
        // Time runs forward line by line.
        double last = -1;
        for (const QByteArray& line : lines) {
            // Only burst lines have a time in their second field; the header and the result are
            // left out.
            if (!line.startsWith("> ") && !line.startsWith("< "))
                continue;
            const double ms = line.simplified().split(' ').at(1).toDouble();
            // Equal times are allowed, as two bursts can follow each other within the precision
            // that is printed. The start value of -1 lets a first time of 0 pass.
            QVERIFY(ms >= last);
            last = ms;
        }
        QVERIFY(last > 0);
    }

    // The log is there when the job fails too, with the reason at its end.
    void traceWrittenOnFailure_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<bool>("portThere");
        QTest::newRow("test, silent radio") << "test" << true;
        QTest::newRow("write, no such port") << "write" << false;
    }

    // The first row fails after the port was opened and bytes went out, the second before there is
    // a port at all. Both must leave a log with the port and the result.
    void traceWrittenOnFailure()
    {
        QFETCH(QString, command);
        QFETCH(bool, portThere);
        const TestHome home;
        QTemporaryDir dir;
        RadioBehaviour silent;
        silent.neverAnswer = true;
        auto radio = StartRadio(silent);
        QVERIFY(radio);
        const QString port = portThere ? radio->PortPath() : QStringLiteral("/dev/ttyUSB98");
        const QString image = dir.filePath(QStringLiteral("image.rp16"));
        QVERIFY(WriteImageFile(image, PatternImage(5)).Ok());
        const QString log = dir.filePath(QStringLiteral("failed.log"));
        QStringList args{command, port};
        // The test command takes a port alone; the others take an image file after it.
        if (command != QLatin1String("test"))
            args.append(image);
        if (command == QLatin1String("write"))
            args.append(QStringLiteral("--force"));  // the pattern holds bytes no typed channel has
        const Run run = RunCli(args + QStringList{QStringLiteral("--trace"), log, QStringLiteral("--lang"), QStringLiteral("en")});
        QCOMPARE(run.exitCode, 1);
        QFile file(log);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(file.readAll());
        QVERIFY2(text.contains(QStringLiteral("# port ") + port), qPrintable(text));
        QVERIFY2(text.contains(QStringLiteral("# result: ")), qPrintable(text));
        // With no port the log must exist and hold no sent bytes. The text that TracedBytes()
        // gives for a missing log would not equal the empty array.
        QCOMPARE(TracedBytes(log, '>'), portThere ? RequestBytes(4) : QByteArray());
        QVERIFY2(text.contains(portThere ? TextIn(0, "link", NoAnswerText) : TextIn(0, "link", NoSuchPortText).arg(port)), qPrintable(text));
    }

    // --trace never replaces a file: an image named by mistake stays whole,
    // whether the port then works or not, and the log takes the next free
    // name, which the command says.
    void traceNeverReplacesAFile_data()
    {
        QTest::addColumn<bool>("portThere");
        QTest::addColumn<int>("exitCode");
        QTest::newRow("the radio answers") << true << 0;
        QTest::newRow("no such port") << false << 1;
    }
    void traceNeverReplacesAFile()
    {
        QFETCH(bool, portThere);
        QFETCH(int, exitCode);
        QTemporaryDir dir;
        auto radio = StartRadio({});
        QVERIFY(radio);
        const QString kept = dir.filePath(QStringLiteral("keep.rp16"));
        QVERIFY(WriteImageFile(kept, PatternImage(7)).Ok());
        const QString port = portThere ? radio->PortPath() : QStringLiteral("/dev/pts/999");
        const Run run = RunCli({QStringLiteral("test"), port, QStringLiteral("--trace"), kept, QStringLiteral("--lang"),
                                QStringLiteral("en")});
        QCOMPARE(run.exitCode, exitCode);
        // Compared byte by byte with a fresh encoding of the same pattern, so a log line added at
        // the end would be noticed too.
        QCOMPARE(FileBytes(kept), ImageBytes(PatternImage(7)));
        // The number goes in front of the ending, so keep.rp16 leads to keep-2.rp16.
        const QString log = dir.filePath(QStringLiteral("keep-2.rp16"));
        QVERIFY2(run.err.contains(QStringLiteral("%1 exists and stays as it is; the protocol log is in %2.").arg(kept, log)),
                 qPrintable(run.err));
        QVERIFY2(FileBytes(log).startsWith("# rp16 "), FileBytes(log).constData());
        QVERIFY(FileBytes(log).contains("# port " + port.toUtf8()));
    }

    // A log the disk had no room for fails the command with the reason,
    // even when the radio answered.
    void traceOnAFullDisk()
    {
        auto radio = StartRadio({});
        QVERIFY(radio);
        const QString port = radio->PortPath();
        // The function hands back its verdict as text, empty when all is well, because QVERIFY and
        // QCOMPARE leave with a plain return and so cannot be used in a function that returns a
        // string.
        RP16_EXPECT_CHILD(InSmallFileSystem([&](const QString& folder) -> QString {
            // The space is used up before the command starts, so the log is what runs out of room.
            if (!FillFileSystem(folder))
                return QStringLiteral("could not fill the file system");
            const QString log = folder + QStringLiteral("/test.log");
            const ProgramRun run = RunProgram(
                BinPath("rp16-cli"), {QStringLiteral("test"), port, QStringLiteral("--trace"), log,
                                      QStringLiteral("--lang"), QStringLiteral("en")});
            const QString err = QString::fromUtf8(run.err);
            if (run.status != 1)
                return QStringLiteral("exit status %1: %2").arg(run.status).arg(err);
            // The reason is the system's own wording for the error, fetched in the same way here
            // instead of being typed in, since it can differ between systems.
            const QString reason = QString::fromLocal8Bit(std::strerror(ENOSPC));
            if (!err.contains(QStringLiteral("the protocol log %1 is incomplete: %2").arg(log, reason)))
                return QStringLiteral("message: ") + err;
            if (QString::fromUtf8(run.out) != QStringLiteral("The radio answered.\n"))
                return QStringLiteral("what the radio did is not said: ") + QString::fromUtf8(run.out);
            return {};
        }));
    }

    // The log is opened before the port. If that fails the command ends with 1, names the file,
    // and sends nothing.
    void traceFileThatCannotBeCreated()
    {
        auto radio = StartRadio({});
        QVERIFY(radio);
        const Run run = RunCli({QStringLiteral("test"), radio->PortPath(), QStringLiteral("--trace"),
                                QStringLiteral("/nonexistent-folder/x.log"), QStringLiteral("--lang"), QStringLiteral("en")});
        QCOMPARE(run.exitCode, 1);
        QVERIFY2(run.err.contains(QStringLiteral("/nonexistent-folder/x.log")), qPrintable(run.err));
        QVERIFY(radio->Received().isEmpty());  // the radio is not bothered
        // The option without a file name is a mistake in the command line, hence 2 and not 1.
        const Run missing = RunCli({QStringLiteral("test"), radio->PortPath(), QStringLiteral("--trace")});
        QCOMPARE(missing.exitCode, 2);
    }

    // What came back while the request went unanswered: the one-byte
    // answers of its last attempts, and nothing from before them.
    void answersToTheRequest_data()
    {
        QTest::addColumn<QList<TraceBurst>>("bursts");
        QTest::addColumn<QByteArray>("answers");
        // One attempt as the trace sees it: a burst for each byte of the request, then the answer
        // as a burst of one byte. A negative number stands for silence and adds no burst.
        auto attempt = [](int answer) {
            QList<TraceBurst> bursts;
            for (std::uint8_t byte : ProgrammingRequest)
                bursts.append({true, QByteArray(1, char(byte))});
            if (answer >= 0)
                bursts.append({false, QByteArray(1, char(answer))});
            return bursts;
        };
        // A block command, its data and the acknowledgement. The 0x06 is also a single received
        // byte, but it came before the request, so the row that uses it expects 0x55 alone.
        const QList<TraceBurst> earlierTransfer{{true, Bytes({0x57, 0x03, 0xD8, 0x08})}, {true, QByteArray(8, 'x')},
                                               {false, Bytes({0x06})}};
        QTest::newRow("silent") << attempt(-1) + attempt(-1) + attempt(-1) + attempt(-1) << QByteArray();
        // The silent third attempt leaves no gap or filler: four attempts give three bytes.
        QTest::newRow("noise") << attempt(0x3F) + attempt(0x3F) + attempt(-1) + attempt(0x41) << Bytes({0x3F, 0x3F, 0x41});
        QTest::newRow("after a transfer") << earlierTransfer + attempt(-1) + attempt(0x55) << Bytes({0x55});
        // The answer 0x01 belongs to the oldest of five attempts and falls out.
        QTest::newRow("five attempts, the last four count")
            << attempt(0x01) + attempt(0x11) + attempt(0x12) + attempt(0x13) + attempt(0x14)
            << Bytes({0x11, 0x12, 0x13, 0x14});
    }

    void answersToTheRequest()
    {
        QFETCH(QList<TraceBurst>, bursts);
        QFETCH(QByteArray, answers);
        QCOMPARE(AnswersToRequest(bursts), answers);
    }

    // What a trace keeps for the diagnosis, with no file written: the last
    // bursts both ways, oldest first.
    void recentBursts_data()
    {
        QTest::addColumn<QList<TraceBurst>>("bursts");  // as they pass
        QTest::addColumn<QList<TraceBurst>>("kept");
        // Six bursts more than are kept, so the oldest six must go. Every third one is sent,
        // lengths run from 1 to 12, and the fill byte is the burst's number, so a wrong order or
        // direction shows. The lengths must stay within BytesKept, or the expected bursts would be
        // cut as well.
        QList<TraceBurst> many;
        for (int i = 0; i < ProtocolTrace::RecentBurstsKept + 6; ++i)
            many.append({i % 3 == 0, QByteArray(1 + i % 12, char(i))});
        // The bytes come from a pattern, so keeping the end of the burst in place of its beginning
        // would be noticed. The length has to be more than BytesKept for the row to mean anything.
        const QByteArray longBurst = ImageBytes(PatternImage(5)).left(100);
        QTest::newRow("a few") << QList<TraceBurst>{{true, Bytes({0x02})}, {false, Bytes({0x06, 0x07})}}
                               << QList<TraceBurst>{{true, Bytes({0x02})}, {false, Bytes({0x06, 0x07})}};
        QTest::newRow("more than are kept") << many << many.mid(6);
        QTest::newRow("a long burst keeps its first bytes")
            << QList<TraceBurst>{{false, longBurst}, {true, Bytes({0x06})}}
            << QList<TraceBurst>{{false, longBurst.left(BurstRing::BytesKept)}, {true, Bytes({0x06})}};
        QTest::newRow("nothing moved is no burst")
            << QList<TraceBurst>{{true, QByteArray()}, {false, Bytes({0x15})}, {false, QByteArray()}}
            << QList<TraceBurst>{{false, Bytes({0x15})}};
    }

    void recentBursts()
    {
        QFETCH(QList<TraceBurst>, bursts);
        QFETCH(QList<TraceBurst>, kept);
        // Made with a job name and no file path: the bursts are kept in memory whether or not
        // there is a log.
        ProtocolTrace trace(QStringLiteral("test"));
        for (const TraceBurst& burst : bursts) {
            const auto* data = reinterpret_cast<const std::uint8_t*>(burst.bytes.constData());
            if (burst.sent)
                trace.Sent(data, int(burst.bytes.size()));
            else
                trace.Received(data, int(burst.bytes.size()));
        }
        const QList<TraceBurst> got = trace.RecentBursts();
        // Compared first, because the loop indexes both lists by the expected length.
        QCOMPARE(got.size(), kept.size());
        for (int i = 0; i < kept.size(); ++i) {
            QCOMPARE(got[i].sent, kept[i].sent);
            QCOMPARE(got[i].bytes, kept[i].bytes);
        }
    }

    // The name is built from the given time and the job, so a fixed time gives a fixed name. A
    // second log in the same second finds its name taken and gets -2 in front of the ending.
    void protocolLogNames()
    {
        QTemporaryDir dir;
        const QDateTime when(QDate(2025, 1, 2), QTime(13, 14, 15));
        const QString first = NewProtocolLogPath(dir.path(), QStringLiteral("read"), when);
        QCOMPARE(QFileInfo(first).fileName(), QStringLiteral("rp16-20250102-131415-read.log"));
        QVERIFY(WriteFile(first, "taken"));
        QCOMPARE(QFileInfo(NewProtocolLogPath(dir.path(), QStringLiteral("read"), when)).fileName(),
                 QStringLiteral("rp16-20250102-131415-read-2.log"));
    }
};

// The application object comes first, since running processes and waiting with QTRY rely on it.
// The TestHome made here stays until the last test is done; some tests make another for
// themselves.
int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const TestHome home;
    qRegisterMetaType<RadioBehaviour>();
    TestConnectionCommand t;
    return QTest::qExec(&t, argc, argv);
}

#include "test_connection.moc"
