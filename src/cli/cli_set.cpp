// rp16-cli set FILE CHANNEL COLUMN TEXT: one cell taken as typing TEXT into
// it and pressing Enter would, then the table stored into FILE.
#include "cli/cli_commands.h"
#include "cli/cli_image_output.h"
#include "cli/cli_show.h"

#include "channels/channel_columns.h"
#include "channels/channel_texts.h"
#include "channels/channel_working_copy.h"
#include "channels/commit_refusal.h"
#include "channels/tone_code.h"
#include "image/image_file.h"

namespace rp16::cli {

namespace {

constexpr const char* kBadChannel = QT_TRANSLATE_NOOP("cli",
    "CHANNEL must be a number from 1 to 16, not \"%1\"");
constexpr const char* kBadColumn = QT_TRANSLATE_NOOP("cli",
    "COLUMN must be a number from 1 to 7, not \"%1\" (%2)");
constexpr const char* kNotAnImageSize = QT_TRANSLATE_NOOP("cli",
    "%1 holds %2 bytes, not the 1024 bytes of a radio image; set would cut it to 1024. Add --force "
    "to do so.");
// ToneHelp fills all four places: %1 the text as typed, %2 the word for no tone in the chosen
// language, %3 and %4 the two wrapped lists.
constexpr const char* kBadTone = QT_TRANSLATE_NOOP("cli",
    "\"%1\" is not a tone of the list. Valid tones:\n"
    "  %2 (no tone)\n"
    "  CTCSS tones in Hz:\n"
    "    %3\n"
    "  DCS codes, written D, the code and N or I (e.g. D023N, D754I):\n"
    "    %4");

// Accepts plain ASCII digits within low..high and nothing else. value is set even when the range
// check fails ("17" against 1..16 leaves 17 there and returns false), so a caller may use it only
// after true.
bool ParseNumber(const QString& text, int low, int high, int& value)
{
    // QString::toInt alone would also take a sign or surrounding spaces, so "+5" and " 5" have to
    // be turned away here.
    for (QChar c : text)
        if (c < u'0' || c > u'9')
            return false;
    // An empty text passes the loop above and is caught here, as is a row of digits too long for
    // an int: toInt clears ok for both.
    bool ok = false;
    value = text.toInt(&ok);
    return ok && value >= low && value <= high;
}

// Builds the refusal for an unknown tone from the same list of fixed tones that the channel code
// offers, so the help cannot drift from it.
QString ToneHelp(const QString& text, int languageIndex)
{
    const QStringList fixed = FixedToneTexts();
    QStringList dcsCodes;
    // The DCS texts follow the CTCSS ones in the list. One character is dropped at each end: a
    // text of seven characters leaves the five in the middle, the length of D023N.
    for (qsizetype i = CtcssToneCount; i < CtcssToneCount + DcsCodeCount; ++i)
        dcsCodes.append(fixed[i].mid(1, fixed[i].size() - 2));
    // One arg call with four texts replaces all places in a single pass. Chained calls would also
    // replace a "%2" that the user happened to type as the tone.
    return CliText(kBadTone)
        .arg(text, ToneOffText(languageIndex), WrapList(fixed.mid(0, CtcssToneCount), 78, 4),
             WrapList(dcsCodes, 78, 4));
}

// The captions of columns 1..7, for the column list of the help.
QStringList ColumnCaptionsOfCells(int languageIndex)
{
    // The first grid caption stands over the channel number, which is no cell that set can
    // address, so it is left out.
    return GridCaptions(languageIndex).mid(1);
}

// Checks the arguments, reads FILE, commits the cell in a working copy and writes the image back.
// Each refusal returns before WriteImageFile, so a command that was refused leaves FILE as it was.
int RunSet(const CliCommand& command, const QStringList& args, CliContext& context)
{
    ParsedArgs parsed;
    if (!ParseCommandArgs(command, args, 4, parsed, context))
        return ExitUsage;
    const QString path = parsed.positional[0];
    // set reads FILE and writes it back: a stream cannot be both.
    if (const int status = RefuseStandardStream(command, path, QStringLiteral("FILE"), context); status != ExitOk)
        return status;
    const QString text = parsed.positional[3];
    const int lang = context.languageIndex;
    int channel = 0;
    int column = 0;
    if (!ParseNumber(parsed.positional[1], 1, ChannelCount, channel))
        return UsageError(command, CliText(kBadChannel).arg(parsed.positional[1]), context);
    if (!ParseNumber(parsed.positional[2], 1, ChannelTextCount, column))
        return UsageError(command, CliText(kBadColumn).arg(parsed.positional[2], NumberedColumnList(lang)),
                          context);

    MemoryImage image = DefaultImage();
    const ImageFileResult read = ReadImageFile(path, image);
    if (!read.Ok())
        return Failure(command, ImageFileMessage(read), context);
    // A longer file opens, but what lies past its first 1024 bytes would be lost.
    if (const qint64 size = StampOf(path).size; size != ImageSize && !parsed.Has("force"))
        return Failure(command, CliText(kNotAnImageSize).arg(path).arg(size), context);

    // The working copy must show the image before Commit, because the text is judged against the
    // channels and the band that are in this image.
    ChannelWorkingCopy copy(lang);
    copy.ShowImage(image);
    // An unknown tone is picked out of the refusals for the longer help; the other ones get the
    // one text that CommitRefusalText makes.
    const CommitReport report = copy.Commit(channel, column, text);
    if (report.refusal == CommitRefusal::UnknownTone)
        return Refused(command, ToneHelp(text, lang), context);  // with the whole list
    if (!report.Taken())
        return Refused(command, CommitRefusalText(report.refusal, channel, column, text), context);

    // The table goes into the image that was read, not into a new default one, so the settings
    // read from FILE are carried along.
    copy.StoreInImage(image);
    const ImageFileResult written = WriteImageFile(path, image);
    if (!written.Ok())
        return Failure(command, ImageFileMessage(written), context);
    // Noted only after a good write. The row printed next comes from the stored image, not from
    // the typed text, so a frequency moved to the band edge shows its new value.
    context.written.append(path);
    for (const QString& line : ChannelTableLines(image, lang, {channel}))
        context.out << line << '\n';
    return ExitOk;
}

}  // namespace

constexpr CommandOption kSetOptions[] = {
    {"force", 0, nullptr, QT_TRANSLATE_NOOP("cli",
         "also write a FILE longer than 1024 bytes (it becomes the\n"
         "1024-byte image; without --force such a FILE is kept)")},
};

// The seven captions of ColumnCaptionsOfCells fill %1 to %7 of the help in column order, so those
// places must stay in step with the grid.
const CliCommand SetCommand{
    "set",
    QT_TRANSLATE_NOOP("cli", "FILE CHANNEL COLUMN TEXT"),
    kSetOptions,
    QT_TRANSLATE_NOOP("cli", "set one cell of the channel table in FILE"),
    QT_TRANSLATE_NOOP("cli",
     "Takes TEXT into the cell of CHANNEL (1-16) and COLUMN (1-7) exactly as\n"
     "typing it into that cell and pressing Enter would, with the band of the\n"
     "image's band selector, stores the table into FILE and prints the channel.\n\n"
     "Columns: 1 %1, 2 %2 (MHz, e.g. 446.00625), 3 %3,\n"
     "4 %4 (Off, a CTCSS tone such as 88.5, or a DCS code such as D023N or\n"
     "D023I), 5 %5, 6 %6, 7 %7 (Off or On).\n\n"
     "A frequency outside the band is moved to the band edge, one off the 5 kHz\n"
     "and 6.25 kHz steps down to the nearer step. A new channel (column 1 of an\n"
     "empty channel) gets the same second frequency, tones Off and the default\n"
     "options. An empty TEXT or 0 in column 1 deletes the channel. Other columns\n"
     "of an empty channel are refused: set column 1 first."),
    QT_TRANSLATE_NOOP("cli",
     "Examples:\n"
     "  rp16-cli set radio.rp16 1 1 446.00625\n"
     "  rp16-cli set radio.rp16 1 3 88.5\n"
     "  rp16-cli set radio.rp16 1 7 Off\n"
     "  rp16-cli set radio.rp16 1 1 \"\""),
    RunSet,
    ColumnCaptionsOfCells,
};

}  // namespace rp16::cli
