/*
 * Builds the synopsis, the option lines and the whole help page of a command from its CliCommand
 * entry, and holds the table of global options. PrintCommandHelp joins the translated texts with
 * OptionLines, fills in the placeholders and puts UsageLine on top, which in turn takes its parts
 * from Synopsis. Alignment is computed after translation, since translated value names can change
 * the widths.
 */
#include "cli/cli_help.h"

#include <QCoreApplication>

namespace rp16::cli {

namespace {

// The %1 and %2 in the text of --lang are not filled in by OptionLines; whoever prints these lines
// has to supply them.
constexpr CommandOption kGlobalOptions[] = {
    {"lang", 0, QT_TRANSLATE_NOOP("cli", "N"),
     QT_TRANSLATE_NOOP("cli",
                       "language of texts and messages: %1\n"
                       "(also %2); without it, the language of the locale")},
    {"help", 'h', nullptr, QT_TRANSLATE_NOOP("cli", "this help, or with a command, help on that command")},
    {"version", 'v', nullptr, QT_TRANSLATE_NOOP("cli", "the version of rp16-cli")},
};

// "-h, --help", "--trace LOG".
QString NamesOf(const CommandOption& option)
{
    QString names = QStringLiteral("--") + QLatin1String(option.name);
    if (option.shortName != 0)
        names.prepend(QStringLiteral("-%1, ").arg(QLatin1Char(option.shortName)));
    if (option.TakesValue())
        names += QLatin1Char(' ') + CliText(option.valueName);
    return names;
}

}  // namespace

std::span<const CommandOption> GlobalOptions()
{
    return kGlobalOptions;
}

bool IsGlobalOption(const QString& arg, const char* name)
{
    for (const CommandOption& option : kGlobalOptions) {
        if (qstrcmp(option.name, name) != 0)
            continue;
        // The whole argument must match, so "--lang=1" is not recognised here. A name that is not
        // in the table gives false for any argument.
        return arg == QStringLiteral("--") + QLatin1String(option.name)
               || (option.shortName != 0 && arg == QStringLiteral("-%1").arg(QLatin1Char(option.shortName)));
    }
    return false;
}

QString Synopsis(const CliCommand& command)
{
    QStringList parts;
    if (command.arguments)
        parts.append(CliText(command.arguments));
    for (const CommandOption& option : command.options) {
        QString part = QStringLiteral("[--") + QLatin1String(option.name);
        if (option.TakesValue())
            part += QLatin1Char(' ') + CliText(option.valueName);
        parts.append(part + QLatin1Char(']'));
    }
    return parts.join(QLatin1Char(' '));
}

QString OptionLines(std::span<const CommandOption> options)
{
    // Options without a help text do not take part in the width, since no line is printed for
    // them.
    int column = 0;
    for (const CommandOption& option : options)
        if (option.help)
            column = std::max(column, DisplayWidth(NamesOf(option)));
    // For "--tsv" and "--json" the widest is 6, so the texts start after 10 columns: 2 blanks, 5
    // for "--tsv" and 3 of padding, or 2, 6 and 2 for "--json".
    column += 4;  // two blanks before the names, two after the widest
    QStringList lines;
    for (const CommandOption& option : options) {
        if (!option.help)
            continue;  // the command's text says what it does
        const QString names = NamesOf(option);
        const QStringList help = CliText(option.help).split(QLatin1Char('\n'));
        lines.append(QStringLiteral("  ") + names + QString(column - 2 - DisplayWidth(names), u' ') + help.first());
        for (const QString& more : help.mid(1))
            lines.append(QString(column, u' ') + more);
    }
    return lines.join(QLatin1Char('\n'));
}

void PrintCommandHelp(const CliCommand& command, CliContext& context)
{
    QString help = CliText(command.help);
    if (const QString options = OptionLines(command.options); !options.isEmpty())
        help += QStringLiteral("\n\n") + options;
    if (command.helpAfterOptions)
        help += QStringLiteral("\n\n") + CliText(command.helpAfterOptions);
    // Runs after the parts are joined, so placeholders are numbered across the whole page. Each
    // arg call replaces the lowest number still present, so the list must follow that order.
    if (command.helpArguments)
        for (const QString& argument : command.helpArguments(context.languageIndex))
            help = help.arg(argument);
    context.out << UsageLine(command) << "\n\n" << help << '\n';
    context.out.flush();
}

}  // namespace rp16::cli
