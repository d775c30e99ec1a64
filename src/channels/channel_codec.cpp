/*
 * Translates between a channel's stored bytes and its seven texts, with the column table supplying
 * each field's place and kind. Decoding checks the empty mark before reading the fields, and
 * encoding writes that mark when the first frequency is empty. Typed frequencies take a separate
 * path through NormaliseFrequency(), which clamps to the band, snaps to the raster and reports
 * what it did. Numbers become counts of 10 Hz through DecimalProduct(), so that typing, checking
 * and storing truncate alike.
 */
#include "channels/channel_codec.h"

#include "channels/channel_columns.h"
#include "channels/channel_texts.h"
#include "channels/exact_decimal.h"
#include "channels/leading_number.h"
#include "channels/tone_code.h"

#include <cmath>
#include <limits>

namespace rp16 {

namespace {

constexpr std::uint32_t kMaxCount = std::numeric_limits<std::uint32_t>::max();

// The lowest two digits go first: 46256250 (462.56250 MHz) is stored as 0x50, 0x62, 0x25, 0x46.
// Four pairs hold eight decimal digits.
void EncodeFrequency(std::uint32_t count, std::uint8_t* bytes)
{
    for (int i = 0; i < 4; ++i) {
        bytes[i] = EncodeBcdPair(static_cast<int>(count % 100));
        count /= 100;
    }
}

QString OptionText(int option, bool set, int languageIndex)
{
    return set ? OptionSetText(option, languageIndex) : OptionClearText(option, languageIndex);
}

// Clear, set or, for any other text, the option's fallback (OptionC sets).
bool OptionBitFromText(int column, const QString& text)
{
    const int option = OptionOfColumn(column);
    if (IsOptionClearText(option, text))
        return false;
    if (IsOptionSetText(option, text))
        return true;
    return ChannelColumnAt(column).optionSetByDefault;
}

// The most significant byte of the first frequency: 0xFF there marks an
// empty channel, whatever the other bytes hold.
int EmptyMarkOffset()
{
    const ChannelColumn& first = ChannelColumnAt(FirstFrequencyColumn);
    return first.recordOffset + first.byteCount - 1;
}

QString FieldText(int column, const std::uint8_t* record, int languageIndex)
{
    const ChannelColumn& field = ChannelColumnAt(column);
    const std::uint8_t* bytes = record + field.recordOffset;
    switch (field.kind) {
    case ColumnKind::Frequency: return FrequencyText(DecodeFrequencyCount(bytes));
    case ColumnKind::Tone: return ToneText(bytes[0], bytes[1], languageIndex);
    case ColumnKind::Option: return OptionText(OptionOfColumn(column), (bytes[0] & field.bits) != 0, languageIndex);
    case ColumnKind::Channel: break;
    }
    return QString();
}

// Writes only the field's own bytes or bit, because the three options share one byte.
void EncodeField(int column, const QString& text, std::uint8_t* record)
{
    const ChannelColumn& field = ChannelColumnAt(column);
    std::uint8_t* bytes = record + field.recordOffset;
    switch (field.kind) {
    case ColumnKind::Frequency:
        // An empty second frequency stores a zero count.
        EncodeFrequency(text.isEmpty() ? 0 : CountFromNumber(LeadingNumber(text), 100000), bytes);
        break;
    case ColumnKind::Tone: EncodeToneText(text, bytes[0], bytes[1]); break;
    case ColumnKind::Option:
        // Only the option's own bit changes.
        if (OptionBitFromText(column, text))
            bytes[0] |= field.bits;
        else
            bytes[0] &= static_cast<std::uint8_t>(~field.bits);
        break;
    case ColumnKind::Channel: break;
    }
}

}  // namespace

// The two halves are not checked for being decimal digits: 0x62 gives 62, but 0xFF gives 165.
int DecodeBcdPair(std::uint8_t byte)
{
    return (byte >> 4) * 10 + (byte & 0x0F);
}

// n must be 0 to 99; 62 becomes 6 * 16 + 2, which is 0x62.
std::uint8_t EncodeBcdPair(int n)
{
    return static_cast<std::uint8_t>((n / 10) * 16 + n % 10);
}

// A plain binary product can fall just short of the whole number: 0.29 * 100 gives
// 28.999999999999996, which truncates to 28, where the decimal product gives 29. Infinities and
// NaN have no decimal digits and take the plain product.
double DecimalProduct(double a, double b)
{
    if (!std::isfinite(a) || !std::isfinite(b))
        return a * b;
    return DecimalToDouble(DecimalMultiply(DecimalFromDouble(a), DecimalFromDouble(b)));
}

std::uint32_t CountFromNumber(double number, double scale)
{
    const double product = std::trunc(DecimalProduct(number, scale));
    // Written as a negation so that NaN gives 0 too.
    if (!(product > 0.0))
        return 0;
    // The limit is tested before the cast, since converting a double beyond the integer's range is
    // undefined.
    if (product >= static_cast<double>(kMaxCount))
        return kMaxCount;
    return static_cast<std::uint32_t>(product);
}

// Goes down to the nearer of the 500 and 625 multiples below the count. For 14500700 the
// remainders are 200 and 75, so it becomes 14500625, which is 145.00625 MHz.
std::uint32_t SnapToChannelRaster(std::uint32_t count)
{
    const std::uint32_t r5 = count % 500;
    const std::uint32_t r6 = count % 625;
    return r5 > r6 ? count - r6 : count - r5;
}

NormalisedFrequency NormaliseFrequency(const QString& typed, BandLimits limits)
{
    // The fraction is dropped before the sign is tested, so a value smaller than one count on
    // either side of zero empties the cell instead of moving to an edge.
    const double product = std::trunc(DecimalProduct(LeadingNumber(typed), 100000));
    std::uint32_t count = 0;
    FrequencyOutcome edge = FrequencyOutcome::AsTyped;
    if (std::isnan(product) || product == 0.0) {
        count = 0;
    } else if (product < 0.0) {
        // Below every band: the lower edge.
        count = limits.lower;
        edge = FrequencyOutcome::MovedToLowerEdge;
    } else if (product > static_cast<double>(kMaxCount)) {
        count = limits.upper;
        edge = FrequencyOutcome::MovedToUpperEdge;
    } else {
        count = static_cast<std::uint32_t>(product);
        if (count > limits.upper) {
            count = limits.upper;
            edge = FrequencyOutcome::MovedToUpperEdge;
        }
        // Tested after the upper edge, so the lower edge wins if the limits are the wrong way
        // round.
        if (count < limits.lower) {
            count = limits.lower;
            edge = FrequencyOutcome::MovedToLowerEdge;
        }
    }
    bool snapped = false;
    // Snapping follows clamping and only goes down. Band edges in whole MHz are multiples of both
    // 500 and 625, so a count at or above such a lower edge stays there.
    if (count % 500 != 0 && count % 625 != 0) {
        count = SnapToChannelRaster(count);
        snapped = true;
    }
    // Snapping can also lead here: with a lower edge of 0, a count of 300 goes down to 0.
    if (count == 0)
        return {QString(), FrequencyOutcome::Emptied};
    // A move to a band edge is reported even if the raster moved the count as well.
    const FrequencyOutcome outcome = edge != FrequencyOutcome::AsTyped ? edge
                                     : snapped ? FrequencyOutcome::MovedToRaster
                                               : FrequencyOutcome::AsTyped;
    return {FrequencyText(count), outcome};
}

QString NormaliseFrequencyText(const QString& typed, BandLimits limits)
{
    return NormaliseFrequency(typed, limits).text;
}

// "400-470" gives 40000000 and 47000000. An edge of zero or less becomes 0, and one above 42949
// MHz, whose count would not fit 32 bits, becomes the largest count.
BandLimits ParseBandLimits(const QString& bandText)
{
    // A band text is "LOWER-UPPER" in whole MHz.
    const qsizetype dash = bandText.indexOf(u'-');
    const QString first = dash < 0 ? bandText : bandText.left(dash);
    const QString second = dash < 0 ? QString() : bandText.mid(dash + 1);
    auto edge = [](const QString& field) {
        const long long mhz = LeadingInteger(field);
        if (mhz <= 0)
            return std::uint32_t{0};
        if (mhz > kMaxCount / 100000)
            return kMaxCount;
        return static_cast<std::uint32_t>(mhz) * 100000u;
    };
    return BandLimits{edge(first), edge(second)};
}

// The remainder is padded to five digits, or 14500625 would read 145.625 instead of 145.00625.
QString FrequencyText(std::uint32_t count)
{
    return QString::number(count / 100000) + u'.'
           + QStringLiteral("%1").arg(count % 100000, 5, 10, QLatin1Char('0'));
}

std::uint32_t DecodeFrequencyCount(const std::uint8_t* bytes)
{
    return static_cast<std::uint32_t>(DecodeBcdPair(bytes[0])) + 100u * DecodeBcdPair(bytes[1])
           + 10000u * DecodeBcdPair(bytes[2]) + 1000000u * DecodeBcdPair(bytes[3]);
}

bool IsOutsideBand(std::uint32_t count, BandLimits limits)
{
    return count != 0 && (count < limits.lower || count > limits.upper);
}

bool IsOutsideBand(const QString& frequencyText, BandLimits limits)
{
    return IsOutsideBand(CountFromNumber(LeadingNumber(frequencyText), 100000), limits);
}

ChannelTexts DecodeChannelRecord(const std::uint8_t* record, int languageIndex)
{
    ChannelTexts texts;
    // Without this test the 0xFF bytes of an empty channel would be decoded as digits. The texts
    // returned here are all empty.
    if (record[EmptyMarkOffset()] == 0xFF)
        return texts;
    for (int column = 1; column <= ChannelTextCount; ++column)
        texts[std::size_t(column - 1)] = FieldText(column, record, languageIndex);
    return texts;
}

// An empty channel overwrites all 16 bytes. Otherwise the bits that belong to no column keep what
// record held before the call, so it must come in filled.
void EncodeChannelRecord(const ChannelTexts& texts, std::uint8_t* record)
{
    if (texts[FirstFrequencyColumn - 1].isEmpty()) {
        for (int i = 0; i < ChannelRecordSize; ++i)
            record[i] = 0xFF;
        return;
    }
    for (int column = 1; column <= ChannelTextCount; ++column)
        EncodeField(column, texts[std::size_t(column - 1)], record);
}

}  // namespace rp16
