// The digit code of row 59 both ways: a text is stored as the low bytes of
// its first sixteen characters and read back up to the first 0x00 or 0xFF
// byte; stored bytes read, written and read again give the same text;
// nothing outside the sixteen bytes changes; the key rule passes digits and
// Backspace only.
#include "fuzz_target.h"
#include "image_checks.h"

#include "settings/digit_code.h"

using namespace rp16;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::FuzzInput input(data, size);

    MemoryImage image;
    image.bytes.fill(0xA5);
    for (int i = 0; i < CodeFieldLength; ++i)
        image[DigitCodeOffset + i] = input.Byte();
    const QString read = ReadDigitCode(image);
    FUZZ_REQUIRE(read.size() <= CodeFieldLength, read);
    for (qsizetype i = 0; i < read.size(); ++i)
        FUZZ_REQUIRE(read[i].unicode() == image[DigitCodeOffset + int(i)] && read[i].unicode() != 0
                         && read[i].unicode() != 0xFF,
                     read);
    MemoryImage written = image;
    WriteDigitCode(written, read);
    fuzz::RequireOnlyRangeChanged(image, written, DigitCodeOffset, CodeFieldLength, "digit code");
    FUZZ_REQUIRE(ReadDigitCode(written) == read, read);
    for (int i = 0; i < CodeFieldLength; ++i) {
        const std::uint8_t expected = i < read.size() ? image[DigitCodeOffset + i] : Unset;
        FUZZ_REQUIRE(written[DigitCodeOffset + i] == expected, read);
    }

    const QString text = input.Line();
    MemoryImage stored = image;
    WriteDigitCode(stored, text);
    fuzz::RequireOnlyRangeChanged(image, stored, DigitCodeOffset, CodeFieldLength, "digit code");
    QString expected;
    for (QChar c : text.left(CodeFieldLength)) {
        const char16_t low = c.unicode() & 0xFF;
        if (low == 0 || low == 0xFF)
            break;
        expected += QChar(low);
    }
    FUZZ_REQUIRE(ReadDigitCode(stored) == expected, text.left(200) + QStringLiteral(" read back as ") + ReadDigitCode(stored));
    for (QChar c : text)
        FUZZ_REQUIRE(DigitCharPasses(c) == ((c >= u'0' && c <= u'9') || c == u'\b'), QString(c));
    return 0;
}
