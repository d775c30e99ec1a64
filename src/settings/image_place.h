// Which field of the memory image a byte belongs to: a cell of a channel, a
// function option, one of the codes, a selector, or none that the program
// reads. The one answer to "what is this byte", for every message that names
// a place in the image.
#pragma once

#include <cstdint>

namespace rp16 {

enum class ImageArea {
    ChannelCell,           // channel 1..16, column 1..7
    ChannelRecordByte,     // a byte or bit of a channel's record that no column shows
    DigitCode,
    FunctionOption,        // by its control id
    FunctionSettingsByte,  // a byte or bit of the function settings' row that no option takes
    DtmfCode,
    FirstSelector,
    BandSelector,
    Unread,                // a byte the program does not read
};

struct ImagePlace {
    ImageArea area = ImageArea::Unread;
    int offset = 0;
    int channel = 0;     // ChannelCell, ChannelRecordByte
    int column = 0;      // ChannelCell
    int recordByte = 0;  // ChannelCell, ChannelRecordByte: 0..15 within the record
    int optionId = 0;    // FunctionOption

    friend bool operator==(const ImagePlace&, const ImagePlace&) = default;
};

// The place of the byte at offset. changedBits narrows a byte of several
// fields (the option byte of a channel, a byte of bit-field options) to the
// first field that holds one of those bits.
ImagePlace PlaceOfByte(int offset, std::uint8_t changedBits = 0xFF);

}  // namespace rp16
