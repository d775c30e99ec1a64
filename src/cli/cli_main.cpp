// rp16-cli: scripting and headless use of the rp16 core. The dispatcher
// takes --lang, finds the command in the table and runs it.
#include "cli/cli_commands.h"
#include "cli/cli_transfer.h"
#include "program/program_translation.h"
#include "program/startup_settings.h"
#include "program/toolkit_messages.h"
#include "texts/languages.h"

#include <QCoreApplication>

#ifdef Q_OS_WIN
#include "cli/console_win.h"
#endif

using namespace rp16;
using namespace rp16::cli;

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

// "0 English, 1 German, 2 Chinese" and "en, de, zh", for the help.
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
    for (const CliCommand* command : kCommands)
        rows.append({QStringLiteral("  ") + QLatin1String(command->name), Tr(command->summary, context)});
    for (const QString& line : AlignColumns(rows))
        context.out << line << '\n';
    context.out << '\n'
                << QCoreApplication::translate(
                       "cli",
                       "Options:\n"
                       "  --lang N       language of texts and messages: %1\n"
                       "                 (also %2); without it, the language of the locale\n"
                       "  -h, --help     this help, or with a command, help on that command\n"
                       "  -v, --version  the version of rp16-cli\n\n"
                       "Exit status: 0 success, 1 a file or the radio failed, 2 a wrong command line.")
                       .arg(LanguageHelpList(), LanguageCodeList())
                << '\n';
}

const CliCommand* FindCommand(const QString& name)
{
    for (const CliCommand* command : kCommands)
        if (name == QLatin1String(command->name))
            return command;
    return nullptr;
}

bool IsHelp(const QString& arg)
{
    return arg == QLatin1String("--help") || arg == QLatin1String("-h");
}

}  // namespace

int main(int argc, char* argv[])
{
#ifdef Q_OS_WIN
    const Utf8Console console;
#endif
    rp16::KeepToolkitMessagesOffTheTerminal();
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    QTextStream err(stderr);
    CliContext context{LanguageFromLocale(), out, err};

    // The messages of a wrong --lang are in the locale's language.
    const QString programDirectory = ProgramDirectory(QCoreApplication::applicationFilePath());
    ProgramTranslation translation;
    translation.Install(programDirectory, context.languageIndex, false);

    QStringList args = app.arguments().mid(1);
    QString error;
    const qsizetype argCount = args.size();
    if (!TakeLanguageOption(args, context.languageIndex, &error)) {
        err << "rp16-cli: " << error << '\n';
        return ExitUsage;
    }
    context.languageGiven = args.size() != argCount;
    if (context.languageIndex != CurrentLanguage() && !translation.Install(programDirectory, context.languageIndex, false))
        translation.Remove();
    if (args.isEmpty()) {
        err << QCoreApplication::translate("cli", "rp16-cli: no command given. Try \"rp16-cli --help\".") << '\n';
        return ExitUsage;
    }
    const QString name = args.takeFirst();
    if (IsHelp(name) || (name == QLatin1String("help") && args.isEmpty())) {
        PrintOverview(context);
        return ExitOk;
    }
    if (name == QLatin1String("--version") || name == QLatin1String("-v")) {
        out << "rp16-cli " << RP16_VERSION << '\n';
        return ExitOk;
    }
    const bool helpCommand = name == QLatin1String("help");
    const CliCommand* command = FindCommand(helpCommand ? args.first() : name);
    if (!command) {
        err << QCoreApplication::translate("cli", "rp16-cli: unknown command \"%1\". Try \"rp16-cli --help\".")
                   .arg(helpCommand ? args.first() : name)
            << '\n';
        return ExitUsage;
    }
    const qsizetype end = args.indexOf(QStringLiteral("--"));
    const QStringList options = end < 0 ? args : args.mid(0, end);
    if (helpCommand || options.contains(QStringLiteral("--help")) || options.contains(QStringLiteral("-h"))) {
        PrintCommandHelp(*command, context);
        return ExitOk;
    }
    return command->run(*command, args, context);
}
