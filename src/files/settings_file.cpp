#include "files/settings_file.h"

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

}  // namespace

FileResult CheckSettingsFile(const QString& path)
{
    FileResult missing;
    missing.path = path;
    if (path.isEmpty() || KindOf(path) == FileKind::Missing)
        return missing;
    QByteArray nothing;
    return ReadWholeFile(path, 0, nothing);  // opens it, to learn whether it may be read
}

FileResult UpdateSettingsFile(const QString& path, const std::function<void(QSettings&)>& change)
{
    const FileResult check = CheckSettingsFile(path);
    if (!check.Ok())
        return check;
    const bool exists = KindOf(path) == FileKind::Regular;
    QByteArray old;
    if (exists) {
        const FileResult read = ReadWholeFile(path, kMaxSettingsBytes, old);
        if (!read.Ok())
            return read;
    }

    // QSettings does the INI format on a private copy; the copy's bytes then
    // go to the real file in one piece.
    QTemporaryDir scratch;
    if (!scratch.isValid())
        return CannotWrite(path, scratch.errorString());
    const QString copy = scratch.filePath(QStringLiteral("settings.ini"));
    {
        QFile file(copy);
        if (!file.open(QIODevice::WriteOnly) || file.write(old) != old.size())
            return CannotWrite(path, file.errorString());
    }
    {
        QSettings settings(copy, QSettings::IniFormat);
        const QVariantMap before = Values(settings);
        change(settings);
        // The same values again leave the file, comments and all, as it is.
        if (Values(settings) == before)
            return check;
        settings.sync();
        if (settings.status() != QSettings::NoError)
            return CannotWrite(path, SystemText(EIO));
    }
    QByteArray updated;
    const FileResult reread = ReadWholeFile(copy, kMaxSettingsBytes, updated);
    if (!reread.Ok())
        return CannotWrite(path, reread.reason);
    const QString folder = QFileInfo(path).absolutePath();
    if (!QDir().mkpath(folder))
        return CannotWrite(path, SystemText(errno));
    return WriteWholeFile(path, updated);
}

}  // namespace rp16
