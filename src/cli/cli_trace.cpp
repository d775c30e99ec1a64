/*
 * Ties a command's protocol log to its command line and exit status. A command starts the log
 * before it opens the port, notes its result once that is known, and passes its status through the
 * closing step last. The ProtocolTrace belongs to the command and is shared by all three steps.
 */
#include "cli/cli_trace.h"

#include "cli/cli_image_output.h"
#include <QCoreApplication>
#include <QDir>

namespace rp16::cli {

namespace {

constexpr const char* kTraceNotCreated = QT_TRANSLATE_NOOP("cli",
    "the protocol log %1 cannot be created: %2");

}  // namespace

int TakeTraceOption(const CliCommand& command, const ParsedArgs& parsed, ProtocolTrace& trace, CliContext& context)
{
    // Without the option the trace has no file, and the command goes on.
    const QString path = parsed.Value("trace");
    if (path.isEmpty())
        return ExitOk;
    if (const int status = RefuseStandardStream(command, path, QStringLiteral("--trace"), context); status != ExitOk)
        return status;
    QString error;
    if (!trace.WriteTo(path, &error))
        return Failure(command, CliText(kTraceNotCreated).arg(QDir::toNativeSeparators(path), error), context);
    // A differing path means that the name was taken and another one chosen.
    if (trace.FilePath() != path) {
        context.err << QCoreApplication::translate("cli", "%1 exists and stays as it is; the protocol log is in %2.")
                           .arg(QDir::toNativeSeparators(path), QDir::toNativeSeparators(trace.FilePath()))
                    << '\n';
        context.err.flush();
    }
    return ExitOk;
}

void NoteResult(ProtocolTrace& trace, const QString& message)
{
    trace.Note(QStringLiteral("result: ") + message);
}

int FinishTrace(const CliCommand& command, const ProtocolTrace& trace, int status, CliContext& context)
{
    if (trace.Complete())
        return status;
    Failure(command,
            QCoreApplication::translate("cli", "the protocol log %1 is incomplete: %2")
                .arg(QDir::toNativeSeparators(trace.FilePath()), trace.WriteError()),
            context);
    // An earlier failure keeps its own status; only a success is turned into ExitFailure.
    return status == ExitOk ? ExitFailure : status;
}

}  // namespace rp16::cli
