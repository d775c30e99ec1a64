// rp16-cli's help, made from the commands' declarations: the synopsis of a
// command and the option lines of its --help come from its options, so the
// help names exactly the options the parser takes.
#pragma once

#include "cli/cli_common.h"

namespace rp16::cli {

// The options every command line of rp16-cli takes: --lang N, -h/--help and
// -v/--version.
std::span<const CommandOption> GlobalOptions();

// Whether arg is that global option by one of its names: "--help" or "-h".
bool IsGlobalOption(const QString& arg, const char* name);

// "PORT FILE [--backup-dir DIR] [--no-backup]": the arguments, then each
// option in brackets with its value, translated.
QString Synopsis(const CliCommand& command);

// One line per option that has a help text, "  --trace LOG  write every …",
// the texts in one column; a help text's further lines stand in that column
// too. Empty when no option has a help text.
QString OptionLines(std::span<const CommandOption> options);

// The --help page of a command, on stdout.
void PrintCommandHelp(const CliCommand& command, CliContext& context);

}  // namespace rp16::cli
