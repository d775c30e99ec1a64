// The 16 channel rows and the two selectors as texts, from the image and back.
#pragma once

#include "channels/channel_codec.h"
#include "image/memory_image.h"

#include <QStringList>

#include <array>

namespace rp16 {

QStringList FirstSelectorEntries();  // "PMR446", "FRS", "LPD433"
QStringList BandSelectorEntries();   // "400-470", "136-174", "350-400", "470-520"

struct ChannelTable {
    std::array<ChannelTexts, ChannelCount> rows;  // channel n at index n - 1
    int firstSelector = 0;
    int bandSelector = 0;
    friend bool operator==(const ChannelTable&, const ChannelTable&) = default;
};

// A selector byte beyond a list of entryCount entries gives entry 0.
int SelectorIndexFromByte(std::uint8_t byte, int entryCount);

// Which preset file the first selector's text names: its entry 0 or 1 when
// it equals that entry exactly, entry 2 for every other text.
int PresetIndexForSelectorText(const QString& text);

// The band limits of the table's band selector entry.
BandLimits BandLimitsOf(const ChannelTable& table);

// Selector bytes beyond their lists give entry 0.
ChannelTable TableFromImage(const MemoryImage& image, int languageIndex);
// A used channel whose record already shows its texts keeps its bytes, so
// that storing a table nobody edited changes nothing.
void StoreTableInImage(const ChannelTable& table, MemoryImage& image);

}  // namespace rp16
