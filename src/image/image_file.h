// Image files: exactly the 1024 bytes of the memory image, offset 0 first,
// with no header. Opening never half-replaces the image; saving ends with the
// whole new file or the old one as it was (files/whole_file.h), and only
// regular files are opened or replaced.
#pragma once

#include "files/whole_file.h"
#include "image/memory_image.h"

#include <QString>

namespace rp16 {

enum class ImageFileStatus {
    Ok,
    CannotOpen,   // the file cannot be opened for reading (file says why)
    TooShort,     // fewer than 1024 bytes
    CannotWrite,  // the file cannot be created or written (file says why)
};

struct ImageFileResult {
    ImageFileStatus status = ImageFileStatus::Ok;
    QString path;
    qint64 size = 0;  // the file's size, for TooShort
    QString reason;   // the system's reason, for CannotOpen and CannotWrite
    FileResult file = {};  // the file layer's result behind CannotOpen and CannotWrite

    bool Ok() const { return status == ImageFileStatus::Ok; }
};

// Reads the first 1024 bytes of the file into image. On any failure the image
// is left exactly as it was.
ImageFileResult ReadImageFile(const QString& path, MemoryImage& image);

// Writes all 1024 bytes of image to the file.
ImageFileResult WriteImageFile(const QString& path, const MemoryImage& image);

// The message that tells the user what went wrong, in the translations in
// force; empty for Ok.
QString ImageFileMessage(const ImageFileResult& result);

}  // namespace rp16
