#include "cli/cli_commands.h"

#include "cli/cli_transfer.h"

namespace rp16::cli {

namespace {

// The command table; a new command adds one line here.
const CliCommand* const kCommands[] = {
    &NewCommand,
    &ShowCommand,
    &SetCommand,
    &PortsCommand,
    &TestCommand,
    &ReadCommand,
    &WriteCommand,
    &ExportCommand,
    &ImportCommand,
    &DiffCommand,
};

}  // namespace

std::span<const CliCommand* const> CliCommands()
{
    return kCommands;
}

const CliCommand* FindCommand(const QString& name)
{
    for (const CliCommand* command : kCommands)
        if (name == QLatin1String(command->name))
            return command;
    return nullptr;
}

}  // namespace rp16::cli
