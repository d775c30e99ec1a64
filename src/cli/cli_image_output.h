// The image a command writes: a file named on the command line, or standard
// output for "-", so that commands can stand in a pipe
// ("rp16-cli read ttyUSB0 - | rp16-cli show -").
#pragma once

#include "cli/cli_common.h"
#include "image/memory_image.h"

namespace rp16::cli {

// Whether argument may take the image: "-" is refused (a usage error
// printed, ExitUsage) while standard output is a terminal, since the image
// is 1024 bytes of binary; ExitOk otherwise. Call it before any work.
int CheckImageTarget(const CliCommand& command, const QString& argument, CliContext& context);

// Writes image to the file argument names, or its 1024 bytes to standard
// output for "-"; ExitOk, or ExitFailure after saying why not.
int WriteImageArgument(const CliCommand& command, const QString& argument, const MemoryImage& image,
                       CliContext& context);

// Writes data to standard output as it is (binary, after what context.out
// holds); ExitOk, or ExitFailure after saying why it could not be written.
int WriteStandardOutput(const CliCommand& command, const QByteArray& data, CliContext& context);

// Refuses "-" for an argument or option value that can only be a file or
// folder of its own (set's FILE, which it writes back; --trace; --backup-dir):
// what names the argument, "FILE" or "--trace". ExitOk when argument is no "-".
int RefuseStandardStream(const CliCommand& command, const QString& argument, const QString& what,
                         CliContext& context);

}  // namespace rp16::cli
