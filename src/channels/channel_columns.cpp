/*
 * Holds the table of columns and answers lookups in it by column number, caption or record byte. A
 * column's number is its position in the table, so the order of the entries fixes both the grid
 * order and the numbers callers use. Lookups by number go through ChannelColumnAt(), which turns a
 * bad number into column 0.
 */
#include "channels/channel_columns.h"

#include "texts/languages.h"

#include <QCoreApplication>

#include <array>

namespace rp16 {

namespace {

// Record layout: two frequencies of four BCD bytes, two ToneCodes of two
// bytes, and three option bits in byte 12. Bits 1, 3, 5, 6 and 7 of byte 12
// and bytes 13 to 15 belong to no column.
constexpr std::array<ChannelColumn, ChannelColumnCount> kColumns{{
    {ColumnKind::Channel, {"Channel", "Kanal", "信道"}, -1, 0, 0x00, false},
    {ColumnKind::Frequency, {"Frequency 1", "Frequenz 1", "频率 1"}, 0, 4, 0xFF, false},
    {ColumnKind::Frequency, {"Frequency 2", "Frequenz 2", "频率 2"}, 4, 4, 0xFF, false},
    {ColumnKind::Tone, {"Tone 1", "Ton 1", "亚音 1"}, 8, 2, 0xFF, false},
    {ColumnKind::Tone, {"Tone 2", "Ton 2", "亚音 2"}, 10, 2, 0xFF, false},
    // OptionA starts clear and OptionC set.
    {ColumnKind::Option, {"Option A", "Option A", "选项 A"}, 12, 1, 0x01, false},
    {ColumnKind::Option, {"Option B", "Option B", "选项 B"}, 12, 1, 0x04, false},
    {ColumnKind::Option, {"Option C", "Option C", "选项 C"}, 12, 1, 0x10, true},
}};

}  // namespace

std::span<const ChannelColumn> ChannelColumns()
{
    return kColumns;
}

const ChannelColumn& ChannelColumnAt(int column)
{
    return column >= 0 && column < ChannelColumnCount ? kColumns[std::size_t(column)] : kColumns[0];
}

ColumnKind ColumnKindOf(int column)
{
    return ChannelColumnAt(column).kind;
}

// Counts the option columns to the left: column 6 has one before it, column 5, and so is option 1.
// A number outside the table reads as the channel column and leaves at the first test, so the loop
// stays inside the table.
int OptionOfColumn(int column)
{
    if (ColumnKindOf(column) != ColumnKind::Option)
        return -1;
    int option = 0;
    for (int before = 0; before < column; ++before)
        option += kColumns[std::size_t(before)].kind == ColumnKind::Option ? 1 : 0;
    return option;
}

QString ColumnCaption(int column, int languageIndex)
{
    return TextFor(ChannelColumnAt(column).caption, languageIndex);
}

// Column 0 is included, so an entry's index is its column number.
QStringList GridCaptions(int languageIndex)
{
    QStringList captions;
    for (const ChannelColumn& column : kColumns)
        captions.append(TextFor(column.caption, languageIndex));
    return captions;
}

QString NumberedColumnList(int languageIndex)
{
    QStringList entries;
    for (int column = 1; column < ChannelColumnCount; ++column)
        entries.append(QStringLiteral("%1 %2").arg(column).arg(ColumnCaption(column, languageIndex)));
    return entries.join(QCoreApplication::translate("channels", ", ", "between the columns of a list"));
}

// Languages are tried in order and the first match wins, which is harmless for captions that two
// languages share, such as "Option A", as they name the same column.
int ColumnOfCaption(const QString& caption)
{
    const QString wanted = caption.trimmed();
    for (int language = 0; language < LanguageCount(); ++language)
        for (int column = 0; column < ChannelColumnCount; ++column)
            if (ColumnCaption(column, language).compare(wanted, Qt::CaseInsensitive) == 0)
                return column;
    return -1;
}

// For byte 12 with changedBits 0x14, columns 6 and 7 both match and 6 is returned; with 0x02 no
// column matches and the result is 0. Column 0 is left out of the search because it has no field.
int ChannelColumnOfByte(int recordOffset, std::uint8_t changedBits)
{
    for (int column = 1; column < ChannelColumnCount; ++column) {
        const ChannelColumn& field = kColumns[std::size_t(column)];
        const bool inField = recordOffset >= field.recordOffset && recordOffset < field.recordOffset + field.byteCount;
        if (inField && (field.bits & changedBits) != 0)
            return column;
    }
    return 0;
}

}  // namespace rp16
