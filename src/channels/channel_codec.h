// The channel record codec: a 16-byte ChannelRecord in packed BCD and the
// seven texts of its grid row, both ways, plus the normalisation of a typed
// frequency. Plain functions; numbers are read and printed independently of
// the user's locale.
#pragma once

#include "channels/channel_columns.h"

#include <QString>

#include <array>
#include <cstdint>

namespace rp16 {

inline constexpr int ChannelCount = 16;
inline constexpr int ChannelTextCount = ChannelColumnCount - 1;  // grid columns 1..7
inline constexpr int ChannelRecordSize = 16;

// The texts of grid columns 1..7 of one channel row, at indices 0..6.
using ChannelTexts = std::array<QString, ChannelTextCount>;

// Lower and upper band edge, in counts of 10 Hz.
struct BandLimits {
    std::uint32_t lower = 0;
    std::uint32_t upper = 0;
    friend bool operator==(const BandLimits&, const BandLimits&) = default;
};

int DecodeBcdPair(std::uint8_t byte);
std::uint8_t EncodeBcdPair(int n);

// a × b in exact decimal arithmetic (each operand taken to 15 significant
// digits), correctly rounded back to a double.
double DecimalProduct(double a, double b);

// The count that number × scale gives with the fraction dropped, through
// DecimalProduct; negative numbers and texts without one give 0, counts
// beyond 32 bits the largest 32-bit count.
std::uint32_t CountFromNumber(double number, double scale);

std::uint32_t SnapToChannelRaster(std::uint32_t count);

// What taking a typed frequency did to it: kept, moved up to the lower band
// edge (it lay below the band) or down to the upper one (above it), moved
// down onto the 5 kHz or 6.25 kHz raster, or emptied (zero or no number at
// all).
enum class FrequencyOutcome { AsTyped, MovedToLowerEdge, MovedToUpperEdge, MovedToRaster, Emptied };

struct NormalisedFrequency {
    QString text;  // empty when emptied
    FrequencyOutcome outcome = FrequencyOutcome::AsTyped;
};

NormalisedFrequency NormaliseFrequency(const QString& typed, BandLimits limits);
QString NormaliseFrequencyText(const QString& typed, BandLimits limits);
BandLimits ParseBandLimits(const QString& bandText);

// Frequency text of a count of 10 Hz: MHz with five decimals.
QString FrequencyText(std::uint32_t count);

// The count of 10 Hz that the four packed-BCD bytes of a frequency field
// hold, byte 0 the least significant pair.
std::uint32_t DecodeFrequencyCount(const std::uint8_t* bytes);

// Whether a frequency lies outside the band: below its lower or above its
// upper edge. A zero count is no frequency (an unused Frequency 2 is stored
// so) and lies nowhere; so does the empty text. The grid's marks, the check
// before a write and import all ask this.
bool IsOutsideBand(std::uint32_t count, BandLimits limits);
bool IsOutsideBand(const QString& frequencyText, BandLimits limits);

ChannelTexts DecodeChannelRecord(const std::uint8_t* record, int languageIndex);
void EncodeChannelRecord(const ChannelTexts& texts, std::uint8_t* record);

}  // namespace rp16
