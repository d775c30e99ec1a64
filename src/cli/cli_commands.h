// The commands of rp16-cli, one file each; cli_commands.cpp lists them.
#pragma once

#include "cli/cli_common.h"

namespace rp16::cli {

extern const CliCommand NewCommand;   // cli_new.cpp
extern const CliCommand ShowCommand;  // cli_show.cpp
extern const CliCommand SetCommand;   // cli_set.cpp
extern const CliCommand ExportCommand;  // cli_export.cpp
extern const CliCommand ImportCommand;  // cli_import.cpp
extern const CliCommand DiffCommand;    // cli_diff.cpp
extern const CliCommand PortsCommand;   // cli_ports.cpp
extern const CliCommand TestCommand;    // cli_test.cpp

// Every command, in the order the overview lists them (read and write from
// cli_transfer.h among them).
std::span<const CliCommand* const> CliCommands();
// The command of that name; nullptr for none.
const CliCommand* FindCommand(const QString& name);

}  // namespace rp16::cli
