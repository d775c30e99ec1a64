// The manual pages say what the programs do: every command and option that a
// program declares, and every environment variable its --help names, is in
// its manual page, and the manual page names no option that the program does
// not have. The pages are written by hand; this keeps them from falling
// behind the programs, whose --help is made from the same declarations.
#include "../support/process_runner.h"
#include "cli/cli_commands.h"
#include "cli/cli_help.h"
#include "program/program_command_line.h"
#include "sim/sim_options.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

namespace {

QString ManualPage(const QString& program)
{
    QFile f(qEnvironmentVariable("RP16_SOURCE_DIR") + QStringLiteral("/dist/man/%1.1").arg(program));
    if (!f.open(QIODevice::ReadOnly))
        return QString();
    // Roff writes a hyphen that must stay one as "\-".
    return QString::fromUtf8(f.readAll()).replace(QStringLiteral("\\-"), QStringLiteral("-"));
}

// Standard output of program with arguments, in English, with the user's
// folders out of reach; the empty text when it failed.
QString Help(const QString& program, const QStringList& arguments, const QTemporaryDir& home)
{
    rp16::testing::ProcessRequest request{qEnvironmentVariable("RP16_BIN_DIR") + QLatin1Char('/') + program,
                                          arguments};
    request.Set(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"))
        .Set(QStringLiteral("HOME"), home.path())
        .Set(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")))
        .Set(QStringLiteral("XDG_DATA_HOME"), home.filePath(QStringLiteral("data")));
    const rp16::testing::ProcessResult result = rp16::testing::RunProcess(request);
    if (result.Status() != 0)
        return QString();
    return result.Out();
}

QSet<QString> Matches(const QString& text, const QRegularExpression& pattern)
{
    QSet<QString> found;
    for (auto it = pattern.globalMatch(text); it.hasNext();)
        found.insert(it.next().captured(1));
    return found;
}

const QRegularExpression kLongOption(QStringLiteral("(?<![\\w-])(--[a-z][a-z0-9-]*)"));
const QRegularExpression kVariable(QStringLiteral("\\b((?:RP16|XDG)_[A-Z_]+)"));

// The commands of rp16-cli, as it declares them.
QStringList CliCommandNames()
{
    QStringList commands;
    for (const rp16::cli::CliCommand* command : rp16::cli::CliCommands())
        commands.append(QLatin1String(command->name));
    return commands;
}

void AddOptions(QSet<QString>& names, std::span<const rp16::CommandOption> options)
{
    for (const rp16::CommandOption& option : options)
        names.insert(QStringLiteral("--") + QLatin1String(option.name));
}

// Every long option a program declares.
QSet<QString> DeclaredOptions(const QString& program)
{
    QSet<QString> names;
    if (program == QLatin1String("rp16")) {
        AddOptions(names, rp16::ProgramOptions());
    } else if (program == QLatin1String("rp16-sim")) {
        AddOptions(names, rp16::SimOptions());
    } else {
        AddOptions(names, rp16::cli::GlobalOptions());
        for (const rp16::cli::CliCommand* command : rp16::cli::CliCommands())
            AddOptions(names, command->options);
    }
    return names;
}

}  // namespace

class TestManualPages : public QObject {
    Q_OBJECT

    QTemporaryDir home_;

    // Every --help text of program: rp16-cli's overview and each command's.
    QStringList HelpTexts(const QString& program)
    {
        const QString overview = Help(program, {QStringLiteral("--help")}, home_);
        QStringList texts{overview};
        if (program == QLatin1String("rp16-cli"))
            for (const QString& command : CliCommandNames())
                texts.append(Help(program, {command, QStringLiteral("--help"), QStringLiteral("--lang"),
                                            QStringLiteral("0")},
                                  home_));
        return texts;
    }

private Q_SLOTS:
    void initTestCase() { QVERIFY(home_.isValid()); }

    void pageMatchesHelp_data()
    {
        QTest::addColumn<QString>("program");
        QTest::newRow("rp16") << "rp16";
        QTest::newRow("rp16-cli") << "rp16-cli";
        QTest::newRow("rp16-sim") << "rp16-sim";
    }
    void pageMatchesHelp()
    {
        QFETCH(QString, program);
        const QString page = ManualPage(program);
        QVERIFY2(!page.isEmpty(), "no manual page");
        const QStringList texts = HelpTexts(program);
        QSet<QString> helpOptions;
        for (const QString& text : texts) {
            QVERIFY2(!text.isEmpty(), "a --help failed");
            // As wide as a terminal of 80 columns shows without wrapping.
            for (const QString& line : text.split(QLatin1Char('\n')))
                QVERIFY2(line.size() <= 79, qPrintable(QStringLiteral("too wide for a terminal: ") + line));
            helpOptions.unite(Matches(text, kLongOption));
            for (const QString& name : Matches(text, kVariable))
                QVERIFY2(page.contains(name), qPrintable(name + QStringLiteral(" is not in the manual page")));
        }
        QVERIFY(helpOptions.contains(QStringLiteral("--help")));
        // The help names exactly the options declared, which the parser takes.
        const QSet<QString> declared = DeclaredOptions(program);
        for (const QString& option : declared)
            QVERIFY2(helpOptions.contains(option), qPrintable(option + QStringLiteral(" is declared, but no --help names it")));
        for (const QString& option : helpOptions)
            QVERIFY2(declared.contains(option), qPrintable(option + QStringLiteral(" is in --help, but not declared")));
        for (const QString& option : declared)
            QVERIFY2(page.contains(option), qPrintable(option + QStringLiteral(" is not in the manual page")));
        // The entries the page describes (the line after each .TP) and the
        // synopsis; elsewhere the text may mention other programs' options.
        QString described = page.section(QStringLiteral(".SH SYNOPSIS"), 1).section(QStringLiteral(".SH "), 0, 0);
        static const QRegularExpression entry(QStringLiteral("\\.TP\n([^\n]*)"));
        for (const QString& line : Matches(page, entry))
            described += line + QLatin1Char('\n');
        for (const QString& option : Matches(described, kLongOption))
            QVERIFY2(declared.contains(option),
                     qPrintable(option + QStringLiteral(" is in the manual page, but the program has no such option")));
        for (const char* section : {".SH SYNOPSIS", ".SH OPTIONS", ".SH EXIT STATUS", ".SH ENVIRONMENT",
                                    ".SH FILES", ".SH EXAMPLES"})
            if (program != QLatin1String("rp16-sim") || qstrcmp(section, ".SH ENVIRONMENT") != 0)
                QVERIFY2(page.contains(QLatin1String(section)), section);
    }

    // Each command's entry under COMMANDS names every option the command
    // declares, and its first line (the synopsis) no option it lacks.
    void everyCliCommandEntryNamesItsOptions()
    {
        const QString page = ManualPage(QStringLiteral("rp16-cli"));
        const QString section = page.section(QStringLiteral(".SH COMMANDS"), 1).section(QStringLiteral(".SH "), 0, 0);
        // Where each command's entry starts; it runs to the next one's start.
        QList<QPair<qsizetype, const rp16::cli::CliCommand*>> starts;
        for (const rp16::cli::CliCommand* command : rp16::cli::CliCommands()) {
            const QRegularExpression entry(QStringLiteral("\\.TP\n\\.BR? \"?%1\\b").arg(QLatin1String(command->name)));
            const auto m = entry.match(section);
            QVERIFY2(m.hasMatch(), command->name);
            starts.append({m.capturedStart(), command});
        }
        std::sort(starts.begin(), starts.end());
        for (qsizetype i = 0; i < starts.size(); ++i) {
            const auto [start, command] = starts[i];
            const qsizetype end = i + 1 < starts.size() ? starts[i + 1].first : section.size();
            const QString entry = section.mid(start, end - start);
            QSet<QString> declared;
            for (const rp16::CommandOption& option : command->options) {
                const QString name = QStringLiteral("--") + QLatin1String(option.name);
                declared.insert(name);
                QVERIFY2(entry.contains(name),
                         qPrintable(QStringLiteral("the entry of %1 lacks %2").arg(QLatin1String(command->name), name)));
            }
            const QString synopsis = entry.section(QLatin1Char('\n'), 2, 2);
            for (const QString& name : Matches(synopsis, kLongOption))
                QVERIFY2(declared.contains(name),
                         qPrintable(QStringLiteral("the entry of %1 names %2, which it does not take")
                                        .arg(QLatin1String(command->name), name)));
        }
    }

    // Each command of rp16-cli has an entry of its own under COMMANDS.
    void everyCliCommandHasAnEntry()
    {
        const QString page = ManualPage(QStringLiteral("rp16-cli"));
        const QStringList commands = CliCommandNames();
        QVERIFY(commands.size() >= 5);
        const QString overview = Help(QStringLiteral("rp16-cli"), {QStringLiteral("--help")}, home_);
        const QString section = page.section(QStringLiteral(".SH COMMANDS"), 1).section(QStringLiteral(".SH "), 0, 0);
        for (const QString& command : commands) {
            const QRegularExpression entry(QStringLiteral("\\.TP\n\\.BR? \"?%1\\b").arg(command));
            QVERIFY2(entry.match(section).hasMatch(), qPrintable(command + QStringLiteral(" has no entry")));
            QVERIFY2(overview.contains(QStringLiteral("\n  %1 ").arg(command)),
                     qPrintable(command + QStringLiteral(" is not in the overview")));
        }
    }
};

QTEST_GUILESS_MAIN(TestManualPages)
#include "test_manual_pages.moc"
