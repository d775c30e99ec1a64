#include "files/settings_file.h"

#include "files/lock_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cerrno>
#include <cstring>

namespace rp16 {

namespace {

// Far more than the few keys the program keeps; a bigger file is not ours.
constexpr qint64 kMaxSettingsBytes = 1 << 20;

// An update takes milliseconds; a lock held much longer is a copy that hangs.
constexpr int kLockWaitMs = 3000;

FileResult CannotWrite(const QString& path, const QString& reason)
{
    FileResult r;
    r.status = FileStatus::CannotWrite;
    r.path = path;
    r.reason = reason;
    return r;
}

QVariantMap Values(const QSettings& settings)
{
    QVariantMap values;
    for (const QString& key : settings.allKeys())
        values.insert(key, settings.value(key));
    return values;
}

QString SystemText(int error) { return QString::fromLocal8Bit(std::strerror(error)); }

// The whole file, which must hold at most kMaxSettingsBytes: TooLarge, with
// data untouched, when it holds more.
FileResult ReadBoundedFile(const QString& path, QByteArray& data)
{
    QByteArray read;
    FileResult r = ReadWholeFile(path, kMaxSettingsBytes + 1, read);
    if (r.Ok() && read.size() > kMaxSettingsBytes) {
        r.status = FileStatus::TooLarge;
        r.limit = kMaxSettingsBytes;
        return r;
    }
    if (r.Ok())
        data = read;
    return r;
}

// A file of bytes in a folder of its own, whose name QSettings has never seen.
struct PrivateCopy {
    QTemporaryDir folder;
    QString path;
    QString error;  // why the copy could not be made, or empty
};

void MakePrivateCopy(const QByteArray& bytes, PrivateCopy& copy)
{
    if (!copy.folder.isValid()) {
        copy.error = copy.folder.errorString();
        return;
    }
    copy.path = copy.folder.filePath(QStringLiteral("settings.ini"));
    QFile file(copy.path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        copy.error = file.errorString();
}

}  // namespace

FileResult CheckSettingsFile(const QString& path)
{
    FileResult missing;
    missing.path = path;
    if (path.isEmpty() || KindOf(path) == FileKind::Missing)
        return missing;
    QByteArray nothing;
    FileResult r = ReadWholeFile(path, 0, nothing);  // opens it, to learn whether it may be read
    // Read in part, it would lose what stands beyond the cut, and written
    // back it would be cut there for good.
    if (r.Ok() && QFileInfo(path).size() > kMaxSettingsBytes) {
        r.status = FileStatus::TooLarge;
        r.limit = kMaxSettingsBytes;
    }
    return r;
}

FileResult ReadSettingsFile(const QString& path, const std::function<void(const QSettings&)>& read)
{
    const FileResult check = CheckSettingsFile(path);
    if (!check.Ok() || KindOf(path) != FileKind::Regular)
        return check;
    QByteArray bytes;
    const FileResult whole = ReadBoundedFile(path, bytes);
    if (!whole.Ok())
        return whole;
    PrivateCopy copy;
    MakePrivateCopy(bytes, copy);
    // Without a place for the copy the file itself is read, as QSettings
    // would read it: an old value at worst, rather than none at all.
    const QSettings settings(copy.error.isEmpty() ? copy.path : path, QSettings::IniFormat);
    read(settings);
    return check;
}

FileResult UpdateSettingsFile(const QString& path, const std::function<void(QSettings&)>& change)
{
    const FileResult check = CheckSettingsFile(path);
    if (!check.Ok())
        return check;
    // Another copy of the program may be updating the file too; the lock
    // (rp16.ini.lock, where QSettings keeps its own) keeps each update whole.
    // A folder that takes no lock file, or a lock held for longer than any
    // update takes, does not stop the update.
    LockFile lock(path + QStringLiteral(".lock"));
    lock.TryLock(kLockWaitMs);
    const bool exists = KindOf(path) == FileKind::Regular;
    QByteArray old;
    if (exists) {
        const FileResult read = ReadBoundedFile(path, old);
        if (!read.Ok())
            return read;
    }

    // QSettings does the INI format on a private copy; the copy's bytes then
    // go to the real file in one piece.
    PrivateCopy copy;
    MakePrivateCopy(old, copy);
    if (!copy.error.isEmpty())
        return CannotWrite(path, copy.error);
    {
        QSettings settings(copy.path, QSettings::IniFormat);
        const QVariantMap before = Values(settings);
        change(settings);
        // The same values again leave the file, comments and all, as it is.
        if (Values(settings) == before)
            return check;
        settings.sync();
        // A line that QSettings could not make sense of (a byte-order mark,
        // a line without '=') leaves FormatError behind from the reading;
        // the copy holds every value it read all the same. Only a failed
        // write of the copy stops the update.
        if (settings.status() == QSettings::AccessError)
            return CannotWrite(path, SystemText(EIO));
    }
    QByteArray updated;
    const FileResult reread = ReadBoundedFile(copy.path, updated);
    if (reread.status == FileStatus::TooLarge) {
        FileResult tooLarge = reread;
        tooLarge.path = path;
        return tooLarge;
    }
    if (!reread.Ok())
        return CannotWrite(path, reread.reason);
    const QString folder = QFileInfo(path).absolutePath();
    if (!QDir().mkpath(folder))
        return CannotWrite(path, SystemText(errno));
    return WriteWholeFile(path, updated);
}

}  // namespace rp16
