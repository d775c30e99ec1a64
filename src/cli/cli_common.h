// What every rp16-cli command shares: exit codes, the command table entry,
// the chosen language, argument checks and messages on stderr.
#pragma once

#include "texts/program_texts.h"

#include <QString>
#include <QStringList>
#include <QTextStream>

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
};

// The language of output meant for scripts (--tsv, CSV): English unless
// --lang chose one, so that it never depends on the locale.
int ScriptLanguage(const CliContext& context);

struct CliCommand;
using CliRun = int (*)(const CliCommand& command, const QStringList& args, CliContext& context);
// What stands for %1, %2 … of a help text, in a language.
using CliHelpArguments = QStringList (*)(int languageIndex);

// One entry of the dispatcher table.
struct CliCommand {
    const char* name;
    Texts3 synopsis;  // the arguments after the name, e.g. "FILE [--tsv]"
    Texts3 summary;   // one line for the overview
    Texts3 help;      // what --help says beneath the synopsis
    CliRun run;
    CliHelpArguments helpArguments = nullptr;
};

// The language of messages when no --lang is given: the user's locale.
int LanguageFromLocale();

// Takes "--lang N" / "--lang=N" out of args: N is a listed language's code
// or its index. False, with *error set, for a missing or unknown value.
bool TakeLanguageOption(QStringList& args, int& languageIndex, QString* error);

// "0 (English), 1 (German) or 2 (Chinese)": the values --lang takes, for a
// message in the current language.
QString LanguageChoices();

// The command's positional arguments and flags. Accepts exactly the flags
// in allowedFlags; "--" ends the options. False after printing a usage
// error for an unknown option or a wrong number of positional arguments.
struct ParsedArgs {
    QStringList positional;
    QStringList flags;
    bool Has(const char* flag) const { return flags.contains(QLatin1String(flag)); }
};
bool ParseCommandArgs(const CliCommand& command, const QStringList& args, const QStringList& allowedFlags,
                      int positionalCount, ParsedArgs& parsed, CliContext& context);

// Takes "NAME VALUE" / "NAME=VALUE" out of args (before any "--"); value
// stays as it was when the option is absent. False after printing a usage
// error when the value is missing.
bool TakeValueOption(const CliCommand& command, QStringList& args, const QString& name, QString& value,
                     CliContext& context);

// A text of the program's own tables in the context's language.
QString Tr(const Texts3& texts, const CliContext& context);

// "rp16-cli NAME: message" plus the synopsis and a hint at --help, on
// stderr; returns ExitUsage.
int UsageError(const CliCommand& command, const QString& message, CliContext& context);

// "rp16-cli NAME: message" on stderr for a value the command refuses;
// returns ExitUsage.
int Refused(const CliCommand& command, const QString& message, CliContext& context);

// "rp16-cli NAME: message" on stderr; returns ExitFailure.
int Failure(const CliCommand& command, const QString& message, CliContext& context);

// The --help page of a command, on stdout.
void PrintCommandHelp(const CliCommand& command, CliContext& context);

// Lines of cells padded to common column widths (wide CJK characters count
// twice), trailing blanks dropped.
QStringList AlignColumns(const QList<QStringList>& rows);

// Words joined by ", " and wrapped to lines of about width characters,
// each line after the first indented by indent spaces.
QString WrapList(const QStringList& words, int width, int indent);

}  // namespace rp16::cli
