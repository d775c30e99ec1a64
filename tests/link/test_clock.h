// A clock the link tests control: the real time plus whatever the test has
// let pass at once, shared by the program's port and the virtual radio, so
// that a radio silent "for seconds" and a program that waits for it agree
// without either waiting those seconds out.
#pragma once

#include "link/radio_job.h"
#include "link/serial_port.h"

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>

namespace rp16::test {

class TestClock {
public:
    using TimePoint = std::chrono::steady_clock::time_point;

    TimePoint Now() const { return std::chrono::steady_clock::now() + std::chrono::nanoseconds(skippedNs_.load()); }
    void Advance(std::chrono::milliseconds duration) { skippedNs_ += std::chrono::nanoseconds(duration).count(); }
    // For VirtualRadioOptions::clock.
    std::function<TimePoint()> Source() const
    {
        return [this] { return Now(); };
    }

private:
    std::atomic<long long> skippedNs_{0};
};

// A real port whose time is the test's clock; whenever a read ends short
// (the line stayed quiet until the time-out), quietStep more passes on it.
class ClockedPort final : public SerialPort {
public:
    ClockedPort(std::unique_ptr<SerialPort> inner, TestClock& clock, std::chrono::milliseconds quietStep)
        : inner_(std::move(inner)), clock_(clock), quietStep_(quietStep)
    {
    }
    void Configure() override { inner_->Configure(); }
    void Purge() override { inner_->Purge(); }
    int Write(const std::uint8_t* data, int count) override { return inner_->Write(data, count); }
    int Read(std::uint8_t* buffer, int count) override;
    int BytesWaiting() override { return inner_->BytesWaiting(); }
    std::chrono::steady_clock::time_point Now() const override { return clock_.Now(); }

private:
    std::unique_ptr<SerialPort> inner_;
    TestClock& clock_;
    const std::chrono::milliseconds quietStep_;
};

// Opens the real port and hands it out clocked.
PortOpener ClockedOpener(TestClock& clock, std::chrono::milliseconds quietStep);

}  // namespace rp16::test
