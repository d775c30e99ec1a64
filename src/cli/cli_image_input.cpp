/*
 * Reads an image from a named file or, for "-", from standard input, and reports both through the
 * same ImageFileResult so that callers need not tell them apart.
 */
#include "cli/cli_image_input.h"

#include "cli/cli_common.h"

#include <QFile>

#include <cstdio>

namespace rp16::cli {

namespace {

constexpr const char* kStandardInput = QT_TRANSLATE_NOOP("cli", "(standard input)");

}  // namespace

bool IsStandardStream(const QString& argument)
{
    return argument == QLatin1String("-");
}

ImageFileResult ReadImageArgument(const QString& argument, MemoryImage& image)
{
    if (!IsStandardStream(argument))
        return ReadImageFile(argument, image);
    ImageFileResult result;
    result.path = CliText(kStandardInput);
    QFile input;
    if (!input.open(stdin, QIODevice::ReadOnly)) {
        result.status = ImageFileStatus::CannotOpen;
        result.reason = input.errorString();
        return result;
    }
    QByteArray data;
    // A pipe may deliver its data in pieces, so one read is not enough. Input beyond ImageSize is
    // ignored.
    while (data.size() < ImageSize) {
        const QByteArray chunk = input.read(ImageSize - data.size());
        if (chunk.isEmpty())
            break;  // the end of the input, or an error
        data += chunk;
    }
    // Checked before anything is copied: if only 1000 bytes arrive, the result is TooShort with
    // size 1000 and image keeps its former content.
    if (data.size() < ImageSize) {
        result.status = ImageFileStatus::TooShort;
        result.size = data.size();
        return result;
    }
    for (int i = 0; i < ImageSize; ++i)
        image[i] = static_cast<std::uint8_t>(data[i]);
    result.size = ImageSize;
    return result;
}

}  // namespace rp16::cli
