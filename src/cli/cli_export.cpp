// rp16-cli export IMAGE CSV: the channel table of IMAGE as a CSV file.
#include "cli/cli_commands.h"
#include "cli/cli_image_input.h"
#include "cli/cli_image_output.h"

#include "exchange/channel_csv.h"
#include "exchange/csv_file.h"


namespace rp16::cli {

namespace {

// Both arguments may be "-", which turns the command into a filter from an image on standard input
// to CSV on standard output. The image is read completely before the target is touched, so an
// unreadable image leaves an existing CSV file as it was.
int RunExport(const CliCommand& command, const QStringList& args, CliContext& context)
{
    ParsedArgs parsed;
    if (!ParseCommandArgs(command, args, 2, parsed, context))
        return ExitUsage;
    MemoryImage image = DefaultImage();
    const ImageFileResult read = ReadImageArgument(parsed.positional[0], image);
    if (!read.Ok())
        return Failure(command, ImageFileMessage(read), context);

    const QByteArray csv = ChannelTableCsv(image, ScriptLanguage(context));
    const QString target = parsed.positional[1];
    // Standard output is not added to context.written, which lists files only.
    if (IsStandardStream(target))
        return WriteStandardOutput(command, csv, context);
    const CsvFileResult written = WriteCsvFile(target, csv);
    if (!written.Ok())
        return Failure(command, CsvFileMessage(written), context);
    // Recorded only after the write has succeeded, so the list never names a file that failed.
    context.written.append(target);
    return ExitOk;
}

}  // namespace

// With an empty option list, any option that reaches the command's parser is answered as unknown.
// The members left out at the end keep their defaults: no help arguments, and ExitFailure when
// standard output cannot be written.
const CliCommand ExportCommand{
    "export",
    QT_TRANSLATE_NOOP("cli", "IMAGE CSV"),
    {},
    QT_TRANSLATE_NOOP("cli", "write the channel table of IMAGE as a CSV file"),
    QT_TRANSLATE_NOOP("cli",
     "Writes the channel table of IMAGE (\"-\": standard input) to CSV (\"-\":\n"
     "standard output): RFC 4180, UTF-8, CRLF line ends. The first row holds the\n"
     "captions Channel,Frequency 1,Frequency 2,Tone 1,Tone 2,Option A,Option B,\n"
     "Option C; then one row per channel 1 to 16 with its number and its seven\n"
     "texts as the grid shows them (an empty channel: its number and seven empty\n"
     "fields). Captions and texts are English, whatever the locale, unless --lang\n"
     "is given. \"rp16-cli import\" reads the file back.\n\n"
     "Examples:\n"
     "  rp16-cli export radio.rp16 channels.csv\n"
     "  rp16-cli export radio.rp16 - | column -s, -t"),
    nullptr,
    RunExport,
};

}  // namespace rp16::cli
