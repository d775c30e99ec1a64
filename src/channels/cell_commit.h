// What committing an editor's text does to a channel row of seven texts:
// deletion, new-channel defaults, and the single-cell cases.
#pragma once

#include "channels/channel_codec.h"

namespace rp16 {

// The frequency editor's text committed into column 1 or 2 of row; says
// what taking it did to the typed value.
FrequencyOutcome CommitFrequencyText(ChannelTexts& row, int column, const QString& typed, BandLimits limits,
                         int languageIndex);

// A tone or option list's text committed into column 3..7 of row.
void CommitListText(ChannelTexts& row, int column, const QString& text);

// The row of a new channel whose first frequency is frequencyText.
ChannelTexts NewChannelRow(const QString& frequencyText, int languageIndex);

}  // namespace rp16
