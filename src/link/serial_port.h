// The serial port as the transfer exchange sees it: open by name, configure,
// purge, and synchronous reads and writes bounded by fixed time-outs.
// PosixSerialPort (platform/) is the implementation; tests and the virtual
// radio reach the same interface.
#pragma once

#include "link/port_open_failure.h"

#include <QString>

#include <chrono>
#include <cstdint>
#include <memory>
#include <thread>

namespace rp16 {

class ProtocolTrace;

// Time-outs in milliseconds. A read of n bytes returns once n bytes are in,
// once more than ReadIntervalTimeoutMs pass between two received bytes, or
// once ReadTotalPerByteMs * n + ReadTotalConstantMs have passed in all.
// A write of n bytes takes at most WriteTotalPerByteMs * n + WriteTotalConstantMs.
inline constexpr int ReadIntervalTimeoutMs = 30;
inline constexpr int ReadTotalPerByteMs = 50;
inline constexpr int ReadTotalConstantMs = 100;
inline constexpr int WriteTotalPerByteMs = 50;
inline constexpr int WriteTotalConstantMs = 50;

inline constexpr int LineBaudRate = 9600;

class SerialPort {
public:
    virtual ~SerialPort() = default;  // closes the port

    // 9600 baud 8N1, raw bytes, the other line settings left as they were.
    virtual void Configure() = 0;
    // Discards everything received and not yet read, and everything written
    // and not yet sent.
    virtual void Purge() = 0;
    // Returns once the bytes have left or the write time-out has passed;
    // the count of bytes written.
    virtual int Write(const std::uint8_t* data, int count) = 0;
    // Reads up to count bytes within the read time-outs; the count read.
    virtual int Read(std::uint8_t* buffer, int count) = 0;
    // How many received bytes wait to be read, at once, without waiting.
    virtual int BytesWaiting() = 0;
    // The exchange's own pauses (the radio takes its request a byte at a
    // time). The line must really wait; a port that stands in for the line
    // in a test may note the pause and go on at once.
    virtual void Pause(std::chrono::milliseconds duration) { std::this_thread::sleep_for(duration); }
    // The time the exchange measures its own waits on (how long the
    // programming request is sent again). The line's time is the real one;
    // a test may let time pass faster while the line is quiet.
    virtual std::chrono::steady_clock::time_point Now() const { return std::chrono::steady_clock::now(); }
    // The trace that sees this port's bytes, if one does: what the
    // diagnosis of a failure looks at.
    virtual const ProtocolTrace* Trace() const { return nullptr; }
};

struct PortOpenResult {
    std::unique_ptr<SerialPort> port;  // null on failure
    PortOpenFailure failure;

    bool Ok() const { return port != nullptr; }
};

// Opens the port exclusively, by its name as held (a bare name such as
// "ttyUSB0" is looked for under /dev). Nothing is created.
PortOpenResult OpenSerialPort(const QString& portName);

// The path OpenSerialPort opens for a port name.
QString SerialPortPath(const QString& portName);

}  // namespace rp16
