// The byte exchange that reads the radio's memory into a MemoryImage or
// writes an image to the radio, over an open and configured SerialPort.
#pragma once

#include "image/memory_image.h"
#include "link/serial_port.h"

#include <QString>

#include <array>
#include <cstdint>
#include <functional>

namespace rp16 {

enum class TransferDirection { Read, Write };

enum class TransferResult {
    Succeeded,
    NoAnswer,     // four programming requests went unanswered
    NotReady,     // the radio did not acknowledge after the inquiry
    ReadFailed,   // a read block came short or was not acknowledged
    WriteFailed,  // a write block was not acknowledged
    Stopped,      // asked to stop (transfer_stop.h), between two blocks or attempts
};

inline constexpr std::array<std::uint8_t, 8> ProgrammingRequest{0x02, 0x50, 0x52, 0x4F, 0x47, 0x52, 0x41, 0x4D};
inline constexpr std::uint8_t InquiryByte = 0x02;
inline constexpr std::uint8_t AckByte = 0x06;
inline constexpr std::uint8_t AltRequestAckByte = 0x16;  // accepted as the answer to the request only
inline constexpr std::uint8_t ReadOpcode = 0x52;
inline constexpr std::uint8_t WriteOpcode = 0x57;
inline constexpr int BlockLength = 8;
inline constexpr int ReadReplyLength = 12;  // 4 header bytes, then the block
inline constexpr int InquiryReplyLength = 8;
// What the radio may send after a read reply before our acknowledgement.
inline constexpr int MaxBytesBeforeAck = 0;
inline constexpr int RequestAttempts = 4;
inline constexpr int ReadBlockCount = 128;   // offsets 0..1023
inline constexpr int WriteBlockCount = 124;  // offsets 0..991; rows 62 and 63 stay the radio's

int BlockCount(TransferDirection direction);

// Called after every completed block with the number of blocks done so far
// (1..BlockCount) and BlockCount.
using TransferProgress = std::function<void(int blocksDone, int blockCount)>;

// Runs a whole transfer. A read replaces image only when every block has
// arrived; a failed read leaves it exactly as it was. A write never changes it.
// A stop asked for (transfer_stop.h) ends it before the next block or
// request attempt, with Stopped.
// requestWindowMs: the programming request is sent again, after the usual
// attempts, until this long has passed since the first (for a radio that
// restarts after a write); 0 for the usual attempts alone.
TransferResult RunTransfer(TransferDirection direction, SerialPort& port, MemoryImage& image,
                           const TransferProgress& progress = {}, int requestWindowMs = 0);

// One attempt of the programming request and nothing more: true when a radio
// answers it. For looking for a radio without starting a transfer.
bool ProbeForRadio(SerialPort& port);

// The connection test: the programming request and the inquiry, nothing
// more (phases 1 and 2 of a transfer). The radio then waits for a command
// that never comes, as after a failed transfer; closing the port ends it.
TransferResult TestConnection(SerialPort& port);

// The failure's text in the translations in force; empty for Succeeded.
QString TransferResultText(TransferResult result);

}  // namespace rp16
