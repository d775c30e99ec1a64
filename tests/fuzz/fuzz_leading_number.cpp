// The leading-number parser against the C library: LeadingNumber must read
// every text as strtod reads it in the C locale, bit for bit, and
// LeadingInteger as strtoll does, apart from the forms that the program
// never reads (hexadecimal, "inf", "nan").
#include "fuzz_target.h"

#include "channels/leading_number.h"

#include <bit>
#include <cerrno>
#include <cstdlib>
#include <locale.h>
#include <string>

namespace {

locale_t CLocale()
{
    static const locale_t c = newlocale(LC_ALL_MASK, "C", locale_t(nullptr));
    return c;
}

// The first character after white space and a sign.
std::size_t NumberStart(const std::string& text)
{
    std::size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || (text[i] >= '\t' && text[i] <= '\r')))
        ++i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        ++i;
    return i;
}

// Where strtod reads more than digits and a decimal point.
bool StrtodReadsOtherForms(const std::string& text)
{
    const std::size_t i = NumberStart(text);
    if (i >= text.size())
        return false;
    const char c = text[i];
    if (c == 'i' || c == 'I' || c == 'n' || c == 'N')
        return true;
    return c == '0' && i + 1 < text.size() && (text[i + 1] == 'x' || text[i + 1] == 'X');
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // One byte is one character, so both parsers see the same text; strtod
    // stops at a NUL byte and LeadingNumber at the character U+0000.
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    const QString text = QString::fromLatin1(bytes.data(), qsizetype(bytes.size()));
    const QString shown = text.left(200);

    if (!StrtodReadsOtherForms(bytes)) {
        const double ours = rp16::LeadingNumber(text);
        const double theirs = strtod_l(bytes.c_str(), nullptr, CLocale());
        FUZZ_REQUIRE(std::bit_cast<std::uint64_t>(ours) == std::bit_cast<std::uint64_t>(theirs),
                     QStringLiteral("%1: LeadingNumber %2, strtod %3").arg(shown).arg(ours, 0, 'g', 17).arg(theirs, 0, 'g', 17));
    }

    // strtoll also takes "0x" only with base 0 or 16; base 10 reads plain digits.
    const long long ours = rp16::LeadingInteger(text);
    const long long theirs = strtoll_l(bytes.c_str(), nullptr, 10, CLocale());
    FUZZ_REQUIRE(ours == theirs, QStringLiteral("%1: LeadingInteger %2, strtoll %3").arg(shown).arg(ours).arg(theirs));
    return 0;
}
