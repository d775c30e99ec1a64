#include "channels/cell_commit.h"

#include "channels/channel_texts.h"

namespace rp16 {

FrequencyOutcome CommitFrequencyText(ChannelTexts& row, int column, const QString& typed, BandLimits limits,
                                     int languageIndex)
{
    const NormalisedFrequency taken = NormaliseFrequency(typed, limits);
    const QString& text = taken.text;
    const bool wasEmpty = row[0].isEmpty();
    if (column == 1) {
        if (text.isEmpty())
            row = ChannelTexts{};  // the channel is deleted
        else if (wasEmpty)
            row = NewChannelRow(text, languageIndex);
        else
            row[0] = text;
    } else if (column == 2) {
        // A second frequency cannot start a channel.
        row[1] = wasEmpty ? QString() : text;
    }
    return taken.outcome;
}

void CommitListText(ChannelTexts& row, int column, const QString& text)
{
    if (column < 3 || column > ChannelTextCount)
        return;
    row[static_cast<std::size_t>(column - 1)] = row[0].isEmpty() ? QString() : text;
}

ChannelTexts NewChannelRow(const QString& frequencyText, int languageIndex)
{
    // OptionA starts clear and OptionC set: the states that any text outside
    // their lists stands for, so a new channel and a garbled one agree.
    return ChannelTexts{
        frequencyText,
        frequencyText,
        ToneOffText(languageIndex),
        ToneOffText(languageIndex),
        OptionClearText(0, languageIndex),
        OptionClearText(1, languageIndex),
        OptionSetText(2, languageIndex),
    };
}

}  // namespace rp16
