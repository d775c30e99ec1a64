/*
 * Moves the image between memory and disk through the whole-file functions, and wraps their
 * results in an ImageFileResult. ImageFileMessage turns that result into text: it words the short
 * file itself and leaves read and write failures to FileMessage.
 */
#include "image/image_file.h"

#include <QCoreApplication>
#include <QDir>

namespace rp16 {

namespace {


// The failure status applies only when file is not Ok; the file result is kept whole for
// ImageFileMessage.
ImageFileResult FromFile(ImageFileStatus failure, const QString& path, const FileResult& file)
{
    ImageFileResult r;
    r.status = file.Ok() ? ImageFileStatus::Ok : failure;
    r.path = path;
    r.reason = file.reason;
    r.file = file;
    return r;
}

}  // namespace

ImageFileResult ReadImageFile(const QString& path, MemoryImage& image)
{
    QByteArray data;
    ImageFileResult r = FromFile(ImageFileStatus::CannotOpen, path, ReadWholeFile(path, ImageSize, data));
    if (!r.Ok())
        return r;
    r.size = data.size();
    // Both checks come before the copy loop, which is what keeps image untouched on failure. With
    // 1023 bytes the status is TooShort and size 1023.
    if (data.size() < ImageSize) {
        r.status = ImageFileStatus::TooShort;
        return r;
    }
    for (int i = 0; i < ImageSize; ++i)
        image[i] = static_cast<std::uint8_t>(data[i]);
    return r;
}

ImageFileResult WriteImageFile(const QString& path, const MemoryImage& image)
{
    const QByteArray data(reinterpret_cast<const char*>(image.bytes.data()), ImageSize);
    ImageFileResult r = FromFile(ImageFileStatus::CannotWrite, path, WriteWholeFile(path, data));
    if (r.Ok())
        r.size = ImageSize;
    return r;
}

QString ImageFileMessage(const ImageFileResult& result)
{
    const QString shownPath = QDir::toNativeSeparators(result.path);
    switch (result.status) {
    case ImageFileStatus::Ok:
        return QString();
    case ImageFileStatus::TooShort:
        // Path and size go in with a single arg call, so a %2 within the path is not taken for a
        // placeholder.
        return QCoreApplication::translate("image",
                                           "The file %1 is not a radio image: it holds %2 bytes, an image holds 1024.")
            .arg(shownPath, QString::number(result.size));
    case ImageFileStatus::CannotOpen:
    case ImageFileStatus::CannotWrite: {
        FileResult file = result.file;
        if (file.Ok()) {  // a result made by hand, with only a reason
            file.status = result.status == ImageFileStatus::CannotOpen ? FileStatus::CannotRead
                                                                       : FileStatus::CannotWrite;
            file.path = result.path;
            file.reason = result.reason;
        }
        return FileMessage(file);
    }
    }
    // Reached only by a status outside the enum.
    return QString();
}

}  // namespace rp16
