// The folder that holds the backups of the radio's memory, and the check that
// it can take one before any byte goes to the radio.
#pragma once

#include <QString>

namespace rp16 {

inline constexpr const char* BackupFolderVariable = "RP16_BACKUP_DIR";

// givenFolder (the CLI's --backup-dir) when not empty, else RP16_BACKUP_DIR
// when set, else $XDG_DATA_HOME/rp16/backups (~/.local/share/rp16/backups).
QString BackupFolder(const QString& givenFolder = QString());

// Creates the folder if need be and makes sure a file can be written in it.
// The empty text when it can; otherwise the message, naming the folder, in
// the translations in force.
QString PrepareBackupFolder(const QString& folder);

}  // namespace rp16
