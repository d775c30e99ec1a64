/*
 * Holds the channel table as texts between the memory image and whoever edits it. ShowImage fills
 * the table, the commit functions change it under the rules of the column, and StoreInImage writes
 * it back. Commit checks the place and the channel first, then hands over to the function for the
 * column's kind; its report tells the caller whether the row really changed. SetRow and SetText
 * bypass those rules and check only the place. Channels and columns count from 1 here, the arrays
 * beneath from 0.
 */
#include "channels/channel_working_copy.h"

#include "channels/cell_commit.h"
#include "channels/channel_texts.h"
#include "channels/tone_code.h"

namespace rp16 {

namespace {

bool ValidPlace(int channel, int column)
{
    return channel >= 1 && channel <= ChannelCount && column >= 1 && column <= ChannelTextCount;
}

std::size_t RowIndex(int channel) { return static_cast<std::size_t>(channel - 1); }
std::size_t TextIndex(int column) { return static_cast<std::size_t>(column - 1); }

// Beyond either end the choice falls back to entry 0: with four bands, 3 stays 3, while 4 and -1
// become 0.
int SelectorIndex(int index, qsizetype count) { return index >= 0 && index < count ? index : 0; }

const ChannelTexts& EmptyRow()
{
    // Static, because Row hands out a reference to it for a channel outside 1..16, and that must
    // outlive the call.
    static const ChannelTexts empty{};
    return empty;
}

}  // namespace

// Looks at the characters only: an empty text and "1.2.3" pass, "-4" and "4,5" do not. ClearCell
// relies on the empty text passing.
bool IsTypeableFrequency(const QString& text)
{
    for (QChar c : text)
        if (c != u'.' && (c < u'0' || c > u'9'))
            return false;
    return true;
}

ChannelWorkingCopy::ChannelWorkingCopy(int languageIndex) : languageIndex_(languageIndex) {}

void ChannelWorkingCopy::ShowImage(const MemoryImage& image)
{
    table_ = TableFromImage(image, languageIndex_);
}

void ChannelWorkingCopy::StoreInImage(MemoryImage& image) const
{
    StoreTableInImage(table_, image);
}

const ChannelTexts& ChannelWorkingCopy::Row(int channel) const
{
    if (channel < 1 || channel > ChannelCount)
        return EmptyRow();
    return table_.rows[RowIndex(channel)];
}

QString ChannelWorkingCopy::Text(int channel, int column) const
{
    if (!ValidPlace(channel, column))
        return QString();
    return Row(channel)[TextIndex(column)];
}

// The first frequency alone decides. A channel outside 1..16 reads as empty too, through EmptyRow.
bool ChannelWorkingCopy::IsEmpty(int channel) const
{
    return Row(channel)[TextIndex(FirstFrequencyColumn)].isEmpty();
}

bool ChannelWorkingCopy::SetFirstSelector(int index)
{
    const int taken = SelectorIndex(index, FirstSelectorEntries().size());
    // Compared after the fallback, so an index beyond the list is no change when entry 0 is
    // already chosen.
    const bool changed = taken != table_.firstSelector;
    table_.firstSelector = taken;
    return changed;
}

bool ChannelWorkingCopy::SetBandSelector(int index)
{
    const int taken = SelectorIndex(index, BandSelectorEntries().size());
    const bool changed = taken != table_.bandSelector;
    table_.bandSelector = taken;
    return changed;
}

CommitReport ChannelWorkingCopy::Commit(int channel, int column, const QString& text)
{
    if (!ValidPlace(channel, column))
        return CommitReport{CommitRefusal::EmptyChannel};
    // As in the grid, an empty channel can only be started from column 1.
    if (column != FirstFrequencyColumn && IsEmpty(channel))
        return CommitReport{CommitRefusal::EmptyChannel};
    switch (ColumnKindOf(column)) {
    case ColumnKind::Frequency:
        return CommitFrequency(channel, column, text);
    case ColumnKind::Tone:
        return CommitTone(channel, column, text);
    case ColumnKind::Option:
        return CommitOption(channel, column, text);
    case ColumnKind::Channel:
        break;
    }
    return CommitReport{};
}

CommitReport ChannelWorkingCopy::CommitFrequency(int channel, int column, const QString& text)
{
    if (!IsTypeableFrequency(text))
        return CommitReport{CommitRefusal::NotAFrequency};
    ChannelTexts& row = table_.rows[RowIndex(channel)];
    // The commit is given the whole row to write to, so the whole row is compared: a change in any
    // of its cells counts, and a row that comes out the same does not.
    const ChannelTexts before = row;
    CommitReport report;
    report.frequency = CommitFrequencyText(row, column, text, Limits(), languageIndex_);
    report.changed = row != before;
    return report;
}

CommitReport ChannelWorkingCopy::CommitTone(int channel, int column, const QString& text)
{
    // Any language's tone-off text is this language's entry of the list.
    QString entry;
    if (IsToneOffText(text))
        entry = ToneOffText(languageIndex_);
    else if (FixedToneTexts().contains(text))
        entry = text;
    else
        return CommitReport{CommitRefusal::UnknownTone};
    return CommitListEntry(channel, column, entry);
}

CommitReport ChannelWorkingCopy::CommitOption(int channel, int column, const QString& text)
{
    const int option = OptionOfColumn(column);
    QString entry;
    if (IsOptionClearText(option, text))
        entry = OptionClearText(option, languageIndex_);
    else if (IsOptionSetText(option, text))
        entry = OptionSetText(option, languageIndex_);
    else
        return CommitReport{CommitRefusal::UnknownOption};
    return CommitListEntry(channel, column, entry);
}

CommitReport ChannelWorkingCopy::CommitListEntry(int channel, int column, const QString& entry)
{
    ChannelTexts& row = table_.rows[RowIndex(channel)];
    const ChannelTexts before = row;
    CommitListText(row, column, entry);
    return CommitReport{CommitRefusal::None, FrequencyOutcome::AsTyped, row != before};
}

bool ChannelWorkingCopy::ClearChannel(int channel)
{
    // A row that is already empty gives false, so clearing it again does not count as a change.
    if (channel < 1 || channel > ChannelCount || Row(channel) == EmptyRow())
        return false;
    table_.rows[RowIndex(channel)] = ChannelTexts{};
    return true;
}

CommitReport ChannelWorkingCopy::ClearCell(int channel, int column)
{
    if (!ValidPlace(channel, column) || IsEmpty(channel))
        return CommitReport{};
    if (ColumnKindOf(column) == ColumnKind::Frequency)
        return Commit(channel, column, QString());
    // The cell gets the text that a new channel with this first frequency would have there, passed
    // through Commit like a typed one.
    return Commit(channel, column, NewChannelRow(Text(channel, FirstFrequencyColumn), languageIndex_)[TextIndex(column)]);
}

bool ChannelWorkingCopy::IsOutsideBand(int channel, int column) const
{
    // The member hides the free function of the same name; without rp16:: the call would not find
    // it.
    return ColumnKindOf(column) == ColumnKind::Frequency && ValidPlace(channel, column)
           && rp16::IsOutsideBand(Text(channel, column), Limits());
}

QList<int> ChannelWorkingCopy::ChannelsOutsideBand() const
{
    QList<int> channels;
    for (int channel = 1; channel <= ChannelCount; ++channel)
        for (int column = 1; column <= ChannelTextCount; ++column)
            if (IsOutsideBand(channel, column)) {
                channels.append(channel);
                // One frequency outside is enough; going on would list the channel again if
                // another one is outside too.
                break;
            }
    return channels;
}

QString ChannelWorkingCopy::BandText() const
{
    return BandSelectorEntries().value(table_.bandSelector);
}

void ChannelWorkingCopy::SetRow(int channel, const ChannelTexts& texts)
{
    if (channel >= 1 && channel <= ChannelCount)
        table_.rows[RowIndex(channel)] = texts;
}

void ChannelWorkingCopy::SetText(int channel, int column, const QString& text)
{
    if (ValidPlace(channel, column))
        table_.rows[RowIndex(channel)][TextIndex(column)] = text;
}

}  // namespace rp16
