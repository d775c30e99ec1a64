#include "backup/backup_folder.h"

#include "texts/program_texts.h"

#include <QDir>
#include <QStandardPaths>
#include <QTemporaryFile>

namespace rp16 {

namespace {

constexpr Texts3 kFolderNotWritableText{
    "No backup can be written to the folder %1: %2. Nothing has been sent to the radio. "
    "Choose another folder (--backup-dir or RP16_BACKUP_DIR) or make this one writable.",
    "In den Ordner %1 kann keine Sicherung geschrieben werden: %2. An das Funkgerät wurde nichts "
    "gesendet. Wählen Sie einen anderen Ordner (--backup-dir oder RP16_BACKUP_DIR) oder machen Sie "
    "diesen beschreibbar.",
    "无法在文件夹 %1 中写入备份：%2。没有向电台发送任何内容。请选择其他文件夹（--backup-dir 或 "
    "RP16_BACKUP_DIR），或使该文件夹可写。",
};
constexpr Texts3 kCannotCreateText{
    "it cannot be created",
    "er kann nicht angelegt werden",
    "无法创建该文件夹",
};

}  // namespace

QString BackupFolder(const QString& givenFolder)
{
    const QString fromEnvironment = qEnvironmentVariable(BackupFolderVariable);
    if (!fromEnvironment.isEmpty())
        return fromEnvironment;
    if (!givenFolder.isEmpty())
        return givenFolder;
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/rp16/backups");
}

QString PrepareBackupFolder(const QString& folder, int languageIndex)
{
    const QString shown = QDir::toNativeSeparators(folder);
    if (!QDir().mkpath(folder))
        return TextFor(kFolderNotWritableText, languageIndex).arg(shown, TextFor(kCannotCreateText, languageIndex));
    // A real file, removed at once: a folder's permission bits do not tell
    // about read-only mounts or a full disk.
    QTemporaryFile probe(QDir(folder).filePath(QStringLiteral(".rp16-probe-XXXXXX")));
    if (!probe.open())
        return TextFor(kFolderNotWritableText, languageIndex).arg(shown, probe.errorString());
    return QString();
}

}  // namespace rp16
