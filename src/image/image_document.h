// The memory image as a document: its file name and modified flag, New, Open
// and Save, and the list of the four files opened or saved last.
#pragma once

#include "image/image_file.h"
#include "image/memory_image.h"

#include <QObject>
#include <QString>
#include <QStringList>

namespace rp16 {

// Image files carry this extension; the file dialogs offer it first.
inline constexpr const char* ImageFileExtension = "rp16";

// Why a save should ask before it replaces a file.
enum class ReplaceReason {
    None,           // nothing to ask: no file yet, or the image file as we left it
    NotAnImage,     // the file is not 1024 bytes long; saving would cut or grow it
    ChangedOnDisk,  // someone (another copy of rp16) changed it since we opened or saved it
};

class ImageDocument : public QObject {
    Q_OBJECT
public:
    explicit ImageDocument(MemoryImage& image, QObject* parent = nullptr);

    MemoryImage& Image() { return image_; }

    // The default image, no file name, not modified.
    void New();
    // On success the image holds the file's first 1024 bytes, the document
    // takes the file's name and is not modified. On failure nothing changes.
    ImageFileResult Open(const QString& path);
    // Writes the image; on success the document takes the name and is not
    // modified. On failure nothing changes.
    ImageFileResult Save(const QString& path);

    // Whether saving to path should ask first; see ReplaceReason.
    ReplaceReason ReasonToAskBeforeSaving(const QString& path) const;

    const QString& FileName() const { return fileName_; }
    bool IsModified() const { return modified_; }
    void SetModified(bool modified);

Q_SIGNALS:
    // File name or modified flag changed.
    void StateChanged();
    // New or a successful Open put another document in place.
    void Replaced();
    // A successful Save: the document is now its file's.
    void Saved();

private:
    MemoryImage& image_;
    QString fileName_;
    FileStamp stamp_;  // the file as it was when opened or saved last
    bool modified_ = false;
};

// The recent-file list, kept in a section of the settings file so that it
// travels with it. Every call reads or writes the file, so two running
// copies see each other's entries.
class RecentFileList {
public:
    static constexpr int MaxFiles = 4;

    explicit RecentFileList(QString settingsFile = QString());
    void SetSettingsFile(const QString& settingsFile) { settingsFile_ = settingsFile; }

    // The newest first, at most MaxFiles.
    QStringList Files() const;
    // Puts path at the front, once.
    void Add(const QString& path);
    void Remove(const QString& path);

private:
    void Store(const QStringList& files);
    QString settingsFile_;
};

// The list after path went to its front: once, the newest first, at most max.
QStringList WithRecentFile(QStringList files, const QString& path, int max);

}  // namespace rp16
