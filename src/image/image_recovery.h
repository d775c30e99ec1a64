// Unsaved changes kept on disk while rp16 runs, so that a crash, a power cut
// or a killed process does not take them along. Each running copy keeps one
// recovery image (a normal image file) and beside it the name of the file
// the document came from, holding a lock on them while it runs; the next
// start finds the images whose copy is gone and offers them back.
#pragma once

#include "files/whole_file.h"
#include "image/memory_image.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <memory>

namespace rp16 {

class LockFile;

// RP16_RECOVERY_DIR when it is set (set and empty: keep nothing, as the
// tests do), else $XDG_STATE_HOME/rp16/recovery, by default
// ~/.local/state/rp16/recovery; on Windows %LOCALAPPDATA%\rp16\recovery.
QString RecoveryFolder();

// A recovery image left behind by a copy of rp16 that is no longer running.
struct LeftRecovery {
    QString imagePath;
    QString origin;  // the document's file, or empty for a new document
    QDateTime saved;  // when the copy last kept it
};

// This copy's own recovery image. Nothing is written before the first Keep.
class ImageRecovery {
public:
    explicit ImageRecovery(QString folder);
    ~ImageRecovery();

    // False when the folder is empty: nothing is kept.
    bool Enabled() const { return !folder_.isEmpty(); }
    const QString& Folder() const { return folder_; }
    // Writes image and origin whole; the previous recovery image stays
    // until both are written.
    FileResult Keep(const MemoryImage& image, const QString& origin);
    // The document is saved or its changes were given up: nothing to keep.
    void Drop();

private:
    QString folder_;
    QString base_;  // folder/name without extension, once made
    std::unique_ptr<LockFile> lock_;
};

// The recovery images in folder whose copy of rp16 is gone, the newest first.
QList<LeftRecovery> FindLeftRecoveries(const QString& folder);

// Reads a left recovery image; false when it is no image (any more).
bool ReadLeftRecovery(const LeftRecovery& left, MemoryImage& image);
// Removes a left recovery image, once restored or given up.
void RemoveLeftRecovery(const LeftRecovery& left);

}  // namespace rp16
