#include "cli/cli_image_input.h"

#include "texts/program_texts.h"

#include <QFile>

#include <cstdio>

namespace rp16::cli {

namespace {

constexpr Texts3 kStandardInput{"(standard input)", "(Standardeingabe)", "（标准输入）"};

}  // namespace

bool IsStandardStream(const QString& argument)
{
    return argument == QLatin1String("-");
}

ImageFileResult ReadImageArgument(const QString& argument, MemoryImage& image, int languageIndex)
{
    if (!IsStandardStream(argument))
        return ReadImageFile(argument, image);
    ImageFileResult result;
    result.path = TextFor(kStandardInput, languageIndex);
    QFile input;
    if (!input.open(stdin, QIODevice::ReadOnly)) {
        result.status = ImageFileStatus::CannotOpen;
        result.reason = input.errorString();
        return result;
    }
    QByteArray data;
    while (data.size() < ImageSize) {
        const QByteArray chunk = input.read(ImageSize - data.size());
        if (chunk.isEmpty())
            break;  // the end of the input, or an error
        data += chunk;
    }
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
