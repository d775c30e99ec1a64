// SerialPort over the Win32 communications functions: a COM port opened
// without sharing, SetupComm for the buffers, COMMTIMEOUTS for the
// time-outs, a DCB for 9600 8N1, ClearCommError for what waits.
#pragma once

#include "link/serial_port.h"

#include <windows.h>

namespace rp16 {

class WinSerialPort final : public SerialPort {
public:
    // Opens the port ("COM5", or a device path such as \\.\COM12). On
    // failure returns null and fills failure.
    static std::unique_ptr<WinSerialPort> Open(const QString& portName, PortOpenFailure& failure);

    // The device path a port name is opened by: \\.\COM5 for COM5.
    static QString PathForName(const QString& portName);

    ~WinSerialPort() override;
    WinSerialPort(const WinSerialPort&) = delete;
    WinSerialPort& operator=(const WinSerialPort&) = delete;

    void Configure() override;
    void Purge() override;
    int Write(const std::uint8_t* data, int count) override;
    int Read(std::uint8_t* buffer, int count) override;
    int BytesWaiting() override;

    HANDLE Handle() const { return handle_; }

    // The line settings Configure makes of the settings read from the port.
    static DCB ConfiguredSettings(const DCB& asRead);
    // The time-outs Configure sets.
    static COMMTIMEOUTS ConfiguredTimeouts();

private:
    explicit WinSerialPort(HANDLE handle) : handle_(handle) {}
    int BytesToSend();
    void DrainOutput(ULONGLONG deadlineMs);

    HANDLE handle_ = INVALID_HANDLE_VALUE;
    DCB original_{};  // the line settings read at open, put back at close
    bool hasOriginal_ = false;
    COMMTIMEOUTS originalTimeouts_{};
    bool hasOriginalTimeouts_ = false;
};

}  // namespace rp16
