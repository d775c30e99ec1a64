// rp16-cli test PORT: is a radio there? The programming request and the
// inquiry, nothing more; "The radio answered." or what went wrong.
#include "cli/cli_commands.h"
#include "cli/cli_trace.h"
#include "cli/interrupt_watch.h"
#include "link/diagnosis_texts.h"
#include "link/traced_port.h"
#include "link/transfer_exchange.h"
#include "link/transfer_failure.h"

namespace rp16::cli {

namespace {

// Each end after the trace has started goes through FinishTrace, so that an incomplete log is
// reported even when the radio answered.
int RunTest(const CliCommand& command, const QStringList& args, CliContext& context)
{
    ParsedArgs parsed;
    if (!ParseCommandArgs(command, args, 1, parsed, context))
        return ExitUsage;
    ProtocolTrace trace(QLatin1String(command.name));
    if (const int status = TakeTraceOption(command, parsed, trace, context); status != ExitOk)
        return status;

    // Made before the port is opened and kept to the end, so that it covers the whole exchange and
    // ExitStatus can take a signal into account.
    const InterruptWatch interrupt;
    PortOpenResult opened = OpenTracedPort(parsed.positional[0], trace);
    if (!opened.Ok())
        return FinishTrace(command, trace, Failure(command, PortOpenFailedMessage(opened.failure), context), context);
    // The port has to be set up before TestConnection sends its first byte.
    opened.port->Configure();
    const TransferResult result = TestConnection(*opened.port);
    if (result != TransferResult::Succeeded) {
        // The diagnosis looks at the port, so it must be made before the port is closed below.
        const QString diagnosis = TransferFailureText(result, *opened.port, OwnPid());
        // The hint about the list of ports is added only when nothing answered, where a wrong port
        // is a likely cause.
        const QString message = result == TransferResult::NoAnswer ? WithPortListHint(diagnosis) : diagnosis;
        opened.port.reset();  // closed, as at every end, before anything is said
        NoteResult(trace, message);
        // Worked from the inside out: Failure prints the message, FinishTrace may add that the log
        // is incomplete, and the interrupt has the last word on the status.
        return interrupt.ExitStatus(FinishTrace(command, trace, Failure(command, message, context), context));
    }
    opened.port.reset();
    NoteResult(trace, LinkText(RadioAnsweredText));
    context.out << LinkText(RadioAnsweredText) << '\n';
    // Sent out now, so that the good answer comes before anything FinishTrace may print on stderr.
    context.out.flush();
    return interrupt.ExitStatus(FinishTrace(command, trace, ExitOk, context));
}

}  // namespace

constexpr CommandOption kTestOptions[] = {
    {"trace", 0, QT_TRANSLATE_NOOP("cli", "FILE"), QT_TRANSLATE_NOOP("cli", "write every byte both ways into FILE")},
};

// The help promises that nothing is read or written, so RunTest must not go beyond TestConnection.
const CliCommand TestCommand{
    "test",
    QT_TRANSLATE_NOOP("cli", "PORT"),
    kTestOptions,
    QT_TRANSLATE_NOOP("cli", "check that the radio answers on PORT, without reading or writing"),
    QT_TRANSLATE_NOOP("cli",
     "Sends the radio the programming request and the inquiry, the first two\n"
     "steps of every read and write, and stops there, as a failed transfer does:\n"
     "nothing is read or written. Prints \"The radio answered.\" and exits with 0,\n"
     "or says what went wrong (no such port, in use and by whom, no permission,\n"
     "no answer and what to check) and exits with 1."),
    QT_TRANSLATE_NOOP("cli",
     "PORT is a device such as /dev/ttyUSB0; a bare name such as ttyUSB0 is\n"
     "looked for under /dev. rp16-cli ports lists the ports present.\n\n"
     "Example:\n"
     "  rp16-cli test ttyUSB0"),
    RunTest,
};

}  // namespace rp16::cli
