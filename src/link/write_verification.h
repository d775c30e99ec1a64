// The check after a write: the radio's memory read back against what was
// sent, over the bytes a write sends (0..991), and the place of the first
// difference in the user's words (a channel and its column, or a setting).
#pragma once

#include "image/memory_image.h"

#include <QString>

namespace rp16 {

struct WriteDifference {
    int firstOffset = -1;  // -1 when nothing differs
    int count = 0;         // differing bytes in all

    bool Any() const { return count > 0; }
};

WriteDifference CompareWritten(const MemoryImage& sent, const MemoryImage& readBack);

// Where the byte at offset lies: "channel 3, column Frequency 2", "the DTMF
// code", "option 1084 of the function settings", or the byte itself.
// changedBits narrows a byte of bit fields to the field meant.
QString ImagePlaceText(int offset, std::uint8_t changedBits);

// The sentence that tells the user how the radio's memory differs, in the
// translations in force (a column by its caption in the language in force).
QString WriteDifferenceText(const WriteDifference& difference, const MemoryImage& sent, const MemoryImage& readBack);

}  // namespace rp16
