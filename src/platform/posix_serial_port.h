// SerialPort over a POSIX terminal device: termios for the line, poll with
// deadlines for the time-outs, TIOCEXCL and flock to hold the port alone.
#pragma once

#include "link/serial_port.h"

#include <termios.h>

namespace rp16 {

class PosixSerialPort final : public SerialPort {
public:
    // Opens path (a bare name is looked for under /dev). On failure returns
    // null and fills failure.
    static std::unique_ptr<PosixSerialPort> Open(const QString& portName, PortOpenFailure& failure);

    // The path a port name is opened by.
    static QString PathForName(const QString& portName);

    ~PosixSerialPort() override;
    PosixSerialPort(const PosixSerialPort&) = delete;
    PosixSerialPort& operator=(const PosixSerialPort&) = delete;

    void Configure() override;
    void Purge() override;
    int Write(const std::uint8_t* data, int count) override;
    int Read(std::uint8_t* buffer, int count) override;
    int BytesWaiting() override;

    int Descriptor() const { return fd_; }

    // The line settings Configure applies to settings as read from the port.
    static termios ConfiguredSettings(const termios& asRead);

private:
    explicit PosixSerialPort(int fd) : fd_(fd) {}
    void DrainOutput(long long deadlineNs);

    int fd_ = -1;
    bool lowLatencyRequested_ = false;  // to be switched off again at close
    termios original_{};  // the line settings read at open, put back at close
    bool hasOriginal_ = false;
};

}  // namespace rp16
