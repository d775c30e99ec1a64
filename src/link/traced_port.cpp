/*
 * Puts a wrapper around a serial port so that a ProtocolTrace sees its traffic. OpenTracedPort
 * traces the path first, then opens the port and either notes the failure or hands out the
 * wrapper, which owns the real port.
 */
#include "link/traced_port.h"

#include <utility>

namespace rp16 {

TracedPort::TracedPort(std::unique_ptr<SerialPort> inner, ProtocolTrace& trace)
    : inner_(std::move(inner)), trace_(trace)
{
}

void TracedPort::Configure()
{
    inner_->Configure();
}

void TracedPort::Purge()
{
    inner_->Purge();
}

int TracedPort::Write(const std::uint8_t* data, int count)
{
    const int sent = inner_->Write(data, count);
    // Traces the count the port returned, not the one asked for: if 5 of 8 bytes went out, 5 are
    // traced.
    trace_.Sent(data, sent);
    return sent;
}

int TracedPort::Read(std::uint8_t* buffer, int count)
{
    const int received = inner_->Read(buffer, count);
    trace_.Received(buffer, received);
    return received;
}

int TracedPort::BytesWaiting()
{
    return inner_->BytesWaiting();
}

void TracedPort::Pause(std::chrono::milliseconds duration)
{
    inner_->Pause(duration);
}

PortOpenResult OpenTracedPort(const QString& portName, ProtocolTrace& trace, const PortOpener& openPort)
{
    trace.Opening(SerialPortPath(portName));
    PortOpenResult opened = openPort(portName);
    if (!opened.Ok()) {
        trace.Note(PortOpenFailedMessage(opened.failure));
        return opened;
    }
    opened.port = std::make_unique<TracedPort>(std::move(opened.port), trace);
    return opened;
}

PortOpener TracingOpener(ProtocolTrace& trace, PortOpener openPort)
{
    // The opener is moved in, but the trace is held by reference and must outlive this opener and
    // its ports.
    return [&trace, openPort = std::move(openPort)](const QString& portName) {
        return OpenTracedPort(portName, trace, openPort);
    };
}

}  // namespace rp16
