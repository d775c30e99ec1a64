// The DTMF code of row 61 both ways: a text is stored as the codes of its
// first sixteen characters and read back up to the first character outside
// the set; stored bytes read, written and read again give the same text and
// the code's own form of the bytes; nothing outside the sixteen bytes
// changes; characters and codes map one to one.
#include "fuzz_target.h"
#include "image_checks.h"

#include "settings/dtmf_code.h"

using namespace rp16;

namespace {

void RequireCharactersAndCodesAgree()
{
    static bool checked = false;
    if (checked)
        return;
    checked = true;
    for (int code = 0; code < 256; ++code) {
        const std::optional<QChar> c = DtmfCodeToChar(std::uint8_t(code));
        FUZZ_REQUIRE(c.has_value() == (code < 16), QString::number(code));
        if (c)
            FUZZ_REQUIRE(DtmfCharToCode(*c) == code, QString::number(code));
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    RequireCharactersAndCodesAgree();
    fuzz::FuzzInput input(data, size);

    // Bytes first.
    MemoryImage image;
    image.bytes.fill(0x5A);
    for (int i = 0; i < CodeFieldLength; ++i)
        image[DtmfCodeOffset + i] = input.Byte();
    const QString read = ReadDtmfCode(image);
    FUZZ_REQUIRE(read.size() <= CodeFieldLength, read);
    for (qsizetype i = 0; i < read.size(); ++i)
        FUZZ_REQUIRE(DtmfCharToCode(read[i]) == image[DtmfCodeOffset + int(i)], read);
    MemoryImage written = image;
    WriteDtmfCode(written, read);
    fuzz::RequireOnlyRangeChanged(image, written, DtmfCodeOffset, CodeFieldLength, "DTMF code");
    FUZZ_REQUIRE(ReadDtmfCode(written) == read, read);
    for (int i = int(read.size()); i < CodeFieldLength; ++i)
        FUZZ_REQUIRE(written[DtmfCodeOffset + i] == Unset, read);

    // Then a text, as typed or pasted into the field.
    const QString text = input.Line();
    MemoryImage stored = image;
    WriteDtmfCode(stored, text);
    fuzz::RequireOnlyRangeChanged(image, stored, DtmfCodeOffset, CodeFieldLength, "DTMF code");
    QString expected;
    for (QChar c : text.left(CodeFieldLength)) {
        if (DtmfCharToCode(c) == Unset)
            break;
        expected += c;
    }
    FUZZ_REQUIRE(ReadDtmfCode(stored) == expected, text.left(200) + QStringLiteral(" read back as ") + ReadDtmfCode(stored));
    return 0;
}
