// Lock files on POSIX: flock() tells a lock that a running process holds
// (QLockFile holds one the same way), the contents and the age tell the rest.
#include "files/lock_file.h"

#include "files/lock_contents.h"

#include <QDateTime>
#include <QFile>

#include <cerrno>
#include <chrono>
#include <signal.h>
#include <thread>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace rp16 {

namespace {

constexpr int kRetryMs = 50;

QByteArray Native(const QString& path) { return QFile::encodeName(path); }

qint64 AgeMs(const struct stat& st)
{
    const qint64 modifiedMs = qint64(st.st_mtim.tv_sec) * 1000 + st.st_mtim.tv_nsec / 1'000'000;
    return qAbs(QDateTime::currentMSecsSinceEpoch() - modifiedMs);
}

LockInfo ReadLockInfo(int fd)
{
    char buffer[MaxLockBytes];
    qsizetype size = 0;
    while (size < qsizetype(sizeof buffer)) {
        const ssize_t n = ::pread(fd, buffer + size, sizeof buffer - std::size_t(size), off_t(size));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        size += n;
    }
    return ParseLockContents(QByteArray(buffer, size));
}

bool ProcessGone(qint64 pid)
{
    return ::kill(pid_t(pid), 0) != 0 && errno == ESRCH;
}

// The state of the regular file open as fd; held tells whether flock found a
// holder, flockWorks whether flock could tell at all.
LockState StateOfOpenLock(int fd, const struct stat& st, bool flockWorks)
{
    const LockInfo info = ReadLockInfo(fd);
    if (info.ours && TakenOnThisHost(info) && ProcessGone(info.pid))
        return LockState::LeftBehind;
    const bool old = AgeMs(st) > LockFreshMs;
    if (flockWorks)
        return old ? LockState::LeftBehind : LockState::Held;
    // Without flock only the contents tell: a lock of ours is its process's.
    if (info.ours)
        return LockState::Held;
    return old ? LockState::LeftBehind : LockState::Held;
}

// Opens the lock at path for a look, never waiting on what stands there.
int OpenForLook(const QString& path)
{
    return ::open(Native(path).constData(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC);
}

// flock without waiting: 1 taken, 0 someone holds it, -1 flock cannot tell here.
int TryFlock(int fd, int how)
{
    if (::flock(fd, how | LOCK_NB) == 0)
        return 1;
    return errno == EWOULDBLOCK ? 0 : -1;
}

bool SameFile(const struct stat& a, const struct stat& b)
{
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}


}  // namespace

LockState LockStateOf(const QString& path)
{
    struct stat st{};
    if (::lstat(Native(path).constData(), &st) != 0)
        return errno == ENOENT ? LockState::Missing : LockState::Held;
    // Nothing but a lock of ours holds a regular file there; whatever else
    // stands at the name is not opened.
    if (!S_ISREG(st.st_mode))
        return AgeMs(st) > LockFreshMs ? LockState::LeftBehind : LockState::Held;
    const int fd = OpenForLook(path);
    if (fd < 0)
        return AgeMs(st) > LockFreshMs ? LockState::LeftBehind : LockState::Held;
    const int flocked = TryFlock(fd, LOCK_SH);
    const LockState state = flocked == 0 ? LockState::Held : StateOfOpenLock(fd, st, flocked == 1);
    ::close(fd);  // and with it the shared flock
    return state;
}

bool RemoveLeftLock(const QString& path)
{
    const QByteArray native = Native(path);
    struct stat st{};
    if (::lstat(native.constData(), &st) != 0)
        return errno == ENOENT;
    const int fd = S_ISREG(st.st_mode) ? OpenForLook(path) : -1;
    if (fd < 0) {
        if (LockStateOf(path) != LockState::LeftBehind)
            return false;
        return ::unlink(native.constData()) == 0 || errno == ENOENT;
    }
    // Held exclusively while it goes, so that a copy looking at the same
    // lock meanwhile sees it held and does not remove the next one.
    const int flocked = TryFlock(fd, LOCK_EX);
    struct stat opened{};
    bool removed = false;
    if (flocked != 0 && fstat(fd, &opened) == 0 && StateOfOpenLock(fd, opened, flocked == 1) == LockState::LeftBehind) {
        struct stat now{};
        // Still the lock that was judged, not one made since.
        if (::lstat(native.constData(), &now) == 0 && SameFile(now, opened))
            removed = ::unlink(native.constData()) == 0;
    }
    ::close(fd);
    return removed;
}

LockFile::LockFile(QString path) : path_(std::move(path)) {}

LockFile::~LockFile()
{
    Unlock();
}

bool LockFile::TryLock(int waitMs)
{
    if (IsLocked())
        return true;
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(waitMs);
    const QByteArray native = Native(path_);
    for (;;) {
        const int fd = ::open(native.constData(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
        if (fd >= 0) {
            ::flock(fd, LOCK_EX | LOCK_NB);  // new, so nobody else holds it
            const QByteArray contents = LockContents(qint64(::getpid()));
            if (::write(fd, contents.constData(), std::size_t(contents.size())) != contents.size()) {
                ::unlink(native.constData());
                ::close(fd);
                return false;
            }
            fd_ = fd;
            return true;
        }
        if (errno != EEXIST)
            return false;
        if (RemoveLeftLock(path_))
            continue;
        if (std::chrono::steady_clock::now() >= end)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(kRetryMs));
    }
}

void LockFile::Unlock()
{
    if (fd_ < 0)
        return;
    struct stat mine{};
    struct stat there{};
    // Only our own: a lock another copy took over meanwhile stays.
    if (fstat(fd_, &mine) == 0 && ::lstat(Native(path_).constData(), &there) == 0 && SameFile(mine, there))
        ::unlink(Native(path_).constData());
    ::close(fd_);
    fd_ = -1;
}

}  // namespace rp16
