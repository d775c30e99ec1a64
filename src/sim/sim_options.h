// rp16-sim's command line: its options declared once, each with what it
// sets, and read into what the virtual radio is to do.
#pragma once

#include "program/command_line.h"
#include "sim/virtual_radio.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace rp16 {

struct SimSettings {
    VirtualRadioOptions radio;
    QString imagePath;  // the starting memory; empty: a blank radio
    QString savePath;   // where the memory goes on exit and on SIGUSR1; empty: nowhere
    QString linkPath;   // a symbolic link to the port; empty: none
};

enum class SimRequest { Run, Help, Version, Wrong };

struct SimCommandLine {
    SimRequest request = SimRequest::Run;
    SimSettings settings;
    QString error;  // for Wrong: the whole message, "rp16-sim: …"
};

// Every option, in the order the help lists them.
const std::vector<CommandOption>& SimOptions();

// arguments as the process got them, the program's path first.
SimCommandLine ParseSimCommandLine(const QStringList& arguments);

// The --help page.
QString SimHelpText();

}  // namespace rp16
