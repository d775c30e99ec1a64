// Both transfers byte for byte against the virtual radio on a real
// pseudo-terminal, with every way the radio can fail them or that they must
// take in their stride.
#include "test_language.h"

#include "link_fixtures.h"

#include "link/diagnosis_texts.h"
#include "link/link_texts.h"
#include "link/next_radio.h"
#include "link/transfer_exchange.h"
#include "sim/virtual_radio.h"
#include "texts/languages.h"

#include <QCoreApplication>
#include <QTest>

#include <chrono>

using namespace rp16;
using namespace rp16::test;
using Clock = std::chrono::steady_clock;

// Lets a RadioBehaviour travel through a QVariant, which the addColumn and QFETCH calls for the
// "behaviour" column need. The macro has to stand outside any namespace, so it comes before the
// anonymous one.
Q_DECLARE_METATYPE(rp16::RadioBehaviour)

namespace {

// Copies the request into a byte array so it can be joined to other expected bytes, or repeated
// when the program is expected to ask several times.
QByteArray RequestBytes()
{
    return QByteArray(reinterpret_cast<const char*>(ProgrammingRequest.data()), int(ProgrammingRequest.size()));
}

// What the program sends up to and including the acknowledgement after the inquiry.
QByteArray OpeningBytes()
{
    return RequestBytes() + Bytes({InquiryByte, AckByte});
}

// Builds the four bytes that open a block: opcode, address high byte, address low byte, length.
// The address counts bytes, not blocks, so block 127 is at 127 * 8 = 1016 = 0x03F8 and gives 0x03,
// 0xF8.
QByteArray Command(std::uint8_t opcode, int block)
{
    const int address = block * BlockLength;
    return Bytes({opcode, address >> 8, address & 0xFF, BlockLength});
}

// Copies one block out of the image. There is no range check, so the block must lie wholly inside
// it; block 123 covers offsets 984 to 991.
QByteArray BlockData(const MemoryImage& image, int block)
{
    return QByteArray(reinterpret_cast<const char*>(image.bytes.data() + block * BlockLength), BlockLength);
}

// Everything the program sends for blocks [0, count) of a transfer.
QByteArray BlockBytes(TransferDirection direction, const MemoryImage& image, int count)
{
    QByteArray bytes;
    // A read costs five sent bytes a block, the command and the acknowledgement of the reply; a
    // write costs twelve, the command and eight data bytes. The image matters for writes only, and
    // a count of 0 gives an empty array.
    for (int block = 0; block < count; ++block)
        bytes += direction == TransferDirection::Read ? Command(ReadOpcode, block) + Bytes({AckByte})
                                                      : Command(WriteOpcode, block) + BlockData(image, block);
    return bytes;
}

// Positive when b is the later point. Fractions of a microsecond are kept, and the steady clock
// keeps changes to the system time out of the measurement.
double UsBetween(Clock::time_point a, Clock::time_point b)
{
    return std::chrono::duration<double, std::micro>(b - a).count();
}

// The virtual radio with the real port opened on it and configured.
struct RadioLink {
    explicit RadioLink(const VirtualRadioOptions& options = {}, const MemoryImage& memory = PatternImage(1))
        : radio(options, memory)
    {
        QString error;
        started = radio.Start(&error);
        // Leaves the port null, so Ok() reports the failure and the test stops at its QVERIFY
        // instead of dereferencing a missing port.
        if (!started) {
            qWarning() << "virtual radio:" << error;
            return;
        }
        PortOpenResult opened = OpenSerialPort(radio.PortPath());
        port = std::move(opened.port);
        if (port)
            port->Configure();
    }
    // Has to be checked before *link.port is used, because the constructor can't return a failure
    // itself.
    bool Ok() const { return started && port; }

    VirtualRadio radio;
    bool started = false;
    // Declared after the radio so that it is destroyed first: the port is closed while the radio
    // at the other end still exists. A test may also reset it early to end the connection.
    std::unique_ptr<SerialPort> port;
};

}  // namespace

// Qt Test runs the private slots as tests, and a slot whose name ends in _data fills the table of
// rows for the slot it is named after. Tests that talk to a radio build their own, so memory and
// received bytes don't carry over from one test or row to the next. Q_OBJECT in a .cpp file is why
// the .moc file is included at the end.
class TestExchange : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Qt Test calls this once, before the first test and its data.
    void initTestCase()
    {
        qRegisterMetaType<RadioBehaviour>();
    }

    void readTransferByteForByte()
    {
        const MemoryImage radioMemory = PatternImage(1);
        RadioLink link({}, radioMemory);
        QVERIFY(link.Ok());
        // Starts from another pattern than the radio's memory, so an image left untouched by the
        // transfer can't pass for one that was read.
        MemoryImage image = PatternImage(2);
        QVector<int> steps;
        const TransferResult result = RunTransfer(TransferDirection::Read, *link.port, image,
                                                  [&](int done, int count) {
                                                      QCOMPARE(count, 128);
                                                      steps.append(done);
                                                  });
        QCOMPARE(result, TransferResult::Succeeded);
        QCOMPARE(image, radioMemory);  // rows 62 and 63 included
        const QByteArray received = link.radio.Received();
        QCOMPARE(received, OpeningBytes() + BlockBytes(TransferDirection::Read, image, ReadBlockCount));
        // Spelled out as literals so that a mistake in Command() can't hide in both sides of the
        // comparison above. The last block is 127, at 1016 = 0x03F8, and its acknowledgement 0x06
        // ends the transfer.
        QCOMPARE(received.mid(OpeningBytes().size(), 4), Bytes({0x52, 0x00, 0x00, 0x08}));
        QCOMPARE(received.right(5), Bytes({0x52, 0x03, 0xF8, 0x08, 0x06}));
        // Progress is reported once a block is done, so the reports run from 1 to 128 without a
        // gap or a repeat, and never start with 0.
        QCOMPARE(steps.size(), 128);
        for (int i = 0; i < steps.size(); ++i)
            QCOMPARE(steps[i], i + 1);
    }

    void writeTransferByteForByte()
    {
        const MemoryImage radioMemory = PatternImage(1);
        RadioLink link({}, radioMemory);
        QVERIFY(link.Ok());
        MemoryImage image = PatternImage(2);
        // Kept apart because RunTransfer takes the image by reference; the comparison afterwards
        // shows that a write leaves it alone.
        const MemoryImage sent = image;
        QVector<int> steps;
        const TransferResult result = RunTransfer(TransferDirection::Write, *link.port, image,
                                                  [&](int done, int count) {
                                                      QCOMPARE(count, 124);
                                                      steps.append(done);
                                                  });
        QCOMPARE(result, TransferResult::Succeeded);
        QCOMPARE(image, sent);
        const MemoryImage after = link.radio.Memory();
        // A write covers 124 blocks of 8 bytes, offsets 0 to 991. The rows from 992 on must still
        // hold what the radio had before.
        for (int offset = 0; offset < ImageSize; ++offset)
            QCOMPARE(after[offset], offset < 992 ? sent[offset] : radioMemory[offset]);
        const QByteArray received = link.radio.Received();
        QCOMPARE(received, OpeningBytes() + BlockBytes(TransferDirection::Write, sent, WriteBlockCount));
        QCOMPARE(received.mid(OpeningBytes().size(), 4), Bytes({0x57, 0x00, 0x00, 0x08}));
        // The last twelve bytes are one whole block: four of command, eight of data. Block 123
        // starts at 984 = 0x03D8.
        QCOMPARE(received.right(12).left(4), Bytes({0x57, 0x03, 0xD8, 0x08}));
        QCOMPARE(steps.size(), 124);
        QCOMPARE(steps.last(), 124);
    }

    // The calls the exchange makes on its port, in order: purges, single
    // request bytes, read sizes, and the pauses before the request bytes and
    // the inquiry.
    void portCallSequence_data()
    {
        QTest::addColumn<bool>("read");
        QTest::newRow("read") << true;
        QTest::newRow("write") << false;
    }

    void portCallSequence()
    {
        QFETCH(bool, read);
        const TransferDirection direction = read ? TransferDirection::Read : TransferDirection::Write;
        RadioLink link;
        QVERIFY(link.Ok());
        // Stands between the exchange and the real port, so the virtual radio still answers while
        // the calls and their times are noted.
        RecordingPort port(*link.port);
        MemoryImage image = PatternImage(2);
        QCOMPARE(RunTransfer(direction, port, image), TransferResult::Succeeded);

        struct Expected {
            PortCall::Kind kind;
            QByteArray bytes;  // written, or for a read the size asked for
            int requested;
        };
        QVector<Expected> expected;
        // The request goes out one byte at a time, each with its own purge. Its eight bytes make
        // calls 0 to 15, which the timing checks below rely on.
        for (std::uint8_t byte : ProgrammingRequest) {
            expected.append({PortCall::Purge, {}, 0});
            expected.append({PortCall::Write, Bytes({byte}), 0});
        }
        // The seven calls of the opening: one byte answers the request, eight answer the inquiry,
        // and one answers the acknowledgement. With the request that makes 23 calls before the
        // first block.
        expected.append({PortCall::Read, {}, 1});
        expected.append({PortCall::Purge, {}, 0});
        expected.append({PortCall::Write, Bytes({InquiryByte}), 0});
        expected.append({PortCall::Read, {}, 8});
        expected.append({PortCall::Purge, {}, 0});
        expected.append({PortCall::Write, Bytes({AckByte}), 0});
        expected.append({PortCall::Read, {}, 1});
        // A read block takes six calls and a write block four, so the totals are 23 + 128 * 6 =
        // 791 and 23 + 124 * 4 = 519.
        for (int block = 0; block < BlockCount(direction); ++block) {
            expected.append({PortCall::Purge, {}, 0});
            if (read) {
                expected.append({PortCall::Write, Command(ReadOpcode, block), 0});
                // Twelve bytes are asked for in one read: four more than the eight data bytes of
                // the block.
                expected.append({PortCall::Read, {}, 12});
                expected.append({PortCall::Purge, {}, 0});
                expected.append({PortCall::Write, Bytes({AckByte}), 0});
            } else {
                expected.append({PortCall::Write, Command(WriteOpcode, block), 0});
                // Command and data are two separate writes with no purge or read between them; the
                // radio's single byte is read only after both.
                expected.append({PortCall::Write, BlockData(image, block), 0});
            }
            expected.append({PortCall::Read, {}, 1});
        }

        // Compared first, because the loop indexes both lists by the same i and would run past the
        // end of a shorter recording.
        QCOMPARE(port.calls.size(), expected.size());
        for (int i = 0; i < expected.size(); ++i) {
            const PortCall& call = port.calls[i];
            QVERIFY2(call.kind == expected[i].kind, qPrintable(QStringLiteral("call %1").arg(i)));
            // Only the field that belongs to the kind of call is compared; a purge has nothing
            // beyond its place in the order.
            if (call.kind == PortCall::Write)
                QCOMPARE(call.bytes, expected[i].bytes);
            if (call.kind == PortCall::Read)
                QCOMPARE(call.requested, expected[i].requested);
        }
        // 2 ms before each request byte's purge, 1 ms before the inquiry's.
        for (int i = 2; i < 16; i += 2)
            QVERIFY2(UsBetween(port.calls[i - 1].end, port.calls[i].start) >= 2000.0, qPrintable(QString::number(i)));
        // Call 16 is the read of the request's answer and call 17 the purge ahead of the inquiry.
        // Only a lower bound is checked, since a busy machine may stretch a pause.
        QVERIFY(UsBetween(port.calls[16].end, port.calls[17].start) >= 1000.0);
    }

    // Misbehaviour the exchange must take in its stride.
    void toleratedRadios_data()
    {
        QTest::addColumn<RadioBehaviour>("behaviour");
        QTest::addColumn<bool>("read");
        QTest::addColumn<int>("requests");
        RadioBehaviour b;
        b.answerRequestWith16 = true;
        QTest::newRow("request answered with 0x16, read") << b << true << 1;
        QTest::newRow("request answered with 0x16, write") << b << false << 1;
        // Reset between rows so that each one shows a single kind of misbehaviour.
        b = {};
        b.noisyRequestAnswers = 3;
        // Three spoilt answers cost three requests and the fourth succeeds. The failures table has
        // the other side of this limit, where four spoilt answers end in NoAnswer.
        QTest::newRow("noise before three request answers") << b << true << 4;
        b = {};
        // Expects one request, so the noise has to be dealt with inside the inquiry and not by
        // starting over.
        b.noiseBeforeInquiryAnswer = true;
        QTest::newRow("noise before the inquiry answer") << b << true << 1;
    }

    void toleratedRadios()
    {
        QFETCH(RadioBehaviour, behaviour);
        QFETCH(bool, read);
        QFETCH(int, requests);
        const MemoryImage radioMemory = PatternImage(1);
        RadioLink link({behaviour}, radioMemory);
        QVERIFY(link.Ok());
        MemoryImage image = PatternImage(2);
        const MemoryImage sent = image;
        QCOMPARE(RunTransfer(read ? TransferDirection::Read : TransferDirection::Write, *link.port, image),
                 TransferResult::Succeeded);
        QCOMPARE(link.radio.RequestsSeen(), requests);
        if (read) {
            QCOMPARE(image, radioMemory);
        } else {
            const MemoryImage after = link.radio.Memory();
            // Looks at the first 992 bytes only, the part a write transfers.
            QVERIFY(std::equal(sent.bytes.begin(), sent.bytes.begin() + 992, after.bytes.begin()));
        }
    }

    void failures_data()
    {
        QTest::addColumn<RadioBehaviour>("behaviour");
        QTest::addColumn<bool>("read");
        QTest::addColumn<TransferResult>("result");
        QTest::addColumn<int>("blocksDone");       // blocks before the failing one
        QTest::addColumn<QByteArray>("expected");  // every byte the radio gets
        const MemoryImage image = PatternImage(2);
        const TransferDirection r = TransferDirection::Read;
        const TransferDirection w = TransferDirection::Write;

        // The request is repeated until the attempts are used up, and no inquiry follows.
        RadioBehaviour b;
        b.neverAnswer = true;
        QTest::newRow("silent radio") << b << true << TransferResult::NoAnswer << 0
                                      << RequestBytes().repeated(RequestAttempts);
        b = {};
        b.noisyRequestAnswers = 4;
        QTest::newRow("noise before every request answer")
            << b << false << TransferResult::NoAnswer << 0 << RequestBytes().repeated(RequestAttempts);
        b = {};
        b.refuseInquiryAck = true;
        QTest::newRow("inquiry ack refused, read") << b << true << TransferResult::NotReady << 0 << OpeningBytes();
        QTest::newRow("inquiry ack refused, write") << b << false << TransferResult::NotReady << 0 << OpeningBytes();
        // First, middle and last block. The refusal comes after the acknowledgement, so the
        // refused block's command and acknowledgement were sent too, hence block + 1: with block
        // 64 refused, 64 blocks are done but 65 pairs went out.
        for (int block : {0, 64, 127}) {
            b = {};
            b.refuseReadBlock = block;
            QTest::addRow("read block %d refused", block)
                << b << true << TransferResult::ReadFailed << block
                << OpeningBytes() + BlockBytes(r, image, block + 1);
        }
        // A reply that is too short is not acknowledged, so the expected bytes end with the
        // command of block 5.
        b = {};
        b.shortReplyBlock = 5;
        QTest::newRow("short reply at block 5")
            << b << true << TransferResult::ReadFailed << 5
            << OpeningBytes() + BlockBytes(r, image, 5) + Command(ReadOpcode, 5);
        b = {};
        b.shortReplyBlock = 127;
        // Eleven of the twelve bytes asked for, the closest a reply can come to being complete.
        b.shortReplyLength = 11;
        QTest::newRow("one byte short at the last block")
            << b << true << TransferResult::ReadFailed << 127
            << OpeningBytes() + BlockBytes(r, image, 127) + Command(ReadOpcode, 127);
        // The radio refuses after it has the command and the data, so the refused block is among
        // the expected bytes although it isn't counted as done.
        for (int block : {0, 61, 123}) {
            b = {};
            b.refuseWriteBlock = block;
            QTest::addRow("write block %d refused", block)
                << b << false << TransferResult::WriteFailed << block
                << OpeningBytes() + BlockBytes(w, image, block + 1);
        }
        // The line goes once the command of block 10 has arrived. In a read no acknowledgement
        // follows, and in a write the block's data doesn't reach the radio.
        b = {};
        b.dropLineBlock = 10;
        QTest::newRow("line dropped during a read")
            << b << true << TransferResult::ReadFailed << 10
            << OpeningBytes() + BlockBytes(r, image, 10) + Command(ReadOpcode, 10);
        QTest::newRow("line dropped during a write")
            << b << false << TransferResult::WriteFailed << 10
            << OpeningBytes() + BlockBytes(w, image, 10) + Command(WriteOpcode, 10);
    }

    void failures()
    {
        QFETCH(RadioBehaviour, behaviour);
        QFETCH(bool, read);
        QFETCH(TransferResult, result);
        QFETCH(int, blocksDone);
        QFETCH(QByteArray, expected);
        const MemoryImage radioMemory = PatternImage(1);
        RadioLink link({behaviour}, radioMemory);
        QVERIFY(link.Ok());
        MemoryImage image = PatternImage(2);
        const MemoryImage before = image;
        int steps = 0;
        QCOMPARE(RunTransfer(read ? TransferDirection::Read : TransferDirection::Write, *link.port, image,
                             [&](int, int) { ++steps; }),
                 result);
        // Progress counts finished blocks only, so the block that failed must not be reported.
        QCOMPARE(steps, blocksDone);
        QCOMPARE(image, before);  // a failed read keeps nothing of what came

        // Nothing more arrives once the exchange has given up.
        link.port.reset();
        QCOMPARE(link.radio.Received(), expected);

        const MemoryImage after = link.radio.Memory();
        for (int offset = 0; offset < ImageSize; ++offset) {
            // A failed write is not undone: blocks before the refused one stay in the radio. With
            // block 61 refused, offsets 0 to 487 hold the new bytes and the rest the old ones. A
            // failed read changes nothing in the radio.
            const bool written = !read && offset < blocksDone * BlockLength;
            QCOMPARE(after[offset], written ? before[offset] : radioMemory[offset]);
        }
        QVERIFY(!TransferResultText(result).isEmpty());
    }

    // Bytes before a read reply shift it: what the read takes for the block
    // is not the radio's, so the read fails and nothing is kept, whether the
    // bytes come at once or at the line's pace.
    void noiseBeforeAReadReply_data()
    {
        QTest::addColumn<int>("block");
        QTest::addColumn<bool>("paced");
        for (bool paced : {false, true})
            for (int block : {0, 63, 127})
                QTest::addRow("block %d, %s", block, paced ? "paced" : "unpaced") << block << paced;
    }
    void noiseBeforeAReadReply()
    {
        QFETCH(int, block);
        QFETCH(bool, paced);
        VirtualRadioOptions options;
        options.behaviour.noiseBeforeReadBlock = block;
        // Block 0 has no progress report before it, as the first report says 1, so its pace must
        // be set from the start. For block 63 the callback does it when 63 blocks are done, just
        // ahead of the noisy one.
        options.paced = paced && block == 0;
        RadioLink link(options, PatternImage(1));
        QVERIFY(link.Ok());
        MemoryImage image = PatternImage(2);
        int steps = 0;
        // The line takes its pace from the noisy block's command on: what
        // the row looks at is how that reply comes, not the blocks before it.
        QCOMPARE(RunTransfer(TransferDirection::Read, *link.port, image,
                             [&](int done, int) {
                                 ++steps;
                                 if (paced && done == block)
                                     link.radio.SetPaced(true);
                             }),
                 TransferResult::ReadFailed);
        QCOMPARE(steps, block);
        QCOMPARE(image, PatternImage(2));
    }

    void failureTextsDifferInEveryLanguage()
    {
        for (int language = 0; language < LanguageCount(); ++language) {
            // TransferResultText takes no language argument, so this object has to be alive while
            // the texts are fetched.
            const TestLanguage inLanguage(language);
            QStringList texts;
            for (TransferResult r : {TransferResult::NoAnswer, TransferResult::NotReady, TransferResult::ReadFailed,
                                     TransferResult::WriteFailed})
                texts << TransferResultText(r);
            texts << TextIn(language, "link", PortOpenFailedText);
            // Four results and the text for a port that won't open: if any two were alike, fewer
            // than five would remain.
            texts.removeDuplicates();
            QCOMPARE(texts.size(), 5);
            QVERIFY(!texts.contains(QString()));
            QVERIFY(TransferResultText(TransferResult::Succeeded).isEmpty());
        }
        // The loop compares texts within one language only and would also pass if all languages
        // showed the same ones.
        QVERIFY(TextIn(1, "link", NoAnswerText) != TextIn(0, "link", NoAnswerText));
        QVERIFY(TextIn(2, "link", NoAnswerText) != TextIn(1, "link", NoAnswerText));
    }

    // Two transfers in a row, each on a port opened and closed for it; the
    // radio follows the second request though it was left mid-exchange.
    void transfersInARow()
    {
        RadioBehaviour behaviour;
        behaviour.refuseWriteBlock = 3;
        const MemoryImage radioMemory = PatternImage(1);
        // Built without RadioLink because one radio has to outlast two ports, each opened and
        // closed within its own turn of the loop.
        VirtualRadio radio({behaviour}, radioMemory);
        QVERIFY(radio.Start());
        MemoryImage image = PatternImage(2);
        for (TransferDirection direction : {TransferDirection::Write, TransferDirection::Read}) {
            PortOpenResult opened = OpenSerialPort(radio.PortPath());
            QVERIFY(opened.Ok());
            // While the first port is held, a second opening of the same path must fail.
            QVERIFY(!OpenSerialPort(radio.PortPath()).Ok());
            opened.port->Configure();
            const TransferResult expected = direction == TransferDirection::Write ? TransferResult::WriteFailed
                                                                                  : TransferResult::Succeeded;
            // The image carries over from the write to the read, so what the read brings back
            // replaces it.
            QCOMPARE(RunTransfer(direction, *opened.port, image), expected);
        }
        // The last port was closed when the loop's turn ended, so the path can be opened again.
        QVERIFY(OpenSerialPort(radio.PortPath()).Ok());
        // The read brought back blocks 0..2 of the failed write, the rest as before.
        for (int offset = 0; offset < ImageSize; ++offset)
            QCOMPARE(image[offset], offset < 24 ? PatternImage(2)[offset] : radioMemory[offset]);
    }

    // Between two radios of a row: the tries the wait makes ("y" answered,
    // "n" not) and how many it takes before it says the next radio is there
    // (0: it was stopped first, when the tries ran out).
    void nextRadioComesAfterTheCableWasQuiet_data()
    {
        QTest::addColumn<QString>("answers");
        // When true, a first answer is not enough: the cable must have gone quiet before an answer
        // counts as the next radio. The rows put the limit at two misses in a row: "yynny" is
        // found at its fifth try, while the single miss in "ynyyyy" doesn't count.
        QTest::addColumn<bool>("goneFirst");
        QTest::addColumn<int>("triesTaken");
        QTest::newRow("the first radio, at once") << "y" << false << 1;
        QTest::newRow("the first radio, once it is on") << "nny" << false << 3;
        QTest::newRow("swapped") << "yynny" << true << 5;
        QTest::newRow("unplugged for long") << "ynnnnny" << true << 7;
        // A reply that came too late on a busy machine is no swap.
        QTest::newRow("one late reply") << "ynyyyy" << true << 0;
        QTest::newRow("one late reply, then swapped") << "ynyynny" << true << 7;
        QTest::newRow("still on the cable") << "yyyy" << true << 0;
    }
    void nextRadioComesAfterTheCableWasQuiet()
    {
        QFETCH(QString, answers);
        QFETCH(bool, goneFirst);
        QFETCH(int, triesTaken);
        int tries = 0;
        // Each try uses up one letter. The second function stops the wait when none are left,
        // which keeps answers.at() from being called past the end.
        const bool found = WaitForNextRadio([&] { return answers.at(tries++) == u'y'; },
                                            [&](int) { return tries == answers.size(); }, goneFirst);
        QCOMPARE(found, triesTaken > 0);
        // When the wait was stopped, all letters must have been used: "ynyyyy" ends without a
        // radio after six tries.
        QCOMPARE(tries, found ? triesTaken : int(answers.size()));
    }
};

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    // Created before the tests run and kept until qExec has returned; its result becomes the exit
    // code, which is not zero when a test failed.
    const TestHome home;
    TestExchange t;
    return QTest::qExec(&t, argc, argv);
}

#include "test_transfer_exchange.moc"
