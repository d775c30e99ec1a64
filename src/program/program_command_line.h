// rp16's command line: its options, and what can be decided from it before
// any window exists (help, version and a wrong command line need none).
#pragma once

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QStringList>

namespace rp16 {

struct ProgramOptions {
    QCommandLineOption help;
    QCommandLineOption version;
    QCommandLineOption settings;
};

// Adds rp16's options and its one positional argument to parser, with texts
// in the language of the translation in force.
ProgramOptions AddProgramOptions(QCommandLineParser& parser);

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
