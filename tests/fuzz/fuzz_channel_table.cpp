// The channel table both ways. From an image: the selectors are always
// entries of their lists, storing the table back changes no byte outside the
// 16 channel rows and the two selector bytes, and rows in the codec's own
// form come back byte for byte. From texts: a table edited as the grid edits
// it (commits into any rows and columns) is stored into any image and read
// back unchanged.
#include "fuzz_target.h"

#include "canonical_bytes.h"

#include "channels/cell_commit.h"
#include "channels/channel_table.h"
#include "channels/channel_texts.h"

using namespace rp16;

namespace {

constexpr bool IsTableByte(int offset)
{
    const bool channelRow = offset >= FirstChannelOffset && offset < FirstChannelOffset + ChannelCount * ImageRowSize;
    return channelRow || offset == FirstSelectorOffset || offset == BandSelectorOffset;
}

QString Differences(const ChannelTable& a, const ChannelTable& b)
{
    QStringList lines;
    if (a.firstSelector != b.firstSelector || a.bandSelector != b.bandSelector)
        lines << QStringLiteral("selectors %1 %2 / %3 %4").arg(a.firstSelector).arg(a.bandSelector).arg(b.firstSelector).arg(b.bandSelector);
    for (int r = 0; r < ChannelCount; ++r)
        if (a.rows[std::size_t(r)] != b.rows[std::size_t(r)])
            lines << QStringLiteral("channel %1: %2 / %3")
                         .arg(r + 1)
                         .arg(QStringList(a.rows[std::size_t(r)].begin(), a.rows[std::size_t(r)].end()).join(u'|'),
                              QStringList(b.rows[std::size_t(r)].begin(), b.rows[std::size_t(r)].end()).join(u'|'));
    return lines.join(u'\n');
}

void FromImage(const MemoryImage& image, int language)
{
    const ChannelTable table = TableFromImage(image, language);
    FUZZ_REQUIRE(table.firstSelector >= 0 && table.firstSelector < FirstSelectorEntries().size(), QString());
    FUZZ_REQUIRE(table.bandSelector >= 0 && table.bandSelector < BandSelectorEntries().size(), QString());
    MemoryImage stored = image;
    StoreTableInImage(table, stored);
    MemoryImage outside = stored;
    for (int offset = 0; offset < ImageSize; ++offset)
        if (IsTableByte(offset))
            outside[offset] = image[offset];
    FUZZ_REQUIRE(outside == image, QStringLiteral("a byte outside the table changed"));
    const bool selectorsValid = image[FirstSelectorOffset] < FirstSelectorEntries().size()
                                && image[BandSelectorOffset] < BandSelectorEntries().size();
    if (selectorsValid) {
        FUZZ_REQUIRE(stored[FirstSelectorOffset] == image[FirstSelectorOffset], QString());
        FUZZ_REQUIRE(stored[BandSelectorOffset] == image[BandSelectorOffset], QString());
    }
    for (int channel = 1; channel <= ChannelCount; ++channel) {
        const std::uint8_t* row = image.Row(channel);
        if (!fuzz::IsCanonicalRecord(row) || row[3] == 0xFF)
            continue;
        std::array<std::uint8_t, ChannelRecordSize> expected;
        std::copy(row, row + ChannelRecordSize, expected.begin());
        for (int tone : {8, 10})
            if (row[tone + 1] == 0xFF)
                expected[std::size_t(tone)] = 0xFF;  // an off tone's low byte is written as 0xFF
        FUZZ_REQUIRE(std::equal(expected.begin(), expected.end(), stored.Row(channel)), QStringLiteral("channel %1").arg(channel));
    }
}

void FromTexts(fuzz::FuzzInput& input, const MemoryImage& image, int language)
{
    ChannelTable table;
    table.firstSelector = input.Below(int(FirstSelectorEntries().size()));
    table.bandSelector = input.Below(int(BandSelectorEntries().size()));
    const BandLimits limits = BandLimitsOf(table);
    const QStringList tones = ToneTable(language);
    while (!input.Empty()) {
        ChannelTexts& row = table.rows[std::size_t(input.Below(ChannelCount))];
        const int column = 1 + input.Below(ChannelTextCount);
        if (column <= 2)
            CommitFrequencyText(row, column, input.Line(), limits, language);
        else if (column <= 4)
            CommitListText(row, column, tones[input.Below(int(tones.size()))]);
        else
            CommitListText(row, column, OptionEditorEntries(column, language)[input.Below(2)]);
    }
    // An empty second frequency is stored as zero and comes back so.
    ChannelTable expected = table;
    for (ChannelTexts& row : expected.rows)
        if (!row[0].isEmpty() && row[1].isEmpty())
            row[1] = FrequencyText(0);
    MemoryImage stored = image;
    StoreTableInImage(table, stored);
    const QString differences = Differences(TableFromImage(stored, language), expected);
    FUZZ_REQUIRE(differences.isEmpty(), differences);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::FuzzInput input(data, size);
    const int language = input.Below(3);
    MemoryImage image;
    image.bytes.fill(0xFF);
    // The first byte says how much of the image the input fills (up to 1020
    // bytes, past the selectors); the rest of the input edits the table.
    const QByteArray bytes = input.Bytes(std::size_t(input.Byte()) * 4);
    for (qsizetype i = 0; i < bytes.size(); ++i)
        image[int(i)] = std::uint8_t(bytes[i]);
    FromImage(image, language);
    FromTexts(input, image, language);
    return 0;
}
