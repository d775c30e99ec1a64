// rp16-cli export IMAGE CSV: the channel table of IMAGE as a CSV file.
#include "cli/cli_commands.h"
#include "cli/cli_image_input.h"

#include "exchange/channel_csv.h"
#include "exchange/csv_file.h"

#include <cstdio>

namespace rp16::cli {

namespace {

int RunExport(const CliCommand& command, const QStringList& args, CliContext& context)
{
    ParsedArgs parsed;
    if (!ParseCommandArgs(command, args, {}, 2, parsed, context))
        return ExitUsage;
    MemoryImage image = DefaultImage();
    const ImageFileResult read = ReadImageArgument(parsed.positional[0], image, context.languageIndex);
    if (!read.Ok())
        return Failure(command, ImageFileMessage(read), context);

    const QByteArray csv = ChannelTableCsv(image, ScriptLanguage(context));
    const QString target = parsed.positional[1];
    if (IsStandardStream(target)) {
        context.out.flush();
        if (std::fwrite(csv.constData(), 1, std::size_t(csv.size()), stdout) != std::size_t(csv.size())
            || std::fflush(stdout) != 0)
            return ExitFailure;
        return ExitOk;
    }
    const CsvFileResult written = WriteCsvFile(target, csv);
    if (!written.Ok())
        return Failure(command, CsvFileMessage(written, context.languageIndex), context);
    return ExitOk;
}

}  // namespace

const CliCommand ExportCommand{
    "export",
    {"IMAGE CSV", "ABBILD CSV", "映像 CSV"},
    {"write the channel table of IMAGE as a CSV file",
     "die Kanaltabelle von ABBILD als CSV-Datei schreiben",
     "将映像的信道表写成 CSV 文件"},
    {"Writes the channel table of IMAGE (\"-\": standard input) to CSV (\"-\":\n"
     "standard output): RFC 4180, UTF-8, CRLF line ends. The first row holds the\n"
     "captions Channel,Frequency 1,Frequency 2,Tone 1,Tone 2,Option A,Option B,\n"
     "Option C; then one row per channel 1 to 16 with its number and its seven\n"
     "texts as the grid shows them (an empty channel: its number and seven empty\n"
     "fields). Captions and texts are English, whatever the locale, unless --lang\n"
     "is given. \"rp16-cli import\" reads the file back.\n\n"
     "Examples:\n"
     "  rp16-cli export radio.rp16 channels.csv\n"
     "  rp16-cli export radio.rp16 - | column -s, -t",
     "Schreibt die Kanaltabelle von ABBILD („-“: Standardeingabe) nach CSV („-“:\n"
     "Standardausgabe): RFC 4180, UTF-8, Zeilenenden CRLF. Die erste Zeile hält die\n"
     "Überschriften Channel,Frequency 1,Frequency 2,Tone 1,Tone 2,Option A,Option B,\n"
     "Option C; dann eine Zeile je Kanal 1 bis 16 mit seiner Nummer und seinen\n"
     "sieben Texten, wie das Raster sie zeigt (ein leerer Kanal: seine Nummer und\n"
     "sieben leere Felder). Überschriften und Texte sind englisch, gleich welche\n"
     "Locale, außer mit --lang. „rp16-cli import“ liest die Datei wieder ein.\n\n"
     "Beispiele:\n"
     "  rp16-cli export funk.rp16 kanaele.csv\n"
     "  rp16-cli export funk.rp16 - --lang de",
     "将映像（“-”表示标准输入）的信道表写入 CSV（“-”表示标准输出）：\n"
     "RFC 4180、UTF-8、CRLF 行尾。第一行为标题 Channel,Frequency 1,Frequency 2,\n"
     "Tone 1,Tone 2,Option A,Option B,Option C；然后每个信道 1 到 16 一行，\n"
     "包含信道号和表格中显示的七个文本（空信道：信道号和七个空字段）。\n"
     "除非指定 --lang，标题和文本总是英文，与区域设置无关。\n"
     "“rp16-cli import”可将文件读回。\n\n"
     "示例：\n"
     "  rp16-cli export radio.rp16 channels.csv\n"
     "  rp16-cli export radio.rp16 - --lang zh"},
    RunExport,
};

}  // namespace rp16::cli
