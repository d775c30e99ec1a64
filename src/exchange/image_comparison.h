// Every difference between two memory images, field by field: channel cells,
// the two selectors, the twenty function options, the two codes, and the
// bytes whose difference no field's text shows. Plain functions, used by
// `rp16-cli diff` and the Compare With… table alike.
#pragma once

#include "image/memory_image.h"

#include <QList>
#include <QString>

namespace rp16 {

enum class DifferenceKind {
    ChannelCell,    // channel 1..16, column 1..7
    FirstSelector,
    BandSelector,
    Option,         // a function option, by its control id
    DtmfCode,
    DigitCode,
    Byte,           // one byte at offset, values as two hex digits
};

struct ImageDifference {
    DifferenceKind kind = DifferenceKind::Byte;
    int channel = 0;   // ChannelCell
    int column = 0;    // ChannelCell
    int optionId = 0;  // Option
    int offset = 0;    // Byte
    QString a;         // the text (or byte) in the first image
    QString b;         // and in the second

    friend bool operator==(const ImageDifference&, const ImageDifference&) = default;
};

// The differences: channel cells by channel and column, the selectors, the
// options in id order, the DTMF and digit codes, then bytes by offset. Cell
// texts are those of languageIndex, the option entries those of the
// translations in force; the list is empty exactly when the two images hold
// the same 1024 bytes, since a byte that differs where no listed text does
// is listed on its own.
QList<ImageDifference> CompareImages(const MemoryImage& a, const MemoryImage& b, int languageIndex);

// Where a difference lies, for people: "Channel 3, Tone 1", "Option 1081",
// "Byte 300 (0x12C)", in the translations in force.
QString DifferencePlaceText(const ImageDifference& difference);

}  // namespace rp16
