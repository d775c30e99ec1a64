// The manual pages say what the programs do: every command, option and
// environment variable that a program's --help names is in its manual page,
// and the manual page names no option that the program does not have. The
// pages are written by hand; this keeps them from falling behind --help.
#include "../support/process_runner.h"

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

// The commands of rp16-cli, as its overview lists them.
QStringList CliCommands(const QString& overview)
{
    QStringList commands;
    bool inList = false;
    for (const QString& line : overview.split(QLatin1Char('\n'))) {
        if (line.startsWith(QLatin1String("Commands:"))) {
            inList = true;
        } else if (inList) {
            static const QRegularExpression entry(QStringLiteral("^  ([a-z]+)\\s"));
            const auto m = entry.match(line);
            if (!m.hasMatch())
                break;
            commands.append(m.captured(1));
        }
    }
    return commands;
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
            for (const QString& command : CliCommands(overview))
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
            helpOptions.unite(Matches(text, kLongOption));
            for (const QString& name : Matches(text, kVariable))
                QVERIFY2(page.contains(name), qPrintable(name + QStringLiteral(" is not in the manual page")));
        }
        QVERIFY(helpOptions.contains(QStringLiteral("--help")));
        for (const QString& option : helpOptions)
            QVERIFY2(page.contains(option), qPrintable(option + QStringLiteral(" is not in the manual page")));
        // The entries the page describes (the line after each .TP) and the
        // synopsis; elsewhere the text may mention other programs' options.
        QString described = page.section(QStringLiteral(".SH SYNOPSIS"), 1).section(QStringLiteral(".SH "), 0, 0);
        static const QRegularExpression entry(QStringLiteral("\\.TP\n([^\n]*)"));
        for (const QString& line : Matches(page, entry))
            described += line + QLatin1Char('\n');
        for (const QString& option : Matches(described, kLongOption))
            QVERIFY2(helpOptions.contains(option),
                     qPrintable(option + QStringLiteral(" is in the manual page, but no --help names it")));
        for (const char* section : {".SH SYNOPSIS", ".SH OPTIONS", ".SH EXIT STATUS", ".SH ENVIRONMENT",
                                    ".SH FILES", ".SH EXAMPLES"})
            if (program != QLatin1String("rp16-sim") || qstrcmp(section, ".SH ENVIRONMENT") != 0)
                QVERIFY2(page.contains(QLatin1String(section)), section);
    }

    // Each command of rp16-cli has an entry of its own under COMMANDS.
    void everyCliCommandHasAnEntry()
    {
        const QString page = ManualPage(QStringLiteral("rp16-cli"));
        const QStringList commands = CliCommands(Help(QStringLiteral("rp16-cli"), {QStringLiteral("--help")}, home_));
        QVERIFY(commands.size() >= 5);
        const QString section = page.section(QStringLiteral(".SH COMMANDS"), 1).section(QStringLiteral(".SH "), 0, 0);
        for (const QString& command : commands) {
            const QRegularExpression entry(QStringLiteral("\\.TP\n\\.BR? \"?%1\\b").arg(command));
            QVERIFY2(entry.match(section).hasMatch(), qPrintable(command + QStringLiteral(" has no entry")));
        }
    }
};

QTEST_GUILESS_MAIN(TestManualPages)
#include "test_manual_pages.moc"
