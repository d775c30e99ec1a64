/*
 * Answers the start-up questions about rp16's command line from one option table, which also feeds
 * the help page. The functions that take arguments parse them afresh and keep no state, so they
 * can be called in any order. A second image name is no error to the parser, so the functions that
 * refuse it count the positional arguments themselves.
 */
#include "program/program_command_line.h"

#include <QCommandLineParser>
#include <QCoreApplication>

namespace rp16 {

namespace {

// The macro only marks a text for translation; the lookup happens in DeclareForHelp. The context
// marked here must equal ProgramOptionsContext, or the lookup would find nothing.
constexpr CommandOption kOptions[] = {
    {"help", 'h', nullptr, QT_TRANSLATE_NOOP("rp16::Application", "Show this help and end.")},
    {"version", 'v', nullptr, QT_TRANSLATE_NOOP("rp16::Application", "Show the version and end.")},
    {"settings", 0, QT_TRANSLATE_NOOP("rp16::Application", "file"),
     QT_TRANSLATE_NOOP("rp16::Application", "Use <file> as the settings file (language and port).")},
};

}  // namespace

std::span<const CommandOption> ProgramOptions()
{
    return kOptions;
}

ParsedCommandLine ParseProgramCommandLine(const QStringList& arguments)
{
    // Drops the program's path, which would otherwise count as an image name.
    return ParseCommandLine(kOptions, arguments.mid(1), OtherArguments::Refused);
}

QString ProgramHelpText()
{
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QCoreApplication::translate("rp16::Application", "Programs a two-way radio with 16 memory channels."));
    DeclareForHelp(parser, kOptions, ProgramOptionsContext);
    parser.addPositionalArgument(QCoreApplication::translate("rp16::Application", "image"),
                                 QCoreApplication::translate("rp16::Application", "A radio image file to open."),
                                 QCoreApplication::translate("rp16::Application", "[image]"));
    return parser.helpText();
}

QString ProgramCommandLineError(const QStringList& arguments)
{
    const ParsedCommandLine parsed = ParseProgramCommandLine(arguments);
    QString error;
    if (!parsed.Ok())
        error = StandardErrorText(parsed);
    else if (parsed.positional.size() > 1)
        error = QCoreApplication::translate("rp16::Application", "Name one image file at most.");
    if (error.isEmpty())
        return error;
    return error + QLatin1Char(' ') + QCoreApplication::translate("rp16::Application", "Try \"rp16 --help\".");
}

bool AsksForHelpOrVersion(const QStringList& arguments)
{
    const ParsedCommandLine parsed = ParseProgramCommandLine(arguments);
    return parsed.Ok() && (parsed.IsSet(u"help") || parsed.IsSet(u"version"));
}

bool SettingsArgumentIsEmpty(const QStringList& arguments)
{
    const ParsedCommandLine parsed = ParseProgramCommandLine(arguments);
    // Value is empty for an absent option as well, so IsSet is needed to single out "--settings=".
    return parsed.Ok() && parsed.IsSet(u"settings") && parsed.Value(u"settings").isEmpty();
}

bool WantsConsoleOnly(const QStringList& arguments)
{
    const ParsedCommandLine parsed = ParseProgramCommandLine(arguments);
    return !parsed.Ok() || parsed.IsSet(u"help") || parsed.IsSet(u"version") || parsed.positional.size() > 1;
}

QString SettingsArgument(const QStringList& arguments)
{
    // Ok() is not asked, so the value comes back even when another argument is wrong.
    return ParseProgramCommandLine(arguments).Value(u"settings");
}

}  // namespace rp16
