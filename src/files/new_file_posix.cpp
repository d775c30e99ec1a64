// Claiming a new name on POSIX: O_EXCL never follows a symbolic link and
// fails for anything that stands there; link() gives a finished file its
// name the same way.
#include "files/new_file.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace rp16 {

namespace {

// Far more backups or logs of one second than anyone makes.
constexpr int kMaxNumber = 10000;

QByteArray Native(const QString& path) { return QFile::encodeName(path); }

FileResult Failed(const QString& path, int error)
{
    FileResult r;
    r.status = FileStatus::CannotWrite;
    r.path = path;
    r.reason = QString::fromLocal8Bit(std::strerror(error));
    return r;
}

FileResult Written(const QString& path)
{
    FileResult r;
    r.path = path;
    return r;
}

int CreateExclusive(const QString& path)
{
    return ::open(Native(path).constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
}

bool WriteAll(int fd, const QByteArray& data)
{
    qsizetype done = 0;
    while (done < data.size()) {
        const ssize_t n = ::write(fd, data.constData() + done, std::size_t(data.size() - done));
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

// The data in a temporary file of a short name in folder, on the disk.
bool WriteTemporary(const QString& folder, const QByteArray& data, QString& tempPath, int& error)
{
    int fd = -1;
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        tempPath = folder + QStringLiteral("/.rp16-") + QString::number(QRandomGenerator::global()->generate(), 36)
            + QStringLiteral(".tmp");
        fd = CreateExclusive(tempPath);
        if (fd < 0 && errno != EEXIST) {
            error = errno;
            return false;
        }
    }
    if (fd < 0) {
        error = EEXIST;
        return false;
    }
    bool ok = WriteAll(fd, data) && fsync(fd) == 0;
    error = ok ? 0 : errno;
    if (::close(fd) != 0 && ok) {
        ok = false;
        error = errno;
    }
    if (!ok)
        ::unlink(Native(tempPath).constData());
    return ok;
}

bool NoHardLinksHere(int error)
{
    return error == EPERM || error == EOPNOTSUPP || error == ENOSYS || error == EMLINK || error == EXDEV;
}

// Gives the finished temporary file the name, unless something stands there.
// 0 on success, else the error (EEXIST: taken).
int TakeName(const QString& tempPath, const QString& path)
{
    if (::link(Native(tempPath).constData(), Native(path).constData()) == 0) {
        ::unlink(Native(tempPath).constData());
        return 0;
    }
    if (!NoHardLinksHere(errno))
        return errno;
    // A file system without hard links: the name is claimed by an empty
    // file first, which the finished one then replaces.
    const int fd = CreateExclusive(path);
    if (fd < 0)
        return errno;
    ::close(fd);
    if (::rename(Native(tempPath).constData(), Native(path).constData()) != 0) {
        const int error = errno;
        ::unlink(Native(path).constData());
        return error;
    }
    return 0;
}

void SyncFolder(const QString& folder)
{
    const int fd = ::open(Native(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        fsync(fd);
        ::close(fd);
    }
}

}  // namespace

FileResult WriteNewFile(const SeriesName& name, const QByteArray& data)
{
    const QString first = name(1);
    const QString folder = QFileInfo(first).absolutePath();
    QString tempPath;
    int error = 0;
    if (!WriteTemporary(folder, data, tempPath, error))
        return Failed(first, error);
    for (int number = 1; number <= kMaxNumber; ++number) {
        const QString path = name(number);
        error = TakeName(tempPath, path);
        if (error == 0) {
            SyncFolder(folder);
            return Written(path);
        }
        if (error != EEXIST)
            break;
    }
    ::unlink(Native(tempPath).constData());
    return Failed(first, error);
}

FileResult CreateNewFile(const SeriesName& name, QFile& file)
{
    int error = EEXIST;
    for (int number = 1; number <= kMaxNumber; ++number) {
        const QString path = name(number);
        const int fd = CreateExclusive(path);
        if (fd >= 0) {
            if (!file.open(fd, QIODevice::WriteOnly, QFileDevice::AutoCloseHandle)) {
                ::close(fd);
                ::unlink(Native(path).constData());
                return Failed(path, EIO);
            }
            return Written(path);
        }
        error = errno;
        if (error != EEXIST)
            break;
    }
    return Failed(name(1), error);
}

}  // namespace rp16
