// What a channel table may hold once the commit rules took texts into it:
// an empty channel is seven empty texts; otherwise both frequencies are
// normalised within the band (the second may be the zero of an unused one)
// and the tone and option cells are entries of their lists in the table's
// language.
#pragma once

#include "fuzz_target.h"

#include "channels/channel_codec.h"
#include "channels/channel_table.h"
#include "channels/channel_texts.h"

#include <array>

namespace rp16::fuzz {

// The lists, made once per language: a target asks for them at every step.
inline const QStringList& Tones(int language)
{
    static const std::array<QStringList, 3> tables{ToneTable(0), ToneTable(1), ToneTable(2)};
    return tables[std::size_t(language)];
}

inline const QStringList& OptionEntries(int column, int language)
{
    static const auto entries = [] {
        std::array<std::array<QStringList, 3>, 3> lists;
        for (int c = 5; c <= 7; ++c)
            for (int l = 0; l < 3; ++l)
                lists[std::size_t(c - 5)][std::size_t(l)] = OptionEditorEntries(c, l);
        return lists;
    }();
    return entries[std::size_t(column - 5)][std::size_t(language)];
}

inline void RequireRowValid(const ChannelTexts& row, BandLimits limits, int language, const QString& detail)
{
    if (row[0].isEmpty()) {
        FUZZ_REQUIRE(row == ChannelTexts{}, detail);
        return;
    }
    FUZZ_REQUIRE(NormaliseFrequencyText(row[0], limits) == row[0], detail + QStringLiteral(": ") + row[0]);
    // An unused second frequency shows the zero it is stored as, never empty.
    FUZZ_REQUIRE(row[1] == FrequencyText(0) || NormaliseFrequencyText(row[1], limits) == row[1],
                 detail + QStringLiteral(": ") + row[1]);
    for (int column = 3; column <= 4; ++column)
        FUZZ_REQUIRE(Tones(language).contains(row[std::size_t(column - 1)]), detail + QStringLiteral(": ") + row[std::size_t(column - 1)]);
    for (int column = 5; column <= 7; ++column)
        FUZZ_REQUIRE(OptionEntries(column, language).contains(row[std::size_t(column - 1)]),
                     detail + QStringLiteral(": ") + row[std::size_t(column - 1)]);
}

inline void RequireCellsValid(const ChannelTable& table, int language, const QString& detail)
{
    for (const ChannelTexts& row : table.rows)
        RequireRowValid(row, BandLimitsOf(table), language, detail);
}

}  // namespace rp16::fuzz
