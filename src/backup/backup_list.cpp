/*
 * Reads the names of backup files back into time, port, kind and number, and lists a folder's
 * image files by them. ParseBackupFileName undoes BackupFileName, and the other two functions
 * build on it. Where a name does not parse, both fall back to the file's last change, so a renamed
 * image still gets a place in the list.
 */
#include "backup/backup_list.h"

#include "image/image_document.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>

namespace rp16 {

std::optional<BackupNameParts> ParseBackupFileName(const QString& fileName)
{
    // The port group is greedy, so a port may itself hold dashes or a kind word:
    // STAMP-tty-read-read-2 gives port tty-read, kind read, number 2.
    static const QRegularExpression pattern(
        QStringLiteral("^(\\d{8}-\\d{6})-(.+)-(read|before-write)(?:-(\\d+))?\\.%1$")
            .arg(QRegularExpression::escape(QLatin1String(ImageFileExtension))));
    const QRegularExpressionMatch match = pattern.match(fileName);
    if (!match.hasMatch())
        return std::nullopt;
    const QDateTime time = QDateTime::fromString(match.captured(1), QStringLiteral("yyyyMMdd-HHmmss"));
    // Digits in the right places may still be no date, such as month 13; the name then counts as
    // no backup's.
    if (!time.isValid())
        return std::nullopt;
    BackupNameParts parts;
    parts.time = time;
    parts.port = match.captured(2);
    parts.kind = match.captured(3) == QLatin1String("read") ? BackupKind::Read : BackupKind::BeforeWrite;
    // BackupFileName writes a counter only from 2 up, so none means 1.
    parts.number = match.captured(4).isEmpty() ? 1 : match.captured(4).toInt();
    return parts;
}

QDateTime BackupTime(const QString& path)
{
    if (const auto parts = ParseBackupFileName(QFileInfo(path).fileName()))
        return parts->time;
    return QFileInfo(path).lastModified();
}

QList<BackupEntry> ListBackups(const QString& folder)
{
    QList<BackupEntry> entries;
    const QFileInfoList files = QDir(folder).entryInfoList(
        {QStringLiteral("*.%1").arg(QLatin1String(ImageFileExtension))}, QDir::Files | QDir::Readable);
    for (const QFileInfo& file : files) {
        BackupEntry entry;
        entry.path = file.absoluteFilePath();
        if (const auto parts = ParseBackupFileName(file.fileName())) {
            entry.time = parts->time;
            entry.port = parts->port;
            entry.kind = parts->kind;
            entry.number = parts->number;
        } else {
            entry.time = file.lastModified();
        }
        entries.append(entry);
    }
    // Newest first; of one second, the later number first.
    std::stable_sort(entries.begin(), entries.end(), [](const BackupEntry& a, const BackupEntry& b) {
        if (a.time != b.time)
            return a.time > b.time;
        if (a.number != b.number)
            return a.number > b.number;
        // Equal times and numbers are settled by path, which keeps the order independent of how
        // the folder was read.
        return a.path < b.path;
    });
    return entries;
}

}  // namespace rp16
