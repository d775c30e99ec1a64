// rp16-cli: scripting and headless use of the rp16 core. The dispatcher
// takes --lang, finds the command in the table and runs it.
#include "cli/cli_commands.h"
#include "cli/cli_transfer.h"
#include "program/toolkit_messages.h"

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

constexpr Texts3 kOverview{
    "rp16-cli works on radio image files (the 1024 bytes of the radio's memory).\n\n"
    "Usage: rp16-cli COMMAND [ARGUMENTS] [--lang N]\n"
    "       rp16-cli COMMAND --help\n\n"
    "Commands:",
    "rp16-cli bearbeitet Abbilddateien des Funkgeräts (die 1024 Bytes seines Speichers).\n\n"
    "Aufruf: rp16-cli BEFEHL [ARGUMENTE] [--lang N]\n"
    "        rp16-cli BEFEHL --help\n\n"
    "Befehle:",
    "rp16-cli 用于处理电台映像文件（电台存储器的 1024 字节）。\n\n"
    "用法：rp16-cli 命令 [参数] [--lang N]\n"
    "      rp16-cli 命令 --help\n\n"
    "命令：",
};
constexpr Texts3 kOverviewEnd{
    "Options:\n"
    "  --lang N       language of texts and messages: 0 English, 1 German, 2 Chinese\n"
    "                 (also en, de, zh); without it, the language of the locale\n"
    "  -h, --help     this help, or with a command, help on that command\n"
    "  -v, --version  the version of rp16-cli\n\n"
    "Exit status: 0 success, 1 a file or the radio failed, 2 a wrong command line.",
    "Optionen:\n"
    "  --lang N       Sprache der Texte und Meldungen: 0 Englisch, 1 Deutsch, 2 Chinesisch\n"
    "                 (auch en, de, zh); ohne sie die Sprache der Locale\n"
    "  -h, --help     diese Hilfe, mit einem Befehl die Hilfe zu diesem Befehl\n"
    "  -v, --version  die Version von rp16-cli\n\n"
    "Rückgabewert: 0 Erfolg, 1 eine Datei oder das Funkgerät hat versagt, 2 falscher Aufruf.",
    "选项：\n"
    "  --lang N       文本和消息的语言：0 英语，1 德语，2 中文（也可用 en、de、zh）；\n"
    "                 不指定时使用系统区域设置的语言\n"
    "  -h, --help     显示本帮助；与命令一起使用时显示该命令的帮助\n"
    "  -v, --version  显示 rp16-cli 的版本\n\n"
    "退出状态：0 成功，1 文件或电台操作失败，2 命令行有误。",
};
constexpr Texts3 kNoCommand{
    "rp16-cli: no command given. Try \"rp16-cli --help\".",
    "rp16-cli: kein Befehl angegeben. Hilfe mit „rp16-cli --help“.",
    "rp16-cli：未指定命令。请运行“rp16-cli --help”。",
};
constexpr Texts3 kUnknownCommand{
    "rp16-cli: unknown command \"%1\". Try \"rp16-cli --help\".",
    "rp16-cli: unbekannter Befehl „%1“. Hilfe mit „rp16-cli --help“.",
    "rp16-cli：未知命令“%1”。请运行“rp16-cli --help”。",
};

void PrintOverview(CliContext& context)
{
    context.out << Tr(kOverview, context) << '\n';
    QList<QStringList> rows;
    for (const CliCommand* command : kCommands)
        rows.append({QStringLiteral("  ") + QLatin1String(command->name), Tr(command->summary, context)});
    for (const QString& line : AlignColumns(rows))
        context.out << line << '\n';
    context.out << '\n' << Tr(kOverviewEnd, context) << '\n';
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

    QStringList args = app.arguments().mid(1);
    QString error;
    const qsizetype argCount = args.size();
    if (!TakeLanguageOption(args, context.languageIndex, &error)) {
        err << "rp16-cli: " << error << '\n';
        return ExitUsage;
    }
    context.languageGiven = args.size() != argCount;
    if (args.isEmpty()) {
        err << Tr(kNoCommand, context) << '\n';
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
        err << Tr(kUnknownCommand, context).arg(helpCommand ? args.first() : name) << '\n';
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
