// One backup of the radio's memory: a normal image file in the backup folder,
// named after the time and the port, never overwriting an older one.
#pragma once

#include "image/memory_image.h"

#include <QDateTime>
#include <QString>

namespace rp16 {

enum class BackupKind {
    Read,         // an image read from the radio
    BeforeWrite,  // the radio's memory just before a write
};

// YYYYMMDD-HHMMSS-PORT-read.rp16 or ...-before-write.rp16, local time, PORT
// the port's file name; number 2, 3, ... adds -2, -3 for a second backup
// within the same second.
QString BackupFileName(const QDateTime& time, const QString& portName, BackupKind kind, int number = 1);

struct BackupResult {
    QString path;     // the file written; empty on failure
    QString message;  // why it failed, naming the folder; empty on success

    bool Ok() const { return !path.isEmpty(); }
};

// Writes image as a new file in folder (created if need be), complete or not
// at all, like every other image file. A failure is told in the
// translations in force.
BackupResult SaveBackup(const QString& folder, const QString& portName, BackupKind kind, const MemoryImage& image,
                        const QDateTime& time = QDateTime::currentDateTime());

}  // namespace rp16
