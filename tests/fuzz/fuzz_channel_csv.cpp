// CSV import of the channel table: any bytes are either taken whole, leaving
// only cells that the commit rules allow, or refused with errors that name a
// line and a field, leaving the table exactly as it was. A table exported in
// any language imports back into an empty table of the same band as the
// same table in the importing language (a zero second frequency as the
// empty text that stores it).
#include "fuzz_target.h"

#include "channel_rules.h"

#include "channels/cell_commit.h"
#include "channels/channel_working_copy.h"
#include "exchange/channel_csv.h"

using namespace rp16;

namespace {

bool SameTable(const ChannelTable& a, const ChannelTable& b)
{
    return a.rows == b.rows && a.firstSelector == b.firstSelector && a.bandSelector == b.bandSelector;
}

QString Rows(const ChannelTable& table)
{
    QStringList lines;
    for (const ChannelTexts& row : table.rows)
        lines << QStringList(row.begin(), row.end()).join(u'|');
    return lines.join(u'\n');
}

void ImportAnyBytes(const QByteArray& csv, const ChannelTable& start, int language, ChannelsNotInFile others)
{
    ChannelTable table = start;
    const CsvImportResult result = ImportChannelCsv(csv, table, language, others);
    const QString detail = QString::fromUtf8(csv.left(1000));
    if (!result.Ok()) {
        FUZZ_REQUIRE(SameTable(table, start), detail);
        for (const CsvImportError& error : result.errors)
            FUZZ_REQUIRE(error.line >= 1 && error.column >= 1 && !error.reason.isEmpty(), detail + error.reason);
        FUZZ_REQUIRE(!CsvImportErrorLines(result).isEmpty(), detail);
        return;
    }
    FUZZ_REQUIRE(table.firstSelector == start.firstSelector && table.bandSelector == start.bandSelector, detail);
    fuzz::RequireCellsValid(table, language, detail);
    // Channels left out are kept, or emptied when the file replaces the table.
    for (const int channel : result.channelsLeftOut) {
        const ChannelTexts& row = table.rows[std::size_t(channel - 1)];
        FUZZ_REQUIRE(others == ChannelsNotInFile::Clear ? row == ChannelTexts{} : row == start.rows[std::size_t(channel - 1)],
                     detail);
    }
    FUZZ_REQUIRE(result.channelsCleared == (others == ChannelsNotInFile::Clear ? result.channelsLeftOut.size() : 0),
                 detail);
}

// A table made through the commit rules, exported in one language and
// imported in another.
void ExportAndImport(fuzz::FuzzInput& input, int language)
{
    const int exportLanguage = input.Below(3);
    ChannelWorkingCopy copy(exportLanguage);
    copy.SetBandSelector(input.Below(int(BandSelectorEntries().size())));
    const QStringList& tones = fuzz::Tones(exportLanguage);
    for (int channel = 1; channel <= ChannelCount && !input.Empty(); ++channel) {
        if (input.Below(4) == 0)
            continue;  // stays empty
        copy.Commit(channel, 1, input.Line());
        if (input.Below(2))
            copy.Commit(channel, 2, input.Line());
        copy.Commit(channel, 3 + input.Below(2), tones[input.Below(int(tones.size()))]);
        const int optionColumn = 5 + input.Below(3);
        copy.Commit(channel, optionColumn, fuzz::OptionEntries(optionColumn, exportLanguage)[input.Below(2)]);
    }
    MemoryImage image = DefaultImage();
    copy.StoreInImage(image);
    const QByteArray csv = ChannelTableCsv(image, exportLanguage);

    ChannelTable imported;
    imported.bandSelector = copy.BandSelector();
    const CsvImportResult result = ImportChannelCsv(csv, imported, language);
    FUZZ_REQUIRE(result.Ok(), QString::fromUtf8(csv) + CsvImportErrorLines(result).join(u'\n'));
    // A zero second frequency is taken as an empty text is, which stores
    // the same zero.
    for (ChannelTexts& row : imported.rows)
        if (!row[0].isEmpty() && row[1].isEmpty())
            row[1] = FrequencyText(0);
    ChannelTable expected = TableFromImage(image, language);
    expected.firstSelector = imported.firstSelector;
    FUZZ_REQUIRE(SameTable(imported, expected), QString::fromUtf8(csv) + QStringLiteral("\nimported as\n") + Rows(imported));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::FuzzInput input(data, size);
    const int language = input.Below(3);
    // The table imported into: a new image's, in a band of the input's
    // choice, with channel 1 set as the rules set it.
    ChannelTable start = TableFromImage(DefaultImage(), language);
    start.bandSelector = input.Below(int(BandSelectorEntries().size()));
    start.rows[0] = NewChannelRow(NormaliseFrequencyText(QStringLiteral("446.00625"), BandLimitsOf(start)), language);
    const QByteArray rest(reinterpret_cast<const char*>(data + (size - input.Left())), qsizetype(input.Left()));
    ImportAnyBytes(rest, start, language, ChannelsNotInFile::Keep);
    ImportAnyBytes(rest, start, language, ChannelsNotInFile::Clear);
    ExportAndImport(input, language);
    return 0;
}
