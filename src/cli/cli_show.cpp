// rp16-cli show FILE: the channel table as the grid shows it, then the
// selectors and the function settings.
#include "cli/cli_show.h"

#include "channels/channel_table.h"
#include "channels/channel_texts.h"
#include "cli/cli_commands.h"
#include "cli/cli_image_input.h"
#include "image/image_file.h"

namespace rp16::cli {

namespace {

// In the order printed.
const ShowSection kSections[] = {
    ShowChannelTable,
    ShowSelectors,
    ShowFunctionSettings,
};

constexpr Texts3 kPresetLabel{"Preset:", "Vorgabe:", "预设："};
constexpr Texts3 kBandLabel{"Band (MHz):", "Band (MHz):", "频段 (MHz)："};

int RunShow(const CliCommand& command, const QStringList& args, CliContext& context)
{
    ParsedArgs parsed;
    if (!ParseCommandArgs(command, args, {QStringLiteral("--tsv")}, 1, parsed, context))
        return ExitUsage;
    MemoryImage image = DefaultImage();
    const ImageFileResult read = ReadImageArgument(parsed.positional[0], image, context.languageIndex);
    if (!read.Ok())
        return Failure(command, ImageFileMessage(read), context);

    const bool tsv = parsed.Has("--tsv");
    const ShowContext show{image, tsv ? ScriptLanguage(context) : context.languageIndex, tsv};
    QStringList lines;
    for (ShowSection section : kSections) {
        if (!show.tsv && !lines.isEmpty())
            lines.append(QString());
        section(show, lines);
    }
    for (const QString& line : lines)
        context.out << line << '\n';
    return ExitOk;
}

}  // namespace

QStringList ChannelTableLines(const MemoryImage& image, int languageIndex, const QList<int>& channels)
{
    const ChannelTable table = TableFromImage(image, languageIndex);
    QList<QStringList> rows{GridCaptions(languageIndex)};
    for (int channel : channels) {
        QStringList row{QString::number(channel)};
        for (const QString& text : table.rows[static_cast<std::size_t>(channel - 1)])
            row.append(text);
        rows.append(row);
    }
    return AlignColumns(rows);
}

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
        QStringList fields{QString::number(channel)};
        for (const QString& text : table.rows[static_cast<std::size_t>(channel - 1)])
            fields.append(text);
        lines.append(fields.join(u'\t'));
    }
}

void ShowSelectors(const ShowContext& show, QStringList& lines)
{
    const ChannelTable table = TableFromImage(show.image, show.languageIndex);
    const QString first = FirstSelectorEntries()[table.firstSelector];
    const QString band = BandSelectorEntries()[table.bandSelector];
    if (show.tsv) {
        lines.append(QStringLiteral("first-selector\t%1").arg(table.firstSelector));
        lines.append(QStringLiteral("band\t%1\t%2").arg(table.bandSelector).arg(band));
        return;
    }
    lines.append(AlignColumns({{TextFor(kPresetLabel, show.languageIndex), first},
                               {TextFor(kBandLabel, show.languageIndex), band}}));
}

const CliCommand ShowCommand{
    "show",
    {"FILE [--tsv]", "DATEI [--tsv]", "文件 [--tsv]"},
    {"print the channel table, the selectors and the settings of FILE",
     "Kanaltabelle, Auswahllisten und Einstellungen von DATEI ausgeben",
     "显示文件的信道表、选择框和设置"},
    {"Prints the 16 channels of FILE (\"-\": standard input) as the channel grid\n"
     "shows them (captions in the chosen language), then the preset and the band\n"
     "selector.\n\n"
     "  --tsv  one line per channel: the channel number and the seven cell texts,\n"
     "         separated by tabs (an empty cell is an empty field); then\n"
     "         \"first-selector<TAB>INDEX\" and \"band<TAB>INDEX<TAB>TEXT\". The\n"
     "         texts are English, whatever the locale, unless --lang is given.\n\n"
     "Both forms end with one line per function option,\n"
     "\"option<TAB>ID<TAB>ENTRY<TAB>TEXT\" (ENTRY -1 where the stored value\n"
     "selects no entry), then \"dtmf<TAB>CODE\" and \"digits<TAB>CODE\".\n\n"
     "Examples:\n"
     "  rp16-cli show radio.rp16\n"
     "  rp16-cli show radio.rp16 --tsv --lang 0",
     "Gibt die 16 Kanäle von DATEI („-“: Standardeingabe) so aus, wie das\n"
     "Kanalraster sie zeigt (Überschriften in der gewählten Sprache), dann die\n"
     "Vorgabe und das Band.\n\n"
     "  --tsv  eine Zeile je Kanal: die Kanalnummer und die sieben Zellentexte,\n"
     "         durch Tabulatoren getrennt (eine leere Zelle ist ein leeres Feld);\n"
     "         dann „first-selector<TAB>INDEX“ und „band<TAB>INDEX<TAB>TEXT“. Die\n"
     "         Texte sind englisch, gleich welche Locale, außer mit --lang.\n\n"
     "Beide Formen enden mit einer Zeile je Funktionsoption,\n"
     "„option<TAB>ID<TAB>EINTRAG<TAB>TEXT“ (EINTRAG -1, wo der gespeicherte Wert\n"
     "keinen Eintrag wählt), dann „dtmf<TAB>CODE“ und „digits<TAB>CODE“.\n\n"
     "Beispiele:\n"
     "  rp16-cli show funk.rp16\n"
     "  rp16-cli show funk.rp16 --tsv --lang 0",
     "按信道表格的显示方式输出文件（“-”表示标准输入）的 16 个信道\n"
     "（标题使用所选语言），然后输出预设和频段选择。\n\n"
     "  --tsv  每个信道一行：信道号和七个单元格文本，以制表符分隔\n"
     "         （空单元格为空字段）；然后是“first-selector<TAB>序号”\n"
     "         和“band<TAB>序号<TAB>文本”。除非指定 --lang，文本总是英文，\n"
     "         与区域设置无关。\n\n"
     "两种形式最后都是每个功能选项一行：\n"
     "“option<TAB>编号<TAB>条目<TAB>文本”（存储值不对应任何条目时条目为 -1），\n"
     "然后是“dtmf<TAB>代码”和“digits<TAB>代码”。\n\n"
     "示例：\n"
     "  rp16-cli show radio.rp16\n"
     "  rp16-cli show radio.rp16 --tsv --lang 0"},
    RunShow,
};

}  // namespace rp16::cli
