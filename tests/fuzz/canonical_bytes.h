// Which stored bytes are in the form the channel codec itself writes. Such
// bytes come back unchanged from decoding and encoding again; other bytes
// are decoded without validation and may change when stored again.
#pragma once

#include <cstdint>

namespace rp16::fuzz {

inline bool IsBcd(std::uint8_t byte)
{
    return (byte >> 4) <= 9 && (byte & 0x0F) <= 9;
}

// Off (H = 0xFF, any L), a CTCSS tone with BCD digits, or a DCS code whose
// hundreds digit is plain (0..9) beside its polarity bit.
inline bool IsCanonicalTone(std::uint8_t low, std::uint8_t high)
{
    if (high == 0xFF)
        return true;
    if (high >= 0xC0)
        return high - 0xC0 <= 9 && IsBcd(low);
    if (high >= 0x80)
        return high - 0x80 <= 9 && IsBcd(low);
    return IsBcd(high) && IsBcd(low);
}

// An empty record (byte 3 = 0xFF), or one with BCD frequencies and canonical
// tones.
inline bool IsCanonicalRecord(const std::uint8_t* record)
{
    if (record[3] == 0xFF)
        return true;
    for (int i = 0; i < 8; ++i)
        if (!IsBcd(record[i]))
            return false;
    return IsCanonicalTone(record[8], record[9]) && IsCanonicalTone(record[10], record[11]);
}

}  // namespace rp16::fuzz
