// rp16-cli show FILE: the channel table as the grid shows it, then the
// selectors and the function settings.
#include "cli/cli_show.h"

#include "channels/channel_table.h"
#include "channels/channel_texts.h"
#include "cli/cli_commands.h"
#include "cli/cli_image_input.h"
#include "cli/cli_json.h"
#include "image/image_file.h"

namespace rp16::cli {

namespace {

// In the order printed.
const ShowSection kSections[] = {
    ShowChannelTable,
    ShowSelectors,
    ShowFunctionSettings,
};

constexpr const char* kPresetLabel = QT_TRANSLATE_NOOP("cli", "Preset:");
constexpr const char* kBandLabel = QT_TRANSLATE_NOOP("cli", "Band (MHz):");

// Prints one of three forms. JSON is built in one piece and returns early; the text and --tsv
// forms both run through kSections and differ only by the ShowContext they pass on.
int RunShow(const CliCommand& command, const QStringList& args, CliContext& context)
{
    ParsedArgs parsed;
    if (!ParseCommandArgs(command, args, 1, parsed, context))
        return ExitUsage;
    // A plain false from WantsJson means another form was asked for; refused is what tells a
    // rejected command line apart from that.
    bool refused = false;
    const bool json = WantsJson(command, parsed, context, &refused);
    if (refused)
        return ExitUsage;
    // Unlike set, show only reads, so its argument may also be "-" for standard input.
    MemoryImage image = DefaultImage();
    const ImageFileResult read = ReadImageArgument(parsed.positional[0], image);
    if (!read.Ok())
        return Failure(command, ImageFileMessage(read), context);
    if (json) {
        // Kept as a named object although nothing calls it: it has to live until the JSON text is
        // built, and an unnamed one would be gone at the end of its own line.
        const ScriptTexts scriptTexts(context);
        context.out << JsonText(ImageJson(image, ScriptLanguage(context)));
        return ExitOk;
    }

    const bool tsv = parsed.Has("tsv");
    // Optional, so that it is made for --tsv alone and still lives until the function ends, past
    // the sections that fetch their texts.
    std::optional<ScriptTexts> scriptTexts;
    if (tsv)
        scriptTexts.emplace(context);
    // Holds a reference to image, so image must outlive it. With --tsv the language is the one for
    // scripts; otherwise it is the user's.
    const ShowContext show{image, tsv ? ScriptLanguage(context) : context.languageIndex, tsv};
    QStringList lines;
    for (ShowSection section : kSections) {
        // A blank line parts the sections in the text form only. The first section finds lines
        // empty and gets none, and in --tsv a blank line would be a record without fields.
        if (!show.tsv && !lines.isEmpty())
            lines.append(QString());
        section(show, lines);
    }
    for (const QString& line : lines)
        context.out << line << '\n';
    return ExitOk;
}

}  // namespace

// Channels count from 1 and the rows of the table from 0: channel 1 is rows[0], channel 16 is
// rows[15]. The range is not checked here, so callers pass only 1 to ChannelCount.
QStringList ChannelTableLines(const MemoryImage& image, int languageIndex, const QList<int>& channels)
{
    const ChannelTable table = TableFromImage(image, languageIndex);
    // The captions are the first row, so they are aligned together with the cells. Each further
    // row starts with the channel number to match the first caption.
    QList<QStringList> rows{GridCaptions(languageIndex)};
    for (int channel : channels) {
        QStringList row{QString::number(channel)};
        for (const QString& text : table.rows[static_cast<std::size_t>(channel - 1)])
            row.append(text);
        rows.append(row);
    }
    return AlignColumns(rows);
}

// The --tsv form has no caption line and no padding, so a script can split each line at the tabs
// and find a cell by its position.
void ShowChannelTable(const ShowContext& show, QStringList& lines)
{
    if (!show.tsv) {
        QList<int> all;
        for (int channel = 1; channel <= ChannelCount; ++channel)
            all.append(channel);
        lines.append(ChannelTableLines(show.image, show.languageIndex, all));
        return;
    }
    const ChannelTable table = TableFromImage(show.image, show.languageIndex);
    for (int channel = 1; channel <= ChannelCount; ++channel) {
        // The number and seven cells make eight fields, the empty ones included: a channel with no
        // texts at all is its number followed by seven tabs.
        QStringList fields{QString::number(channel)};
        for (const QString& text : table.rows[static_cast<std::size_t>(channel - 1)])
            fields.append(text);
        lines.append(fields.join(u'\t'));
    }
}

void ShowSelectors(const ShowContext& show, QStringList& lines)
{
    const ChannelTable table = TableFromImage(show.image, show.languageIndex);
    // The stored selectors are positions in these lists, counted from 0; --tsv prints the position
    // itself, so it does not depend on the wording.
    const QString first = FirstSelectorEntries()[table.firstSelector];
    const QString band = BandSelectorEntries()[table.bandSelector];
    if (show.tsv) {
        lines.append(QStringLiteral("first-selector\t%1").arg(table.firstSelector));
        lines.append(QStringLiteral("band\t%1\t%2").arg(table.bandSelector).arg(band));
        return;
    }
    // Both pairs go through one AlignColumns call so that the two values start in the same column,
    // whatever the length of the translated labels.
    lines.append(AlignColumns({{CliText(kPresetLabel), first},
                               {CliText(kBandLabel), band}}));
}

// These texts promise scripts the field names and their order, so a change in a section or in the
// JSON has to be made here too.
constexpr CommandOption kShowOptions[] = {
    {"tsv", 0, nullptr, QT_TRANSLATE_NOOP("cli",
         "one line per channel: the channel number and the seven cell texts,\n"
         "separated by tabs (an empty cell is an empty field); then\n"
         "\"first-selector<TAB>INDEX\" and \"band<TAB>INDEX<TAB>TEXT\". The\n"
         "texts are English, whatever the locale, unless --lang is given.")},
    {"json", 0, nullptr, QT_TRANSLATE_NOOP("cli",
         "one JSON document instead: \"channels\" (16 objects, each with\n"
         "\"channel\" and the seven cells \"frequency_1\", \"frequency_2\",\n"
         "\"tone_1\", \"tone_2\", \"option_a\", \"option_b\", \"option_c\"),\n"
         "\"first_selector\" and \"band\" ({\"index\", \"text\"}), \"options\"\n"
         "({\"id\", \"entry\", \"text\"}), \"dtmf\" and \"digits\"; every text as\n"
         "the table shows it, English unless --lang is given.")},
};

const CliCommand ShowCommand{
    "show",
    QT_TRANSLATE_NOOP("cli", "FILE"),
    kShowOptions,
    QT_TRANSLATE_NOOP("cli", "print the channel table, the selectors and the settings of FILE"),
    QT_TRANSLATE_NOOP("cli",
     "Prints the 16 channels of FILE (\"-\": standard input) as the channel grid\n"
     "shows them (captions in the chosen language), then the preset and the band\n"
     "selector."),
    QT_TRANSLATE_NOOP("cli",
     "The text and the --tsv forms end with one line per function option,\n"
     "\"option<TAB>ID<TAB>ENTRY<TAB>TEXT\" (ENTRY -1 where the stored value\n"
     "selects no entry), then \"dtmf<TAB>CODE\" and \"digits<TAB>CODE\".\n\n"
     "Examples:\n"
     "  rp16-cli show radio.rp16\n"
     "  rp16-cli show radio.rp16 --tsv --lang 0\n"
     "  rp16-cli show radio.rp16 --json"),
    RunShow,
};

}  // namespace rp16::cli
