// Checks on whole memory images that several targets share.
#pragma once

#include "fuzz_target.h"

#include "image/memory_image.h"

#include <algorithm>

namespace rp16::fuzz {

// after equals before everywhere outside offset..offset+length-1.
inline void RequireOnlyRangeChanged(const MemoryImage& before, const MemoryImage& after, int offset, int length,
                                    const char* field)
{
    MemoryImage expected = before;
    std::copy(after.bytes.begin() + offset, after.bytes.begin() + offset + length, expected.bytes.begin() + offset);
    FUZZ_REQUIRE(after == expected, QStringLiteral("a byte outside the %1 changed").arg(QLatin1String(field)));
}

}  // namespace rp16::fuzz
