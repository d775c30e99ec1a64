#include "channels/cell_commit.h"

#include "channels/channel_texts.h"

namespace rp16 {

namespace {

constexpr std::size_t TextIndex(int column)
{
    return static_cast<std::size_t>(column - 1);
}

}  // namespace

FrequencyOutcome CommitFrequencyText(ChannelTexts& row, int column, const QString& typed, BandLimits limits,
                                     int languageIndex)
{
    const NormalisedFrequency taken = NormaliseFrequency(typed, limits);
    if (ColumnKindOf(column) != ColumnKind::Frequency)
        return taken.outcome;
    const QString& text = taken.text;
    const bool wasEmpty = row[TextIndex(FirstFrequencyColumn)].isEmpty();
    if (column == FirstFrequencyColumn) {
        if (text.isEmpty())
            row = ChannelTexts{};  // the channel is deleted
        else if (wasEmpty)
            row = NewChannelRow(text, languageIndex);
        else
            row[TextIndex(column)] = text;
    } else if (wasEmpty) {
        // Only the first frequency can start a channel.
        row[TextIndex(column)] = QString();
    } else {
        // An unused second frequency is stored as a zero count, and shows so
        // from the start: the cell never says what reopening would not.
        row[TextIndex(column)] = text.isEmpty() ? FrequencyText(0) : text;
    }
    return taken.outcome;
}

void CommitListText(ChannelTexts& row, int column, const QString& text)
{
    const ColumnKind kind = ColumnKindOf(column);
    if (kind != ColumnKind::Tone && kind != ColumnKind::Option)
        return;
    row[TextIndex(column)] = row[TextIndex(FirstFrequencyColumn)].isEmpty() ? QString() : text;
}

ChannelTexts NewChannelRow(const QString& frequencyText, int languageIndex)
{
    // Each option starts in the state that any text outside its list stands
    // for, so a new channel and a garbled one agree.
    ChannelTexts row;
    for (int column = 1; column <= ChannelTextCount; ++column) {
        const ChannelColumn& field = ChannelColumnAt(column);
        QString& text = row[TextIndex(column)];
        switch (field.kind) {
        case ColumnKind::Frequency: text = frequencyText; break;
        case ColumnKind::Tone: text = ToneOffText(languageIndex); break;
        case ColumnKind::Option:
            text = field.optionSetByDefault ? OptionSetText(OptionOfColumn(column), languageIndex)
                                            : OptionClearText(OptionOfColumn(column), languageIndex);
            break;
        case ColumnKind::Channel: break;
        }
    }
    return row;
}

}  // namespace rp16
