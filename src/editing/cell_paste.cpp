/*
 * Places a pasted block of texts in the channel grid and records what came of it. PasteCells asks
 * PastedHeader whether the first line names columns, then goes either by position or by caption;
 * both ways hand single fields to TakeField, which converts the text and commits it to the working
 * copy. One PasteResult passes through them and gathers the taken, dropped, refused and moved
 * texts.
 */
#include "editing/cell_paste.h"

#include "channels/cell_text_forms.h"
#include "channels/commit_notice.h"

#include <array>

namespace rp16 {

namespace {

constexpr int kChannelColumn = 0;

// One pasted field into its cell.
void TakeField(ChannelWorkingCopy& copy, int line, int channel, int column, const QString& field,
               PasteResult& result)
{
    const QString text = CellTextOfField(column, field, copy.LanguageIndex());
    // Tones and options cannot be emptied by typing either.
    if (text.isEmpty() && ColumnKindOf(column) != ColumnKind::Frequency)
        return;
    // An empty field for a cell of an empty channel (an empty channel copied
    // from the grid) leaves it as it is, as asked: nothing is refused.
    if (text.isEmpty() && column != FirstFrequencyColumn && copy.IsEmpty(channel))
        return;
    // An empty frequency text gets this far too, when its channel is in use or the column is the
    // first frequency; Commit decides what it means.
    const CommitReport report = copy.Commit(channel, column, text);
    result.changed = result.changed || report.changed;
    if (!report.Taken()) {
        result.refusals.append({line, channel, column, report.refusal, text});
        return;
    }
    ++result.taken;
    // The cell is read back after the commit, so the move holds both the pasted text and the value
    // taken.
    if (IsFrequencyMove(report.frequency))
        result.moves.append({channel, column, text, report.frequency, copy.Text(channel, column)});
}

void PasteFromCell(ChannelWorkingCopy& copy, int channel, int column, const QList<QStringList>& rows,
                   PasteResult& result)
{
    for (qsizetype r = 0; r < rows.size(); ++r) {
        for (qsizetype c = 0; c < rows[r].size(); ++c) {
            // Pasted at channel 15, column 6, the field at r = 2, c = 0 would go to channel 17 and
            // is dropped, as is one at c = 2, which would need column 8.
            const int targetChannel = channel + int(r);
            const int targetColumn = column + int(c);
            if (targetChannel > ChannelCount || targetColumn > ChannelTextCount)
                ++result.dropped;
            else
                TakeField(copy, int(r) + 1, targetChannel, targetColumn, rows[r][c], result);
        }
    }
}

bool IsBlankLine(const QStringList& fields)
{
    for (const QString& field : fields)
        if (!field.trimmed().isEmpty())
            return false;
    return true;
}

// The channel a line's Channel field names, 1..16.
std::optional<int> ChannelOfField(const QString& field)
{
    const std::optional<QString> number = CanonicalDecimal(field);
    bool ok = false;
    const int channel = number ? number->toInt(&ok) : 0;
    if (!ok || channel < 1 || channel > ChannelCount)
        return std::nullopt;
    return channel;
}

void PasteUnderHeader(ChannelWorkingCopy& copy, int firstChannel, const QList<int>& columnOfField,
                      const QList<QStringList>& rows, PasteResult& result)
{
    // The header's map turned round: for each grid column the index of its field, or -1 when the
    // header lacks it.
    std::array<qsizetype, ChannelColumnCount> fieldOf;
    fieldOf.fill(-1);
    for (qsizetype i = 0; i < columnOfField.size(); ++i)
        if (columnOfField[i] >= 0)
            fieldOf[std::size_t(columnOfField[i])] = i;
    const qsizetype channelField = fieldOf[kChannelColumn];
    for (qsizetype r = 1; r < rows.size(); ++r) {
        const QStringList& fields = rows[r];
        const int line = int(r) + 1;
        if (IsBlankLine(fields))
            continue;
        // Fields beyond the header, or under a caption named twice.
        for (qsizetype i = 0; i < fields.size(); ++i)
            if (columnOfField.value(i, -1) < 0 && !fields[i].trimmed().isEmpty())
                ++result.dropped;
        // Without a Channel column the row's place counts, blank lines included: from channel 3, r
        // = 1 goes to 3, and r = 3 goes to 5 even if r = 2 was blank.
        int channel = firstChannel + int(r) - 1;
        if (channelField >= 0) {
            const std::optional<int> named = ChannelOfField(fields.value(channelField));
            if (!named) {
                result.refusals.append({line, 0, kChannelColumn, CommitRefusal::None, fields.value(channelField).trimmed()});
                continue;
            }
            channel = *named;
        }
        // Grid order: Frequency 1 first.
        for (int column = 1; column <= ChannelTextCount; ++column) {
            // A line shorter than the header yields an empty text for this field, which TakeField
            // treats like an empty cell.
            const qsizetype field = fieldOf[std::size_t(column)];
            if (field < 0)
                continue;
            if (channel > ChannelCount)
                ++result.dropped;
            else
                TakeField(copy, line, channel, column, fields.value(field), result);
        }
    }
}

}  // namespace

std::optional<QList<int>> PastedHeader(const QStringList& line)
{
    QList<int> columns;
    bool named = false;
    for (const QString& field : line) {
        if (field.trimmed().isEmpty()) {
            columns.append(-1);
            continue;
        }
        const int column = ColumnOfCaption(field);
        // One field that is no caption makes the whole line data.
        if (column < 0)
            return std::nullopt;
        // Fields naming columns 0, 1, 1 become 0, 1, -1, so the first of a repeated caption wins.
        columns.append(columns.contains(column) ? -1 : column);
        named = true;
    }
    if (!named)
        return std::nullopt;
    return columns;
}

PasteResult PasteCells(ChannelWorkingCopy& copy, int channel, int column, const QList<QStringList>& rows)
{
    PasteResult result;
    const std::optional<QList<int>> header = rows.isEmpty() ? std::nullopt : PastedHeader(rows.first());
    result.byHeader = header.has_value();
    // Under a header the column argument plays no part; channel still matters when no Channel
    // column is named.
    if (header)
        PasteUnderHeader(copy, channel, *header, rows, result);
    else
        PasteFromCell(copy, channel, column, rows, result);
    return result;
}

}  // namespace rp16
