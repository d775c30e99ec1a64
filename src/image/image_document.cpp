/*
 * Ties the memory image to a file and keeps the recent-file list in the settings. Open and Save go
 * through the image file functions, and on success record the absolute name and a stamp of the
 * file. ReasonToAskBeforeSaving later compares that stamp with the disk. Each change of the list
 * reads it whole, edits the copy and stores it back.
 */
#include "image/image_document.h"

#include "files/settings_file.h"

#include <QFileInfo>
#include <QSettings>

namespace rp16 {

namespace {

const QString kRecentSection = QStringLiteral("RecentFiles");

// Slots count from 0 but keys from 1: slot 0 is RecentFiles/File1.
QString RecentKey(int i)
{
    return kRecentSection + QStringLiteral("/File") + QString::number(i + 1);
}

bool SamePath(const QString& a, const QString& b)
{
#ifdef Q_OS_WIN
    return a.compare(b, Qt::CaseInsensitive) == 0;
#else
    return a == b;
#endif
}

}  // namespace

ImageDocument::ImageDocument(MemoryImage& image, QObject* parent)
    : QObject(parent), image_(image)
{
}

void ImageDocument::New()
{
    ResetToDefaultImage(image_);
    fileName_.clear();
    stamp_ = {};
    modified_ = false;
    // Signals go out after the fields are set, so slots already see the new state.
    Q_EMIT Replaced();
    Q_EMIT StateChanged();
}

ImageFileResult ImageDocument::Open(const QString& path)
{
    const ImageFileResult result = ReadImageFile(path, image_);
    if (result.Ok()) {
        fileName_ = QFileInfo(path).absoluteFilePath();
        stamp_ = StampOf(fileName_);
        modified_ = false;
        Q_EMIT Replaced();
        Q_EMIT StateChanged();
    }
    return result;
}

ImageFileResult ImageDocument::Save(const QString& path)
{
    const ImageFileResult result = WriteImageFile(path, image_);
    if (result.Ok()) {
        fileName_ = QFileInfo(path).absoluteFilePath();
        // Taken after the write, so that our own save does not count as a change on disk.
        stamp_ = StampOf(fileName_);
        modified_ = false;
        Q_EMIT Saved();
        Q_EMIT StateChanged();
    }
    return result;
}

ReplaceReason ImageDocument::ReasonToAskBeforeSaving(const QString& path) const
{
    const FileStamp now = StampOf(path);
    if (now.IsNull())
        return ReplaceReason::None;
    // Tested before the size, so a changed file of the wrong length reports ChangedOnDisk. A
    // 2000-byte file opened here and untouched since passes this test and gives NotAnImage.
    if (SamePath(QFileInfo(path).absoluteFilePath(), fileName_) && !(now == stamp_))
        return ReplaceReason::ChangedOnDisk;
    if (now.size != ImageSize)
        return ReplaceReason::NotAnImage;
    return ReplaceReason::None;
}

void ImageDocument::SetModified(bool modified)
{
    if (modified_ == modified)
        return;
    modified_ = modified;
    Q_EMIT StateChanged();
}

// With max 4, adding c to a, b, c, d gives c, a, b, d; adding e gives e, a, b, c.
QStringList WithRecentFile(QStringList files, const QString& path, int max)
{
    files.removeIf([&](const QString& f) { return SamePath(f, path); });
    files.prepend(path);
    while (files.size() > max)
        files.removeLast();
    return files;
}

RecentFileList::RecentFileList(QString settingsFile) : settingsFile_(std::move(settingsFile)) {}

QStringList RecentFileList::Files() const
{
    QStringList files;
    if (settingsFile_.isEmpty())
        return files;
    ReadSettingsFile(settingsFile_, [&](const QSettings& settings) {
        for (int i = 0; i < MaxFiles; ++i) {
            const QString f = settings.value(RecentKey(i)).toString();
            if (!f.isEmpty() && !files.contains(f))
                files.append(f);
        }
    });
    return files;
}

void RecentFileList::Add(const QString& path)
{
    Store(WithRecentFile(Files(), QFileInfo(path).absoluteFilePath(), MaxFiles));
}

// Compares path as given, without making it absolute as Add does, so pass an entry as Files
// returns it.
void RecentFileList::Remove(const QString& path)
{
    QStringList files = Files();
    files.removeIf([&](const QString& f) { return SamePath(f, path); });
    Store(files);
}

void RecentFileList::Store(const QStringList& files)
{
    if (settingsFile_.isEmpty())
        return;
    UpdateSettingsFile(settingsFile_, [&](QSettings& settings) {
        for (int i = 0; i < MaxFiles; ++i) {
            // Slots past the end are removed, or a shortened list would leave its old last entry
            // in the file.
            if (i < files.size())
                settings.setValue(RecentKey(i), files[i]);
            else
                settings.remove(RecentKey(i));
        }
    });
}

}  // namespace rp16
