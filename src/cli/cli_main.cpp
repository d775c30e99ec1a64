// rp16-cli: scripting and headless use of the rp16 core. The dispatcher
// takes --lang, finds the command in the table and runs it.
#include "cli/cli_commands.h"
#include "cli/cli_help.h"
#include "cli/standard_output.h"
#include "program/program_translation.h"
#include "program/startup_settings.h"
#include "program/toolkit_messages.h"
#include "program/version_text.h"
#include "texts/languages.h"

#include <QCoreApplication>

#ifdef Q_OS_WIN
#include "cli/console_win.h"
#endif

using namespace rp16;
using namespace rp16::cli;

namespace {

// The languages by number and name, and their codes, for the help.
QString LanguageHelpList()
{
    QStringList choices;
    for (int i = 0; i < LanguageCount(); ++i)
        choices.append(QCoreApplication::translate("cli", "%1 %2", "a value of --lang and its language, in the help")
                           .arg(i)
                           .arg(LanguageNames()[i]));
    return choices.join(QCoreApplication::translate("cli", ", ", "between the values of --lang in the help"));
}

QString LanguageCodeList()
{
    return LanguageCodes().join(QCoreApplication::translate("cli", ", ", "between the language codes"));
}

void PrintOverview(CliContext& context)
{
    context.out << QCoreApplication::translate("cli",
                                               "rp16-cli works on radio image files (the 1024 bytes of the radio's "
                                               "memory).\n\n"
                                               "Usage: rp16-cli COMMAND [ARGUMENTS] [--lang N]\n"
                                               "       rp16-cli COMMAND --help\n\n"
                                               "Commands:")
                << '\n';
    QList<QStringList> rows;
    for (const CliCommand* command : CliCommands())
        rows.append({QStringLiteral("  ") + QLatin1String(command->name), CliText(command->summary)});
    for (const QString& line : AlignColumns(rows))
        context.out << line << '\n';
    context.out << '\n'
                << QCoreApplication::translate("cli", "Options:") << '\n'
                << OptionLines(GlobalOptions()).arg(LanguageHelpList(), LanguageCodeList()) << "\n\n"
                << QCoreApplication::translate(
                       "cli", "Exit status: 0 success, 1 a file or the radio failed, 2 a wrong command line.")
                << '\n';
}

bool IsHelp(const QString& arg)
{
    return IsGlobalOption(arg, "help");
}

// Takes every --lang out of args (before "--") into the context; false after
// saying what is wrong with one.
bool TakeLanguage(QStringList& args, CliContext& context)
{
    const ParsedCommandLine parsed = ParseCommandLine(GlobalOptions().first(1), args, OtherArguments::Kept);
    if (parsed.Error() == CommandLineError::MissingValue) {
        context.err << "rp16-cli: "
                    << QCoreApplication::translate("cli", "--lang needs a value: %1").arg(LanguageChoices()) << '\n';
        return false;
    }
    for (const auto& [option, value] : parsed.found) {
        const int language = LanguageOfValue(value);
        if (language < 0) {
            context.err << "rp16-cli: "
                        << QCoreApplication::translate("cli", "unknown language \"%1\": use %2")
                               .arg(value, LanguageChoices())
                        << '\n';
            return false;
        }
        context.languageIndex = language;
        context.languageGiven = true;
    }
    args = parsed.positional;
    return true;
}

// The command that name (or "help NAME") asks for, its --help, or the
// overview; the exit status. command: the command found, if any.
int Dispatch(QStringList args, CliContext& context, const CliCommand*& command)
{
    const QString name = args.takeFirst();
    // "help", and help on help itself ("help help", "help --help"): the overview.
    const bool helpOnHelp = !args.isEmpty() && (args.first() == QLatin1String("help") || IsHelp(args.first()));
    if (IsHelp(name) || (name == QLatin1String("help") && (args.isEmpty() || helpOnHelp))) {
        PrintOverview(context);
        return ExitOk;
    }
    if (IsGlobalOption(name, "version")) {
        context.out << VersionText(QStringLiteral("rp16-cli"));
        return ExitOk;
    }
    const bool helpCommand = name == QLatin1String("help");
    command = FindCommand(helpCommand ? args.first() : name);
    if (!command) {
        context.err << QCoreApplication::translate("cli", "rp16-cli: unknown command \"%1\". Try \"rp16-cli --help\".")
                           .arg(helpCommand ? args.first() : name)
                    << '\n';
        return ExitUsage;
    }
    const qsizetype end = args.indexOf(QStringLiteral("--"));
    const QStringList options = end < 0 ? args : args.mid(0, end);
    if (helpCommand || std::any_of(options.begin(), options.end(), IsHelp)) {
        PrintCommandHelp(*command, context);
        return ExitOk;
    }
    return command->run(*command, args, context);
}

}  // namespace

int main(int argc, char* argv[])
{
    // First of all, before anything else opens a file that could take the
    // place of a closed descriptor 1.
    StandardOutput standardOutput;
#ifdef Q_OS_WIN
    const Utf8Console console;
#endif
    rp16::KeepToolkitMessagesOffTheTerminal();
    QCoreApplication app(argc, argv);
    QTextStream out(&standardOutput.Device());
    QTextStream err(stderr);
    CliContext context{LanguageFromLocale(), out, err};

    // The messages of a wrong --lang are in the locale's language.
    const QString programDirectory = ProgramDirectory(QCoreApplication::applicationFilePath());
    ProgramTranslation translation;
    translation.Install(programDirectory, context.languageIndex, false);
    context.translation = &translation;

    QStringList args = app.arguments().mid(1);
    if (!TakeLanguage(args, context))
        return ExitUsage;
    if (context.languageIndex != CurrentLanguage() && !translation.Install(programDirectory, context.languageIndex, false))
        translation.Remove();
    if (args.isEmpty()) {
        err << QCoreApplication::translate("cli", "rp16-cli: no command given. Try \"rp16-cli --help\".") << '\n';
        return ExitUsage;
    }
    const CliCommand* command = nullptr;
    const int status = Dispatch(args, context, command);
    // Output that never arrived is a failure of its own, whatever the command did.
    const QString lost = standardOutput.Failure(out);
    if (lost.isEmpty())
        return status;
    const QString message = OutputFailureMessage(lost, context.written);
    if (command)
        Failure(*command, message, context);
    else
        err << "rp16-cli: " << message << '\n';
    err.flush();
    return StatusAfterOutputFailure(status, command ? command->troubleStatus : int(ExitFailure));
}
