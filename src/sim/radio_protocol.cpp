/*
 * Plays the radio's part of a transfer, fed one byte at a time. Receive first gathers a block
 * command under way, then looks for the request that opens an exchange, and only then judges the
 * byte by the current state. A complete command goes to OnCommandComplete, which reads or writes
 * the shared memory image. Answers that carry bytes are built through Reply, and the behaviour
 * settings make chosen steps go wrong.
 */
#include "sim/radio_protocol.h"

#include "link/transfer_exchange.h"

namespace rp16 {

namespace {

// Eight bytes: the written \x00 is part of the answer, as QByteArrayLiteral leaves out only the
// literal's own terminator.
const QByteArray InquiryAnswer = QByteArrayLiteral("RP16 V1\x00");

QByteArray OneByte(std::uint8_t byte) { return QByteArray(1, char(byte)); }

RadioProtocol::Answer WithBlock(RadioProtocol::Answer answer, const AnsweredBlock& block)
{
    answer.block = block;
    return answer;
}

}  // namespace

RadioProtocol::RadioProtocol(const RadioBehaviour& behaviour, MemoryImage& memory)
    : behaviour_(behaviour), memory_(memory)
{
}

// Clears only the place in the exchange. requestsSeen_ and written_ carry on, so a read after a
// restart still counts as following a write.
void RadioProtocol::Restart()
{
    state_ = State::Idle;
    requestMatched_ = 0;
    command_.clear();
}

RadioProtocol::Answer RadioProtocol::Reply(QByteArray bytes, bool noise) const
{
    Answer answer;
    // Only the bytes are withheld: the callers' state changes and memory writes happen all the
    // same.
    if (behaviour_.neverAnswer)
        return answer;
    if (noise)
        answer.bytes = QByteArray(NoiseBytes, NoiseLength);
    answer.bytes += bytes;
    return answer;
}

RadioProtocol::Answer RadioProtocol::Receive(std::uint8_t byte, bool afterPause)
{
    // The byte after the pause is not lost; it goes on below and is judged as the start of
    // something new.
    if (state_ == State::Command && afterPause) {
        command_.clear();
        state_ = State::AwaitCommand;
    }

    if (state_ == State::Command) {
        command_ += char(byte);
        const bool isWrite = std::uint8_t(command_[0]) == WriteOpcode;
        if (command_.size() == 4 && behaviour_.dropLineBlock >= 0) {
            // High byte first: 0x01 0x48 is 0x148 = 328, block 41 at eight bytes a block. With the
            // header just complete, a write is cut off before its data.
            const int address = (std::uint8_t(command_[1]) << 8) | std::uint8_t(command_[2]);
            if (address / BlockLength == behaviour_.dropLineBlock) {
                Answer answer;
                answer.dropLine = true;
                return answer;
            }
        }
        if (command_.size() == (isWrite ? 4 + BlockLength : 4))
            return OnCommandComplete();
        return {};
    }

    // The request is recognised in every state between commands: a program
    // that retries or starts over always begins with it. A byte that carries
    // a partial request on takes precedence over its meaning as a command
    // (the request itself holds 0x52).
    const bool continuesRequest = requestMatched_ > 0 && byte == ProgrammingRequest[std::size_t(requestMatched_)];
    if (continuesRequest || byte == ProgrammingRequest[0]) {
        // A first byte in place of the expected one starts the match again at 1.
        requestMatched_ = continuesRequest ? requestMatched_ + 1 : 1;
        if (requestMatched_ == int(ProgrammingRequest.size())) {
            requestMatched_ = 0;
            ++requestsSeen_;
            state_ = State::AwaitInquiry;
            // The count already includes this request: with a setting of 2, the first and second
            // answers get noise and the third does not.
            const bool noise = requestsSeen_ <= behaviour_.noisyRequestAnswers;
            return Reply(OneByte(behaviour_.answerRequestWith16 ? AltRequestAckByte : AckByte), noise);
        }
        if (continuesRequest)
            return {};
        // A lone 0x02 is also the inquiry.
        if (state_ == State::AwaitInquiry) {
            // requestMatched_ stays at 1, so this 0x02 can still turn out to open a new request.
            state_ = State::AwaitInquiryAck;
            return Reply(InquiryAnswer, behaviour_.noiseBeforeInquiryAnswer);
        }
        return {};
    }
    requestMatched_ = 0;

    switch (state_) {
    case State::Idle:
    case State::AwaitInquiry:
        return {};
    case State::AwaitInquiryAck:
        if (byte != AckByte)
            return {};
        if (behaviour_.refuseInquiryAck) {
            state_ = State::Idle;
            return Reply(OneByte(NakByte), false);
        }
        state_ = State::AwaitCommand;
        return Reply(OneByte(AckByte), false);
    case State::AwaitReadAck:
        if (byte == AckByte) {
            state_ = State::AwaitCommand;
            // A refusal changes only the byte sent; the radio waits for a command either way.
            const bool refused =
                block_ == behaviour_.refuseReadBlock || (written_ && block_ == behaviour_.refuseReadBackBlock);
            return Reply(OneByte(refused ? NakByte : AckByte), false);
        }
        // A command sent in place of the acknowledgement is taken as well.
        [[fallthrough]];
    case State::AwaitCommand:
        if (byte == ReadOpcode || byte == WriteOpcode) {
            command_ = OneByte(byte);
            state_ = State::Command;
        }
        return {};
    case State::Command:
        break;
    }
    return {};
}

RadioProtocol::Answer RadioProtocol::OnCommandComplete()
{
    const std::uint8_t opcode = std::uint8_t(command_[0]);
    const int address = (std::uint8_t(command_[1]) << 8) | std::uint8_t(command_[2]);
    const int length = std::uint8_t(command_[3]);
    const QByteArray data = command_.mid(4);
    command_.clear();
    // Set before the checks, so a rejected command leaves the radio ready for the next one; a good
    // read moves on to AwaitReadAck below.
    state_ = State::AwaitCommand;
    // A command the radio cannot carry out goes unanswered.
    if (length != BlockLength || address % BlockLength != 0 || address + BlockLength > ImageSize)
        return {};
    block_ = address / BlockLength;
    // Taken before written_ can change, so the last block of a first write does not count as
    // coming after it.
    const AnsweredBlock answered{opcode == WriteOpcode, block_, written_};

    if (opcode == WriteOpcode) {
        if (block_ == behaviour_.refuseWriteBlock)
            return WithBlock(Reply(OneByte(NakByte), false), answered);
        // A corrupt block stores every bit turned over, so that it differs
        // from what was sent whatever that was.
        const std::uint8_t flip = block_ == behaviour_.corruptWriteBlock ? 0xFF : 0x00;
        // With the bits turned over, 0x3C is stored as 0xC3; with a flip of zero it stays 0x3C.
        for (int i = 0; i < BlockLength; ++i)
            memory_[address + i] = std::uint8_t(data[i]) ^ flip;
        Answer answer = WithBlock(Reply(OneByte(AckByte), false), answered);
        answer.writeEnded = block_ == WriteBlockCount - 1;
        written_ = written_ || answer.writeEnded;
        return answer;
    }

    // A read is answered in the form of a write command for the same block: opcode, address high
    // byte first, length, then the data.
    QByteArray reply;
    reply += char(WriteOpcode);
    reply += char(address >> 8);
    reply += char(address & 0xFF);
    reply += char(BlockLength);
    reply += QByteArray(reinterpret_cast<const char*>(memory_.bytes.data() + address), BlockLength);
    // The length counts the four header bytes: 6 leaves two data bytes, and zero or less leaves an
    // empty reply.
    if (block_ == behaviour_.shortReplyBlock)
        reply.truncate(std::max(0, behaviour_.shortReplyLength));
    state_ = State::AwaitReadAck;
    return WithBlock(Reply(reply, block_ == behaviour_.noiseBeforeReadBlock), answered);
}

}  // namespace rp16
