/*
 * Lets test time jump ahead when a port read comes back short, instead of waiting.
 */
#include "test_clock.h"

namespace rp16::test {

int ClockedPort::Read(std::uint8_t* buffer, int count)
{
    const int received = inner_->Read(buffer, count);
    if (received < count)
        clock_.Advance(quietStep_);
    return received;
}

PortOpener ClockedOpener(TestClock& clock, std::chrono::milliseconds quietStep)
{
    // The clock is captured by reference, so it must outlive the opener and its ports.
    return [&clock, quietStep](const QString& portName) {
        PortOpenResult opened = OpenSerialPort(portName);
        if (opened.Ok())
            opened.port = std::make_unique<ClockedPort>(std::move(opened.port), clock, quietStep);
        return opened;
    };
}

}  // namespace rp16::test
