// What comes back from the line, for a read, a write, the connection test
// and the probe. The input: what runs, a seed for the image, then the
// radio's bursts (a length byte and that many bytes; a burst comes in when a
// read finds nothing waiting, a purge drops what is left of it, the end of
// the input is silence). Every call is checked against the protocol: the
// request bytes after their pauses and purges, the inquiry, the
// acknowledgements, block commands with ascending addresses and, for a
// write, the image's own bytes; nothing is sent after the end. A failed read
// leaves the image as it was, a successful one holds the 8 data bytes of
// each 12-byte reply, a write never changes it, and the transfer ends
// within the protocol's own number of port calls.
#include "fuzz_target.h"

#include "link/transfer_exchange.h"

#include <QList>

#include <algorithm>
#include <chrono>
#include <deque>

using namespace rp16;

namespace {

enum class What { Read, Write, ConnectionTest, Probe };

struct Call {
    enum Kind { Configure, Pause, Purge, Write, Read, Waiting } kind;
    QByteArray bytes;     // written, or handed out
    int count = 0;        // bytes asked for, bytes waiting, or milliseconds
    int leftInBurst = 0;  // after a read: what the radio sent beyond it
};

// The most port calls a transfer can take: every request attempt (a pause,
// a purge and a write per byte, then a read), the inquiry (a pause, a purge,
// a write and a read, twice over but for the pause), then the longer of the
// two block phases (a read block: purge, command, read, bytes waiting,
// purge, acknowledgement, read; a write block: purge, command, data, read).
constexpr int kMaxCalls = RequestAttempts * (int(ProgrammingRequest.size()) * 3 + 1) + 7
    + std::max(ReadBlockCount * 7, WriteBlockCount * 4);

// The radio as the fuzz input makes it.
class BurstPort final : public SerialPort {
public:
    explicit BurstPort(std::deque<QByteArray> bursts) : bursts_(std::move(bursts)) {}

    void Configure() override { Note({Call::Configure, {}, 0}); }  // the opener's, never the exchange's
    void Purge() override
    {
        Note({Call::Purge, {}, 0});
        waiting_.clear();
    }
    int Write(const std::uint8_t* data, int count) override
    {
        Note({Call::Write, QByteArray(reinterpret_cast<const char*>(data), std::max(count, 0)), count});
        return count;
    }
    int Read(std::uint8_t* buffer, int count) override
    {
        if (waiting_.isEmpty() && !bursts_.empty()) {
            waiting_ = bursts_.front();
            bursts_.pop_front();
        }
        const int n = std::clamp(int(waiting_.size()), 0, std::max(count, 0));
        std::copy_n(waiting_.constData(), n, buffer);
        Call call{Call::Read, waiting_.left(n), count};
        waiting_.remove(0, n);
        call.leftInBurst = int(waiting_.size());
        Note(call);
        return n;
    }
    int BytesWaiting() override
    {
        Note({Call::Waiting, {}, int(waiting_.size())});
        return int(waiting_.size());
    }
    void Pause(std::chrono::milliseconds duration) override { Note({Call::Pause, {}, int(duration.count())}); }

    QList<Call> calls;

private:
    void Note(const Call& call)
    {
        calls.append(call);
        FUZZ_REQUIRE(calls.size() <= kMaxCalls, QStringLiteral("more than %1 port calls").arg(kMaxCalls));
    }

    std::deque<QByteArray> bursts_;
    QByteArray waiting_;
};

QString Hex(const QByteArray& bytes)
{
    return QString::fromLatin1(bytes.toHex(' '));
}

// Walks the calls as the protocol lays them out. Consecutive writes count
// as one send (how the bytes are split into writes is the port's affair);
// the check of bytes waiting is the exchange's own, so it is skipped here,
// and a reply with more bytes behind it is told by leftInBurst instead.
class Script {
public:
    explicit Script(const QList<Call>& calls)
    {
        for (const Call& call : calls) {
            if (call.kind == Call::Waiting)
                continue;
            if (call.kind == Call::Write && !calls_.isEmpty() && calls_.last().kind == Call::Write)
                calls_.last().bytes += call.bytes;
            else
                calls_.append(call);
        }
    }

    void ExpectPause(int ms)
    {
        const Call& call = Next("a pause");
        FUZZ_REQUIRE(call.kind == Call::Pause && call.count == ms, Seen(QStringLiteral("a pause of %1 ms").arg(ms)));
    }
    void ExpectPurge()
    {
        const Call& call = Next("a purge");
        FUZZ_REQUIRE(call.kind == Call::Purge, Seen(QStringLiteral("a purge")));
    }
    void ExpectSend(const QByteArray& bytes)
    {
        const Call& call = Next("a send");
        FUZZ_REQUIRE(call.kind == Call::Write && call.bytes == bytes, Seen(QStringLiteral("sent %1").arg(Hex(bytes))));
    }
    // What the read handed out.
    const Call& ExpectRead(int count)
    {
        const Call& call = Next("a read");
        FUZZ_REQUIRE(call.kind == Call::Read && call.count == count, Seen(QStringLiteral("a read of %1").arg(count)));
        return call;
    }
    void ExpectEnd() const
    {
        FUZZ_REQUIRE(position_ == calls_.size(), Seen(QStringLiteral("nothing more")));
    }

private:
    const Call& Next(const char* what)
    {
        FUZZ_REQUIRE(position_ < calls_.size(), QStringLiteral("the exchange ended where %1 was due, after %2 calls")
                                                    .arg(QLatin1String(what)).arg(position_));
        return calls_[position_++];
    }
    QString Seen(const QString& expected) const
    {
        const Call& call = calls_[position_ - 1];
        return QStringLiteral("call %1: expected %2, got kind %3 count %4 bytes %5")
            .arg(position_ - 1).arg(expected).arg(int(call.kind)).arg(call.count).arg(Hex(call.bytes));
    }

    QList<Call> calls_;
    qsizetype position_ = 0;
};

QByteArray Byte(std::uint8_t b)
{
    return QByteArray(1, char(b));
}

bool IsAck(const Call& read)
{
    return read.bytes == Byte(AckByte);
}

QByteArray Command(std::uint8_t opcode, int address)
{
    QByteArray command;
    command += char(opcode);
    command += char(address >> 8);
    command += char(address & 0xFF);
    command += char(BlockLength);
    return command;
}

// Phase 1, as many attempts as allowed: true once the radio answered.
bool CheckRequest(Script& script, int attempts)
{
    for (int attempt = 0; attempt < attempts; ++attempt) {
        for (std::uint8_t byte : ProgrammingRequest) {
            script.ExpectPause(2);
            script.ExpectPurge();
            script.ExpectSend(Byte(byte));
        }
        const Call& answer = script.ExpectRead(1);
        if (answer.bytes == Byte(AckByte) || answer.bytes == Byte(AltRequestAckByte))
            return true;
    }
    return false;
}

// Phase 2: true when the radio acknowledged.
bool CheckInquiry(Script& script)
{
    script.ExpectPause(1);
    script.ExpectPurge();
    script.ExpectSend(Byte(InquiryByte));
    script.ExpectRead(InquiryReplyLength);
    script.ExpectPurge();
    script.ExpectSend(Byte(AckByte));
    return IsAck(script.ExpectRead(1));
}

// Phase 3 of a read: the blocks that completed; data gets each reply's
// block.
int CheckReadBlocks(Script& script, MemoryImage& data)
{
    for (int block = 0; block < ReadBlockCount; ++block) {
        const int address = block * BlockLength;
        script.ExpectPurge();
        script.ExpectSend(Command(ReadOpcode, address));
        const Call& reply = script.ExpectRead(ReadReplyLength);
        if (reply.bytes.size() != ReadReplyLength || reply.leftInBurst > 0)
            return block;
        std::copy_n(reply.bytes.constData() + 4, BlockLength, data.bytes.begin() + address);
        script.ExpectPurge();
        script.ExpectSend(Byte(AckByte));
        if (!IsAck(script.ExpectRead(1)))
            return block;
    }
    return ReadBlockCount;
}

int CheckWriteBlocks(Script& script, const MemoryImage& image)
{
    for (int block = 0; block < WriteBlockCount; ++block) {
        const int address = block * BlockLength;
        script.ExpectPurge();
        script.ExpectSend(Command(WriteOpcode, address)
                          + QByteArray(reinterpret_cast<const char*>(image.bytes.data()) + address, BlockLength));
        if (!IsAck(script.ExpectRead(1)))
            return block;
    }
    return WriteBlockCount;
}

void RequireResult(TransferResult result, TransferResult expected)
{
    FUZZ_REQUIRE(result == expected, QStringLiteral("result %1, expected %2").arg(int(result)).arg(int(expected)));
    // Every translation has this text (test_texts checks the translation files).
    FUZZ_REQUIRE(TransferResultText(result).isEmpty() == (result == TransferResult::Succeeded),
                 QStringLiteral("the text of result %1").arg(int(result)));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::FuzzInput input(data, size);
    const What what = What(input.Below(4));
    MemoryImage image;
    const std::uint8_t seed = input.Byte();
    for (int i = 0; i < ImageSize; ++i)
        image[i] = std::uint8_t(i * 13 + seed * 7 + (i >> 8));
    const MemoryImage before = image;
    std::deque<QByteArray> bursts;
    while (!input.Empty())
        bursts.push_back(input.Bytes(input.Byte()));

    BurstPort port(std::move(bursts));
    QList<int> progress;
    const TransferProgress onProgress = [&](int done, int count) {
        FUZZ_REQUIRE(count == BlockCount(what == What::Read ? TransferDirection::Read : TransferDirection::Write),
                     QString::number(count));
        progress.append(done);
    };
    TransferResult result = TransferResult::Succeeded;
    bool probed = false;
    switch (what) {
    case What::Read: result = RunTransfer(TransferDirection::Read, port, image, onProgress); break;
    case What::Write: result = RunTransfer(TransferDirection::Write, port, image, onProgress); break;
    case What::ConnectionTest: result = TestConnection(port); break;
    case What::Probe: probed = ProbeForRadio(port); break;
    }

    Script script(port.calls);
    if (what == What::Probe) {
        FUZZ_REQUIRE(probed == CheckRequest(script, 1), QStringLiteral("the probe's answer"));
        script.ExpectEnd();
        return 0;
    }
    int blocksDone = 0;
    MemoryImage received = before;
    if (!CheckRequest(script, RequestAttempts)) {
        RequireResult(result, TransferResult::NoAnswer);
    } else if (!CheckInquiry(script)) {
        RequireResult(result, TransferResult::NotReady);
    } else if (what == What::ConnectionTest) {
        RequireResult(result, TransferResult::Succeeded);
    } else if (what == What::Read) {
        blocksDone = CheckReadBlocks(script, received);
        RequireResult(result, blocksDone == ReadBlockCount ? TransferResult::Succeeded : TransferResult::ReadFailed);
    } else {
        blocksDone = CheckWriteBlocks(script, before);
        RequireResult(result, blocksDone == WriteBlockCount ? TransferResult::Succeeded : TransferResult::WriteFailed);
    }
    script.ExpectEnd();

    if (what == What::Read && result == TransferResult::Succeeded)
        FUZZ_REQUIRE(image == received, QStringLiteral("the image is not the replies' data bytes"));
    else
        FUZZ_REQUIRE(image == before, QStringLiteral("the image changed"));
    QList<int> expectedProgress;
    for (int done = 1; done <= blocksDone; ++done)
        expectedProgress.append(done);
    FUZZ_REQUIRE(progress == expectedProgress, QStringLiteral("%1 progress steps for %2 blocks").arg(progress.size()).arg(blocksDone));
    return 0;
}
