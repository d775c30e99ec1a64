// Image files on disk: a file of at least 1024 bytes gives exactly its first
// 1024 bytes; a shorter one is refused with its size and a message naming
// it in every language, and leaves the image as it was; what is read is
// written as a 1024-byte file that reads back the same.
#include "fuzz_target.h"

#include "image/image_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

using namespace rp16;

namespace {

// In memory where the machine offers it: every save ends in a sync, which
// on a disk would bound the run by the disk rather than by the code.
const QTemporaryDir& Folder()
{
    static const QTemporaryDir folder = [] {
        const QFileInfo shm(QStringLiteral("/dev/shm"));
        const QString base = shm.isDir() && shm.isWritable() ? shm.filePath() : QDir::tempPath();
        return QTemporaryDir(base + QStringLiteral("/rp16-fuzz-image-XXXXXX"));
    }();
    return folder;
}

QString Message(const ImageFileResult& result)
{
    return ImageFileMessage(result);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FUZZ_REQUIRE(Folder().isValid(), Folder().errorString());
    const QString path = Folder().filePath(QStringLiteral("in.rp16"));
    {
        QFile file(path);
        FUZZ_REQUIRE(file.open(QIODevice::WriteOnly | QIODevice::Truncate), file.errorString());
        FUZZ_REQUIRE(file.write(reinterpret_cast<const char*>(data), qint64(size)) == qint64(size), file.errorString());
    }

    // The image before the read: a pattern that no input is likely to hold.
    MemoryImage image;
    for (int i = 0; i < ImageSize; ++i)
        image[i] = std::uint8_t(i * 7 + 3);
    const MemoryImage before = image;
    const ImageFileResult result = ReadImageFile(path, image);
    if (size < std::size_t(ImageSize)) {
        FUZZ_REQUIRE(result.status == ImageFileStatus::TooShort, Message(result));
        FUZZ_REQUIRE(result.size == qint64(size), Message(result));
        FUZZ_REQUIRE(image == before, QStringLiteral("a refused file changed the image"));
        // Every translation keeps the places of the path and the size
        // (test_texts checks the translation files).
        const QString message = ImageFileMessage(result);
        FUZZ_REQUIRE(message.contains(QDir::toNativeSeparators(path)) && message.contains(QString::number(size)),
                     message);
        return 0;
    }
    FUZZ_REQUIRE(result.Ok(), Message(result));
    FUZZ_REQUIRE(ImageFileMessage(result).isEmpty(), Message(result));
    FUZZ_REQUIRE(std::equal(image.bytes.begin(), image.bytes.end(), data), QStringLiteral("bytes differ from the file"));

    const QString out = Folder().filePath(QStringLiteral("out.rp16"));
    const ImageFileResult written = WriteImageFile(out, image);
    FUZZ_REQUIRE(written.Ok(), Message(written));
    FUZZ_REQUIRE(QFileInfo(out).size() == ImageSize, QString::number(QFileInfo(out).size()));
    MemoryImage again = before;
    FUZZ_REQUIRE(ReadImageFile(out, again).Ok() && again == image, QStringLiteral("the written file reads back differently"));
    return 0;
}
