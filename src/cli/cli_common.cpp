#include "cli/cli_common.h"

#include "program/startup_settings.h"
#include "texts/languages.h"

#include <QCoreApplication>


namespace rp16::cli {

namespace {

constexpr Texts3 kUnknownOption{
    "unknown option %1",
    "unbekannte Option %1",
    "未知选项 %1",
};
constexpr Texts3 kTooFewArguments{
    "missing arguments",
    "es fehlen Argumente",
    "缺少参数",
};
constexpr Texts3 kTooManyArguments{
    "too many arguments",
    "zu viele Argumente",
    "参数过多",
};
constexpr Texts3 kMissingValue{
    "%1 needs a value",
    "%1 braucht einen Wert",
    "%1 需要一个值",
};
constexpr Texts3 kUsage{"Usage: ", "Aufruf: ", "用法："};
constexpr Texts3 kHelpHint{
    "Try \"rp16-cli %1 --help\" for more information.",
    "Mehr dazu mit „rp16-cli %1 --help“.",
    "运行“rp16-cli %1 --help”查看更多信息。",
};

int CharWidth(char32_t c)
{
    const bool wide = (c >= 0x1100 && c <= 0x115F) || (c >= 0x2E80 && c <= 0xA4CF) || (c >= 0xAC00 && c <= 0xD7A3)
                      || (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFE30 && c <= 0xFE4F) || (c >= 0xFF00 && c <= 0xFF60)
                      || (c >= 0xFFE0 && c <= 0xFFE6) || (c >= 0x20000 && c <= 0x3FFFD);
    return wide ? 2 : 1;
}

int DisplayWidth(const QString& text)
{
    int width = 0;
    for (char32_t c : text.toUcs4())
        width += CharWidth(c);
    return width;
}

QString Prefix(const CliCommand& command)
{
    return QStringLiteral("rp16-cli %1: ").arg(QLatin1String(command.name));
}

}  // namespace

int LanguageFromLocale()
{
    return LocaleLanguageIndex();
}

QString LanguageChoices()
{
    QStringList choices;
    for (int i = 0; i < LanguageCount(); ++i)
        choices.append(QCoreApplication::translate("cli", "%1 (%2)", "a value of --lang and its language, in a message")
                           .arg(i)
                           .arg(LanguageNames()[i]));
    const QString last = choices.takeLast();
    if (choices.isEmpty())
        return last;
    return choices.join(QCoreApplication::translate("cli", ", ", "between the values of --lang in a message"))
         + QCoreApplication::translate("cli", " or ", "before the last value of --lang in a message") + last;
}

int ScriptLanguage(const CliContext& context)
{
    return context.languageGiven ? context.languageIndex : 0;
}

bool TakeLanguageOption(QStringList& args, int& languageIndex, QString* error)
{
    for (qsizetype i = 0; i < args.size(); ++i) {
        if (args[i] == QLatin1String("--"))
            break;
        QString value;
        qsizetype taken = 0;
        if (args[i] == QLatin1String("--lang")) {
            if (i + 1 >= args.size()) {
                *error = QCoreApplication::translate("cli", "--lang needs a value: %1").arg(LanguageChoices());
                return false;
            }
            value = args[i + 1];
            taken = 2;
        } else if (args[i].startsWith(QLatin1String("--lang="))) {
            value = args[i].mid(7);
            taken = 1;
        } else {
            continue;
        }
        int index = int(LanguageValues().indexOf(value));
        bool isNumber = false;
        const int number = value.toInt(&isNumber);
        if (index < 0 && isNumber && number >= 0 && number < LanguageCount() && value == QString::number(number))
            index = number;
        if (index < 0) {
            *error = QCoreApplication::translate("cli", "unknown language \"%1\": use %2").arg(value, LanguageChoices());
            return false;
        }
        languageIndex = index;
        args.remove(i, taken);
        --i;
    }
    return true;
}

bool ParseCommandArgs(const CliCommand& command, const QStringList& args, const QStringList& allowedFlags,
                      int positionalCount, ParsedArgs& parsed, CliContext& context)
{
    bool optionsEnded = false;
    for (const QString& arg : args) {
        if (!optionsEnded && arg == QLatin1String("--")) {
            optionsEnded = true;
        } else if (!optionsEnded && arg.startsWith(QLatin1String("--"))) {
            if (!allowedFlags.contains(arg)) {
                UsageError(command, Tr(kUnknownOption, context).arg(arg), context);
                return false;
            }
            parsed.flags.append(arg);
        } else {
            parsed.positional.append(arg);
        }
    }
    if (parsed.positional.size() != positionalCount) {
        UsageError(command, Tr(parsed.positional.size() < positionalCount ? kTooFewArguments : kTooManyArguments,
                               context),
                   context);
        return false;
    }
    return true;
}

bool TakeValueOption(const CliCommand& command, QStringList& args, const QString& name, QString& value,
                     CliContext& context)
{
    const QString withEquals = name + QLatin1Char('=');
    for (qsizetype i = 0; i < args.size(); ++i) {
        if (args[i] == QLatin1String("--"))
            break;
        if (args[i].startsWith(withEquals)) {
            value = args[i].mid(withEquals.size());
            args.remove(i--);
        } else if (args[i] == name) {
            if (i + 1 >= args.size() || args[i + 1] == QLatin1String("--")) {
                UsageError(command, Tr(kMissingValue, context).arg(name), context);
                return false;
            }
            value = args[i + 1];
            args.remove(i--, 2);
        }
    }
    return true;
}

QString Tr(const Texts3& texts, const CliContext& context)
{
    return TextFor(texts, context.languageIndex);
}

int UsageError(const CliCommand& command, const QString& message, CliContext& context)
{
    context.err << Prefix(command) << message << '\n'
                << Tr(kUsage, context) << "rp16-cli " << QLatin1String(command.name) << ' '
                << Tr(command.synopsis, context) << '\n'
                << Tr(kHelpHint, context).arg(QLatin1String(command.name)) << '\n';
    context.err.flush();
    return ExitUsage;
}

int Refused(const CliCommand& command, const QString& message, CliContext& context)
{
    context.err << Prefix(command) << message << '\n';
    context.err.flush();
    return ExitUsage;
}

int Failure(const CliCommand& command, const QString& message, CliContext& context)
{
    context.err << Prefix(command) << message << '\n';
    context.err.flush();
    return ExitFailure;
}

void PrintCommandHelp(const CliCommand& command, CliContext& context)
{
    QString help = Tr(command.help, context);
    if (command.helpArguments)
        for (const QString& argument : command.helpArguments(context.languageIndex))
            help = help.arg(argument);
    context.out << Tr(kUsage, context) << "rp16-cli " << QLatin1String(command.name) << ' '
                << Tr(command.synopsis, context) << "\n\n"
                << help << '\n';
    context.out.flush();
}

QStringList AlignColumns(const QList<QStringList>& rows)
{
    QList<int> widths;
    for (const QStringList& row : rows)
        for (qsizetype c = 0; c < row.size(); ++c) {
            if (widths.size() <= c)
                widths.append(0);
            widths[c] = std::max(widths[c], DisplayWidth(row[c]));
        }
    QStringList lines;
    for (const QStringList& row : rows) {
        QString line;
        for (qsizetype c = 0; c < row.size(); ++c) {
            if (c > 0)
                line += QStringLiteral("  ");
            line += row[c] + QString(widths[c] - DisplayWidth(row[c]), u' ');
        }
        while (line.endsWith(u' '))
            line.chop(1);
        lines.append(line);
    }
    return lines;
}

QString WrapList(const QStringList& words, int width, int indent)
{
    QString text;
    int column = indent;
    for (qsizetype i = 0; i < words.size(); ++i) {
        const QString word = words[i] + (i + 1 < words.size() ? QStringLiteral(",") : QString());
        if (i > 0) {
            if (column + 1 + DisplayWidth(word) > width) {
                text += u'\n' + QString(indent, u' ');
                column = indent;
            } else {
                text += u' ';
                ++column;
            }
        }
        text += word;
        column += DisplayWidth(word);
    }
    return text;
}

}  // namespace rp16::cli
