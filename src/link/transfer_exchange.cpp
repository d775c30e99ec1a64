/*
 * Carries out the byte exchange with the radio. RunTransfer sends the programming request, then
 * the inquiry, and only then moves blocks with ReadBlocks or WriteBlocks; a phase that is not
 * acknowledged ends the transfer. ReadOneByte turns a missing acknowledgement into a wrong one, so
 * silence and a wrong answer take the same failure path. The stop request is looked at only before
 * a request attempt or a block, so a block once begun is completed or fails. The port arrives open
 * and is left open.
 */
#include "link/transfer_exchange.h"

#include "link/diagnosis_texts.h"
#include "link/link_texts.h"
#include "link/transfer_stop.h"

#include <QCoreApplication>

#include <chrono>

namespace rp16 {

namespace {

using namespace std::chrono_literals;

std::uint8_t ReadOneByte(SerialPort& port)
{
    // A byte that does not arrive must count as a wrong answer: 0x00 is
    // neither of the acknowledgements.
    std::uint8_t byte = 0x00;
    if (port.Read(&byte, 1) != 1)
        return 0x00;
    return byte;
}

void WriteOneByte(SerialPort& port, std::uint8_t byte)
{
    port.Write(&byte, 1);
}

bool RequestOnce(SerialPort& port)
{
    // The radio takes the request a byte at a time, each after a pause.
    for (std::uint8_t byte : ProgrammingRequest) {
        port.Pause(2ms);
        // The purge comes before the write, so it cannot discard the answer to the byte about to
        // be sent.
        port.Purge();
        WriteOneByte(port, byte);
    }
    // The eight request bytes share one answer, read after the last of them.
    const std::uint8_t answer = ReadOneByte(port);
    return answer == AckByte || answer == AltRequestAckByte;
}

bool StopAsked()
{
    return TransferStopCause() != 0;
}

TransferResult SendProgrammingRequest(SerialPort& port, int windowMs)
{
    const auto end = port.Now() + std::chrono::milliseconds(windowMs);
    // The two conditions are joined by "or", so the window can add attempts but never take any
    // away. With windowMs 0, end is already reached and exactly four attempts run; with 5000,
    // attempts go on past the fourth until five seconds have passed, and the last one may finish
    // after that.
    for (int attempt = 0; attempt < RequestAttempts || port.Now() < end; ++attempt) {
        if (StopAsked())
            return TransferResult::Stopped;
        if (RequestOnce(port))
            return TransferResult::Succeeded;
    }
    return TransferResult::NoAnswer;
}

// The content of the inquiry reply decides nothing. What counts is the second half: our
// acknowledgement must be answered with the radio's own.
bool SendInquiry(SerialPort& port)
{
    port.Pause(1ms);
    port.Purge();
    WriteOneByte(port, InquiryByte);
    std::array<std::uint8_t, InquiryReplyLength> reply{};
    port.Read(reply.data(), InquiryReplyLength);  // any answer, or none, will do

    // Drops what is left of a late inquiry reply, which would otherwise be read as the answer to
    // the acknowledgement.
    port.Purge();
    WriteOneByte(port, AckByte);
    return ReadOneByte(port) == AckByte;
}

// The address goes out high byte first. Block 100 starts at 800, or 0x0320, so a read command for
// it is 0x52, 0x03, 0x20, 0x08.
std::array<std::uint8_t, 4> BlockCommand(std::uint8_t opcode, int address)
{
    return {opcode, static_cast<std::uint8_t>(address >> 8), static_cast<std::uint8_t>(address & 0xFF),
            static_cast<std::uint8_t>(BlockLength)};
}

TransferResult ReadBlocks(SerialPort& port, MemoryImage& image, const TransferProgress& progress)
{
    // Blocks are collected in a copy, so that the early returns below leave the caller's image
    // untouched; it is replaced only after the last block.
    MemoryImage scratch = image;
    for (int block = 0; block < ReadBlockCount; ++block) {
        if (StopAsked())
            return TransferResult::Stopped;
        const int address = block * BlockLength;
        port.Purge();
        const auto command = BlockCommand(ReadOpcode, address);
        port.Write(command.data(), int(command.size()));

        std::array<std::uint8_t, ReadReplyLength> reply{};
        // A short reply would leave bytes of the block unknown; taking it
        // would hand the user a corrupted image as a good one.
        if (port.Read(reply.data(), ReadReplyLength) != ReadReplyLength)
            return TransferResult::ReadFailed;
        // The radio sends nothing after its 12 bytes until it has our
        // acknowledgement. A byte already waiting means the reply began
        // before our read (noise, an adapter's start-up bytes), so these 12
        // bytes are not the block.
        if (port.BytesWaiting() > MaxBytesBeforeAck)
            return TransferResult::ReadFailed;
        // Skips the 4 header bytes: the block is reply[4] to reply[11].
        for (int i = 0; i < BlockLength; ++i)
            scratch[address + i] = reply[std::size_t(4 + i)];

        port.Purge();
        // The block counts as done only after both sides have acknowledged it; the next command
        // must not go out before that.
        WriteOneByte(port, AckByte);
        if (ReadOneByte(port) != AckByte)
            return TransferResult::ReadFailed;
        // An empty progress function is allowed, and calling one would throw.
        if (progress)
            progress(block + 1, ReadBlockCount);
    }
    image = scratch;
    return TransferResult::Succeeded;
}

// Blocks already acknowledged stay in the radio when a later one fails or a stop is asked for;
// nothing here puts the old bytes back. The last block, 123, starts at 984, so bytes 992 and up
// are not sent.
TransferResult WriteBlocks(SerialPort& port, const MemoryImage& image, const TransferProgress& progress)
{
    for (int block = 0; block < WriteBlockCount; ++block) {
        if (StopAsked())
            return TransferResult::Stopped;
        const int address = block * BlockLength;
        port.Purge();
        const auto command = BlockCommand(WriteOpcode, address);
        port.Write(command.data(), int(command.size()));
        port.Write(image.bytes.data() + address, BlockLength);
        if (ReadOneByte(port) != AckByte)
            return TransferResult::WriteFailed;
        if (progress)
            progress(block + 1, WriteBlockCount);
    }
    return TransferResult::Succeeded;
}

}  // namespace

int BlockCount(TransferDirection direction)
{
    return direction == TransferDirection::Read ? ReadBlockCount : WriteBlockCount;
}

TransferResult RunTransfer(TransferDirection direction, SerialPort& port, MemoryImage& image,
                           const TransferProgress& progress, int requestWindowMs)
{
    if (const TransferResult request = SendProgrammingRequest(port, requestWindowMs);
        request != TransferResult::Succeeded)
        return request;
    if (!SendInquiry(port))
        return TransferResult::NotReady;
    return direction == TransferDirection::Read ? ReadBlocks(port, image, progress)
                                                : WriteBlocks(port, image, progress);
}

bool ProbeForRadio(SerialPort& port)
{
    return RequestOnce(port);
}

TransferResult TestConnection(SerialPort& port)
{
    // A window of 0 gives the four usual attempts. A pending stop request ends this test too, with
    // Stopped.
    if (const TransferResult request = SendProgrammingRequest(port, 0); request != TransferResult::Succeeded)
        return request;
    if (!SendInquiry(port))
        return TransferResult::NotReady;
    return TransferResult::Succeeded;
}

QString TransferResultText(TransferResult result)
{
    switch (result) {
    case TransferResult::Succeeded: return {};
    case TransferResult::NoAnswer:
        return LinkText(NoAnswerText) + QLatin1Char('\n') + LinkText(NoAnswerChecklistText);
    case TransferResult::NotReady: return LinkText(NotReadyText);
    case TransferResult::ReadFailed: return LinkText(ReadFailedText) + QLatin1Char('\n') + LinkText(LineDroppedText);
    case TransferResult::WriteFailed: return LinkText(WriteFailedText);
    case TransferResult::Stopped:
        return QCoreApplication::translate("link", "The transfer was stopped on request, between two blocks.");
    }
    // The switch has no default, so a compiler can warn about a result without a text. This line
    // is reached only by a value outside the enumeration.
    return {};
}

}  // namespace rp16
