// rp16-cli import IMAGE CSV: a channel table from a CSV file into IMAGE,
// every cell as typing it would take it, all or nothing.
#include "cli/cli_commands.h"

#include "exchange/channel_csv.h"
#include "exchange/csv_file.h"
#include "image/image_file.h"

namespace rp16::cli {

namespace {

constexpr Texts3 kImageFromStandardInput{
    "IMAGE is changed in place, so it must be a file, not \"-\"",
    "ABBILD wird an Ort und Stelle geändert und muss daher eine Datei sein, nicht „-“",
    "映像将被直接修改，因此必须是文件，而不是“-”",
};
constexpr Texts3 kHasErrors{
    "%1 was not imported; %2 is unchanged:",
    "%1 wurde nicht eingelesen; %2 ist unverändert:",
    "%1 未导入；%2 保持不变：",
};
constexpr Texts3 kStandardInput{"standard input", "Standardeingabe", "标准输入"};

int RunImport(const CliCommand& command, const QStringList& args, CliContext& context)
{
    ParsedArgs parsed;
    if (!ParseCommandArgs(command, args, {}, 2, parsed, context))
        return ExitUsage;
    const QString imagePath = parsed.positional[0];
    const QString csvPath = parsed.positional[1];
    const int lang = context.languageIndex;
    if (imagePath == QLatin1String("-"))
        return UsageError(command, Tr(kImageFromStandardInput, context), context);

    MemoryImage image = DefaultImage();
    const ImageFileResult read = ReadImageFile(imagePath, image);
    if (!read.Ok())
        return Failure(command, ImageFileMessage(read), context);
    QByteArray csv;
    const CsvFileResult csvRead = ReadCsvFile(csvPath, csv);
    if (!csvRead.Ok())
        return Failure(command, CsvFileMessage(csvRead, lang), context);

    ChannelWorkingCopy copy(lang);
    copy.ShowImage(image);
    const CsvImportResult result = ImportChannelCsv(csv, copy, lang);
    if (!result.Ok()) {
        const QString source = csvPath == QLatin1String("-") ? Tr(kStandardInput, context) : csvPath;
        context.err << "rp16-cli import: " << Tr(kHasErrors, context).arg(source, imagePath) << '\n';
        for (const QString& line : CsvImportErrorLines(result, lang))
            context.err << line << '\n';
        context.err.flush();
        return ExitUsage;
    }
    copy.StoreInImage(image);
    const ImageFileResult written = WriteImageFile(imagePath, image);
    if (!written.Ok())
        return Failure(command, ImageFileMessage(written), context);
    for (const QString& line : CsvImportSummary(result, lang))
        context.out << line << '\n';
    return ExitOk;
}

}  // namespace

const CliCommand ImportCommand{
    "import",
    {"IMAGE CSV", "ABBILD CSV", "映像 CSV"},
    {"take a channel table from a CSV file into IMAGE",
     "eine Kanaltabelle aus einer CSV-Datei in ABBILD übernehmen",
     "将 CSV 文件中的信道表导入映像"},
    {"Takes the channel rows of CSV (\"-\": standard input) into IMAGE, each cell\n"
     "as typing it into the grid would, and writes IMAGE. The file is what\n"
     "\"rp16-cli export\" writes, or what a spreadsheet made of it: UTF-8 text or\n"
     "GB18030 (GBK, as Chinese spreadsheets save it), comma, semicolon or tab as\n"
     "separator, quoted fields, a byte order mark, CRLF or LF, blank lines,\n"
     "captions and texts in English, German or Chinese, numbers such as 462.5625,\n"
     "0 or 67.\n\n"
     "Rows may come in any order and leave channels out; those stay as they are.\n"
     "An empty Frequency 1 deletes the channel; an empty or zero Frequency 2 is\n"
     "stored as 0.00000; an empty tone or option keeps the channel's. A frequency\n"
     "off the channel raster moves onto it (the summary counts them); one outside\n"
     "the image's band, or a tone or option text outside its list, is an error.\n\n"
     "All or nothing: with any error IMAGE stays as it was, and the errors are\n"
     "listed as LINE:COLUMN: reason (the header is line 1, Channel column 1; at\n"
     "most 20, then how many more). Exit status 2 for errors in the file, 1 when\n"
     "a file cannot be read or written.\n\n"
     "Examples:\n"
     "  rp16-cli import radio.rp16 channels.csv\n"
     "  rp16-cli export radio.rp16 - | sed s/88.5/67.0/ | rp16-cli import radio.rp16 -",
     "Übernimmt die Kanalzeilen von CSV („-“: Standardeingabe) in ABBILD, jede\n"
     "Zelle so, wie Tippen im Raster sie nähme, und schreibt ABBILD. Die Datei ist,\n"
     "was „rp16-cli export“ schreibt, oder was eine Tabellenkalkulation daraus\n"
     "machte: Text in UTF-8 oder GB18030 (GBK, wie chinesische Tabellenprogramme\n"
     "ihn speichern), Komma, Semikolon oder Tabulator als Trenner, Felder in\n"
     "Anführungszeichen, eine Byte-Order-Mark, CRLF oder LF, Leerzeilen,\n"
     "Überschriften und Texte auf Englisch, Deutsch oder Chinesisch, Zahlen wie\n"
     "462.5625, 462,5625, 0 oder 67.\n\n"
     "Zeilen dürfen in beliebiger Reihenfolge stehen und Kanäle auslassen; diese\n"
     "bleiben, wie sie sind. Eine leere Frequenz 1 löscht den Kanal; eine leere\n"
     "oder Null-Frequenz 2 wird als 0.00000 gespeichert; ein leerer Ton oder eine\n"
     "leere Option behält den des Kanals. Eine Frequenz neben dem Kanalraster\n"
     "rückt darauf (die Zusammenfassung zählt sie); eine außerhalb des Bandes\n"
     "des Abbilds, oder ein Ton- oder Optionstext außerhalb seiner Liste, ist ein\n"
     "Fehler.\n\n"
     "Alles oder nichts: bei jedem Fehler bleibt ABBILD, wie es war, und die\n"
     "Fehler werden als ZEILE:SPALTE: Grund aufgelistet (die Kopfzeile ist Zeile 1,\n"
     "Channel Spalte 1; höchstens 20, dann wie viele noch). Rückgabewert 2 bei\n"
     "Fehlern in der Datei, 1 wenn eine Datei nicht gelesen oder geschrieben\n"
     "werden kann.\n\n"
     "Beispiele:\n"
     "  rp16-cli import funk.rp16 kanaele.csv\n"
     "  rp16-cli export funk.rp16 - | sed s/88.5/67.0/ | rp16-cli import funk.rp16 -",
     "将 CSV（“-”表示标准输入）中的信道行导入映像，每个单元格的处理与在表格中\n"
     "输入相同，然后写入映像。文件可以是“rp16-cli export”写出的文件，或电子表格\n"
     "由它生成的文件：UTF-8 或 GB18030（GBK，中文电子表格的保存编码）文本，\n"
     "逗号、分号或制表符作分隔符，带引号的字段，字节顺序标记，\n"
     "CRLF 或 LF，空行，英文、德文或中文的标题和文本，以及 462.5625、0 或 67\n"
     "这样的数字。\n\n"
     "各行顺序不限，也可以省略信道；省略的信道保持不变。频率 1 为空会删除该信道；\n"
     "频率 2 为空或为零时存为 0.00000；亚音或选项为空时保留信道原有的值。\n"
     "不在信道步进上的频率会移到步进上（摘要中会统计）；超出映像频段的频率，\n"
     "或不在列表中的亚音或选项文本，都是错误。\n\n"
     "全部或全不：只要有错误，映像保持不变，错误以 行:列: 原因 的形式列出\n"
     "（标题为第 1 行，Channel 为第 1 列；最多 20 条，然后说明还有多少）。\n"
     "文件中有错误时退出状态为 2，文件无法读写时为 1。\n\n"
     "示例：\n"
     "  rp16-cli import radio.rp16 channels.csv\n"
     "  rp16-cli export radio.rp16 - | sed s/88.5/67.0/ | rp16-cli import radio.rp16 -"},
    RunImport,
};

}  // namespace rp16::cli
