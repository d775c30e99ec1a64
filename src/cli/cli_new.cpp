// rp16-cli new FILE: the image that saving a new, unedited document gives.
#include "cli/cli_commands.h"
#include "cli/cli_image_input.h"
#include "cli/cli_image_output.h"

#include "channels/channel_table.h"
#include "image/image_file.h"
#include "image/memory_image.h"

#include <QFileInfo>

namespace rp16::cli {

namespace {

constexpr const char* kExists = QT_TRANSLATE_NOOP("cli", "%1 exists already; add --force to replace it.");

// Every check comes before the image is made and written, so a refused command leaves FILE as it
// was. --force lifts only the check for an existing file, and a standard stream skips that check
// because it names no file.
int RunNew(const CliCommand& command, const QStringList& args, CliContext& context)
{
    ParsedArgs parsed;
    if (!ParseCommandArgs(command, args, 1, parsed, context))
        return ExitUsage;
    // Parsing succeeded with one positional argument asked for, so the first one is there.
    const QString path = parsed.positional[0];
    if (const int status = CheckImageTarget(command, path, context); status != ExitOk)
        return status;
    // An existing image may be the only copy of a radio's memory.
    if (!IsStandardStream(path) && QFileInfo::exists(path) && !parsed.Has("force"))
        return Failure(command, CliText(kExists).arg(path), context);

    MemoryImage image = DefaultImage();
    // Goes on top of the default image, so this order matters: what the table does not cover keeps
    // its default.
    StoreTableInImage(ChannelTable{}, image);  // empty rows, both selectors on entry 0
    return WriteImageArgument(command, path, image, context);
}

}  // namespace

// The name must stay the one RunNew() asks parsed.Has() for.
constexpr CommandOption kNewOptions[] = {
    {"force", 0, nullptr, QT_TRANSLATE_NOOP("cli",
         "replace FILE if it exists (without it, an existing FILE is kept\n"
         "and the command fails)")},
};

// The texts are only marked for translation here; CliText() translates them when they are shown,
// after the language is known.
const CliCommand NewCommand{
    "new",
    QT_TRANSLATE_NOOP("cli", "FILE"),
    kNewOptions,
    QT_TRANSLATE_NOOP("cli", "write the image of a new document to FILE"),
    QT_TRANSLATE_NOOP("cli",
     "Writes FILE as saving a new, unedited document would: the default image\n"
     "with 16 empty channels and both selectors on their first entry."),
    QT_TRANSLATE_NOOP("cli",
     "FILE \"-\" is standard output, never a terminal: the image is binary.\n\n"
     "Examples:\n"
     "  rp16-cli new radio.rp16\n"
     "  rp16-cli new - | rp16-cli show -"),
    RunNew,
};

}  // namespace rp16::cli
