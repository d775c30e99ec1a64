// The radio's side of the transfer exchange as a state machine: one received
// byte in, the radio's answer out. It follows the exchange by state, so that
// a program's purges, retries and restarts never leave it confused.
#pragma once

#include "image/memory_image.h"

#include <QByteArray>

#include <cstdint>
#include <optional>

namespace rp16 {

// Ways the virtual radio can be told to misbehave. Blocks count from 0 in
// the order of the transfer (block N starts at address 8 * N); -1 is never.
struct RadioBehaviour {
    bool neverAnswer = false;          // records, but sends nothing at all
    bool answerRequestWith16 = false;  // 0x16 instead of 0x06 to the request
    bool refuseInquiryAck = false;     // NAK to the acknowledgement after the inquiry
    int refuseReadBlock = -1;          // NAK to the program's acknowledgement of this block
    int refuseReadBackBlock = -1;      // the same, only in a read after a write (the read-back)
    int refuseWriteBlock = -1;         // NAK to this write block, which is not stored
    int shortReplyBlock = -1;          // this read block's reply comes short
    int shortReplyLength = 8;          // bytes of that reply (header included)
    int noisyRequestAnswers = 0;       // this many request answers get noise before them
    bool noiseBeforeInquiryAnswer = false;
    int noiseBeforeReadBlock = -1;     // noise before this read block's reply
    int dropLineBlock = -1;            // the line goes dead at this block's command
    int corruptWriteBlock = -1;        // this write block is acknowledged, but other bytes are stored
    int silentAfterWriteMs = 0;        // after the last block of a write, no answer for this long
};

inline constexpr std::uint8_t NakByte = 0x15;
inline constexpr char NoiseBytes[] = "\x3F\xA5\x5A";
inline constexpr int NoiseLength = 3;

// The block command an answer replies to: where in a transfer the radio is.
struct AnsweredBlock {
    bool write = false;       // a write block (else a read block's reply)
    int block = 0;
    bool afterWrite = false;  // a whole write was stored before it: the read-back
};

class RadioProtocol {
public:
    struct Answer {
        QByteArray bytes;
        bool dropLine = false;
        bool writeEnded = false;  // the last block of a write has been stored
        std::optional<AnsweredBlock> block;
    };

    RadioProtocol(const RadioBehaviour& behaviour, MemoryImage& memory);

    // One byte from the program. afterPause: more than a command's worth of
    // silence went before it, so a half-received command is given up.
    Answer Receive(std::uint8_t byte, bool afterPause);

    int RequestsSeen() const { return requestsSeen_; }
    // Forgets any exchange in progress, as a radio does when it restarts.
    void Restart();

private:
    enum class State { Idle, AwaitInquiry, AwaitInquiryAck, AwaitCommand, Command, AwaitReadAck };

    Answer OnCommandComplete();
    Answer Reply(QByteArray bytes, bool noise) const;

    RadioBehaviour behaviour_;
    MemoryImage& memory_;
    State state_ = State::Idle;
    int requestMatched_ = 0;
    int requestsSeen_ = 0;
    QByteArray command_;
    int block_ = 0;  // block of the command in hand
    bool written_ = false;  // a whole write has been stored
};

}  // namespace rp16
