/*
 * Turns the arguments of one rp16-cli command into checked input, and its troubles into messages
 * on stderr with a matching exit status. A command first hands its arguments to ParseCommandArgs,
 * which prints a usage error itself, so the caller only has to return when it gets false.
 * UsageError, Refused and Failure print, flush and return the status, so a command can end with a
 * single return statement. The layout of usage lines, tables and wrapped lists counts terminal
 * columns through DisplayWidth, not string length.
 */
#include "cli/cli_common.h"

#include "cli/cli_help.h"

#include "program/startup_settings.h"
#include "texts/languages.h"

#include "link/radio_job.h"

#include <QCoreApplication>
#include <QRegularExpression>


namespace rp16::cli {

namespace {

// The macro only marks a text for translation; CliText looks it up at the moment of printing, in
// whatever translation is then in force.
constexpr const char* kUnknownOption = QT_TRANSLATE_NOOP("cli", "unknown option %1");
constexpr const char* kTooFewArguments = QT_TRANSLATE_NOOP("cli", "missing arguments");
constexpr const char* kTooManyArguments = QT_TRANSLATE_NOOP("cli", "too many arguments");
constexpr const char* kMissingValue = QT_TRANSLATE_NOOP("cli", "%1 needs a value");
constexpr const char* kUsage = QT_TRANSLATE_NOOP("cli", "Usage: ");
constexpr const char* kHelpHint = QT_TRANSLATE_NOOP("cli",
    "Try \"rp16-cli %1 --help\" for more information.");

int CharWidth(char32_t c)
{
    // Needs whole code points: the last range lies beyond a single UTF-16 unit, which is why
    // DisplayWidth converts with toUcs4 first. A character outside these ranges counts as one
    // column.
    const bool wide = (c >= 0x1100 && c <= 0x115F) || (c >= 0x2E80 && c <= 0xA4CF) || (c >= 0xAC00 && c <= 0xD7A3)
                      || (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFE30 && c <= 0xFE4F) || (c >= 0xFF00 && c <= 0xFF60)
                      || (c >= 0xFFE0 && c <= 0xFFE6) || (c >= 0x20000 && c <= 0x3FFFD);
    return wide ? 2 : 1;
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
    // The last choice is set apart because " or " precedes it instead of a comma; a lone choice is
    // returned bare. takeLast needs a non-empty list, so there must be at least one language.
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

ScriptTexts::ScriptTexts(const CliContext& context)
{
    // With --lang given, or with no translation in force, the member stays empty and the texts
    // remain as they are.
    if (!context.languageGiven && context.translation)
        asWritten_.emplace(*context.translation);
}

int LanguageOfValue(const QString& value)
{
    const int index = int(LanguageValues().indexOf(value));
    if (index >= 0)
        return index;
    // toInt also accepts spellings such as "01" or "+1". Comparing with the number written back
    // keeps one spelling per index: "1" gives 1, while "01" becomes "1", differs from the value
    // and gives -1.
    bool isNumber = false;
    const int number = value.toInt(&isNumber);
    if (isNumber && number >= 0 && number < LanguageCount() && value == QString::number(number))
        return number;
    return -1;
}

bool ParseCommandArgs(const CliCommand& command, const QStringList& args, int positionalCount, ParsedArgs& parsed,
                      CliContext& context)
{
    parsed.line = ParseCommandLine(command.options, args, OtherArguments::Positional);
    parsed.positional = parsed.line.positional;
    // Errors in the options are reported before the positional arguments are counted, and only one
    // message is printed per call. A value given to an option that takes none is worded as an
    // unknown option, quoting the argument.
    switch (parsed.line.Error()) {
    case CommandLineError::None: break;
    case CommandLineError::MissingValue:
        UsageError(command, CliText(kMissingValue).arg(parsed.line.errorOption), context);
        return false;
    case CommandLineError::UnexpectedValue:
        UsageError(command, CliText(kUnknownOption).arg(parsed.line.errorArgument), context);
        return false;
    case CommandLineError::UnknownOption:
        UsageError(command, CliText(kUnknownOption).arg(parsed.line.unknownArguments.first()), context);
        return false;
    }
    if (parsed.positional.size() != positionalCount) {
        UsageError(command, CliText(parsed.positional.size() < positionalCount ? kTooFewArguments : kTooManyArguments),
                   context);
        return false;
    }
    return true;
}

QString CliText(const char* text)
{
    return QCoreApplication::translate("cli", text);
}

QString UsageLine(const CliCommand& command)
{
    // The synopsis's parts ("PORT FILE", "[--trace LOG]") stay whole; one that
    // would pass column 79 starts a line of its own under the first part.
    const QString head = CliText(kUsage) + QStringLiteral("rp16-cli ") + QLatin1String(command.name);
    // The lookahead consumes the blank but leaves the bracket with its part: "A B [--tsv]
    // [--json]" splits into "A B", "[--tsv]" and "[--json]", so an option is never torn from its
    // value.
    static const QRegularExpression partStart(QStringLiteral(" (?=\\[)"));
    const int indent = DisplayWidth(head) + 1;
    QString text = head;
    int column = DisplayWidth(head);
    for (const QString& part : Synopsis(command).split(partStart, Qt::SkipEmptyParts)) {
        const int width = DisplayWidth(part);
        // The first part stays beside the head however long it is, since column still equals
        // indent - 1 there. Example: "Usage: rp16-cli diff" is 20 wide, so indent is 21; "A B"
        // brings column to 24 and "[--tsv]" to 32. A part ending exactly at 79 still fits.
        if (column > indent && column + 1 + width > 79) {
            // One blank fewer than indent, because the line that appends the part adds the
            // separating blank itself.
            text += QLatin1Char('\n') + QString(indent - 1, u' ');
            column = indent - 1;
        }
        text += QLatin1Char(' ') + part;
        column += 1 + width;
    }
    return text;
}

int UsageError(const CliCommand& command, const QString& message, CliContext& context)
{
    context.err << Prefix(command) << message << '\n'
                << UsageLine(command) << '\n'
                << CliText(kHelpHint).arg(QLatin1String(command.name)) << '\n';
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

QString WithCommandLineHints(const JobOutcome& outcome)
{
    // At most one hint is added, and a silent radio takes precedence over an unusable backup
    // folder.
    if (outcome.radioSilent)
        return WithPortListHint(outcome.message);
    if (outcome.backupFolderUnusable)
        return outcome.message + QLatin1Char(' ')
            + QCoreApplication::translate("cli", "For one run, --backup-dir names another one.");
    return outcome.message;
}

QString WithPortListHint(const QString& message)
{
    return message + QLatin1Char('\n') + QCoreApplication::translate("cli", "rp16-cli ports lists the ports present.");
}

int DisplayWidth(const QString& text)
{
    int width = 0;
    for (char32_t c : text.toUcs4())
        width += CharWidth(c);
    return width;
}

QStringList AlignColumns(const QList<QStringList>& rows)
{
    // The widths must be complete before any line is built, hence two passes. Rows may differ in
    // length; widths grows to the longest one.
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
            // Padding by display width keeps mixed scripts aligned: in a column 6 wide, a cell of
            // two wide characters takes 4 columns and gets 2 blanks.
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
    // Starts at indent although no blanks are written for the first line: the caller is expected
    // to have filled that much of it already.
    int column = indent;
    for (qsizetype i = 0; i < words.size(); ++i) {
        const QString word = words[i] + (i + 1 < words.size() ? QStringLiteral(",") : QString());
        if (i > 0) {
            // The comma belongs to the word, so it counts towards the width and never starts a
            // line. With width 10 and indent 2, "aaa," ends at 6; "bbb," would reach 11 and wraps,
            // ending at 6 again; "cc" reaches 9 and stays. A word too wide for any line is not
            // split but runs over.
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
