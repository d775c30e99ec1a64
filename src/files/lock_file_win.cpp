// Lock files on Windows: the copy that holds a lock keeps it open without
// letting anyone delete it, so a handle that asks for deletion is refused
// while the holder runs, and granted as soon as it is gone (the system
// closes a dead process's handles). The contents and the age tell the rest,
// as on POSIX.
#include "files/lock_file.h"

#include "files/lock_contents.h"

#include "files/win_path.h"

#include <QDateTime>

#include <chrono>
#include <thread>

#include <io.h>
#include <windows.h>

namespace rp16 {

namespace {

constexpr int kRetryMs = 50;

struct Handle {
    HANDLE h;
    explicit Handle(HANDLE handle) : h(handle) {}
    ~Handle()
    {
        if (Ok())
            CloseHandle(h);
    }
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;
    bool Ok() const { return h != INVALID_HANDLE_VALUE; }
};

qint64 AgeMs(const FILETIME& written)
{
    // 100-ns steps since 1601 to milliseconds since 1970.
    const qint64 ticks = (qint64(written.dwHighDateTime) << 32) | written.dwLowDateTime;
    const qint64 modifiedMs = (ticks - 116'444'736'000'000'000LL) / 10'000;
    return qAbs(QDateTime::currentMSecsSinceEpoch() - modifiedMs);
}

LockInfo ReadLockInfo(HANDLE h)
{
    char buffer[MaxLockBytes];
    DWORD size = 0;
    OVERLAPPED at{};  // from the start, wherever the handle stands
    if (!ReadFile(h, buffer, DWORD(MaxLockBytes), &size, &at))
        size = 0;
    return ParseLockContents(QByteArray(buffer, qsizetype(size)));
}

bool ProcessGone(qint64 pid)
{
    const HANDLE process = OpenProcess(SYNCHRONIZE | PROCESS_QUERY_LIMITED_INFORMATION, FALSE, DWORD(pid));
    if (!process)
        return GetLastError() == ERROR_INVALID_PARAMETER;  // no process of that id
    const bool ended = WaitForSingleObject(process, 0) == WAIT_OBJECT_0;
    CloseHandle(process);
    return ended;
}

// The state of a lock that nobody holds, open as h.
LockState StateOfFreeLock(HANDLE h, const BY_HANDLE_FILE_INFORMATION& info)
{
    const LockInfo lock = ReadLockInfo(h);
    if (lock.ours && TakenOnThisHost(lock) && ProcessGone(lock.pid))
        return LockState::LeftBehind;
    return AgeMs(info.ftLastWriteTime) > LockFreshMs ? LockState::LeftBehind : LockState::Held;
}

// Opens the lock at path for a look that may end in its removal. A holder
// lets nobody delete it, so this fails with a sharing violation while it runs.
HANDLE OpenForRemoval(const QString& path)
{
    return CreateFileW(Win32Path(path).c_str(), GENERIC_READ | DELETE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                       OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
}

bool IsDiskFile(HANDLE h, BY_HANDLE_FILE_INFORMATION& info)
{
    return GetFileType(h) == FILE_TYPE_DISK && GetFileInformationByHandle(h, &info)
        && !(info.dwFileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT));
}

bool DeleteOpenFile(HANDLE h)
{
    FILE_DISPOSITION_INFO disposition{};
    disposition.DeleteFile = TRUE;
    return SetFileInformationByHandle(h, FileDispositionInfo, &disposition, sizeof disposition);
}


HANDLE HandleOf(int fd) { return reinterpret_cast<HANDLE>(_get_osfhandle(fd)); }

}  // namespace

LockState LockStateOf(const QString& path)
{
    // A device never is a lock of ours, and is never opened.
    if (DeviceKindOfName(path) != FileKind::Regular)
        return LockState::Held;
    WIN32_FILE_ATTRIBUTE_DATA data{};
    if (!GetFileAttributesExW(Win32Path(path).c_str(), GetFileExInfoStandard, &data)) {
        const DWORD error = GetLastError();
        return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND ? LockState::Missing : LockState::Held;
    }
    const Handle h(OpenForRemoval(path));
    if (!h.Ok()) {
        if (GetLastError() == ERROR_SHARING_VIOLATION)
            return LockState::Held;
        return AgeMs(data.ftLastWriteTime) > LockFreshMs ? LockState::LeftBehind : LockState::Held;
    }
    BY_HANDLE_FILE_INFORMATION info{};
    if (!IsDiskFile(h.h, info))
        return AgeMs(data.ftLastWriteTime) > LockFreshMs ? LockState::LeftBehind : LockState::Held;
    return StateOfFreeLock(h.h, info);
}

bool RemoveLeftLock(const QString& path)
{
    if (DeviceKindOfName(path) != FileKind::Regular)
        return false;
    const Handle h(OpenForRemoval(path));
    if (!h.Ok()) {
        const DWORD error = GetLastError();
        return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND;
    }
    BY_HANDLE_FILE_INFORMATION info{};
    const bool left = IsDiskFile(h.h, info)
        ? StateOfFreeLock(h.h, info) == LockState::LeftBehind
        : AgeMs(info.ftLastWriteTime) > LockFreshMs;
    // Deleted through this very handle: the lock that was judged, not one
    // made since.
    return left && DeleteOpenFile(h.h);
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
    if (DeviceKindOfName(path_) != FileKind::Regular)
        return false;
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(waitMs);
    for (;;) {
        // Others may read it, nobody may delete it while it is ours.
        const HANDLE h = CreateFileW(Win32Path(path_).c_str(), GENERIC_READ | GENERIC_WRITE | DELETE,
                                     FILE_SHARE_READ, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
        if (h != INVALID_HANDLE_VALUE) {
            const QByteArray contents = LockContents(qint64(GetCurrentProcessId()));
            DWORD written = 0;
            const int fd = _open_osfhandle(reinterpret_cast<intptr_t>(h), 0);
            if (!WriteFile(h, contents.constData(), DWORD(contents.size()), &written, nullptr)
                || written != DWORD(contents.size()) || fd < 0) {
                DeleteOpenFile(h);
                if (fd >= 0)
                    _close(fd);
                else
                    CloseHandle(h);
                return false;
            }
            fd_ = fd;
            return true;
        }
        const DWORD error = GetLastError();
        if (error != ERROR_FILE_EXISTS && error != ERROR_ALREADY_EXISTS && error != ERROR_SHARING_VIOLATION
            && error != ERROR_ACCESS_DENIED)
            return false;
        if (error != ERROR_SHARING_VIOLATION && error != ERROR_ACCESS_DENIED && RemoveLeftLock(path_))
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
    // Only our own, through our own handle.
    DeleteOpenFile(HandleOf(fd_));
    _close(fd_);
    fd_ = -1;
}

}  // namespace rp16
