/*
 * Turns a program's arguments into a ParsedCommandLine by checking them against its option table,
 * and words the error and help texts from the same data. ParseCommandLine runs one Reader, which
 * walks the arguments once from left to right; an option that takes a value moves the shared
 * position on past it. Errors are collected instead of ending the walk, so a caller has to ask
 * Ok() or Error() before it relies on the result.
 */
#include "program/command_line.h"

#include <QCommandLineParser>
#include <QCoreApplication>

namespace rp16 {

namespace {

const CommandOption* FindLong(std::span<const CommandOption> options, QStringView name)
{
    for (const CommandOption& option : options)
        if (name == QLatin1String(option.name))
            return &option;
    return nullptr;
}

const CommandOption* FindShort(std::span<const CommandOption> options, QChar name)
{
    // Without the test for 0, a NUL character in an argument would match the first option that has
    // no short name.
    for (const CommandOption& option : options)
        if (option.shortName != 0 && name == QLatin1Char(option.shortName))
            return &option;
    return nullptr;
}

// Keeps a reference to the argument list, so it must not outlive that list; ParseCommandLine uses
// it as a temporary within one call.
class Reader {
public:
    Reader(std::span<const CommandOption> options, const QStringList& arguments, OtherArguments others)
        : options_(options), arguments_(arguments), others_(others)
    {
    }

    ParsedCommandLine Read()
    {
        for (next_ = 0; next_ < arguments_.size();) {
            // The position moves on before the argument is handled, so arguments_[next_] is then
            // the one after it, which may be its value. A lone "-" fails the size test below and
            // is positional.
            const QString& argument = arguments_[next_++];
            if (argument == QLatin1String("--"))
                EndOfOptions(argument);
            else if (argument.startsWith(QLatin1String("--")))
                LongOption(argument);
            else if (argument.size() > 1 && argument.startsWith(u'-'))
                ShortOptions(argument);
            else
                parsed_.positional.append(argument);
        }
        return parsed_;
    }

private:
    void EndOfOptions(const QString& argument)
    {
        if (others_ == OtherArguments::Kept)
            parsed_.positional.append(argument);
        while (next_ < arguments_.size())
            parsed_.positional.append(arguments_[next_++]);
    }

    void LongOption(const QString& argument)
    {
        // The first '=' splits, later ones belong to the value: "--settings=a=b" gives the name
        // "settings" and the value "a=b".
        const qsizetype equals = argument.indexOf(u'=');
        const QString given = equals < 0 ? argument : argument.left(equals);
        const CommandOption* option = FindLong(options_, QStringView(given).mid(2));
        if (!option) {
            Unknown(argument, given.mid(2));
            return;
        }
        if (!option->TakesValue()) {
            if (equals >= 0)
                ValueError(CommandLineError::UnexpectedValue, given, argument);
            else
                parsed_.found.append({QLatin1String(option->name), QString()});
            return;
        }
        // "--settings=" counts as a value given, an empty one; it is not a missing value.
        if (equals >= 0) {
            parsed_.found.append({QLatin1String(option->name), argument.mid(equals + 1)});
        } else if (next_ < arguments_.size() && arguments_[next_] != QLatin1String("--")) {
            // Anything but "--" is taken as the value, even with a dash in front: "--settings
            // --help" stores "--help" and asks for no help.
            parsed_.found.append({QLatin1String(option->name), arguments_[next_++]});
        } else {
            // A "--" that follows is not consumed here, so the walk still meets it and ends the
            // options there.
            ValueError(CommandLineError::MissingValue, given, argument);
        }
    }

    // "-h", and where others are refused, several flags at once ("-hv").
    void ShortOptions(const QString& argument)
    {
        // Nothing is split in these modes: "-h" is found if it is a declared flag, while "-hv" or
        // "-5.0" stays whole as a positional text.
        if (others_ != OtherArguments::Refused) {
            const CommandOption* option = argument.size() == 2 ? FindShort(options_, argument[1]) : nullptr;
            if (option && !option->TakesValue())
                parsed_.found.append({QLatin1String(option->name), QString()});
            else
                parsed_.positional.append(argument);
            return;
        }
        // Reading goes on after a bad letter. With h and v declared as flags, "-hxv" records help
        // and version and reports "x" as unknown, with "-x" as its argument.
        for (qsizetype i = 1; i < argument.size(); ++i) {
            const CommandOption* option = FindShort(options_, argument[i]);
            if (!option || option->TakesValue()) {
                parsed_.unknownOptions.append(argument.mid(i, 1));
                parsed_.unknownArguments.append(QStringLiteral("-") + argument[i]);
            } else {
                parsed_.found.append({QLatin1String(option->name), QString()});
            }
        }
    }

    void Unknown(const QString& argument, const QString& name)
    {
        if (others_ == OtherArguments::Kept) {
            parsed_.positional.append(argument);
            return;
        }
        parsed_.unknownOptions.append(name);
        parsed_.unknownArguments.append(argument);
    }

    void ValueError(CommandLineError error, const QString& option, const QString& argument)
    {
        if (parsed_.valueError != CommandLineError::None)
            return;  // the first one is said
        parsed_.valueError = error;
        parsed_.errorOption = option;
        parsed_.errorArgument = argument;
    }

    std::span<const CommandOption> options_;
    const QStringList& arguments_;
    OtherArguments others_;
    qsizetype next_ = 0;
    ParsedCommandLine parsed_;
};

}  // namespace

CommandLineError ParsedCommandLine::Error() const
{
    if (valueError != CommandLineError::None)
        return valueError;
    return unknownOptions.isEmpty() ? CommandLineError::None : CommandLineError::UnknownOption;
}

bool ParsedCommandLine::IsSet(QAnyStringView name) const
{
    for (const auto& [option, value] : found)
        if (QAnyStringView::equal(option, name))
            return true;
    return false;
}

QString ParsedCommandLine::Value(QAnyStringView name) const
{
    // An option given with an empty value and an absent one both yield the empty text; IsSet tells
    // them apart.
    QString last;
    for (const auto& [option, value] : found)
        if (QAnyStringView::equal(option, name))
            last = value;
    return last;
}

ParsedCommandLine ParseCommandLine(std::span<const CommandOption> options, const QStringList& arguments,
                                   OtherArguments others)
{
    // The result holds strings of its own, so neither the table nor the argument list has to stay
    // alive after the call.
    return Reader(options, arguments, others).Read();
}

QString StandardErrorText(const ParsedCommandLine& parsed)
{
    // Qt's parser says a value error rather than the unknown options.
    auto qt = [](const char* text) { return QCoreApplication::translate("QCommandLineParser", text); };
    switch (parsed.Error()) {
    case CommandLineError::None: break;
    case CommandLineError::MissingValue: return qt("Missing value after '%1'.").arg(parsed.errorOption);
    case CommandLineError::UnexpectedValue: return qt("Unexpected value after '%1'.").arg(parsed.errorOption);
    case CommandLineError::UnknownOption:
        if (parsed.unknownOptions.size() == 1)
            return qt("Unknown option '%1'.").arg(parsed.unknownOptions.first());
        return qt("Unknown options: %1.").arg(parsed.unknownOptions.join(QStringLiteral(", ")));
    }
    // Reached through None alone, since the other cases return their text.
    return QString();
}

// The parser is only told of the options and reads no arguments here. Texts are translated during
// the call, so the wanted translator has to be installed before it. The short name goes in front
// so that the help lists "-h" before "--help".
void DeclareForHelp(QCommandLineParser& parser, std::span<const CommandOption> options, const char* context)
{
    for (const CommandOption& option : options) {
        QStringList names{QLatin1String(option.name)};
        if (option.shortName != 0)
            names.prepend(QString(QLatin1Char(option.shortName)));
        const QString help = QCoreApplication::translate(context, option.help);
        parser.addOption(option.TakesValue()
                             ? QCommandLineOption(names, help, QCoreApplication::translate(context, option.valueName))
                             : QCommandLineOption(names, help));
    }
}

}  // namespace rp16
