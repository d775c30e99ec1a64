// The backups in a folder as a person looks for one: when each was kept,
// from which port and what it was, read back from its name.
#pragma once

#include "backup/backup_file.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

namespace rp16 {

// What a backup's name says (see BackupFileName).
struct BackupNameParts {
    QDateTime time;  // local time, to the second
    QString port;    // the port's own name, as in the file name
    BackupKind kind = BackupKind::Read;
    int number = 1;  // 2, 3 ... for a second backup of the same second
};

// The parts of a name BackupFileName made; nothing for any other name.
std::optional<BackupNameParts> ParseBackupFileName(const QString& fileName);

struct BackupEntry {
    QString path;
    QDateTime time;           // from the name, else the file's last change
    QString port;             // empty when the name does not say
    std::optional<BackupKind> kind;
    int number = 1;
};

// The image files in folder, the newest first; a file whose name is no
// backup's is listed by its last change, without port or kind.
QList<BackupEntry> ListBackups(const QString& folder);

// When the backup at path was kept: from its name, else the file's last change.
QDateTime BackupTime(const QString& path);

}  // namespace rp16
