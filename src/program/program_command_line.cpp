#include "program/program_command_line.h"

#include <QCoreApplication>

namespace rp16 {

namespace {

const QString kSettingsOption = QStringLiteral("settings");


}  // namespace

ProgramOptions AddProgramOptions(QCommandLineParser& parser)
{
    parser.setApplicationDescription(QCoreApplication::translate(
        "rp16::Application", "Programs a two-way radio with 16 memory channels."));
    ProgramOptions options{
        QCommandLineOption(
            {QStringLiteral("h"), QStringLiteral("help")},
            QCoreApplication::translate("rp16::Application", "Show this help and end.")),
        QCommandLineOption(
            {QStringLiteral("v"), QStringLiteral("version")},
            QCoreApplication::translate("rp16::Application", "Show the version and end.")),
        QCommandLineOption(kSettingsOption,
                           QCoreApplication::translate(
                               "rp16::Application",
                               "Use <file> as the settings file (language and port)."),
                           QCoreApplication::translate("rp16::Application", "file")),
    };
    parser.addOptions({options.help, options.version, options.settings});
    parser.addPositionalArgument(
        QCoreApplication::translate("rp16::Application", "image"),
        QCoreApplication::translate("rp16::Application", "A radio image file to open."),
        QCoreApplication::translate("rp16::Application", "[image]"));
    return options;
}

bool AsksForHelpOrVersion(const QStringList& arguments)
{
    QCommandLineParser parser;
    const ProgramOptions options = AddProgramOptions(parser);
    return parser.parse(arguments) && (parser.isSet(options.help) || parser.isSet(options.version));
}

bool SettingsArgumentIsEmpty(const QStringList& arguments)
{
    QCommandLineParser parser;
    const ProgramOptions options = AddProgramOptions(parser);
    return parser.parse(arguments) && parser.isSet(options.settings) && parser.value(options.settings).isEmpty();
}

bool WantsConsoleOnly(const QStringList& arguments)
{
    QCommandLineParser parser;
    const ProgramOptions options = AddProgramOptions(parser);
    if (!parser.parse(arguments))
        return true;
    return parser.isSet(options.help) || parser.isSet(options.version)
        || parser.positionalArguments().size() > 1;
}

QString SettingsArgument(const QStringList& arguments)
{
    const QString option = QStringLiteral("--") + kSettingsOption;
    for (int i = 1; i < arguments.size(); ++i) {
        if (arguments[i] == QLatin1String("--"))
            break;
        if (arguments[i] == option && i + 1 < arguments.size())
            return arguments[i + 1];
        if (arguments[i].startsWith(option + QLatin1Char('=')))
            return arguments[i].mid(option.size() + 1);
    }
    return QString();
}

}  // namespace rp16
