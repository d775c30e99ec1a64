#include "files/whole_file.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <cstring>
#include <limits>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace rp16 {

namespace {

// Symbolic links followed; at most this many, as the system allows.
constexpr int kMaxLinks = 40;

QByteArray Native(const QString& path) { return QFile::encodeName(path); }

QString SystemText(int error) { return QString::fromLocal8Bit(std::strerror(error)); }

FileResult Failure(FileStatus status, const QString& path, int error = 0)
{
    FileResult r;
    r.status = status;
    r.path = path;
    if (error != 0)
        r.reason = SystemText(error);
    return r;
}

FileKind KindOfMode(mode_t mode)
{
    if (S_ISREG(mode))
        return FileKind::Regular;
    if (S_ISDIR(mode))
        return FileKind::Directory;
    if (S_ISFIFO(mode))
        return FileKind::Fifo;
    if (S_ISSOCK(mode))
        return FileKind::Socket;
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return FileKind::Device;
    return FileKind::Other;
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

// The path a write goes to: the end of a chain of symbolic links (which may
// not exist yet), so that the links stay and their target is written.
QString LinkTarget(const QString& path)
{
    QString current = path;
    for (int i = 0; i < kMaxLinks; ++i) {
        const QFileInfo info(current);
        if (!info.isSymLink())
            return current;
        current = info.symLinkTarget();
    }
    return current;
}

bool WriteAll(int fd, const char* data, qint64 size, qint64 offset = -1)
{
    qint64 done = 0;
    while (done < size) {
        const ssize_t n = offset < 0 ? ::write(fd, data + done, std::size_t(size - done))
                                     : ::pwrite(fd, data + done, std::size_t(size - done), off_t(offset + done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            if (n == 0)
                errno = EIO;
            return false;
        }
        done += n;
    }
    return true;
}

bool ReadAll(int fd, qint64 maxBytes, QByteArray& data)
{
    data.clear();
    char buffer[16384];
    while (data.size() < maxBytes) {
        const qint64 want = std::min<qint64>(qint64(sizeof buffer), maxBytes - data.size());
        const ssize_t n = ::read(fd, buffer, std::size_t(want));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return false;
        if (n == 0)
            break;
        data.append(buffer, qsizetype(n));
    }
    return true;
}

// Opens a regular file without blocking (a FIFO swapped in after the check
// must not hang us) and makes sure that it is one.
int OpenRegular(const QString& path, int flags, int& error)
{
    const int fd = ::open(Native(path).constData(), flags | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        error = errno;
        return -1;
    }
    struct stat st{};
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        error = EINVAL;
        return -1;
    }
    // Back to blocking for the data itself.
    fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    return fd;
}

// A new, empty file beside target that nobody else has opened. Its name
// tells whose it is (".club.rp16.x7k2.tmp"), unless that would be too long
// for the file system, as it is beside a name of nearly the longest length
// (an 80-character Chinese name is 245 bytes): then a short one.
int CreateTemporaryBeside(const QString& target, mode_t mode, QString& tempPath, int& error)
{
    const QFileInfo info(target);
    bool shortName = false;
    for (int attempt = 0; attempt < 100; ++attempt) {
        const QString unique = QString::number(QRandomGenerator::global()->generate(), 36);
        const QString name = shortName ? QStringLiteral(".rp16-") + unique + QStringLiteral(".tmp")
                                       : QStringLiteral(".") + info.fileName() + QStringLiteral(".") + unique
                                             + QStringLiteral(".tmp");
        tempPath = info.absolutePath() + QLatin1Char('/') + name;
        const int fd = ::open(Native(tempPath).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
        if (fd >= 0)
            return fd;
        if (errno == ENAMETOOLONG && !shortName) {
            shortName = true;
            continue;
        }
        if (errno != EEXIST) {
            error = errno;
            return -1;
        }
    }
    error = EEXIST;
    return -1;
}

void SyncFolder(const QString& folder)
{
    // That the rename itself reaches the disk; not every file system can.
    const int fd = ::open(Native(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        fsync(fd);
        ::close(fd);
    }
}

// Through a temporary file: the target is replaced only by a complete file.
// error is set when the temporary file could not even be created.
FileResult ReplaceThroughTemporary(const QString& path, const QString& target, const struct stat* old,
                                   const QByteArray& data, int& createError)
{
    createError = 0;
    QString tempPath;
    int error = 0;
    const int fd = CreateTemporaryBeside(target, old ? 0600 : 0666, tempPath, error);
    if (fd < 0) {
        createError = error;
        return Failure(FileStatus::CannotWrite, path, error);
    }
    // The new file keeps the old one's permissions, where the system lets it.
    if (old)
        fchmod(fd, old->st_mode & 07777);
    bool ok = WriteAll(fd, data.constData(), data.size()) && fsync(fd) == 0;
    error = ok ? 0 : errno;
    if (::close(fd) != 0 && ok) {
        ok = false;
        error = errno;
    }
    if (ok && ::rename(Native(tempPath).constData(), Native(target).constData()) != 0) {
        ok = false;
        error = errno;
    }
    if (!ok) {
        ::unlink(Native(tempPath).constData());
        return Failure(FileStatus::CannotWrite, path, error);
    }
    SyncFolder(QFileInfo(target).absolutePath());
    return Success(path);
}

// Puts a file's old bytes back after a failed write in place: as much as
// the disk lets us, there is no better place for them.
void RestoreBytes(int fd, const QByteArray& old)
{
    if (WriteAll(fd, old.constData(), old.size(), 0) && ftruncate(fd, off_t(old.size())) == 0)
        fsync(fd);
}

// The file written where it stands; on failure its old bytes go back.
bool WriteInPlace(const QString& target, const QByteArray& data, int& error)
{
    const int fd = OpenRegular(target, O_RDWR, error);
    if (fd < 0)
        return false;
    QByteArray old;
    if (!ReadAll(fd, std::numeric_limits<qint64>::max(), old)) {
        error = errno;
        ::close(fd);
        return false;
    }
    // Room for the longer new file first, so that a full disk fails here,
    // before a byte has changed.
    if (data.size() > old.size()) {
        error = posix_fallocate(fd, 0, off_t(data.size()));
        if (error != 0) {
            if (ftruncate(fd, off_t(old.size())) == 0)
                fsync(fd);
            ::close(fd);
            return false;
        }
    }
    bool ok;
    ok = WriteAll(fd, data.constData(), data.size(), 0) && ftruncate(fd, off_t(data.size())) == 0
        && fsync(fd) == 0;
    if (!ok) {
        error = errno;
        RestoreBytes(fd, old);
    }
    if (::close(fd) != 0 && ok) {
        ok = false;
        error = errno;
    }
    return ok;
}

bool IsAccessError(int error) { return error == EACCES || error == EPERM; }

// A file nobody may write (mode 0444) is read-only for root too, although
// access() lets root write it: the file's owner made it so on purpose.
bool MayReplace(const QString& target, const struct stat& st, int& error)
{
    if (::access(Native(target).constData(), W_OK) != 0) {
        error = errno;
        return false;
    }
    if ((st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) {
        error = EACCES;
        return false;
    }
    return true;
}

}  // namespace

FileKind KindOf(const QString& path)
{
    struct stat st{};
    if (path.isEmpty() || ::stat(Native(path).constData(), &st) != 0)
        return FileKind::Missing;
    return KindOfMode(st.st_mode);
}

FileResult ReadWholeFile(const QString& path, qint64 maxBytes, QByteArray& data)
{
    if (path.isEmpty())
        return Failure(FileStatus::NoName, path);
    struct stat st{};
    if (::stat(Native(path).constData(), &st) != 0)
        return Failure(FileStatus::CannotRead, path, errno);
    if (!S_ISREG(st.st_mode))
        return NotRegular(path, KindOfMode(st.st_mode));
    int error = 0;
    const int fd = OpenRegular(path, O_RDONLY, error);
    if (fd < 0)
        return error == EINVAL ? NotRegular(path, KindOf(path)) : Failure(FileStatus::CannotRead, path, error);
    QByteArray read;
    const bool ok = ReadAll(fd, maxBytes, read);
    error = errno;
    ::close(fd);
    if (!ok)
        return Failure(FileStatus::CannotRead, path, error);
    data = read;
    return Success(path);
}

FileResult CheckWritable(const QString& path)
{
    if (path.isEmpty())
        return Failure(FileStatus::NoName, path);
    const QString target = LinkTarget(path);
    // Links that never end (a loop) must not be replaced by a file.
    if (QFileInfo(target).isSymLink())
        return Failure(FileStatus::CannotWrite, path, ELOOP);
    struct stat st{};
    const bool exists = ::stat(Native(target).constData(), &st) == 0;
    if (exists && !S_ISREG(st.st_mode))
        return NotRegular(path, KindOfMode(st.st_mode));
    const QString folder = QFileInfo(target).absolutePath();
    int fileError = 0;
    if (::access(Native(folder).constData(), W_OK | X_OK) == 0) {
        // A file its owner made read-only stays as it is.
        if (exists && !MayReplace(target, st, fileError))
            return Failure(FileStatus::CannotWrite, path, fileError);
        return Success(path);
    }
    const int folderError = errno;
    if (!exists)
        return Failure(FileStatus::CannotWrite, path, folderError);
    if (IsAccessError(folderError) && MayReplace(target, st, fileError))
        return Success(path);
    FileResult r = Failure(FileStatus::FolderNotWritable, path, folderError);
    r.folder = folder;
    r.fileReason = SystemText(fileError != 0 ? fileError : folderError);
    return r;
}

FileResult WriteWholeFile(const QString& path, const QByteArray& data)
{
    if (const FileResult check = CheckWritable(path); !check.Ok())
        return check;
    const QString target = LinkTarget(path);
    struct stat st{};
    const bool exists = ::stat(Native(target).constData(), &st) == 0;
    if (exists && !S_ISREG(st.st_mode))  // swapped in since the check
        return NotRegular(path, KindOfMode(st.st_mode));

    int createError = 0;
    const FileResult replaced = ReplaceThroughTemporary(path, target, exists ? &st : nullptr, data, createError);
    if (replaced.Ok() || !exists || !IsAccessError(createError))
        return replaced;

    // The folder takes no temporary file; the file itself may still be ours to write.
    int fileError = 0;
    if (WriteInPlace(target, data, fileError))
        return Success(path);
    FileResult r = Failure(FileStatus::FolderNotWritable, path, createError);
    r.folder = QFileInfo(target).absolutePath();
    r.fileReason = SystemText(fileError);
    return r;
}

FileStamp StampOf(const QString& path)
{
    FileStamp stamp;
    struct stat st{};
    if (path.isEmpty() || ::stat(Native(path).constData(), &st) != 0)
        return stamp;
    stamp.size = qint64(st.st_size);
    stamp.modifiedNs = qint64(st.st_mtim.tv_sec) * 1'000'000'000 + st.st_mtim.tv_nsec;
    stamp.inode = quint64(st.st_ino);
    return stamp;
}

}  // namespace rp16
