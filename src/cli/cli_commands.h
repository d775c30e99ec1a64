// The commands of rp16-cli, one file each; cli_main.cpp lists them.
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

}  // namespace rp16::cli
