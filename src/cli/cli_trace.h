// --trace FILE of the commands that use the port: every byte both ways goes
// into FILE, written as it goes, so that it is there even when the command
// fails. FILE is always a new file: when something stands there the log
// takes the next free name (FILE-2, FILE-3 …) and says so.
#pragma once

#include "cli/cli_common.h"
#include "link/protocol_trace.h"

namespace rp16::cli {

// Starts writing trace into the file that --trace FILE names. ExitOk when
// there was none or the file is ready; otherwise the exit status, after a
// message (a file that cannot be created).
int TakeTraceOption(const CliCommand& command, const ParsedArgs& parsed, ProtocolTrace& trace, CliContext& context);

// The result line at the end of the trace.
void NoteResult(ProtocolTrace& trace, const QString& message);

// The command's exit status once its trace is done: a log that could not be
// written whole fails the command, with the reason; otherwise status.
int FinishTrace(const CliCommand& command, const ProtocolTrace& trace, int status, CliContext& context);

}  // namespace rp16::cli
