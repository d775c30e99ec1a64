// What a channel table may hold once the commit rules took texts into it:
// an empty channel is seven empty texts; otherwise both frequencies are
// normalised within the band (the second may be empty) and the tone and
// option cells are entries of their lists in the table's language.
#pragma once

#include "fuzz_target.h"

#include "channels/channel_codec.h"
#include "channels/channel_table.h"
#include "channels/channel_texts.h"

namespace rp16::fuzz {

inline void RequireCellsValid(const ChannelTable& table, int language, const QString& detail)
{
    const BandLimits limits = BandLimitsOf(table);
    const QStringList tones = ToneTable(language);
    for (const ChannelTexts& row : table.rows) {
        if (row[0].isEmpty()) {
            FUZZ_REQUIRE(row == ChannelTexts{}, detail);
            continue;
        }
        FUZZ_REQUIRE(NormaliseFrequencyText(row[0], limits) == row[0], detail + QStringLiteral(": ") + row[0]);
        FUZZ_REQUIRE(row[1].isEmpty() || NormaliseFrequencyText(row[1], limits) == row[1], detail + QStringLiteral(": ") + row[1]);
        for (int column = 3; column <= 4; ++column)
            FUZZ_REQUIRE(tones.contains(row[std::size_t(column - 1)]), detail + QStringLiteral(": ") + row[std::size_t(column - 1)]);
        for (int column = 5; column <= 7; ++column)
            FUZZ_REQUIRE(OptionEditorEntries(column, language).contains(row[std::size_t(column - 1)]),
                         detail + QStringLiteral(": ") + row[std::size_t(column - 1)]);
    }
}

}  // namespace rp16::fuzz
