// Pasted text: the tab-separated cells a person pastes into the channel grid,
// read into rows and fields and taken into the working copy cell by cell.
// Whatever the text, every field is counted once (taken, refused, left out
// or an empty list cell passed over), each refusal and move names its place,
// plain fields hold no separators, text made of plain fields reads back as
// it was written, and the channels come out as typing could leave them: an
// empty channel is empty, frequencies lie in the band on the raster (an
// unused Frequency 2 shows its zero), tones and options are entries of their
// lists.
#include "fuzz_target.h"

#include "channels/channel_texts.h"
#include "channels/commit_notice.h"
#include "channels/channel_working_copy.h"
#include "editing/cell_paste.h"
#include "editing/cell_text_table.h"

#include <QRegularExpression>

using namespace rp16;

namespace {

bool IsPlain(const QString& field)
{
    return !field.contains(u'\t') && !field.contains(u'\n') && !field.contains(u'\r') && !field.startsWith(u'"');
}

void RequireRoundTrip(const QList<QStringList>& rows)
{
    for (const QStringList& row : rows)
        for (const QString& field : row)
            if (!IsPlain(field))
                return;
    // A last row of one empty field writes as nothing after the last line break.
    if (!rows.isEmpty() && rows.last() == QStringList{QString()})
        return;
    FUZZ_REQUIRE(ParseCellTextTable(CellTextTable(rows)) == rows, CellTextTable(rows).left(200));
}

void RequireChannelAsTypingLeavesIt(const ChannelWorkingCopy& copy, int channel)
{
    const ChannelTexts& row = copy.Row(channel);
    const QString detail =
        QStringLiteral("channel %1: %2").arg(QString::number(channel), QStringList(row.begin(), row.end()).join(u'|'));
    if (row[0].isEmpty()) {
        for (const QString& cell : row)
            FUZZ_REQUIRE(cell.isEmpty(), detail);
        return;
    }
    static const QRegularExpression frequency(QStringLiteral("^([0-9]{1,5})\\.([0-9]{5})$"));
    const BandLimits limits = copy.Limits();
    for (int column = 1; column <= 2; ++column) {
        const QString text = row[std::size_t(column - 1)];
        // An unused second frequency shows the zero it is stored as.
        if (text == QStringLiteral("0.00000") && column == 2)
            continue;
        const QRegularExpressionMatch m = frequency.match(text);
        FUZZ_REQUIRE(m.hasMatch(), detail);
        const std::uint32_t count = m.captured(1).toUInt() * 100000u + m.captured(2).toUInt();
        FUZZ_REQUIRE(count >= limits.lower && count <= limits.upper, detail);
        FUZZ_REQUIRE(count % 500 == 0 || count % 625 == 0, detail);
    }
    const QStringList tones = ToneTable(copy.LanguageIndex());
    FUZZ_REQUIRE(tones.contains(row[2]) && tones.contains(row[3]), detail);
    for (int column = 5; column <= 7; ++column)
        FUZZ_REQUIRE(OptionEditorEntries(column, copy.LanguageIndex()).contains(row[std::size_t(column - 1)]),
                     detail);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::FuzzInput input(data, size);
    const int band = input.Below(int(BandSelectorEntries().size()));
    const int language = input.Below(3);
    const int channel = 1 + input.Below(ChannelCount);
    const int column = 1 + input.Below(ChannelTextCount);
    const QString text = QString::fromUtf8(input.Rest());

    const QList<QStringList> rows = ParseCellTextTable(text);
    qsizetype fields = 0;
    for (const QStringList& row : rows) {
        fields += row.size();
        FUZZ_REQUIRE(!row.isEmpty(), QStringLiteral("an empty row from \"%1\"").arg(text.left(200)));
    }
    FUZZ_REQUIRE(fields <= text.size() + 1, text.left(200));
    RequireRoundTrip(rows);

    ChannelWorkingCopy copy(language);
    copy.SetBandSelector(band);
    // Channels 1 and 2 in use, so that pastes meet both kinds.
    copy.Commit(1, 1, QStringLiteral("446.00625"));
    copy.Commit(2, 1, QStringLiteral("145.5"));
    const ChannelWorkingCopy before = copy;
    const PasteResult result = PasteCells(copy, channel, column, rows);
    const QString detail = QStringLiteral("\"%1\" at %2/%3")
                               .arg(text.left(200), QString::number(channel), QString::number(column));
    FUZZ_REQUIRE(result.taken + result.Refused() + result.dropped <= fields, detail);
    FUZZ_REQUIRE(result.changed == !(copy == before), detail);
    // Each refusal names its place and why: a cell and the rule, or a line
    // whose Channel field names no channel.
    for (const PasteRefusal& refusal : result.refusals) {
        const bool cell = refusal.channel >= 1 && refusal.channel <= ChannelCount && refusal.column >= 1
                          && refusal.column <= ChannelTextCount && refusal.refusal != CommitRefusal::None;
        const bool line = result.byHeader && refusal.channel == 0 && refusal.column == 0;
        FUZZ_REQUIRE(refusal.line >= 1 && refusal.line <= rows.size() && (cell || line), detail);
    }
    // A move names a frequency cell and the value the rules gave it.
    for (const PastedMove& move : result.moves)
        FUZZ_REQUIRE(ColumnKindOf(move.column) == ColumnKind::Frequency && IsFrequencyMove(move.outcome)
                         && !move.taken.isEmpty(),
                     detail);
    for (int c = 1; c <= ChannelCount; ++c)
        RequireChannelAsTypingLeavesIt(copy, c);
    return 0;
}
