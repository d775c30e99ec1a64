#include "backup/backup_folder.h"

#include "texts/program_texts.h"

#include <QDir>
#include <QStandardPaths>
#include <QTemporaryFile>

namespace rp16 {

namespace {

constexpr Texts3 kFolderNotWritableText{
    "No backup can be written to the folder %1: %2. Nothing has been sent to the radio. "
    "Make this folder writable, or choose another one: the environment variable RP16_BACKUP_DIR "
    "(both programs) or rp16-cli's --backup-dir.",
    "In den Ordner %1 kann keine Sicherung geschrieben werden: %2. An das Funkgerät wurde nichts "
    "gesendet. Machen Sie diesen Ordner beschreibbar oder wählen Sie einen anderen: die "
    "Umgebungsvariable RP16_BACKUP_DIR (beide Programme) oder --backup-dir von rp16-cli.",
    "无法在文件夹 %1 中写入备份：%2。没有向电台发送任何内容。请使该文件夹可写，或选择其他文件夹："
    "环境变量 RP16_BACKUP_DIR（两个程序均适用）或 rp16-cli 的 --backup-dir。",
};
constexpr Texts3 kCannotCreateText{
    "it cannot be created",
    "er kann nicht angelegt werden",
    "无法创建该文件夹",
};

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
