/*
 * Moves a whole memory image between a radio and a file or standard stream. Both directions settle
 * the command line and the log first, and do what checking they can before the port is opened, so
 * that a mistake is found before the radio is involved. The transfer itself is a job that reports
 * a JobOutcome; its message or warning decides what is printed and the exit status. One trace
 * serves every port the command opens, and the status passes through FinishTrace at the end.
 */
#include "cli/cli_transfer.h"

#include "backup/backup_folder.h"
#include "channels/write_check.h"
#include "cli/cli_image_input.h"
#include "cli/cli_image_output.h"
#include "cli/cli_progress.h"
#include "cli/cli_repeat.h"
#include "cli/cli_trace.h"
#include "cli/interrupt_watch.h"
#include "image/image_file.h"
#include "link/backed_up_read.h"
#include "link/row_report.h"
#include "link/safe_write_job.h"
#include "link/traced_port.h"

#include <QCoreApplication>

#include <optional>

namespace rp16::cli {

namespace {

constexpr const char* kReadDone = QT_TRANSLATE_NOOP("cli", "The radio's memory is in %1.");
constexpr const char* kWriteDone = QT_TRANSLATE_NOOP("cli", "%1 is in the radio.");

// "The radio's memory is in FILE.", or went to standard output.
QString ReadDone(const QString& path)
{
    // Standard output has no file name to put into the sentence, so it gets a sentence of its own.
    if (IsStandardStream(path))
        return QCoreApplication::translate("cli", "The radio's memory went to standard output.");
    return CliText(kReadDone).arg(path);
}

// Reads into memory first and writes FILE only after the job has succeeded, so a failed read never
// touches an existing FILE.
int RunRead(const CliCommand& command, const QStringList& args, CliContext& context)
{
    ParsedArgs parsed;
    if (!ParseCommandArgs(command, args, 2, parsed, context))
        return ExitUsage;
    const QString& portName = parsed.positional[0];
    const QString& path = parsed.positional[1];
    // A target that cannot take the image is found out before the radio is
    // bothered, not after its memory has come in.
    if (const int status = CheckImageTarget(command, path, context); status != ExitOk)
        return status;
    if (const int status = RefuseStandardStream(command, parsed.Value("backup-dir"), QStringLiteral("--backup-dir"),
                                                context);
        status != ExitOk)
        return status;
    // A standard stream is no file that could be checked for writing; CheckImageTarget above has
    // already dealt with it.
    if (!IsStandardStream(path))
        if (const FileResult writable = CheckWritable(path); !writable.Ok())
            return Failure(command, FileMessage(writable), context);
    // Started after the checks of the target, so a command refused by them leaves no log file
    // behind.
    ProtocolTrace trace(QLatin1String(command.name));
    if (const int status = TakeTraceOption(command, parsed, trace, context); status != ExitOk)
        return status;
    const QString folder = BackupFolder(parsed.Value("backup-dir"));

    // With --no-backup the request carries no folder, and that is how the job is told to keep no
    // copy. The outcome then has no backup path to print either.
    const BackedUpReadRequest request{portName, parsed.Has("no-backup") ? QString() : folder};
    // Both are declared outside the block below because the image and the outcome are still needed
    // when the progress is over.
    MemoryImage image = DefaultImage();
    JobOutcome outcome;
    // Has to exist before the transfer starts and outlive it, since ExitStatus is asked at the
    // very end.
    const InterruptWatch interrupt;
    {
        // The inner block ends the progress display together with the read, before any of the
        // messages below is printed.
        ProgressReport progress(context);
        outcome = ReadRadioWithBackup(request, image, TracingOpener(trace),
                                      [&](const JobStep& step) { progress.Step(step); });
    }
    // The hints are added before the result is noted, so that the log and stderr give the same
    // message for a failure.
    outcome.message = WithCommandLineHints(outcome);
    NoteResult(trace, outcome.succeeded ? ReadDone(path) : outcome.message);
    // Run on the spot: it lets the steps below return early while each of those ends still passes
    // through FinishTrace and ExitStatus after it.
    const int status = [&] {
        if (!outcome.succeeded)
            return Failure(command, outcome.message, context);
        // The image comes first. If it cannot be written, the command stops with that status and
        // does not claim that the memory is in FILE.
        if (const int written = WriteImageArgument(command, path, image, context); written != ExitOk)
            return written;
        // With the image on standard output, the backup's name goes beside
        // the other messages.
        if (!outcome.backupPath.isEmpty())
            PrintBackupPath(outcome.backupPath, context, IsStandardStream(path));
        context.err << ReadDone(path) << '\n';
        context.err.flush();
        // A warning comes with a read that succeeded: the image is already in FILE and said to be
        // there, yet the command exits as failed so that a script notices.
        if (!outcome.warning.isEmpty())
            return Failure(command, outcome.warning, context);
        // The returns of a lambda must agree on one type; the cast makes this one an int like
        // written above.
        return int(ExitOk);
    }();
    return interrupt.ExitStatus(FinishTrace(command, trace, status, context));
}

// The check before a write: an image that would reach the radio wrongly is
// listed and nothing is sent, unless --force says to send it as it is.
int RefuseWrongChannels(const CliCommand& command, const MemoryImage& image, const QString& path, CliContext& context)
{
    // An empty list is the only way past this check; a single problem is enough to hold back the
    // whole image.
    const QList<WriteProblem> problems = FindWriteProblems(image);
    if (problems.isEmpty())
        return ExitOk;
    // Standard input has no path to show, so a phrase takes its place in the message.
    const QString source = IsStandardStream(path) ? QCoreApplication::translate("cli", "The image on standard input")
                                                  : path;
    context.err << "rp16-cli " << command.name << ": "
                << QCoreApplication::translate("cli", "%1 would reach the radio wrongly; nothing has been sent:")
                       .arg(source)
                << '\n';
    for (const QString& line : WriteProblemLines(problems, image, int(problems.size())))
        context.err << line << '\n';
    context.err << QCoreApplication::translate("cli", "Correct the image first, or write it as it is with --force.")
                << '\n';
    context.err.flush();
    // The same status as a wrong command line, 2 in the help, and not ExitFailure: a script can
    // tell an image that was held back from a transfer that went wrong.
    return ExitUsage;
}

// Goes from cheap to costly: options, log, image, check of the channels, and only then the port.
// Anything refused on the way has sent nothing to the radio.
int RunWrite(const CliCommand& command, const QStringList& args, CliContext& context)
{
    ParsedArgs parsed;
    if (!ParseCommandArgs(command, args, 2, parsed, context))
        return ExitUsage;
    if (const int status = RefuseStandardStream(command, parsed.Value("backup-dir"), QStringLiteral("--backup-dir"),
                                                context);
        status != ExitOk)
        return status;
    // A report is the row's: one line per radio.
    if ((parsed.Has("report") || parsed.Has("label")) && !parsed.Has("repeat"))
        return UsageError(command, QCoreApplication::translate("cli", "--report and --label go with --repeat"),
                          context);
    // The test above has already asked for --repeat, so a label needs both: "--repeat --label
    // Scouts" passes there and stops here for want of a report.
    if (parsed.Has("label") && !parsed.Has("report"))
        return UsageError(command,
                          QCoreApplication::translate("cli", "--label names the row in its report: give --report FILE too"),
                          context);
    if (const int status = RefuseStandardStream(command, parsed.Value("report"), QStringLiteral("--report"), context);
        status != ExitOk)
        return status;
    // Comes after the tests of the options, so that a command line refused by them creates no log.
    ProtocolTrace trace(QLatin1String(command.name));
    if (const int status = TakeTraceOption(command, parsed, trace, context); status != ExitOk)
        return status;

    SafeWriteRequest request;
    request.portName = parsed.positional[0];
    const QString& path = parsed.positional[1];
    // The options say what to leave out and the request says what to do, hence the negation: with
    // neither option given, both the backup and the verification are on.
    request.backup = !parsed.Has("no-backup");
    request.verify = !parsed.Has("no-verify");
    request.backupFolder = BackupFolder(parsed.Value("backup-dir"));

    // The file ("-": standard input) must be a whole image before the port
    // is even opened.
    const ImageFileResult read = ReadImageArgument(path, request.image);
    // --force does not help here: it skips the check of the channels below, not the need for a
    // whole image.
    if (!read.Ok())
        return Failure(command, ImageFileMessage(read), context);
    if (!parsed.Has("force"))
        if (const int status = RefuseWrongChannels(command, request.image, path, context); status != ExitOk)
            return status;
    // Ports opened through this go into the one trace, which is declared earlier and so outlives
    // it. With --repeat that puts the whole row of radios into one log.
    const PortOpener openPort = TracingOpener(trace);
    if (parsed.Has("repeat")) {
        // Declared outside the block that fills it, because RunRepeatedWrite gets a pointer to it
        // and uses it for each radio of the row.
        std::optional<RowReport> report;
        if (parsed.Has("report")) {
            report = RowReport::AtPath(parsed.Value("report"));
            report->SetLabel(parsed.Value("label"));
            // Asked before the first radio is written: a report that cannot be kept should stop
            // the row at its start, not after some radios are done.
            if (const QString problem = report->Check(); !problem.isEmpty())
                return Failure(command, problem, context);
        }
        // The empty argument keeps the real waits between radios, and a null report means that
        // none is kept. No InterruptWatch is made here, since the row has its own handling of
        // Ctrl+C as its normal end.
        return FinishTrace(command, trace,
                           RunRepeatedWrite(request, openPort, context, {}, report ? &*report : nullptr), context);
    }

    // Not const as in RunRead, because the job takes a pointer to it: a first Ctrl+C during the
    // writing lets the write finish, a second one stops it.
    InterruptWatch interrupt;
    const JobOutcome outcome = RunWriteJob(request, openPort, context, &interrupt);
    // Noted before anything is printed, for success and failure alike, so the log has its result
    // line at either end.
    NoteResult(trace, outcome.succeeded ? CliText(kWriteDone).arg(read.path) : outcome.message);
    if (!outcome.succeeded)
        return interrupt.ExitStatus(FinishTrace(command, trace, Failure(command, outcome.message, context), context));
    // Goes to stderr, which leaves stdout to the "Backup: PATH" and "Verified." lines of the job.
    context.err << CliText(kWriteDone).arg(read.path) << '\n';
    context.err.flush();
    return interrupt.ExitStatus(FinishTrace(command, trace, ExitOk, context));
}

}  // namespace

// These options have no help text of their own here; the long help of ReadCommand describes all
// three, so a new one has to be explained there.
constexpr CommandOption kReadOptions[] = {
    {"backup-dir", 0, QT_TRANSLATE_NOOP("cli", "DIR"), nullptr},
    {"no-backup", 0, nullptr, nullptr},
    {"trace", 0, QT_TRANSLATE_NOOP("cli", "LOG"), nullptr},
};

const CliCommand ReadCommand{
    "read",
    QT_TRANSLATE_NOOP("cli", "PORT FILE"),
    kReadOptions,
    QT_TRANSLATE_NOOP("cli", "read the radio's memory over PORT into the image file FILE"),
    QT_TRANSLATE_NOOP("cli",
     "Reads all 1024 bytes of the radio's memory over the serial port PORT and\n"
     "writes them to FILE. FILE is written only when every block has arrived; a\n"
     "failed read leaves it as it was. Progress is shown on stderr.\n\n"
     "A copy is kept in the backup folder as YYYYMMDD-HHMMSS-PORT-read.rp16 and\n"
     "named on stdout (\"Backup: PATH\"). The folder is --backup-dir DIR when given,\n"
     "else RP16_BACKUP_DIR, else ~/.local/share/rp16/backups ($XDG_DATA_HOME).\n"
     "--no-backup keeps no copy. --trace LOG writes every byte both ways into LOG.\n\n"
     "PORT is a device such as /dev/ttyUSB0; a bare name such as ttyUSB0 is\n"
     "looked for under /dev. The port printed by rp16-sim works as well.\n\n"
     "Example:\n"
     "  rp16-cli read ttyUSB0 radio.img"),
    QT_TRANSLATE_NOOP("cli",
     "FILE \"-\" is standard output, never a terminal (the image is binary); the\n"
     "backup's name then goes to stderr with the other messages:\n"
     "  rp16-cli read ttyUSB0 - | rp16-cli show -"),
    RunRead,
};

// "Stage 1" and "stage 3" refer to the numbered list in the help of WriteCommand; renumbering that
// list means changing these texts too.
constexpr CommandOption kWriteOptions[] = {
    {"no-backup", 0, nullptr, QT_TRANSLATE_NOOP("cli", "leave out stage 1")},
    {"no-verify", 0, nullptr, QT_TRANSLATE_NOOP("cli", "leave out stage 3")},
    {"backup-dir", 0, QT_TRANSLATE_NOOP("cli", "DIR"), QT_TRANSLATE_NOOP("cli",
         "the backup folder (before RP16_BACKUP_DIR);\n"
         "by default ~/.local/share/rp16/backups ($XDG_DATA_HOME)")},
    {"repeat", 0, nullptr, QT_TRANSLATE_NOOP("cli",
         "write a row of radios on one cable: after each radio,\n"
         "switch it off or unplug it and connect the next one;\n"
         "it is written as soon as it answers. Ctrl+C ends with\n"
         "a summary.")},
    {"trace", 0, QT_TRANSLATE_NOOP("cli", "LOG"), QT_TRANSLATE_NOOP("cli", "write every byte both ways into LOG")},
    {"report", 0, QT_TRANSLATE_NOOP("cli", "FILE"), QT_TRANSLATE_NOOP("cli",
         "with --repeat: keep a report, one CSV line per radio\n"
         "(time, radio, label, backup, written, verified,\n"
         "failure); FILE must not exist yet")},
    {"label", 0, QT_TRANSLATE_NOOP("cli", "TEXT"), QT_TRANSLATE_NOOP("cli",
         "a label for the row, in every line of its report")},
    {"force", 0, nullptr, QT_TRANSLATE_NOOP("cli",
         "write the image even when the check before the write\n"
         "finds channels that would reach the radio wrongly")},
};

// The command for writing a backup back has --force because a backup holds whatever was in the
// radio, including channels that RefuseWrongChannels would hold back.
const CliCommand WriteCommand{
    "write",
    QT_TRANSLATE_NOOP("cli", "PORT FILE"),
    kWriteOptions,
    QT_TRANSLATE_NOOP("cli", "write the image FILE to the radio over PORT, backed up and checked"),
    QT_TRANSLATE_NOOP("cli",
     "Sends the image in FILE, unchanged, to the radio over the serial port PORT:\n"
     "bytes 0 to 991; the radio keeps its own last two rows (992 to 1023). FILE\n"
     "must hold a whole image of 1024 bytes; otherwise nothing is sent.\n\n"
     "A write runs in three stages, each with its progress on stderr:\n"
     "  1. Backing up: the radio's memory is read and saved in the backup folder\n"
     "     as YYYYMMDD-HHMMSS-PORT-before-write.rp16; \"Backup: PATH\" on stdout.\n"
     "  2. Writing: the image goes to the radio.\n"
     "  3. Verifying: the radio is read again (a radio that restarts after a\n"
     "     write is given 5 s) and bytes 0 to 991 are compared; \"Verified.\" on\n"
     "     stdout. A difference names the first channel and column or setting.\n"
     "Any failure says which stage failed; after the backup it names the backup\n"
     "and the command that writes it back, an ordinary write:\n"
     "  rp16-cli write --force PORT BACKUP\n\n"
     "Before the port is opened the image is checked: a frequency outside the\n"
     "band, a Frequency 2 without a Frequency 1, a frequency off the channel\n"
     "steps or that is no decimal number, a tone outside the list. Such channels\n"
     "are listed, nothing is sent and the exit status is 2; --force sends the\n"
     "image as it is."),
    QT_TRANSLATE_NOOP("cli",
     "PORT is a device such as /dev/ttyUSB0; a bare name such as ttyUSB0 is\n"
     "looked for under /dev. The port printed by rp16-sim works as well.\n"
     "FILE \"-\" is standard input.\n\n"
     "Examples:\n"
     "  rp16-cli write ttyUSB0 radio.img\n"
     "  rp16-cli write --repeat ttyUSB0 club.img\n"
     "  rp16-cli write --repeat --report spring.csv --label Scouts ttyUSB0 club.img\n"
     "  rp16-cli read ttyUSB0 - | rp16-cli write ttyUSB1 -"),
    RunWrite,
};

}  // namespace rp16::cli
