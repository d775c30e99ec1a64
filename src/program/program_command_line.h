// rp16's command line: its options, declared once, and what can be decided
// from it before any window exists (help, version and a wrong command line
// need none).
#pragma once

#include "program/command_line.h"

#include <QStringList>

namespace rp16 {

// The translation context of rp16's command-line texts.
inline constexpr const char* ProgramOptionsContext = "rp16::Application";

// -h/--help, -v/--version and --settings FILE.
std::span<const CommandOption> ProgramOptions();

// arguments as the process got them, the program's path first.
ParsedCommandLine ParseProgramCommandLine(const QStringList& arguments);

// The --help page, in the language of the translation in force.
QString ProgramHelpText();

// What is wrong with the command line, followed by a hint at --help: an
// unknown option, a missing value, more than one image. Empty when nothing is.
QString ProgramCommandLineError(const QStringList& arguments);

// True when the command line asks only for text on the terminal (help,
// version) or is wrong (an unknown option, a missing value, more than one
// image): none of that needs a screen.
bool WantsConsoleOnly(const QStringList& arguments);

// True for a right command line that asks for help or the version.
bool AsksForHelpOrVersion(const QStringList& arguments);

// True when --settings names the empty text, which names no file.
bool SettingsArgumentIsEmpty(const QStringList& arguments);

// The value of --settings FILE or --settings=FILE, or the empty text.
QString SettingsArgument(const QStringList& arguments);

}  // namespace rp16
