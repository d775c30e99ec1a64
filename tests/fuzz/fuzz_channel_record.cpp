// The channel record codec both ways. From bytes: an empty record gives
// seven empty texts; encoding the decoded texts keeps the bytes and bits the
// codec does not interpret, gives the same bytes in every language, and
// gives back the record itself when it is in the codec's own form. From
// texts: any seven texts encode without harm; texts as the grid commits
// them (normalised frequencies, list entries) come back unchanged.
#include "fuzz_target.h"

#include "canonical_bytes.h"

#include "channels/cell_commit.h"
#include "channels/channel_codec.h"
#include "channels/channel_table.h"
#include "channels/channel_texts.h"

#include <array>

using namespace rp16;

namespace {

using Record = std::array<std::uint8_t, ChannelRecordSize>;

QString Hex(const Record& r)
{
    return QString::fromLatin1(QByteArray(reinterpret_cast<const char*>(r.data()), int(r.size())).toHex(' '));
}

QString Joined(const ChannelTexts& texts)
{
    QStringList list(texts.begin(), texts.end());
    return list.join(QStringLiteral(" | "));
}

Record Encoded(const ChannelTexts& texts, Record record)
{
    EncodeChannelRecord(texts, record.data());
    return record;
}

// Bits 1, 3, 5, 6, 7 of byte 12 and bytes 13..15 are only changed by
// emptying the whole record.
void RequireUninterpretedKept(const Record& before, const Record& after, const QString& detail)
{
    FUZZ_REQUIRE((before[12] & 0xEA) == (after[12] & 0xEA), detail);
    for (int i = 13; i < 16; ++i)
        FUZZ_REQUIRE(before[std::size_t(i)] == after[std::size_t(i)], detail);
}

void FromBytes(const Record& record, int language)
{
    const ChannelTexts texts = DecodeChannelRecord(record.data(), language);
    const QString detail = Hex(record) + QStringLiteral(": ") + Joined(texts);
    if (record[3] == 0xFF) {
        for (const QString& t : texts)
            FUZZ_REQUIRE(t.isEmpty(), detail);
        Record all;
        all.fill(0xFF);
        FUZZ_REQUIRE(Encoded(texts, record) == all, detail);
        return;
    }
    FUZZ_REQUIRE(!texts[0].isEmpty() && !texts[1].isEmpty(), detail);
    const Record again = Encoded(texts, record);
    RequireUninterpretedKept(record, again, detail);
    for (int other = 0; other < 3; ++other)
        FUZZ_REQUIRE(Encoded(DecodeChannelRecord(record.data(), other), record) == again,
                     detail + QStringLiteral(" in language %1").arg(other));
    if (fuzz::IsCanonicalRecord(record.data())) {
        Record expected = record;
        for (int tone : {8, 10})
            if (expected[std::size_t(tone + 1)] == 0xFF)
                expected[std::size_t(tone)] = 0xFF;  // an off tone's low byte is written as 0xFF
        FUZZ_REQUIRE(again == expected, detail + QStringLiteral(" became ") + Hex(again));
    }
}

void FromTexts(fuzz::FuzzInput& input, const Record& before, int language)
{
    // Any seven texts.
    ChannelTexts any;
    for (QString& text : any)
        text = input.Line();
    const Record stored = Encoded(any, before);
    if (!any[0].isEmpty())
        RequireUninterpretedKept(before, stored, Joined(any));

    // Texts as the grid commits them, in a band of the selector.
    const QStringList bands = BandSelectorEntries();
    const BandLimits limits = ParseBandLimits(bands[input.Below(int(bands.size()))]);
    ChannelTexts row;
    CommitFrequencyText(row, 1, any[0], limits, language);
    CommitFrequencyText(row, 2, any[1], limits, language);
    const QStringList tones = ToneTable(language);
    for (int column = 3; column <= 4; ++column)
        CommitListText(row, column, tones[input.Below(int(tones.size()))]);
    for (int column = 5; column <= 7; ++column)
        CommitListText(row, column, OptionEditorEntries(column, language)[input.Below(2)]);
    ChannelTexts expected = row;
    if (!row[0].isEmpty() && row[1].isEmpty())
        expected[1] = FrequencyText(0);  // an empty second frequency is stored as zero
    const ChannelTexts back = DecodeChannelRecord(Encoded(row, before).data(), language);
    FUZZ_REQUIRE(back == expected, Joined(row) + QStringLiteral(" came back as ") + Joined(back));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::FuzzInput input(data, size);
    Record record;
    for (std::uint8_t& b : record)
        b = input.Byte();
    const int language = input.Below(3);
    FromBytes(record, language);
    FromTexts(input, record, language);
    return 0;
}
