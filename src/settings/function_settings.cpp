/*
 * Turns the option bits in the memory image into list entries and back, driven by one constant
 * table. Reading and writing both go through OptionFieldMask and StoredValueForEntry, so the
 * encoding is defined once: the reader searches the entries for the stored value instead of
 * inverting the mapping.
 */
#include "settings/function_settings.h"

#include <array>

namespace rp16 {

namespace {

using M = OptionMapping;

// Options may share a byte, so their bit ranges must not overlap: bytes 960 and 965 are each
// filled by six options, from bit 0 to bit 7.
constexpr std::array<OptionLayout, OptionCount> kOptions{{
    {1080, 964, 0, 8, 6, M::IndexPlusOne, 0},
    {1081, 961, 0, 8, 10, M::Index, 0},
    {1082, 962, 0, 8, 9, M::IndexPlusOne, 0},
    {1083, 963, 0, 8, 21, M::Index, 0},
    {1084, 965, 6, 1, 2, M::InvertedBit, 0},
    {1085, 966, 0, 8, 17, M::Index, 0},
    {1086, 965, 4, 1, 2, M::InvertedBit, 0},
    {1087, 965, 0, 2, 3, M::Index, 0},
    {1088, 960, 0, 1, 2, M::InvertedBit, 0},
    {1089, 969, 0, 8, 90, M::IndexPlusOne, NoEntry},
    {1090, 965, 2, 2, 4, M::Index, 0},
    {1091, 970, 0, 8, 256, M::Index, 0},
    {1093, 971, 0, 8, 256, M::Index, 0},
    {1094, 965, 5, 1, 2, M::InvertedBit, 0},
    {1095, 960, 4, 2, 3, M::TwoBitSkip, 0},
    {1096, 960, 1, 1, 2, M::InvertedBit, 0},
    {1097, 960, 6, 2, 4, M::Index, 0},
    {1098, 960, 3, 1, 2, M::Index, 0},
    {1099, 960, 2, 1, 2, M::InvertedBit, 0},
    {1100, 965, 7, 1, 2, M::InvertedBit, 0},
}};

}  // namespace

int OptionFieldMask(const OptionLayout& option)
{
    // Two bits at shift 4 give (4 - 1) << 4 = 0x30.
    return ((1 << option.bits) - 1) << option.shift;
}

std::span<const OptionLayout> FunctionOptions()
{
    return kOptions;
}

const OptionLayout* FindOption(int id)
{
    for (const OptionLayout& option : kOptions)
        if (option.id == id)
            return &option;
    return nullptr;
}

int StoredValueForEntry(const OptionLayout& option, int entry)
{
    switch (option.mapping) {
    case M::Index: return entry;
    case M::IndexPlusOne: return entry + 1;
    case M::InvertedBit: return 1 - entry;
    case M::TwoBitSkip: return entry == 2 ? 0b11 : entry;
    }
    return entry;
}

int ReadOptionEntry(const MemoryImage& image, const OptionLayout& option)
{
    // For option 1095 a byte of 0x20 gives value 2, which no entry stores, so the search fails and
    // its unmatchedEntry, 0, is returned.
    const int value = (image[option.offset] & OptionFieldMask(option)) >> option.shift;
    for (int entry = 0; entry < option.entryCount; ++entry)
        if (StoredValueForEntry(option, entry) == value)
            return entry;
    return option.unmatchedEntry;
}

void WriteOptionEntry(MemoryImage& image, const OptionLayout& option, int entry)
{
    if (entry < 0 || entry >= option.entryCount)
        entry = 0;
    const int mask = OptionFieldMask(option);
    const int value = (StoredValueForEntry(option, entry) << option.shift) & mask;
    // Clearing the field first keeps the neighbours' bits: entry 2 of option 1095 turns 0x81 into
    // 0xB1.
    image[option.offset] = static_cast<std::uint8_t>((image[option.offset] & ~mask) | value);
}

}  // namespace rp16
