#include "channels/channel_codec.h"

#include "channels/exact_decimal.h"
#include "channels/leading_number.h"
#include "channels/channel_texts.h"
#include "channels/tone_code.h"

#include <cmath>
#include <limits>

namespace rp16 {

namespace {

constexpr std::uint32_t kMaxCount = std::numeric_limits<std::uint32_t>::max();

// Record layout.
constexpr int kFrequency1 = 0;
constexpr int kFrequency2 = 4;
constexpr int kTone1 = 8;
constexpr int kTone2 = 10;
constexpr int kOptionFlags = 12;
constexpr std::uint8_t kOptionBits[3]{0x01, 0x04, 0x10};

std::uint32_t DecodeFrequency(const std::uint8_t* bytes)
{
    return static_cast<std::uint32_t>(DecodeBcdPair(bytes[0])) + 100u * DecodeBcdPair(bytes[1])
           + 10000u * DecodeBcdPair(bytes[2]) + 1000000u * DecodeBcdPair(bytes[3]);
}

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
bool OptionBitFromText(int option, const QString& text)
{
    if (IsOptionClearText(option, text))
        return false;
    if (IsOptionSetText(option, text))
        return true;
    return option == 2;
}

}  // namespace

int ChannelColumnOfByte(int recordOffset, std::uint8_t changedBits)
{
    if (recordOffset >= kFrequency1 && recordOffset < kFrequency2)
        return 1;
    if (recordOffset >= kFrequency2 && recordOffset < kTone1)
        return 2;
    if (recordOffset >= kTone1 && recordOffset < kTone2)
        return 3;
    if (recordOffset >= kTone2 && recordOffset < kOptionFlags)
        return 4;
    if (recordOffset == kOptionFlags) {
        for (int option = 0; option < 3; ++option)
            if (changedBits & kOptionBits[option])
                return 5 + option;
    }
    return 0;
}

int DecodeBcdPair(std::uint8_t byte)
{
    return (byte >> 4) * 10 + (byte & 0x0F);
}

std::uint8_t EncodeBcdPair(int n)
{
    return static_cast<std::uint8_t>((n / 10) * 16 + n % 10);
}

double DecimalProduct(double a, double b)
{
    if (!std::isfinite(a) || !std::isfinite(b))
        return a * b;
    return DecimalToDouble(DecimalMultiply(DecimalFromDouble(a), DecimalFromDouble(b)));
}

std::uint32_t CountFromNumber(double number, double scale)
{
    const double product = std::trunc(DecimalProduct(number, scale));
    if (!(product > 0.0))
        return 0;
    if (product >= static_cast<double>(kMaxCount))
        return kMaxCount;
    return static_cast<std::uint32_t>(product);
}

std::uint32_t SnapToChannelRaster(std::uint32_t count)
{
    const std::uint32_t r5 = count % 500;
    const std::uint32_t r6 = count % 625;
    return r5 > r6 ? count - r6 : count - r5;
}

NormalisedFrequency NormaliseFrequency(const QString& typed, BandLimits limits)
{
    const double product = std::trunc(DecimalProduct(LeadingNumber(typed), 100000));
    std::uint32_t count = 0;
    bool atEdge = false;
    if (std::isnan(product) || product == 0.0) {
        count = 0;
    } else if (product < 0.0) {
        // Below every band: the lower edge.
        count = limits.lower;
        atEdge = true;
    } else if (product > static_cast<double>(kMaxCount)) {
        count = limits.upper;
        atEdge = true;
    } else {
        count = static_cast<std::uint32_t>(product);
        if (count > limits.upper) {
            count = limits.upper;
            atEdge = true;
        }
        if (count < limits.lower) {
            count = limits.lower;
            atEdge = true;
        }
    }
    bool snapped = false;
    if (count % 500 != 0 && count % 625 != 0) {
        count = SnapToChannelRaster(count);
        snapped = true;
    }
    if (count == 0)
        return {QString(), FrequencyOutcome::Emptied};
    const FrequencyOutcome outcome = atEdge    ? FrequencyOutcome::MovedToBandEdge
                                     : snapped ? FrequencyOutcome::MovedToRaster
                                               : FrequencyOutcome::AsTyped;
    return {FrequencyText(count), outcome};
}

QString NormaliseFrequencyText(const QString& typed, BandLimits limits)
{
    return NormaliseFrequency(typed, limits).text;
}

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

QString FrequencyText(std::uint32_t count)
{
    return QString::number(count / 100000) + u'.'
           + QStringLiteral("%1").arg(count % 100000, 5, 10, QLatin1Char('0'));
}

ChannelTexts DecodeChannelRecord(const std::uint8_t* record, int languageIndex)
{
    ChannelTexts texts;
    if (record[3] == 0xFF)
        return texts;
    texts[0] = FrequencyText(DecodeFrequency(record + kFrequency1));
    texts[1] = FrequencyText(DecodeFrequency(record + kFrequency2));
    texts[2] = ToneText(record[kTone1], record[kTone1 + 1], languageIndex);
    texts[3] = ToneText(record[kTone2], record[kTone2 + 1], languageIndex);
    for (int option = 0; option < 3; ++option)
        texts[4 + option] = OptionText(option, (record[kOptionFlags] & kOptionBits[option]) != 0, languageIndex);
    return texts;
}

void EncodeChannelRecord(const ChannelTexts& texts, std::uint8_t* record)
{
    if (texts[0].isEmpty()) {
        for (int i = 0; i < ChannelRecordSize; ++i)
            record[i] = 0xFF;
        return;
    }
    EncodeFrequency(CountFromNumber(LeadingNumber(texts[0]), 100000), record + kFrequency1);
    EncodeFrequency(texts[1].isEmpty() ? 0 : CountFromNumber(LeadingNumber(texts[1]), 100000),
                    record + kFrequency2);
    EncodeToneText(texts[2], record[kTone1], record[kTone1 + 1]);
    EncodeToneText(texts[3], record[kTone2], record[kTone2 + 1]);
    for (int option = 0; option < 3; ++option) {
        if (OptionBitFromText(option, texts[4 + option]))
            record[kOptionFlags] |= kOptionBits[option];
        else
            record[kOptionFlags] &= static_cast<std::uint8_t>(~kOptionBits[option]);
    }
}

}  // namespace rp16
