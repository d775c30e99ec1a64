// The virtual radio: a pseudo-terminal whose far side answers the transfer
// exchange as the radio does, on a thread of its own. Programs open its
// PortPath like any serial port; tests run it in-process.
#pragma once

#include "image/memory_image.h"
#include "sim/radio_protocol.h"

#include <QByteArray>
#include <QString>

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

namespace rp16 {

struct VirtualRadioOptions {
    RadioBehaviour behaviour;
    bool paced = false;     // bytes take their time on a 9600-baud line, both ways
    int answerDelayMs = 0;  // wait before every answer
    // Called on the radio's thread before it answers a block command, so
    // that a test acts at a point of a transfer it names (a signal at the
    // write's block 40), whatever the machine's pace.
    std::function<void(const AnsweredBlock&)> beforeBlockAnswer{};
    // The time a restart's silence is measured on; empty for the real one.
    // A test gives the clock its program's port measures on, so that the
    // two agree when it lets time pass.
    std::function<std::chrono::steady_clock::time_point()> clock{};
};

class VirtualRadio {
public:
    // memory: what the radio holds at start (a blank radio holds 0xFF).
    explicit VirtualRadio(const VirtualRadioOptions& options = {}, const MemoryImage& memory = BlankMemory());
    ~VirtualRadio();
    VirtualRadio(const VirtualRadio&) = delete;
    VirtualRadio& operator=(const VirtualRadio&) = delete;

    // Opens the pseudo-terminal and starts answering. On failure, error says why.
    bool Start(QString* error = nullptr);
    void Stop();

    // The path programs open, e.g. /dev/pts/3.
    QString PortPath() const { return portPath_; }

    MemoryImage Memory() const;
    bool SaveMemory(const QString& path, QString* error = nullptr) const;
    // Every byte received since the start, in order.
    QByteArray Received() const;
    // Every byte sent since the start, in order.
    QByteArray Sent() const;
    // How many complete programming requests the radio has seen.
    int RequestsSeen() const;
    // True once the line has been dropped as told by the behaviour.
    bool LineDropped() const { return lineDropped_; }

    // Playing a row of radios on one cable: a switched-off radio hears
    // nothing and answers nothing; switching on puts the next radio, with
    // its own memory and ways, on the line.
    void SwitchOff();
    void SwitchOn(const MemoryImage& memory, const RadioBehaviour& behaviour = {});
    // How many write sessions have ended (the last block of a write stored).
    int WritesEnded() const;
    // Pacing from the next byte on (or no more of it), as if the line
    // changed its speed: a test paces only the stretch it looks at.
    void SetPaced(bool paced) { paced_ = paced; }

    static MemoryImage BlankMemory();

private:
    void Run();
    void Send(const QByteArray& bytes, long long readyNs);
    void DropLine();
    void RecordSent(const QByteArray& bytes);
    long long ClockNs(long long realNs) const;

    VirtualRadioOptions options_;
    mutable std::mutex mutex_;  // guards memory_, protocol_, received_ and sent_
    MemoryImage memory_;
    std::unique_ptr<RadioProtocol> protocol_;
    QByteArray received_;
    QByteArray sent_;

    QString portPath_;
    int master_ = -1;
    int slave_ = -1;  // held open so the line stays up between programs
    int wakeRead_ = -1;
    int wakeWrite_ = -1;
    std::thread thread_;
    std::atomic<bool> lineDropped_{false};
    std::atomic<bool> paced_{false};
    bool switchedOn_ = true;       // guarded by mutex_
    long long silentUntilNs_ = 0;  // guarded by mutex_: no answer before then (a restart)
    int writesEnded_ = 0;          // guarded by mutex_
    long long outFreeNs_ = 0;
    long long inFreeNs_ = 0;
};

}  // namespace rp16
