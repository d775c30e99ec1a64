// --trace FILE of the commands that use the port: every byte both ways goes
// into FILE, written as it goes, so that it is there even when the command fails.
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

}  // namespace rp16::cli
