// The command lines of the three programs. Each program declares its options
// once, in a table of CommandOption (names, the value it takes, what it
// does); ParseCommandLine reads the arguments against that table, and the
// help and the manual-page test read the same table.
#pragma once

#include <QAnyStringView>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

#include <span>

class QCommandLineParser;

namespace rp16 {

struct CommandOption {
    const char* name;                 // the long name without its dashes: "settings"
    char shortName = 0;               // 'h' for -h (flags only); 0 for none
    const char* valueName = nullptr;  // the value it takes ("file"); nullptr for a flag
    const char* help = nullptr;       // what the help says of it, as written (before translation)

    bool TakesValue() const { return valueName != nullptr; }
};

// What becomes of an argument that is no declared option. "--" always ends
// the options: every argument after it is positional.
enum class OtherArguments {
    Refused,     // every other "-x" and "--x" is an unknown option
    Positional,  // "-x" is positional (a text that starts with a minus); "--x" is unknown
    Kept,        // every other argument stays where it is, "--" and all after it as well
};

enum class CommandLineError {
    None,
    UnknownOption,    // see unknownOptions
    MissingValue,     // the option that takes a value is the last argument, or "--" follows it
    UnexpectedValue,  // "--flag=value" for an option that takes none
};

struct ParsedCommandLine {
    QStringList positional;  // in order; with OtherArguments::Kept every argument not taken
    QList<QPair<QString, QString>> found;  // long names and values, in the order given
    QStringList unknownOptions;            // as given, without their dashes and any "=value"
    QStringList unknownArguments;          // the same arguments whole, as given
    CommandLineError valueError = CommandLineError::None;
    QString errorOption;    // the option of the value error, as given: "--settings"
    QString errorArgument;  // the argument of the value error, whole: "--force=yes"

    bool Ok() const { return unknownOptions.isEmpty() && valueError == CommandLineError::None; }
    CommandLineError Error() const;
    bool IsSet(QAnyStringView name) const;
    // The value given last; the empty text when the option is absent.
    QString Value(QAnyStringView name) const;
};

ParsedCommandLine ParseCommandLine(std::span<const CommandOption> options, const QStringList& arguments,
                                   OtherArguments others);

// An error in the words of Qt's own command-line parser, so that Qt's
// translations of them apply: "Unknown option 'x'.", "Missing value after
// '--settings'." … The empty text for a command line without error.
QString StandardErrorText(const ParsedCommandLine& parsed);

// Declares the options to a QCommandLineParser, for the help text it lays
// out; the texts are translated in context.
void DeclareForHelp(QCommandLineParser& parser, std::span<const CommandOption> options, const char* context);

}  // namespace rp16
