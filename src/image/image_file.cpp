#include "image/image_file.h"

#include "texts/program_texts.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>

namespace rp16 {

namespace {

constexpr Texts3 kCannotOpenText{
    "The file %1 cannot be opened: %2",
    "Die Datei %1 kann nicht geöffnet werden: %2",
    "无法打开文件 %1：%2",
};
constexpr Texts3 kTooShortText{
    "The file %1 is not a radio image: it holds %2 bytes, an image holds 1024.",
    "Die Datei %1 ist kein Funkgeräte-Abbild: Sie enthält %2 Bytes, ein Abbild enthält 1024.",
    "文件 %1 不是电台映像：它只有 %2 字节，映像应为 1024 字节。",
};
constexpr Texts3 kCannotWriteText{
    "The file %1 cannot be written: %2",
    "Die Datei %1 kann nicht geschrieben werden: %2",
    "无法写入文件 %1：%2",
};

ImageFileResult Failure(ImageFileStatus status, const QString& path, const QString& reason)
{
    ImageFileResult r;
    r.status = status;
    r.path = path;
    r.reason = reason;
    return r;
}

}  // namespace

ImageFileResult ReadImageFile(const QString& path, MemoryImage& image)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return Failure(ImageFileStatus::CannotOpen, path, file.errorString());
    const QByteArray data = file.read(ImageSize);
    if (data.size() < ImageSize) {
        if (file.error() != QFileDevice::NoError)
            return Failure(ImageFileStatus::CannotOpen, path, file.errorString());
        ImageFileResult r = Failure(ImageFileStatus::TooShort, path, QString());
        r.size = data.size();
        return r;
    }
    for (int i = 0; i < ImageSize; ++i)
        image[i] = static_cast<std::uint8_t>(data[i]);
    ImageFileResult ok;
    ok.path = path;
    ok.size = ImageSize;
    return ok;
}

ImageFileResult WriteImageFile(const QString& path, const MemoryImage& image)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return Failure(ImageFileStatus::CannotWrite, path, file.errorString());
    const QByteArray data(reinterpret_cast<const char*>(image.bytes.data()), ImageSize);
    if (file.write(data) != ImageSize) {
        const QString reason = file.errorString();
        file.cancelWriting();
        return Failure(ImageFileStatus::CannotWrite, path, reason);
    }
    if (!file.commit())
        return Failure(ImageFileStatus::CannotWrite, path, file.errorString());
    ImageFileResult ok;
    ok.path = path;
    ok.size = ImageSize;
    return ok;
}

QString ImageFileMessage(const ImageFileResult& result, int languageIndex)
{
    const QString shownPath = QDir::toNativeSeparators(result.path);
    switch (result.status) {
    case ImageFileStatus::Ok:
        return QString();
    case ImageFileStatus::CannotOpen:
        return TextFor(kCannotOpenText, languageIndex).arg(shownPath, result.reason);
    case ImageFileStatus::TooShort:
        return TextFor(kTooShortText, languageIndex).arg(shownPath, QString::number(result.size));
    case ImageFileStatus::CannotWrite:
        return TextFor(kCannotWriteText, languageIndex).arg(shownPath, result.reason);
    }
    return QString();
}

}  // namespace rp16
