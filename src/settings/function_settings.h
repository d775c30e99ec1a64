// The twenty function options of row 60 (bytes 960..971): where each one is
// stored, how a list entry becomes a stored value and back. Every option
// writes its own bits only; 967, 968 and 972..975 are never touched.
#pragma once

#include "image/memory_image.h"

#include <span>

namespace rp16 {

// How entry k of an option's list becomes the stored value.
enum class OptionMapping {
    Index,        // k
    IndexPlusOne, // k + 1
    InvertedBit,  // entry 0 = 1, entry 1 = 0
    TwoBitSkip,   // 0b00, 0b01, 0b11 (0b10 has no entry)
};

struct OptionLayout {
    int id;          // the option's control id
    int offset;      // image offset of its byte
    int shift;       // lowest bit of the field
    int bits;        // width of the field
    int entryCount;  // entries of its list
    OptionMapping mapping;
    // The entry shown for a stored value that no entry matches: 0, or -1 for
    // no entry at all.
    int unmatchedEntry;
};

inline constexpr int OptionCount = 20;
inline constexpr int NoEntry = -1;

// The twenty options in the order of their control ids.
std::span<const OptionLayout> FunctionOptions();
const OptionLayout* FindOption(int id);

// The bits of its byte that the option occupies.
int OptionFieldMask(const OptionLayout& option);

// The stored value of entry k (0 <= k < entryCount).
int StoredValueForEntry(const OptionLayout& option, int entry);

// The entry whose stored value the option's bits hold, else its
// unmatchedEntry.
int ReadOptionEntry(const MemoryImage& image, const OptionLayout& option);

// Stores entry k into the option's bits; NoEntry (or any entry out of range)
// counts as entry 0.
void WriteOptionEntry(MemoryImage& image, const OptionLayout& option, int entry);

}  // namespace rp16
