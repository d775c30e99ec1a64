// The radio's whole configuration memory: 1024 bytes, offset A being radio
// address A, laid out as 64 rows of 16 bytes. 0xFF marks a value not set.
#pragma once

#include <array>
#include <cstdint>

namespace rp16 {

inline constexpr int ImageSize = 1024;
inline constexpr int ImageRowCount = 64;
inline constexpr int ImageRowSize = 16;
inline constexpr std::uint8_t Unset = 0xFF;

// Offsets of the fields that the program itself interprets.
inline constexpr int FirstChannelOffset = 16;       // channel n is row n, n = 1..16
inline constexpr int DigitCodeOffset = 944;         // row 59
inline constexpr int FunctionSettingsOffset = 960;  // row 60, bytes 960..971
inline constexpr int DtmfCodeOffset = 976;          // row 61
inline constexpr int FirstSelectorOffset = 992;     // row 62, byte 0
inline constexpr int BandSelectorOffset = 993;      // row 62, byte 1
inline constexpr int CodeFieldLength = 16;

struct MemoryImage {
    std::array<std::uint8_t, ImageSize> bytes{};

    std::uint8_t& operator[](int offset) { return bytes[static_cast<std::size_t>(offset)]; }
    std::uint8_t operator[](int offset) const { return bytes[static_cast<std::size_t>(offset)]; }
    std::uint8_t* Row(int row) { return bytes.data() + row * ImageRowSize; }
    const std::uint8_t* Row(int row) const { return bytes.data() + row * ImageRowSize; }

    friend bool operator==(const MemoryImage&, const MemoryImage&) = default;
};

// The image of a new document: 0xFF everywhere but the function settings'
// defaults in row 60.
void ResetToDefaultImage(MemoryImage& image);
MemoryImage DefaultImage();

}  // namespace rp16
