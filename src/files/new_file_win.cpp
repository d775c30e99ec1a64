// Claiming a new name on Windows: CreateFileW with CREATE_NEW and
// MoveFileExW without REPLACE_EXISTING both fail for anything that stands
// at the name, a link included, and follow nothing.
#include "files/new_file.h"

#include "files/win_error_text.h"
#include "files/win_path.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <fcntl.h>
#include <io.h>
#include <windows.h>

namespace rp16 {

namespace {

// Far more backups or logs of one second than anyone makes.
constexpr int kMaxNumber = 10000;

FileResult Failed(const QString& path, DWORD error)
{
    FileResult r;
    r.status = FileStatus::CannotWrite;
    r.path = path;
    r.reason = WinErrorText(error);
    return r;
}

FileResult Written(const QString& path)
{
    FileResult r;
    r.path = path;
    return r;
}

// Both codes are needed: CreateFileW with CREATE_NEW reports a name in use as ERROR_FILE_EXISTS,
// MoveFileExW as ERROR_ALREADY_EXISTS.
bool Taken(DWORD error) { return error == ERROR_FILE_EXISTS || error == ERROR_ALREADY_EXISTS; }

// While the handle is open, others may read the file but not write, rename or delete it, so
// callers close it before they move or delete the file.
HANDLE CreateExclusive(const QString& path)
{
    return CreateFileW(Win32Path(path).c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr, CREATE_NEW,
                       FILE_ATTRIBUTE_NORMAL, nullptr);
}

bool WriteAll(HANDLE h, const QByteArray& data)
{
    qsizetype done = 0;
    while (done < data.size()) {
        DWORD written = 0;
        if (!WriteFile(h, data.constData() + done, DWORD(data.size() - done), &written, nullptr))
            return false;
        // A write that succeeds with no bytes would keep the loop going forever. The error is set
        // by hand because WriteTemporary takes the reason from GetLastError.
        if (written == 0) {
            SetLastError(ERROR_WRITE_FAULT);
            return false;
        }
        done += written;
    }
    return true;
}

// The data in a temporary file of a short name in folder, on the disk.
bool WriteTemporary(const QString& folder, const QByteArray& data, QString& tempPath, DWORD& error)
{
    HANDLE h = INVALID_HANDLE_VALUE;
    // Only a taken name earns another try with a new random one; any other error ends the search
    // at once.
    for (int attempt = 0; attempt < 100 && h == INVALID_HANDLE_VALUE; ++attempt) {
        tempPath = folder + QStringLiteral("/.rp16-") + QString::number(QRandomGenerator::global()->generate(), 36)
            + QStringLiteral(".tmp");
        h = CreateExclusive(tempPath);
        if (h == INVALID_HANDLE_VALUE && !Taken(GetLastError())) {
            error = GetLastError();
            return false;
        }
    }
    if (h == INVALID_HANDLE_VALUE) {
        error = ERROR_FILE_EXISTS;
        return false;
    }
    // Flushed before the caller's move, so that no name of the series ever stands for data still
    // on its way to the disk.
    bool ok = WriteAll(h, data) && FlushFileBuffers(h);
    error = ok ? 0 : GetLastError();
    // A failed close counts as a failed write, but an earlier error is kept as the reason.
    if (!CloseHandle(h) && ok) {
        ok = false;
        error = GetLastError();
    }
    if (!ok)
        DeleteFileW(Win32Path(tempPath).c_str());
    return ok;
}

// A device name (NUL, COM1) is no file of a series: it exists everywhere.
bool IsDeviceName(const QString& path) { return DeviceKindOfName(path) != FileKind::Regular; }

}  // namespace

// The data is written once, and only the move is tried again for each number: with names 1 to 3
// taken, the fourth move succeeds. A failure is reported under the first name.
FileResult WriteNewFile(const SeriesName& name, const QByteArray& data)
{
    const QString first = name(1);
    const QString folder = QFileInfo(first).absolutePath();
    QString tempPath;
    DWORD error = 0;
    if (!WriteTemporary(folder, data, tempPath, error))
        return Failed(first, error);
    // Stands as the reason if every number is skipped as a device name.
    error = ERROR_FILE_EXISTS;
    for (int number = 1; number <= kMaxNumber; ++number) {
        const QString path = name(number);
        if (IsDeviceName(path))
            continue;
        if (MoveFileExW(Win32Path(tempPath).c_str(), Win32Path(path).c_str(), MOVEFILE_WRITE_THROUGH))
            return Written(path);
        // Saved at once, since the DeleteFileW below may overwrite it.
        error = GetLastError();
        if (!Taken(error))
            break;
    }
    DeleteFileW(Win32Path(tempPath).c_str());
    return Failed(first, error);
}

// Claims the name by creating the file itself, empty, and hands it over open in file; the caller
// writes the contents.
FileResult CreateNewFile(const SeriesName& name, QFile& file)
{
    DWORD error = ERROR_FILE_EXISTS;
    for (int number = 1; number <= kMaxNumber; ++number) {
        const QString path = name(number);
        if (IsDeviceName(path))
            continue;
        const HANDLE h = CreateExclusive(path);
        if (h != INVALID_HANDLE_VALUE) {
            // On success the descriptor owns h, so from here just one of _close and CloseHandle
            // may be called. _O_BINARY keeps line ends untranslated.
            const int fd = _open_osfhandle(reinterpret_cast<intptr_t>(h), _O_WRONLY | _O_BINARY);
            if (fd < 0 || !file.open(fd, QIODevice::WriteOnly, QFileDevice::AutoCloseHandle)) {
                if (fd >= 0)
                    _close(fd);
                else
                    CloseHandle(h);
                // Takes the empty file away again, so that a failed call does not use up a number.
                DeleteFileW(Win32Path(path).c_str());
                return Failed(path, ERROR_WRITE_FAULT);
            }
            return Written(path);
        }
        error = GetLastError();
        if (!Taken(error))
            break;
    }
    return Failed(name(1), error);
}

}  // namespace rp16
