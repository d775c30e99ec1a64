// A SerialPort that passes every call on to the real port and tells a
// ProtocolTrace each byte that went out or came in; and the port opener
// that puts it around every port it opens.
#pragma once

#include "link/protocol_trace.h"
#include "link/radio_job.h"
#include "link/serial_port.h"

#include <memory>

namespace rp16 {

class TracedPort final : public SerialPort {
public:
    TracedPort(std::unique_ptr<SerialPort> inner, ProtocolTrace& trace);

    void Configure() override;
    void Purge() override;
    int Write(const std::uint8_t* data, int count) override;
    int Read(std::uint8_t* buffer, int count) override;
    int BytesWaiting() override;
    void Pause(std::chrono::milliseconds duration) override;
    std::chrono::steady_clock::time_point Now() const override { return inner_->Now(); }
    const ProtocolTrace* Trace() const override { return &trace_; }

private:
    std::unique_ptr<SerialPort> inner_;
    ProtocolTrace& trace_;
};

// Opens the named port with openPort and hands it out traced; a port that
// cannot be opened is noted in the trace with the reason.
PortOpenResult OpenTracedPort(const QString& portName, ProtocolTrace& trace,
                              const PortOpener& openPort = OpenSerialPort);

// The same as an opener for whoever takes one.
PortOpener TracingOpener(ProtocolTrace& trace, PortOpener openPort = OpenSerialPort);

}  // namespace rp16
