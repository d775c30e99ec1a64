#include "image/memory_image.h"

namespace rp16 {

namespace {

struct DefaultByte {
    int offset;
    std::uint8_t value;
};

// Row 60 of a new document. 967 and 968 are set only here; nothing else in
// the program reads or writes them.
constexpr DefaultByte kFunctionDefaults[] = {
    {960, 0xFF}, {961, 0x05}, {962, 0x05}, {963, 0x02}, {964, 0x03}, {965, 0xE1},
    {966, 0x00}, {967, 0x11}, {968, 0x22}, {969, 0x04}, {970, 0x07}, {971, 0x07},
};

}  // namespace

void ResetToDefaultImage(MemoryImage& image)
{
    for (int row = 0; row < ImageRowCount; ++row)
        for (int b = 0; b < ImageRowSize; ++b)
            image.Row(row)[b] = Unset;
    for (const DefaultByte& d : kFunctionDefaults)
        image[d.offset] = d.value;
    for (int b = 0; b < ImageRowSize; ++b)
        image[DtmfCodeOffset + b] = Unset;
}

MemoryImage DefaultImage()
{
    MemoryImage image;
    ResetToDefaultImage(image);
    return image;
}

}  // namespace rp16
