#include "files/whole_file.h"

#include "texts/program_texts.h"

#include <QDir>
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

constexpr Texts3 kNoNameText{
    "No file name was given.",
    "Es wurde kein Dateiname angegeben.",
    "未指定文件名。",
};
constexpr Texts3 kCannotReadText{
    "The file %1 cannot be opened: %2",
    "Die Datei %1 kann nicht geöffnet werden: %2",
    "无法打开文件 %1：%2",
};
constexpr Texts3 kCannotWriteText{
    "The file %1 cannot be written: %2",
    "Die Datei %1 kann nicht geschrieben werden: %2",
    "无法写入文件 %1：%2",
};
constexpr Texts3 kNotRegularText{
    "%1 is %2, not an ordinary file; rp16 reads and writes only ordinary files.",
    "%1 ist %2, keine gewöhnliche Datei; rp16 liest und schreibt nur gewöhnliche Dateien.",
    "%1 是%2，不是普通文件；rp16 只读写普通文件。",
};
constexpr Texts3 kFolderKind{"a folder", "ein Ordner", "文件夹"};
constexpr Texts3 kFifoKind{"a named pipe (FIFO)", "eine benannte Pipe (FIFO)", "命名管道（FIFO）"};
constexpr Texts3 kSocketKind{"a socket", "ein Socket", "套接字"};
constexpr Texts3 kDeviceKind{"a device", "ein Gerät", "设备文件"};
constexpr Texts3 kOtherKind{"a special file", "eine Sonderdatei", "特殊文件"};
constexpr Texts3 kFolderNotWritableText{
    "The file %1 cannot be written: the folder %2 takes no new file (%3), "
    "and the file itself cannot be written in its place (%4).",
    "Die Datei %1 kann nicht geschrieben werden: Der Ordner %2 nimmt keine neue Datei an (%3), "
    "und die Datei selbst lässt sich nicht an ihrer Stelle schreiben (%4).",
    "无法写入文件 %1：文件夹 %2 不允许新建文件（%3），文件本身也无法原地写入（%4）。",
};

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

// A new, empty file beside target that nobody else has opened.
int CreateTemporaryBeside(const QString& target, mode_t mode, QString& tempPath, int& error)
{
    const QFileInfo info(target);
    for (int attempt = 0; attempt < 100; ++attempt) {
        tempPath = info.absolutePath() + QStringLiteral("/.") + info.fileName() + QStringLiteral(".")
            + QString::number(QRandomGenerator::global()->generate(), 36) + QStringLiteral(".tmp");
        const int fd = ::open(Native(tempPath).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
        if (fd >= 0)
            return fd;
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

QString KindText(FileKind kind, int languageIndex)
{
    switch (kind) {
    case FileKind::Directory: return TextFor(kFolderKind, languageIndex);
    case FileKind::Fifo: return TextFor(kFifoKind, languageIndex);
    case FileKind::Socket: return TextFor(kSocketKind, languageIndex);
    case FileKind::Device: return TextFor(kDeviceKind, languageIndex);
    case FileKind::Regular:
    case FileKind::Missing:
    case FileKind::Other: break;
    }
    return TextFor(kOtherKind, languageIndex);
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
    if (::access(Native(folder).constData(), W_OK | X_OK) == 0) {
        // A file its owner made read-only stays as it is.
        if (exists && ::access(Native(target).constData(), W_OK) != 0)
            return Failure(FileStatus::CannotWrite, path, errno);
        return Success(path);
    }
    const int folderError = errno;
    if (!exists)
        return Failure(FileStatus::CannotWrite, path, folderError);
    if (IsAccessError(folderError) && ::access(Native(target).constData(), W_OK) == 0)
        return Success(path);
    FileResult r = Failure(FileStatus::FolderNotWritable, path, folderError);
    r.folder = folder;
    r.fileReason = SystemText(errno);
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

QString FileMessage(const FileResult& result, int languageIndex)
{
    const QString shown = QDir::toNativeSeparators(result.path);
    switch (result.status) {
    case FileStatus::Ok: return QString();
    case FileStatus::NoName: return TextFor(kNoNameText, languageIndex);
    case FileStatus::NotRegular:
        return TextFor(kNotRegularText, languageIndex).arg(shown, KindText(result.kind, languageIndex));
    case FileStatus::CannotRead: return TextFor(kCannotReadText, languageIndex).arg(shown, result.reason);
    case FileStatus::CannotWrite: return TextFor(kCannotWriteText, languageIndex).arg(shown, result.reason);
    case FileStatus::FolderNotWritable:
        return TextFor(kFolderNotWritableText, languageIndex)
            .arg(shown, QDir::toNativeSeparators(result.folder), result.reason, result.fileReason);
    }
    return QString();
}

}  // namespace rp16
