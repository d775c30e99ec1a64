// Whole files on Win32 calls, with the guarantees whole_file.h gives: only
// files on a disk are opened (never a device such as COM1 or NUL, nor a
// pipe); a write goes into a temporary file beside the target, reaches the
// disk, and then replaces the target in one move; a file in a folder that
// takes no new file is written in place, its old bytes put back on failure.
#include "files/whole_file.h"

#include "files/win_error_text.h"
#include "files/win_path.h"

#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>

#include <algorithm>
#include <limits>
#include <string>

#include <windows.h>

namespace rp16 {

namespace {

// Symbolic links followed; at most this many, as the system allows.
constexpr int kMaxLinks = 31;

struct Handle {
    HANDLE h = INVALID_HANDLE_VALUE;
    explicit Handle(HANDLE handle) : h(handle) {}
    ~Handle() { Close(); }
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;
    bool Ok() const { return h != INVALID_HANDLE_VALUE; }
    bool Close()
    {
        if (!Ok())
            return true;
        const bool closed = CloseHandle(h);
        h = INVALID_HANDLE_VALUE;
        return closed;
    }
};

FileResult Failure(FileStatus status, const QString& path, DWORD error = 0)
{
    FileResult r;
    r.status = status;
    r.path = path;
    if (error != 0)
        r.reason = WinErrorText(error);
    return r;
}

FileResult Success(const QString& path)
{
    FileResult r;
    r.path = path;
    return r;
}

FileResult NotRegular(const QString& path, FileKind kind)
{
    FileResult r = Failure(FileStatus::NotRegular, path);
    r.kind = kind;
    return r;
}

// What stands at path, with whether it exists; links followed.
FileKind KindAt(const QString& path, DWORD* error = nullptr)
{
    if (const FileKind device = DeviceKindOfName(path); device != FileKind::Regular)
        return device;
    WIN32_FILE_ATTRIBUTE_DATA data{};
    // The attributes of the link's target, not of the link.
    Handle h(CreateFileW(Win32Path(path).c_str(), FILE_READ_ATTRIBUTES,
                         FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                         FILE_FLAG_BACKUP_SEMANTICS, nullptr));
    if (!h.Ok()) {
        const DWORD e = GetLastError();
        if (error)
            *error = e;
        // A file another program holds without sharing still exists.
        if ((e == ERROR_SHARING_VIOLATION || e == ERROR_ACCESS_DENIED)
            && GetFileAttributesExW(Win32Path(path).c_str(), GetFileExInfoStandard, &data))
            return (data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) ? FileKind::Directory : FileKind::Regular;
        return FileKind::Missing;
    }
    if (GetFileType(h.h) != FILE_TYPE_DISK)
        return FileKind::Device;
    BY_HANDLE_FILE_INFORMATION info{};
    if (!GetFileInformationByHandle(h.h, &info))
        return FileKind::Other;
    return (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) ? FileKind::Directory : FileKind::Regular;
}

// The end of a chain of symbolic links (which may not exist yet), so that
// the links stay and their target is written. Shortcuts (.lnk) are files.
QString LinkTarget(const QString& path)
{
    QString current = path;
    for (int i = 0; i < kMaxLinks; ++i) {
        const QFileInfo info(current);
        if (!info.isSymbolicLink())
            return current;
        current = info.symLinkTarget();
    }
    return current;
}

bool WriteAll(HANDLE h, const char* data, qint64 size)
{
    qint64 done = 0;
    while (done < size) {
        const DWORD chunk = DWORD(std::min<qint64>(size - done, 1 << 20));
        DWORD written = 0;
        if (!WriteFile(h, data + done, chunk, &written, nullptr))
            return false;
        if (written == 0) {
            SetLastError(ERROR_WRITE_FAULT);
            return false;
        }
        done += written;
    }
    return true;
}

bool ReadAll(HANDLE h, qint64 maxBytes, QByteArray& data)
{
    data.clear();
    char buffer[16384];
    while (data.size() < maxBytes) {
        const DWORD want = DWORD(std::min<qint64>(qint64(sizeof buffer), maxBytes - data.size()));
        DWORD got = 0;
        if (!ReadFile(h, buffer, want, &got, nullptr))
            return false;
        if (got == 0)
            break;
        data.append(buffer, qsizetype(got));
    }
    return true;
}

bool SeekTo(HANDLE h, qint64 offset)
{
    LARGE_INTEGER to{};
    to.QuadPart = offset;
    return SetFilePointerEx(h, to, nullptr, FILE_BEGIN);
}

bool SetLength(HANDLE h, qint64 length) { return SeekTo(h, length) && SetEndOfFile(h); }

// Opens a file on a disk (never a device or pipe swapped in after the
// check); others may read it meanwhile, but nobody may write it.
HANDLE OpenOnDisk(const QString& path, DWORD access, DWORD& error)
{
    const HANDLE h = CreateFileW(Win32Path(path).c_str(), access, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                                 FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h == INVALID_HANDLE_VALUE) {
        error = GetLastError();
        return h;
    }
    BY_HANDLE_FILE_INFORMATION info{};
    if (GetFileType(h) != FILE_TYPE_DISK || !GetFileInformationByHandle(h, &info)
        || (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) {
        CloseHandle(h);
        error = ERROR_INVALID_FUNCTION;
        return INVALID_HANDLE_VALUE;
    }
    return h;
}

QString FolderOf(const QString& target) { return QFileInfo(target).absolutePath(); }

// A new, empty file beside target that nobody else has opened. A long
// name falls back to a short one: the temporary name must not be what
// makes the write fail.
HANDLE CreateTemporaryBeside(const QString& target, QString& tempPath, DWORD& error)
{
    const QFileInfo info(target);
    for (int attempt = 0; attempt < 100; ++attempt) {
        const QString random = QString::number(QRandomGenerator::global()->generate(), 36);
        const QString name = attempt % 2 == 0 ? QStringLiteral(".") + info.fileName() + QLatin1Char('.') + random
                                                    + QStringLiteral(".tmp")
                                              : QStringLiteral(".rp16-") + random + QStringLiteral(".tmp");
        tempPath = info.absolutePath() + QLatin1Char('/') + name;
        const HANDLE h = CreateFileW(Win32Path(tempPath).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                     FILE_ATTRIBUTE_NORMAL, nullptr);
        if (h != INVALID_HANDLE_VALUE)
            return h;
        error = GetLastError();
        if (error != ERROR_FILE_EXISTS && error != ERROR_ALREADY_EXISTS && error != ERROR_FILENAME_EXCED_RANGE)
            return INVALID_HANDLE_VALUE;
    }
    return INVALID_HANDLE_VALUE;
}

// Through a temporary file: the target is replaced only by a complete file.
FileResult ReplaceThroughTemporary(const QString& path, const QString& target, const QByteArray& data,
                                   DWORD& createError)
{
    createError = 0;
    QString tempPath;
    DWORD error = 0;
    Handle temp(CreateTemporaryBeside(target, tempPath, error));
    if (!temp.Ok()) {
        createError = error;
        return Failure(FileStatus::CannotWrite, path, error);
    }
    bool ok = WriteAll(temp.h, data.constData(), data.size()) && FlushFileBuffers(temp.h);
    error = ok ? 0 : GetLastError();
    if (!temp.Close() && ok) {
        ok = false;
        error = GetLastError();
    }
    if (ok && !MoveFileExW(Win32Path(tempPath).c_str(), Win32Path(target).c_str(),
                           MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        ok = false;
        error = GetLastError();
    }
    if (!ok) {
        DeleteFileW(Win32Path(tempPath).c_str());
        return Failure(FileStatus::CannotWrite, path, error);
    }
    return Success(path);
}

// Puts a file's old bytes back after a failed write in place: as much as
// the disk lets us, there is no better place for them.
void RestoreBytes(HANDLE h, const QByteArray& old)
{
    if (SeekTo(h, 0) && WriteAll(h, old.constData(), old.size()) && SetLength(h, old.size()))
        FlushFileBuffers(h);
}

// The file written where it stands; on failure its old bytes go back.
bool WriteInPlace(const QString& target, const QByteArray& data, DWORD& error)
{
    Handle h(OpenOnDisk(target, GENERIC_READ | GENERIC_WRITE, error));
    if (!h.Ok())
        return false;
    QByteArray old;
    if (!ReadAll(h.h, std::numeric_limits<qint64>::max(), old)) {
        error = GetLastError();
        return false;
    }
    // Room for the longer new file first, so that a full disk fails here,
    // before a byte has changed.
    if (data.size() > old.size() && !SetLength(h.h, data.size())) {
        error = GetLastError();
        if (SetLength(h.h, old.size()))
            FlushFileBuffers(h.h);
        return false;
    }
    bool ok = SeekTo(h.h, 0) && WriteAll(h.h, data.constData(), data.size()) && SetLength(h.h, data.size())
        && FlushFileBuffers(h.h);
    if (!ok) {
        error = GetLastError();
        RestoreBytes(h.h, old);
    }
    if (!h.Close() && ok) {
        ok = false;
        error = GetLastError();
    }
    return ok;
}

bool IsAccessError(DWORD error) { return error == ERROR_ACCESS_DENIED; }

// Whether the folder takes a new file: the only sure answer is to make one
// and take it away again at once.
bool FolderTakesNewFile(const QString& folder, DWORD& error)
{
    QString probe;
    Handle h(CreateTemporaryBeside(folder + QStringLiteral("/probe"), probe, error));
    if (!h.Ok())
        return false;
    h.Close();
    DeleteFileW(Win32Path(probe).c_str());
    return true;
}

// Whether the existing file may be written: not marked read-only, and
// opening it for writing (which changes nothing) is allowed.
bool FileTakesWrite(const QString& target, DWORD& error)
{
    const DWORD attributes = GetFileAttributesW(Win32Path(target).c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY)) {
        error = ERROR_ACCESS_DENIED;
        return false;
    }
    Handle h(OpenOnDisk(target, GENERIC_WRITE, error));
    return h.Ok();
}

}  // namespace

FileKind KindOf(const QString& path)
{
    if (path.isEmpty())
        return FileKind::Missing;
    return KindAt(path);
}

FileResult ReadWholeFile(const QString& path, qint64 maxBytes, QByteArray& data)
{
    if (path.isEmpty())
        return Failure(FileStatus::NoName, path);
    DWORD error = 0;
    const FileKind kind = KindAt(path, &error);
    if (kind == FileKind::Missing)
        return Failure(FileStatus::CannotRead, path, error ? error : ERROR_FILE_NOT_FOUND);
    if (kind != FileKind::Regular)
        return NotRegular(path, kind);
    Handle h(OpenOnDisk(path, GENERIC_READ, error));
    if (!h.Ok())
        return error == ERROR_INVALID_FUNCTION ? NotRegular(path, KindOf(path))
                                               : Failure(FileStatus::CannotRead, path, error);
    QByteArray read;
    if (!ReadAll(h.h, maxBytes, read))
        return Failure(FileStatus::CannotRead, path, GetLastError());
    data = read;
    return Success(path);
}

FileResult CheckWritable(const QString& path)
{
    if (path.isEmpty())
        return Failure(FileStatus::NoName, path);
    const QString target = LinkTarget(path);
    // Links that never end (a loop) must not be replaced by a file.
    if (QFileInfo(target).isSymbolicLink())
        return Failure(FileStatus::CannotWrite, path, ERROR_CANT_RESOLVE_FILENAME);
    const FileKind kind = KindAt(target);
    const bool exists = kind != FileKind::Missing;
    if (exists && kind != FileKind::Regular)
        return NotRegular(path, kind);
    const QString folder = FolderOf(target);
    DWORD folderError = 0;
    if (FolderTakesNewFile(folder, folderError)) {
        // A file its owner made read-only stays as it is.
        DWORD fileError = 0;
        if (exists && !FileTakesWrite(target, fileError))
            return Failure(FileStatus::CannotWrite, path, fileError);
        return Success(path);
    }
    if (!exists)
        return Failure(FileStatus::CannotWrite, path, folderError);
    DWORD fileError = 0;
    if (IsAccessError(folderError) && FileTakesWrite(target, fileError))
        return Success(path);
    FileResult r = Failure(FileStatus::FolderNotWritable, path, folderError);
    r.folder = folder;
    r.fileReason = WinErrorText(fileError);
    return r;
}

FileResult WriteWholeFile(const QString& path, const QByteArray& data)
{
    if (const FileResult check = CheckWritable(path); !check.Ok())
        return check;
    const QString target = LinkTarget(path);
    const FileKind kind = KindAt(target);
    const bool exists = kind != FileKind::Missing;
    if (exists && kind != FileKind::Regular)  // swapped in since the check
        return NotRegular(path, kind);

    DWORD createError = 0;
    const FileResult replaced = ReplaceThroughTemporary(path, target, data, createError);
    if (replaced.Ok() || !exists || !IsAccessError(createError))
        return replaced;

    // The folder takes no temporary file; the file itself may still be ours to write.
    DWORD fileError = 0;
    if (WriteInPlace(target, data, fileError))
        return Success(path);
    FileResult r = Failure(FileStatus::FolderNotWritable, path, createError);
    r.folder = FolderOf(target);
    r.fileReason = WinErrorText(fileError);
    return r;
}

FileStamp StampOf(const QString& path)
{
    FileStamp stamp;
    if (path.isEmpty() || DeviceKindOfName(path) != FileKind::Regular)
        return stamp;
    Handle h(CreateFileW(Win32Path(path).c_str(), FILE_READ_ATTRIBUTES,
                         FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                         FILE_FLAG_BACKUP_SEMANTICS, nullptr));
    BY_HANDLE_FILE_INFORMATION info{};
    if (!h.Ok() || !GetFileInformationByHandle(h.h, &info))
        return stamp;
    stamp.size = (qint64(info.nFileSizeHigh) << 32) | info.nFileSizeLow;
    // 100-ns steps since 1601 to nanoseconds since 1970.
    const qint64 ticks = (qint64(info.ftLastWriteTime.dwHighDateTime) << 32) | info.ftLastWriteTime.dwLowDateTime;
    stamp.modifiedNs = (ticks - 116'444'736'000'000'000LL) * 100;
    stamp.inode = (quint64(info.nFileIndexHigh) << 32) | info.nFileIndexLow;
    return stamp;
}

}  // namespace rp16
