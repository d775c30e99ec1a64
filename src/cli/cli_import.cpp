// rp16-cli import IMAGE CSV: a channel table from a CSV file into IMAGE,
// every cell as typing it would take it, all or nothing.
#include "cli/cli_commands.h"

#include "exchange/channel_csv.h"
#include "exchange/csv_file.h"
#include "image/image_file.h"

namespace rp16::cli {

namespace {

constexpr const char* kImageFromStandardInput = QT_TRANSLATE_NOOP("cli",
    "IMAGE is changed in place, so it must be a file, not \"-\"");
constexpr const char* kHasErrors = QT_TRANSLATE_NOOP("cli", "%1 was not imported; %2 is unchanged:");
constexpr const char* kStandardInput = QT_TRANSLATE_NOOP("cli", "standard input");

// Everything happens in memory until the CSV has been accepted as a whole; the single write to
// IMAGE comes last. An error in either input or in any cell therefore leaves the file as it was.
int RunImport(const CliCommand& command, const QStringList& args, CliContext& context)
{
    ParsedArgs parsed;
    if (!ParseCommandArgs(command, args, 2, parsed, context))
        return ExitUsage;
    const QString imagePath = parsed.positional[0];
    const QString csvPath = parsed.positional[1];
    // Unlike export, this follows the language of the messages, which may come from the locale,
    // and not ScriptLanguage.
    const int lang = context.languageIndex;
    if (imagePath == QLatin1String("-"))
        return UsageError(command, CliText(kImageFromStandardInput), context);

    MemoryImage image = DefaultImage();
    const ImageFileResult read = ReadImageFile(imagePath, image);
    if (!read.Ok())
        return Failure(command, ImageFileMessage(read), context);
    QByteArray csv;
    const CsvFileResult csvRead = ReadCsvFile(csvPath, csv);
    if (!csvRead.Ok())
        return Failure(command, CsvFileMessage(csvRead), context);

    // The import edits this copy, not image, so a rejected CSV leaves nothing to undo.
    ChannelWorkingCopy copy(lang);
    copy.ShowImage(image);
    // Without --replace, channels the file does not mention are kept; with it they are cleared.
    const CsvImportResult result = ImportChannelCsv(
        csv, copy, parsed.Has("replace") ? ChannelsNotInFile::Clear : ChannelsNotInFile::Keep);
    // Printed here and not through Refused, because the list of errors follows the heading and one
    // flush at the end covers both. The status is 2, as the content of the file is at fault, while
    // files that cannot be read or written give 1.
    if (!result.Ok()) {
        const QString source = csvPath == QLatin1String("-") ? CliText(kStandardInput) : csvPath;
        // Passing both paths in one arg call fills the placeholders together, so a "%2" inside the
        // first path is not mistaken for one.
        context.err << "rp16-cli import: " << CliText(kHasErrors).arg(source, imagePath) << '\n';
        for (const QString& line : CsvImportErrorLines(result))
            context.err << line << '\n';
        context.err.flush();
        return ExitUsage;
    }
    // image still holds what was read from IMAGE, so the channels are stored back into that
    // content and not into a default image.
    copy.StoreInImage(image);
    const ImageFileResult written = WriteImageFile(imagePath, image);
    if (!written.Ok())
        return Failure(command, ImageFileMessage(written), context);
    context.written.append(imagePath);
    // The summary waits until the file is written, so it never reports an import that did not
    // reach the disk.
    for (const QString& line : CsvImportSummary(result))
        context.out << line << '\n';
    return ExitOk;
}

}  // namespace

// The name has to match Has("replace") in RunImport.
constexpr CommandOption kImportOptions[] = {
    {"replace", 0, nullptr, QT_TRANSLATE_NOOP("cli",
         "the file replaces the whole table: the channels in use\n"
         "that it does not name are cleared")},
};

// The whole description stands before the option lines, so there is no text after them.
// troubleStatus keeps its default, ExitFailure, for a summary that cannot be written.
const CliCommand ImportCommand{
    "import",
    QT_TRANSLATE_NOOP("cli", "IMAGE CSV"),
    kImportOptions,
    QT_TRANSLATE_NOOP("cli", "take a channel table from a CSV file into IMAGE"),
    QT_TRANSLATE_NOOP("cli",
     "Takes the channel rows of CSV (\"-\": standard input) into IMAGE, each cell\n"
     "as typing it into the grid would, and writes IMAGE. The file is what\n"
     "\"rp16-cli export\" writes, or what a spreadsheet made of it: UTF-8 text or\n"
     "GB18030 (GBK, as Chinese spreadsheets save it), comma, semicolon or tab as\n"
     "separator, quoted fields, a byte order mark, CRLF or LF, blank lines,\n"
     "captions and texts in English, German or Chinese, numbers such as 462.5625,\n"
     "0 or 67.\n\n"
     "Rows may come in any order and leave channels out; those stay as they are\n"
     "(with --replace they are cleared, and the summary counts them).\n"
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
     "  rp16-cli export radio.rp16 - | sed s/88.5/67.0/ |\n"
     "    rp16-cli import radio.rp16 -"),
    nullptr,
    RunImport,
};

}  // namespace rp16::cli
