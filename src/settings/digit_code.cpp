/*
 * Converts the digit code between its bytes in the memory image and text, one byte per character.
 * Neither direction checks for digits; typing is limited by DigitCharPasses.
 */
#include "settings/digit_code.h"

#include "texts/printable_text.h"

namespace rp16 {

QString ReadDigitCode(const MemoryImage& image)
{
    QString text;
    for (int position = 0; position < CodeFieldLength; ++position) {
        const std::uint8_t byte = image[DigitCodeOffset + position];
        // A full field has no end mark; the loop bound ends it.
        if (byte == Unset || byte == 0)
            break;
        text.append(QChar(static_cast<char16_t>(byte)));
    }
    return text;
}

void WriteDigitCode(MemoryImage& image, const QString& text)
{
    // Clearing first keeps the tail of a longer old code from surviving.
    for (int position = 0; position < CodeFieldLength; ++position)
        image[DigitCodeOffset + position] = Unset;
    const int count = std::min<int>(static_cast<int>(text.size()), CodeFieldLength);
    for (int i = 0; i < count; ++i)
        image[DigitCodeOffset + i] = static_cast<std::uint8_t>(text.at(i).unicode() & 0xFF);
}

QString PrintableDigitCode(const QString& text)
{
    return PrintableText(text);
}

bool DigitCharPasses(QChar c)
{
    return (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == QLatin1Char('\b');
}

}  // namespace rp16
