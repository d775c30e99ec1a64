#include "backup/backup_folder.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>
#include <QTemporaryFile>

namespace rp16 {

namespace {

QString FolderNotWritableText(const QString& folder, const QString& reason)
{
    return QCoreApplication::translate(
               "backup",
               "No backup can be written to the folder %1: %2. Nothing has been sent to the radio. "
               "Make this folder writable, or name another one in the environment variable RP16_BACKUP_DIR.")
        .arg(QDir::toNativeSeparators(folder), reason);
}

}  // namespace

QString BackupFolder(const QString& givenFolder)
{
    // A folder named on the command line says more about this one run than
    // the environment does.
    if (!givenFolder.isEmpty())
        return givenFolder;
    const QString fromEnvironment = qEnvironmentVariable(BackupFolderVariable);
    if (!fromEnvironment.isEmpty())
        return fromEnvironment;
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/rp16/backups");
}

QString PrepareBackupFolder(const QString& folder)
{
    if (!QDir().mkpath(folder))
        return FolderNotWritableText(folder, QCoreApplication::translate("backup", "it cannot be created"));
    // A real file, removed at once: a folder's permission bits do not tell
    // about read-only mounts or a full disk.
    QTemporaryFile probe(QDir(folder).filePath(QStringLiteral(".rp16-probe-XXXXXX")));
    if (!probe.open())
        return FolderNotWritableText(folder, probe.errorString());
    return QString();
}

}  // namespace rp16
