// What every rp16-cli command shares: exit codes, the command table entry,
// the chosen language, argument checks and messages on stderr.
#pragma once

#include "program/command_line.h"
#include "program/program_translation.h"

#include <QString>
#include <QStringList>
#include <QTextStream>

#include <optional>
#include <span>

namespace rp16 {
struct JobOutcome;
}

namespace rp16::cli {

enum ExitCode : int {
    ExitOk = 0,
    ExitFailure = 1,  // a file or the radio failed
    ExitUsage = 2,    // the command line was wrong
};

struct CliContext {
    int languageIndex = 0;
    QTextStream& out;
    QTextStream& err;
    bool languageGiven = false;  // --lang was on the command line
    ProgramTranslation* translation = nullptr;  // the texts in force, if any
    QStringList written = {};  // the files the command wrote, named if its output is lost
};

// The language of output meant for scripts (--tsv, CSV): English unless
// --lang chose one, so that it never depends on the locale.
int ScriptLanguage(const CliContext& context);

// While it lives, the translated texts are those of ScriptLanguage(): the
// translations are set aside unless --lang chose them.
class ScriptTexts {
public:
    explicit ScriptTexts(const CliContext& context);

private:
    std::optional<TextsAsWritten> asWritten_;
};

struct CliCommand;
using CliRun = int (*)(const CliCommand& command, const QStringList& args, CliContext& context);
// What stands for %1, %2 … of a help text, in a language.
using CliHelpArguments = QStringList (*)(int languageIndex);

// One entry of the dispatcher table. Its texts are written in English and
// translated in the context "cli" when shown. The synopsis ("FILE [--tsv]")
// and the option lines of --help are made from arguments and options.
struct CliCommand {
    const char* name;
    const char* arguments;                   // the positional arguments, "PORT FILE"; nullptr for none
    std::span<const CommandOption> options;  // in the order the synopsis names them
    const char* summary;                     // one line for the overview
    const char* help;                        // what --help says before the option lines
    const char* helpAfterOptions;            // and after them; nullptr for nothing
    CliRun run;
    CliHelpArguments helpArguments = nullptr;
    int troubleStatus = ExitFailure;  // when standard output cannot be written (diff: 2)
};

// The language of messages when no --lang is given: the user's locale.
int LanguageFromLocale();

// The language a value of --lang names: a listed language's code or its
// index; -1 for none.
int LanguageOfValue(const QString& value);

// "0 (English), 1 (German) or 2 (Chinese)": the values --lang takes, for a
// message in the current language.
QString LanguageChoices();

// The command's arguments read against its declared options: the options
// anywhere before "--", a text starting with a minus as a positional
// argument. False after printing a usage error for an unknown option, a
// missing value or a wrong number of positional arguments.
struct ParsedArgs {
    ParsedCommandLine line;
    QStringList positional;
    // By the option's name without its dashes: "no-backup".
    bool Has(const char* name) const { return line.IsSet(QLatin1String(name)); }
    QString Value(const char* name) const { return line.Value(QLatin1String(name)); }
};
bool ParseCommandArgs(const CliCommand& command, const QStringList& args, int positionalCount, ParsedArgs& parsed,
                      CliContext& context);

// A text written in English, translated in the context "cli".
QString CliText(const char* text);

// "Usage: rp16-cli NAME SYNOPSIS" in the translations in force; a synopsis too
// long for 79 columns goes on under itself, each bracket whole.
QString UsageLine(const CliCommand& command);

// "rp16-cli NAME: message" plus the synopsis and a hint at --help, on
// stderr; returns ExitUsage.
int UsageError(const CliCommand& command, const QString& message, CliContext& context);

// "rp16-cli NAME: message" on stderr for a value the command refuses;
// returns ExitUsage.
int Refused(const CliCommand& command, const QString& message, CliContext& context);

// "rp16-cli NAME: message" on stderr; returns ExitFailure.
int Failure(const CliCommand& command, const QString& message, CliContext& context);

// The failure of a job on the radio, with what rp16-cli has to add: where
// the ports are listed when no radio answered, and the option that names
// another backup folder when this one takes none.
QString WithCommandLineHints(const JobOutcome& outcome);
// A failure where no radio answered, with where the ports are listed.
QString WithPortListHint(const QString& message);

// Lines of cells padded to common column widths (wide CJK characters count
// twice), trailing blanks dropped.
QStringList AlignColumns(const QList<QStringList>& rows);

// The width of text on a terminal: wide CJK characters count twice.
int DisplayWidth(const QString& text);

// Words joined by ", " and wrapped to lines of about width characters,
// each line after the first indented by indent spaces.
QString WrapList(const QStringList& words, int width, int indent);

}  // namespace rp16::cli
