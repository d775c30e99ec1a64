#include "sim/virtual_radio.h"

#include "image/image_file.h"
#include "link/serial_port.h"

#include <cerrno>
#include <cstring>
#include <ctime>

#include <fcntl.h>
#include <poll.h>
#include <sys/prctl.h>
#include <stdlib.h>
#include <unistd.h>

namespace rp16 {

namespace {

constexpr long long ByteNs = 10'000'000'000LL / LineBaudRate;  // 10 bits a byte
constexpr long long CommandPauseNs = 200'000'000;               // silence that ends a half-received command

long long NowNs()
{
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return ts.tv_sec * 1'000'000'000LL + ts.tv_nsec;
}

void SleepUntilNs(long long t)
{
    const timespec ts{time_t(t / 1'000'000'000), long(t % 1'000'000'000)};
    while (clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &ts, nullptr) == EINTR) {
    }
}

QString ErrnoText(const char* what)
{
    return QString::fromUtf8(what) + QStringLiteral(": ") + QString::fromLocal8Bit(std::strerror(errno));
}

void CloseFd(int& fd)
{
    if (fd >= 0)
        ::close(fd);
    fd = -1;
}

}  // namespace

MemoryImage VirtualRadio::BlankMemory()
{
    MemoryImage m;
    m.bytes.fill(Unset);
    return m;
}

VirtualRadio::VirtualRadio(const VirtualRadioOptions& options, const MemoryImage& memory)
    : options_(options), memory_(memory), paced_(options.paced)
{
    protocol_ = std::make_unique<RadioProtocol>(options_.behaviour, memory_);
}

VirtualRadio::~VirtualRadio()
{
    Stop();
}

bool VirtualRadio::Start(QString* error)
{
    auto fail = [&](const char* what) {
        if (error)
            *error = ErrnoText(what);
        CloseFd(master_);
        CloseFd(slave_);
        CloseFd(wakeRead_);
        CloseFd(wakeWrite_);
        return false;
    };
    master_ = posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (master_ < 0)
        return fail("posix_openpt");
    if (grantpt(master_) != 0 || unlockpt(master_) != 0)
        return fail("grantpt");
    char name[128];
    if (ptsname_r(master_, name, sizeof name) != 0)
        return fail("ptsname");
    portPath_ = QString::fromLocal8Bit(name);
    // The terminal keeps the settings of a fresh port (echo, canonical mode,
    // XON/XOFF): making the line raw is the program's job, not the radio's.
    // Holding the far end open keeps the line up while no program has it.
    slave_ = ::open(name, O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (slave_ < 0)
        return fail("open");
    const int flags = fcntl(master_, F_GETFL);
    fcntl(master_, F_SETFL, flags | O_NONBLOCK);
    int pipeFds[2];
    if (pipe2(pipeFds, O_CLOEXEC | O_NONBLOCK) != 0)
        return fail("pipe");
    wakeRead_ = pipeFds[0];
    wakeWrite_ = pipeFds[1];
    thread_ = std::thread([this] { Run(); });
    return true;
}

void VirtualRadio::Stop()
{
    if (thread_.joinable()) {
        const char stop = 1;
        [[maybe_unused]] const ssize_t r = ::write(wakeWrite_, &stop, 1);
        thread_.join();
    }
    CloseFd(master_);
    CloseFd(slave_);
    CloseFd(wakeRead_);
    CloseFd(wakeWrite_);
}

MemoryImage VirtualRadio::Memory() const
{
    std::lock_guard lock(mutex_);
    return memory_;
}

bool VirtualRadio::SaveMemory(const QString& path, QString* error) const
{
    const ImageFileResult result = WriteImageFile(path, Memory());
    if (!result.Ok() && error)
        *error = ImageFileMessage(result);
    return result.Ok();
}

QByteArray VirtualRadio::Received() const
{
    std::lock_guard lock(mutex_);
    return received_;
}

void VirtualRadio::SwitchOff()
{
    std::lock_guard lock(mutex_);
    switchedOn_ = false;
}

void VirtualRadio::SwitchOn(const MemoryImage& memory, const RadioBehaviour& behaviour)
{
    std::lock_guard lock(mutex_);
    memory_ = memory;
    options_.behaviour = behaviour;
    protocol_ = std::make_unique<RadioProtocol>(options_.behaviour, memory_);
    silentUntilNs_ = 0;
    switchedOn_ = true;
}

int VirtualRadio::WritesEnded() const
{
    std::lock_guard lock(mutex_);
    return writesEnded_;
}

int VirtualRadio::RequestsSeen() const
{
    std::lock_guard lock(mutex_);
    return protocol_->RequestsSeen();
}

long long VirtualRadio::ClockNs(long long realNs) const
{
    if (!options_.clock)
        return realNs;
    return std::chrono::duration_cast<std::chrono::nanoseconds>(options_.clock().time_since_epoch()).count();
}

void VirtualRadio::Send(const QByteArray& bytes, long long readyNs)
{
    if (!paced_) {
        int sent = 0;
        while (sent < bytes.size()) {
            const ssize_t r = ::write(master_, bytes.constData() + sent, std::size_t(bytes.size() - sent));
            if (r > 0)
                sent += int(r);
            else if (r < 0 && errno != EINTR && errno != EAGAIN)
                break;
        }
        RecordSent(bytes.left(sent));
        return;
    }
    // The answer starts on the line once the byte that asked for it is in
    // (not when this thread got round to it), and each byte reaches the far
    // end once its whole frame has crossed.
    long long t = std::max(readyNs, outFreeNs_);
    for (char byte : bytes) {
        t += ByteNs;
        SleepUntilNs(t);
        while (::write(master_, &byte, 1) < 0 && (errno == EINTR || errno == EAGAIN)) {
        }
        RecordSent(QByteArray(1, byte));
    }
    outFreeNs_ = t;
}

void VirtualRadio::RecordSent(const QByteArray& bytes)
{
    std::lock_guard lock(mutex_);
    sent_ += bytes;
}

QByteArray VirtualRadio::Sent() const
{
    std::lock_guard lock(mutex_);
    return sent_;
}

void VirtualRadio::DropLine()
{
    // Closing both ends tears the terminal down: the program's next read
    // meets the end of the line.
    CloseFd(master_);
    CloseFd(slave_);
    lineDropped_ = true;
}

void VirtualRadio::Run()
{
    // Paced bytes are timed to the microsecond; the default timer slack
    // would add some 50 us to every one of them.
    prctl(PR_SET_TIMERSLACK, 1UL, 0UL, 0UL, 0UL);
    long long lastByteNs = 0;
    char buffer[4096];
    for (;;) {
        pollfd fds[2] = {{master_, POLLIN, 0}, {wakeRead_, POLLIN, 0}};
        const int r = poll(fds, 2, -1);
        if (r < 0) {
            if (errno == EINTR)
                continue;
            return;
        }
        if (fds[1].revents)
            return;
        if (!(fds[0].revents & POLLIN)) {
            // No data but the master reports a hang-up: only possible while
            // no end is open, which our own slave_ prevents; do not spin.
            if (fds[0].revents)
                SleepUntilNs(NowNs() + 1'000'000);
            continue;
        }
        const ssize_t n = ::read(master_, buffer, sizeof buffer);
        if (n <= 0)
            continue;
        const long long readNs = NowNs();
        for (ssize_t i = 0; i < n; ++i) {
            const bool paced = paced_;
            if (paced) {
                // A byte is in only once its frame has crossed the line.
                inFreeNs_ = std::max(readNs, inFreeNs_) + ByteNs;
                SleepUntilNs(inFreeNs_);
            }
            const long long byteNs = paced ? inFreeNs_ : readNs;
            const bool afterPause = lastByteNs != 0 && byteNs - lastByteNs > CommandPauseNs;
            lastByteNs = byteNs;
            RadioProtocol::Answer answer;
            int silentMs = 0;
            {
                std::lock_guard lock(mutex_);
                received_ += buffer[i];
                // Off, or restarting after a write: the byte reaches no one.
                if (!switchedOn_ || ClockNs(byteNs) < silentUntilNs_) {
                    protocol_->Restart();
                    continue;
                }
                answer = protocol_->Receive(std::uint8_t(buffer[i]), afterPause);
                if (answer.writeEnded) {
                    ++writesEnded_;
                    silentMs = options_.behaviour.silentAfterWriteMs;
                }
            }
            if (answer.dropLine) {
                DropLine();
                return;
            }
            if (answer.bytes.isEmpty())
                continue;
            if (answer.block && options_.beforeBlockAnswer)
                options_.beforeBlockAnswer(*answer.block);
            const long long readyNs = (paced ? inFreeNs_ : NowNs()) + options_.answerDelayMs * 1'000'000LL;
            SleepUntilNs(readyNs);
            Send(answer.bytes, readyNs);
            if (silentMs > 0) {
                std::lock_guard lock(mutex_);
                silentUntilNs_ = ClockNs(NowNs()) + silentMs * 1'000'000LL;
            }
        }
    }
}

}  // namespace rp16
