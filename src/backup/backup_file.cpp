#include "backup/backup_file.h"

#include "backup/backup_folder.h"
#include "files/new_file.h"
#include "image/image_document.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace rp16 {

namespace {


// The port's own name, made safe for a file name: a port given as a path
// must not lead the backup out of its folder.
QString PortPart(const QString& portName)
{
    QString name = QFileInfo(portName).fileName();
    for (QChar& c : name) {
        const bool plain = (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9')
                           || c == u'_' || c == u'-' || c == u'.';
        if (!plain)
            c = u'_';
    }
    if (name.isEmpty() || name.startsWith(u'.'))
        name.prepend(QStringLiteral("port"));
    return name;
}

}  // namespace

QString BackupFileName(const QDateTime& time, const QString& portName, BackupKind kind, int number)
{
    const QString stamp = time.toString(QStringLiteral("yyyyMMdd-HHmmss"));
    const QString what = kind == BackupKind::Read ? QStringLiteral("read") : QStringLiteral("before-write");
    const QString counter = number > 1 ? QStringLiteral("-%1").arg(number) : QString();
    return QStringLiteral("%1-%2-%3%4.%5").arg(stamp, PortPart(portName), what, counter,
                                                QLatin1String(ImageFileExtension));
}

BackupResult SaveBackup(const QString& folder, const QString& portName, BackupKind kind, const MemoryImage& image,
                        const QDateTime& time)
{
    BackupResult result;
    if (const QString problem = PrepareBackupFolder(folder); !problem.isEmpty()) {
        result.message = problem;
        return result;
    }
    // Another copy may save a backup of the same second, port and kind: the
    // name is claimed as the file is written, so each keeps its own.
    const QDir dir(folder);
    const QByteArray bytes(reinterpret_cast<const char*>(image.bytes.data()), ImageSize);
    const FileResult written = WriteNewFile(
        [&](int number) { return dir.filePath(BackupFileName(time, portName, kind, number)); }, bytes);
    if (!written.Ok()) {
        result.message = QCoreApplication::translate("backup", "The backup could not be written to the folder %1. %2")
                             .arg(QDir::toNativeSeparators(folder), FileMessage(written));
        return result;
    }
    result.path = written.path;
    return result;
}

}  // namespace rp16
