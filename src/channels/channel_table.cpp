#include "channels/channel_table.h"

#include "texts/languages.h"
#include "texts/parse_texts.h"

namespace rp16 {

QStringList FirstSelectorEntries()
{
    return {QStringLiteral("PMR446"), QStringLiteral("FRS"), QStringLiteral("LPD433")};
}

QStringList BandSelectorEntries()
{
    return {QStringLiteral("400-470"), QStringLiteral("136-174"), QStringLiteral("350-400"),
            QStringLiteral("470-520")};
}

int SelectorIndexFromByte(std::uint8_t byte, int entryCount)
{
    return byte < entryCount ? byte : 0;
}

int PresetIndexForSelectorText(const QString& text)
{
    const QStringList entries = FirstSelectorEntries();
    if (text == entries[0])
        return 0;
    if (text == entries[1])
        return 1;
    return 2;
}

BandLimits BandLimitsOf(const ChannelTable& table)
{
    const QStringList bands = BandSelectorEntries();
    const int index = table.bandSelector >= 0 && table.bandSelector < bands.size() ? table.bandSelector : 0;
    return ParseBandLimits(bands[index]);
}

ChannelTable TableFromImage(const MemoryImage& image, int languageIndex)
{
    ChannelTable table;
    table.firstSelector = SelectorIndexFromByte(image[FirstSelectorOffset], int(FirstSelectorEntries().size()));
    table.bandSelector = SelectorIndexFromByte(image[BandSelectorOffset], int(BandSelectorEntries().size()));
    for (int channel = 1; channel <= ChannelCount; ++channel)
        table.rows[static_cast<std::size_t>(channel - 1)] = DecodeChannelRecord(image.Row(channel), languageIndex);
    return table;
}

namespace {

// A used record that shows exactly these texts, in any language. Records
// that came from a radio or a file may hold bytes that no typed text gives
// (a BCD digit above 9, an odd DCS code); encoding their texts again would
// change bytes nobody edited, so such a row keeps its bytes.
bool RecordShows(const std::uint8_t* record, const ChannelTexts& texts)
{
    if (record[3] == 0xFF)
        return false;  // empty: stored as 0xFF throughout
    for (int language = 0; language < LanguageCount(); ++language)
        if (DecodeChannelRecord(record, language) == texts)
            return true;
    return false;
}

}  // namespace

void StoreTableInImage(const ChannelTable& table, MemoryImage& image)
{
    auto index = [](int selected, qsizetype count) {
        return static_cast<std::uint8_t>(selected >= 0 && selected < count ? selected : 0);
    };
    image[FirstSelectorOffset] = index(table.firstSelector, FirstSelectorEntries().size());
    image[BandSelectorOffset] = index(table.bandSelector, BandSelectorEntries().size());
    for (int channel = 1; channel <= ChannelCount; ++channel) {
        const ChannelTexts& texts = table.rows[static_cast<std::size_t>(channel - 1)];
        if (!RecordShows(image.Row(channel), texts))
            EncodeChannelRecord(texts, image.Row(channel));
    }
}

}  // namespace rp16
