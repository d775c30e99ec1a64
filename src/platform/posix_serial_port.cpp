#include "platform/posix_serial_port.h"

#include "platform/low_latency.h"

#include <QFile>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <thread>

#include <fcntl.h>
#include <grp.h>
#include <poll.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace rp16 {

namespace {

using Clock = std::chrono::steady_clock;

long long NowNs()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(Clock::now().time_since_epoch()).count();
}

constexpr long long Ms(long long ms) { return ms * 1'000'000; }

// Waits until fd is ready for events or deadlineNs passes; revents, 0 on
// time-out, -1 on error.
int PollUntil(int fd, short events, long long deadlineNs)
{
    for (;;) {
        const long long left = deadlineNs - NowNs();
        if (left <= 0)
            return 0;
        pollfd p{fd, events, 0};
        timespec ts{time_t(left / 1'000'000'000), long(left % 1'000'000'000)};
        const int r = ppoll(&p, 1, &ts, nullptr);
        if (r < 0 && errno == EINTR)
            continue;
        if (r <= 0)
            return r;
        return p.revents;
    }
}

QString SystemText(int error) { return QString::fromLocal8Bit(std::strerror(error)); }

QString GroupName(gid_t gid)
{
    group g{};
    group* found = nullptr;
    char buffer[4096];
    if (getgrgid_r(gid, &g, buffer, sizeof buffer, &found) != 0 || !found)
        return {};
    return QString::fromLocal8Bit(found->gr_name);
}

QString UserName()
{
    passwd pw{};
    passwd* found = nullptr;
    char buffer[4096];
    if (getpwuid_r(getuid(), &pw, buffer, sizeof buffer, &found) != 0 || !found)
        return {};
    return QString::fromLocal8Bit(found->pw_name);
}

PortOpenFailure FailureFromErrno(int error, const QString& path, const QByteArray& nativePath)
{
    PortOpenFailure failure;
    failure.path = path;
    failure.systemText = SystemText(error);
    switch (error) {
    case ENOENT:
    case ENXIO:
    case ENODEV:
    case ENOTDIR:
        failure.reason = PortOpenReason::NoSuchPort;
        break;
    case EBUSY:
    case EWOULDBLOCK:
        failure.reason = PortOpenReason::Busy;
        break;
    case EACCES:
    case EPERM: {
        failure.reason = PortOpenReason::PermissionDenied;
#ifdef __linux__
        // Serial devices belong to a group (dialout on Debian); membership
        // is what grants access.
        struct stat st{};
        if (stat(nativePath.constData(), &st) == 0 && st.st_gid != 0)
            failure.group = GroupName(st.st_gid);
        failure.userName = UserName();
#else
        Q_UNUSED(nativePath);
#endif
        break;
    }
    default:
        failure.reason = PortOpenReason::Other;
        break;
    }
    return failure;
}

}  // namespace

QString PosixSerialPort::PathForName(const QString& portName)
{
    if (portName.contains(QLatin1Char('/')))
        return portName;
    return QStringLiteral("/dev/") + portName;
}

std::unique_ptr<PosixSerialPort> PosixSerialPort::Open(const QString& portName, PortOpenFailure& failure)
{
    const QString path = PathForName(portName);
    const QByteArray nativePath = QFile::encodeName(path);
    if (portName.isEmpty()) {
        failure = FailureFromErrno(ENOENT, path, nativePath);
        failure.reason = PortOpenReason::NoPortNamed;
        failure.path.clear();
        return nullptr;
    }

    // Only a character device can be a serial port; opening anything else
    // (a file, a FIFO, some other device) is refused before it is touched.
    struct stat st{};
    if (stat(nativePath.constData(), &st) != 0) {
        failure = FailureFromErrno(errno, path, nativePath);
        return nullptr;
    }
    if (!S_ISCHR(st.st_mode)) {
        failure = FailureFromErrno(ENOTTY, path, nativePath);
        failure.reason = PortOpenReason::NotATerminal;
        return nullptr;
    }

    // Non-blocking so that open does not wait for a carrier; every read and
    // write below waits in poll against its own deadline instead.
    const int fd = ::open(nativePath.constData(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        failure = FailureFromErrno(errno, path, nativePath);
        return nullptr;
    }
    if (!isatty(fd)) {
        ::close(fd);
        failure = FailureFromErrno(ENOTTY, path, nativePath);
        failure.reason = PortOpenReason::NotATerminal;
        return nullptr;
    }
    // The terminal we run in (/dev/tty, or its own name): the request would
    // go to the user's screen and leave it at 9600 baud without echo.
    if (tcgetsid(fd) != -1) {
        ::close(fd);
        failure = FailureFromErrno(ENOTTY, path, nativePath);
        failure.reason = PortOpenReason::OwnTerminal;
        return nullptr;
    }
    // The advisory lock keeps out a second rp16 and every program that
    // honours it; TIOCEXCL refuses further opens by anyone but root.
    if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int error = errno;
        ::close(fd);
        failure = FailureFromErrno(error == EWOULDBLOCK ? EBUSY : error, path, nativePath);
        return nullptr;
    }
    ioctl(fd, TIOCEXCL);
    auto port = std::unique_ptr<PosixSerialPort>(new PosixSerialPort(fd));
    port->hasOriginal_ = tcgetattr(fd, &port->original_) == 0;
    port->lowLatencyRequested_ = RequestLowLatency(fd);
    return port;
}

PosixSerialPort::~PosixSerialPort()
{
    if (fd_ < 0)
        return;
    // The exclusive mode outlives the descriptor on some terminals (a pty
    // whose other side stays open), so it is released explicitly.
    ioctl(fd_, TIOCNXCL);
    if (lowLatencyRequested_)
        ReleaseLowLatency(fd_);
    // Bytes a write could not send in time (hardware flow control holding
    // the line) would make close wait for them, up to half a minute on
    // Linux; once the transfer is over they are of no use.
    int pending = 0;
    if (ioctl(fd_, TIOCOUTQ, &pending) == 0 && pending > 0)
        tcflush(fd_, TCOFLUSH);
    // The line as we found it, for whoever uses the port next.
    if (hasOriginal_)
        tcsetattr(fd_, TCSANOW, &original_);
    ::close(fd_);
}

termios PosixSerialPort::ConfiguredSettings(const termios& asRead)
{
    termios t = asRead;
    // Raw bytes both ways: no translation, no signals, no echo, no software
    // flow control (IXON would swallow 0x11 and 0x13), no stripping.
    t.c_iflag &= ~tcflag_t(IGNBRK | BRKINT | PARMRK | ISTRIP | INLCR | IGNCR | ICRNL | IXON | IXOFF | IXANY
                           | INPCK);
#ifdef IUCLC
    t.c_iflag &= ~tcflag_t(IUCLC);
#endif
#ifdef IMAXBEL
    t.c_iflag &= ~tcflag_t(IMAXBEL);
#endif
    t.c_oflag &= ~tcflag_t(OPOST);
    t.c_lflag &= ~tcflag_t(ECHO | ECHONL | ICANON | ISIG | IEXTEN);
    // 8N1, receiver on, carrier ignored; CRTSCTS, HUPCL and the rest stay.
    t.c_cflag &= ~tcflag_t(CSIZE | PARENB | PARODD | CSTOPB);
#ifdef CMSPAR
    t.c_cflag &= ~tcflag_t(CMSPAR);
#endif
    t.c_cflag |= tcflag_t(CS8 | CREAD | CLOCAL);
    // Reads are paced by poll, so the driver hands over whatever is there.
    t.c_cc[VMIN] = 1;
    t.c_cc[VTIME] = 0;
    cfsetispeed(&t, B9600);
    cfsetospeed(&t, B9600);
    return t;
}

void PosixSerialPort::Configure()
{
    // The driver's buffer sizes are its own on POSIX; the time-outs live in
    // Read and Write. What remains are the line settings.
    termios t{};
    if (tcgetattr(fd_, &t) != 0)
        return;
    const termios configured = ConfiguredSettings(t);
    tcsetattr(fd_, TCSANOW, &configured);
}

void PosixSerialPort::Purge()
{
    // Output is flushed only when the driver still holds unsent bytes. A
    // write has already waited for its bytes to leave; on a pseudo-terminal,
    // though, they can still be on their way to the far end (the driver
    // counts none), and an output flush there would destroy bytes that on a
    // real line would have been sent.
    int pending = 0;
    if (ioctl(fd_, TIOCOUTQ, &pending) != 0 || pending > 0)
        tcflush(fd_, TCIOFLUSH);
    else
        tcflush(fd_, TCIFLUSH);
}

void PosixSerialPort::DrainOutput(long long deadlineNs)
{
    // tcdrain alone cannot be bounded; wait for the driver's queue to empty
    // against the deadline first, then let tcdrain see the last bytes out.
    const long long byteNs = 10'000'000'000LL / LineBaudRate;  // 10 bits a byte
    for (;;) {
        int pending = 0;
        if (ioctl(fd_, TIOCOUTQ, &pending) != 0 || pending <= 0)
            break;
        const long long left = deadlineNs - NowNs();
        if (left <= 0)
            return;
        const long long wait = std::min(left, std::max<long long>(Ms(1) / 4, pending * byteNs));
        std::this_thread::sleep_for(std::chrono::nanoseconds(wait));
    }
    tcdrain(fd_);
}

int PosixSerialPort::Write(const std::uint8_t* data, int count)
{
    const long long deadline = NowNs() + Ms(WriteTotalPerByteMs * count + WriteTotalConstantMs);
    int sent = 0;
    while (sent < count) {
        const ssize_t r = ::write(fd_, data + sent, std::size_t(count - sent));
        if (r > 0) {
            sent += int(r);
            continue;
        }
        if (r < 0 && errno == EINTR)
            continue;
        if (r < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            const int ready = PollUntil(fd_, POLLOUT, deadline);
            if (ready <= 0 || (ready & (POLLERR | POLLHUP | POLLNVAL)))
                return sent;
            continue;
        }
        return sent;
    }
    // The purge before the next write must not discard these bytes.
    DrainOutput(deadline);
    return sent;
}

int PosixSerialPort::Read(std::uint8_t* buffer, int count)
{
    if (count <= 0)
        return 0;
    const long long totalDeadline = NowNs() + Ms(ReadTotalPerByteMs * count + ReadTotalConstantMs);
    long long intervalDeadline = totalDeadline;  // the interval timer starts with the first byte
    int received = 0;
    while (received < count) {
        const int ready = PollUntil(fd_, POLLIN, std::min(totalDeadline, intervalDeadline));
        if (ready <= 0)
            break;
        if (ready & POLLIN) {
            const ssize_t r = ::read(fd_, buffer + received, std::size_t(count - received));
            if (r > 0) {
                received += int(r);
                intervalDeadline = NowNs() + Ms(ReadIntervalTimeoutMs);
                continue;
            }
            if (r < 0 && (errno == EINTR || errno == EAGAIN || errno == EWOULDBLOCK))
                continue;
            break;  // end of file or a line gone: nothing more will come
        }
        break;  // POLLHUP, POLLERR or POLLNVAL without data
    }
    return received;
}

int PosixSerialPort::BytesWaiting()
{
    int waiting = 0;
    return ioctl(fd_, FIONREAD, &waiting) == 0 ? waiting : 0;
}

QString SerialPortPath(const QString& portName)
{
    return PosixSerialPort::PathForName(portName);
}

PortOpenResult OpenSerialPort(const QString& portName)
{
    PortOpenResult result;
    result.port = PosixSerialPort::Open(portName, result.failure);
    if (!result.port)
        DiagnosePortOpenFailure(result.failure, getpid());
    return result;
}

}  // namespace rp16
