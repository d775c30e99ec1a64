/*
 * Converts between the two bytes that store a channel's tone and the text shown for them. The high
 * byte tells the cases apart: 0xFF means no tone, the top bit marks a DCS code with its polarity
 * in the bit below, and lower values begin a CTCSS tone counted in tenths of a hertz. Decoding and
 * the fixed list form their texts with the same two helpers, so a decoded tone can be looked up in
 * the list by plain string comparison.
 */
#include "channels/tone_code.h"

#include "channels/channel_codec.h"
#include "channels/channel_texts.h"
#include "channels/leading_number.h"

namespace rp16 {

namespace {

// The 50 standard CTCSS tones, in tenths of a hertz.
constexpr int kCtcssTenths[CtcssToneCount]{
    670,  693,  719,  744,  770,  797,  825,  854,  885,  915,  948,  974,  1000,
    1035, 1072, 1109, 1148, 1188, 1230, 1273, 1318, 1365, 1413, 1462, 1514, 1567,
    1598, 1622, 1655, 1679, 1713, 1738, 1773, 1799, 1835, 1862, 1899, 1928, 1966,
    1995, 2035, 2065, 2107, 2181, 2257, 2291, 2336, 2418, 2503, 2541,
};

// The 105 standard DCS codes (octal digits, written as decimal numbers).
constexpr int kDcsCodes[DcsCodeCount]{
    // No leading zeros here: C++ would read 023 as an octal literal, which is 19.
    23,  25,  26,  31,  32,  36,  43,  47,  51,  53,  54,  65,  71,  72,  73,  74,  114, 115,
    116, 122, 125, 131, 132, 134, 143, 145, 152, 155, 156, 162, 165, 172, 174, 205, 212, 223,
    225, 226, 243, 244, 245, 246, 251, 252, 255, 261, 263, 265, 266, 271, 274, 306, 311, 315,
    325, 331, 332, 343, 346, 351, 356, 364, 365, 371, 411, 412, 413, 423, 431, 432, 445, 446,
    452, 454, 455, 462, 464, 465, 466, 503, 506, 516, 523, 526, 532, 546, 565, 606, 612, 624,
    627, 631, 632, 645, 654, 662, 664, 703, 712, 723, 731, 732, 734, 743, 754,
};

QString CtcssText(int tenths)
{
    return QString::number(tenths / 10) + u'.' + QString::number(tenths % 10);
}

QString DcsText(int code, bool polaritySet)
{
    return DcsPrefix + QStringLiteral("%1").arg(code, 3, 10, QLatin1Char('0'))
           + (polaritySet ? DcsMarkSet : DcsMarkClear);
}

}  // namespace

const QStringList& FixedToneTexts()
{
    static const QStringList texts = [] {
        QStringList list;
        for (int tenths : kCtcssTenths)
            list.append(CtcssText(tenths));
        for (bool polaritySet : {false, true})
            for (int code : kDcsCodes)
                list.append(DcsText(code, polaritySet));
        return list;
    }();
    return texts;
}

QString ToneText(std::uint8_t low, std::uint8_t high, int languageIndex)
{
    // The order of the tests matters: 0xFF also passes the test for 0xC0, and everything from 0xC0
    // up passes the one for 0x80.
    if (high == 0xFF)
        return ToneOffText(languageIndex);
    if (high >= 0xC0)
        return DcsText(100 * DecodeBcdPair(static_cast<std::uint8_t>(high - 0xC0)) + DecodeBcdPair(low), true);
    if (high >= 0x80)
        return DcsText(100 * DecodeBcdPair(static_cast<std::uint8_t>(high - 0x80)) + DecodeBcdPair(low), false);
    return CtcssText(100 * DecodeBcdPair(high) + DecodeBcdPair(low));
}

void EncodeToneText(const QString& text, std::uint8_t& low, std::uint8_t& high)
{
    if (IsToneOffText(text)) {
        low = high = 0xFF;
        return;
    }
    // A text with the prefix but neither mark falls through and is read as a CTCSS number.
    if (text.startsWith(DcsPrefix)) {
        const QString rest = text.mid(1);
        const bool clear = rest.contains(DcsMarkClear);
        if (clear || rest.contains(DcsMarkSet)) {
            const long long parsed = LeadingInteger(rest);
            const int code = parsed < 0 ? 0 : static_cast<int>(parsed % 10000);
            // Listed codes have a hundreds digit of 0 to 7, so adding it plainly equals BCD: D754I
            // gives high 0xC7 and low 0x54.
            high = static_cast<std::uint8_t>((clear ? 0x80 : 0xC0) + (code / 100) % 64);
            low = EncodeBcdPair(code % 100);
            return;
        }
    }
    // 88.5 counts as 885 tenths, stored as high 0x08 and low 0x85.
    const std::uint32_t tenths = CountFromNumber(LeadingNumber(text), 10);
    high = EncodeBcdPair(static_cast<int>((tenths / 100) % 100));
    low = EncodeBcdPair(static_cast<int>(tenths % 100));
}

}  // namespace rp16
