// The channel table both ways. From an image: the selectors are always
// entries of their lists, storing the table back changes no byte outside the
// 16 channel rows and the two selector bytes, and every used row comes back
// byte for byte. From texts: any text committed into any cell
// of the working copy (as the grid, rp16-cli set and import do) is refused
// without a change or taken into a valid cell, and the table so made is
// stored into any image and read back unchanged.
#include "fuzz_target.h"

#include "channel_rules.h"

#include "channels/channel_codec.h"
#include "channels/channel_table.h"
#include "channels/channel_working_copy.h"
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
    // Nothing was edited: every used channel keeps its bytes, whatever they
    // are.
    for (int channel = 1; channel <= ChannelCount; ++channel) {
        const std::uint8_t* row = image.Row(channel);
        if (row[3] == 0xFF)
            continue;
        FUZZ_REQUIRE(std::equal(row, row + ChannelRecordSize, stored.Row(channel)), QStringLiteral("channel %1").arg(channel));
    }
}

// A text for a cell: anything, or an entry of the lists in any language.
QString CellText(fuzz::FuzzInput& input)
{
    const int language = input.Below(3);
    switch (input.Below(3)) {
    case 0: {
        const QStringList& tones = fuzz::Tones(language);
        return tones[input.Below(int(tones.size()))];
    }
    case 1:
        return fuzz::OptionEntries(5 + input.Below(3), language)[input.Below(2)];
    default:
        return input.Line();
    }
}

void FromTexts(fuzz::FuzzInput& input, const MemoryImage& image, int language)
{
    ChannelWorkingCopy copy(language);
    copy.SetFirstSelector(input.Below(int(FirstSelectorEntries().size())));
    copy.SetBandSelector(input.Below(int(BandSelectorEntries().size())));
    while (!input.Empty()) {
        const int channel = 1 + input.Below(ChannelCount);
        const int column = 1 + input.Below(ChannelTextCount);
        const QString text = CellText(input);
        const ChannelWorkingCopy before = copy;
        const CommitReport report = copy.Commit(channel, column, text);
        const QString detail = QStringLiteral("channel %1 column %2: \"%3\"").arg(channel).arg(column).arg(text.left(200));
        if (!report.Taken())
            FUZZ_REQUIRE(copy == before, detail);
        FUZZ_REQUIRE(report.changed == !(copy == before), detail);
        // Only the channel committed into may change.
        for (int other = 1; other <= ChannelCount; ++other)
            if (other != channel)
                FUZZ_REQUIRE(copy.Row(other) == before.Row(other), detail);
        fuzz::RequireRowValid(copy.Row(channel), copy.Limits(), language, detail);
    }
    fuzz::RequireCellsValid(copy.Table(), language, QStringLiteral("the table"));
    // Stored into any image and read back: the same texts, an empty second
    // frequency coming back as the zero it is stored as.
    ChannelTable expected = copy.Table();
    for (ChannelTexts& row : expected.rows)
        if (!row[0].isEmpty() && row[1].isEmpty())
            row[1] = FrequencyText(0);
    MemoryImage stored = image;
    copy.StoreInImage(stored);
    ChannelWorkingCopy back(language);
    back.ShowImage(stored);
    const QString differences = Differences(back.Table(), expected);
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
