// The columns of the channel table, written down once: what each holds, its
// captions, and where its field lies in the 16-byte ChannelRecord. The codec,
// the commit rules, the grid, CSV, the comparison, the verify message and the
// CLI all read this table.
#pragma once

#include "texts/parse_texts.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <span>

namespace rp16 {

// What a column holds, and so which editor and rules it has.
enum class ColumnKind { Channel, Frequency, Tone, Option };

struct ChannelColumn {
    ColumnKind kind;
    ParseTexts caption;         // header of the grid, the CSV file and the CLI table
    int recordOffset;         // first byte of its field in the ChannelRecord; -1 for none
    int byteCount;            // bytes of the field (0 for none)
    std::uint8_t bits;        // the bits of those bytes that the field takes
    bool optionSetByDefault;  // an option's state in a new channel and for a text outside its two
};

// Column 0 is the channel number; columns 1..7 are the texts of a channel
// row, in grid order.
inline constexpr int ChannelColumnCount = 8;
inline constexpr int FirstFrequencyColumn = 1;  // empty means the channel is empty

std::span<const ChannelColumn> ChannelColumns();

// Column 0..7; any other column reads as column 0, which holds no field.
const ChannelColumn& ChannelColumnAt(int column);
ColumnKind ColumnKindOf(int column);

// The option (0 OptionA, 1 OptionB, 2 OptionC) of an option column; -1 for
// any other column.
int OptionOfColumn(int column);

QString ColumnCaption(int column, int languageIndex);
// The eight captions in grid order.
QStringList GridCaptions(int languageIndex);
// "1 Frequency 1, 2 Frequency 2, …, 7 Option C": the numbers the CLI takes.
QString NumberedColumnList(int languageIndex);

// The column whose caption, in any language, is caption (letter case and
// surrounding blanks aside); -1 for none.
int ColumnOfCaption(const QString& caption);

// The column (1..7) whose field holds byte recordOffset (0..15) of a
// ChannelRecord; for a byte of several fields, changedBits says which bits
// are meant and the first column holding one of them is the answer. 0 for
// bytes and bits that no column shows.
int ChannelColumnOfByte(int recordOffset, std::uint8_t changedBits = 0xFF);

}  // namespace rp16
