// rp16-cli's JSON for scripts (show, diff and ports --json) against the
// tab-separated form of the same command, which scripts already rely on:
// the same facts under stable keys, the texts as the table shows them. And
// what --version and help on help print, in all three programs.
#include "cli_process.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>

using namespace rp16::testing;

namespace {

QStringList S(std::initializer_list<const char*> texts)
{
    QStringList list;
    for (const char* t : texts)
        list.append(QString::fromUtf8(t));
    return list;
}

// The JSON document a command printed; a null document when it is none.
QJsonDocument Json(const Run& run)
{
    // A parse error is only a warning here. The caller still fails at its next check, because a
    // null document gives an empty object or array; where an empty array is a valid answer, the
    // caller asks isArray() as well.
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(run.outBytes, &error);
    if (error.error != QJsonParseError::NoError)
        qWarning("not JSON (%s): %s", qPrintable(error.errorString()), run.outBytes.constData());
    return document;
}

// The empty piece after the final newline is dropped, but empty fields between tabs are kept, so a
// column keeps its index: x, tab, tab, y gives three fields with the middle one empty.
QList<QStringList> TsvLines(const Run& run)
{
    QList<QStringList> lines;
    for (const QString& line : run.out.split(u'\n', Qt::SkipEmptyParts))
        lines.append(line.split(u'\t'));
    return lines;
}

QSet<QString> Keys(const QJsonObject& object)
{
    // Held in a variable because keys() returns a new list on each call; begin() and end() have to
    // come from the same one.
    const QStringList keys = object.keys();
    return QSet<QString>(keys.begin(), keys.end());
}

// In the order of the table's columns, which the tests count on: entry 0 belongs to column 1, so
// column 3 is tone_1. Inserting or moving a key here pairs the cells after it with the wrong
// column.
const QStringList kCellKeys =
    S({"frequency_1", "frequency_2", "tone_1", "tone_2", "option_a", "option_b", "option_c"});

}  // namespace

// QtTest calls initTestCase once, before the tests; a slot ending in _data fills the rows for the
// slot of the same name without that ending. The tests only read the two images made at the start,
// so they do not depend on each other's order.
class TestCliJson : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;
    QString a_, b_;

    QString File(const char* name) const { return dir_.filePath(QString::fromLatin1(name)); }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(dir_.isValid());
        // A: channel 1 with a tone; B: channel 1 elsewhere, channel 2 set.
        a_ = File("a.rp16");
        b_ = File("b.rp16");
        // The commands run in the order listed, since set works on a file that new has made. After
        // the file come channel, column and value, so 1 3 88.5 puts a tone in tone_1. The images
        // then differ in the first frequency of channels 1 and 2, and in that tone.
        for (const QStringList& args : {S({"new"}) << a_, S({"set"}) << a_ << S({"1", "1", "446.00625"}),
                                        S({"set"}) << a_ << S({"1", "3", "88.5"}), S({"new"}) << b_,
                                        S({"set"}) << b_ << S({"1", "1", "446.09375"}),
                                        S({"set"}) << b_ << S({"2", "1", "446.01875"})})
            QCOMPARE(RunCli(args).exitCode, 0);
    }

    // show --json holds what show --tsv prints, cell for cell, in English
    // whatever the locale.
    void showJsonHoldsWhatTsvShows_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::newRow("English") << "C.UTF-8";
        QTest::newRow("German") << "de_DE.UTF-8";
    }
    // Both forms run under the same locale, so comparing them would not notice a decimal comma
    // that both had taken from it. The fixed 88.5 further down would: a German 88,5 fails there.
    void showJsonHoldsWhatTsvShows()
    {
        QFETCH(QString, locale);
        const Run json = RunCli({QStringLiteral("show"), a_, QStringLiteral("--json")}, locale);
        const Run tsv = RunCli({QStringLiteral("show"), a_, QStringLiteral("--tsv")}, locale);
        QCOMPARE(json.exitCode, 0);
        QCOMPARE(tsv.exitCode, 0);
        const QJsonObject show = Json(json).object();
        QCOMPARE(Keys(show), QSet<QString>({QStringLiteral("channels"), QStringLiteral("first_selector"),
                                            QStringLiteral("band"), QStringLiteral("options"),
                                            QStringLiteral("dtmf"), QStringLiteral("digits")}));
        // Rows are found by position: 0 to 15 are the channels, 16 the first selector, 17 the
        // band, then the options from 18 on, with dtmf and digits as the last two. In a table of
        // 25 lines the options would be 18 to 22, dtmf 23 and digits 24.
        const QList<QStringList> lines = TsvLines(tsv);
        const QJsonArray channels = show[QStringLiteral("channels")].toArray();
        QCOMPARE(channels.size(), 16);
        for (int i = 0; i < 16; ++i) {
            const QJsonObject channel = channels[i].toObject();
            QCOMPARE(channel[QStringLiteral("channel")].toInt(), i + 1);
            // The channel number and the seven cells. The count matters because a missing key
            // reads as an empty text, which would pass for an empty cell in the loop below.
            QCOMPARE(Keys(channel).size(), 8);
            for (int column = 0; column < kCellKeys.size(); ++column)
                QCOMPARE(channel[kCellKeys[column]].toString(), lines[i].value(column + 1));
        }
        QCOMPARE(channels[0].toObject()[QStringLiteral("tone_1")].toString(), QStringLiteral("88.5"));
        QCOMPARE(show[QStringLiteral("band")].toObject()[QStringLiteral("text")].toString(), lines[17].value(2));
        QCOMPARE(show[QStringLiteral("first_selector")].toObject()[QStringLiteral("index")].toInt(),
                 lines[16].value(1).toInt());
        // The option lines, then dtmf and digits.
        const QJsonArray options = show[QStringLiteral("options")].toArray();
        // Twenty rows are not options: 16 channels, the first selector, the band, dtmf and digits.
        QCOMPARE(options.size(), lines.size() - 20);
        for (int i = 0; i < options.size(); ++i) {
            const QJsonObject option = options[i].toObject();
            const QStringList line = lines[18 + i];
            // Compared as text, because toInt() on the table's field would turn anything that is
            // not a number into 0.
            QCOMPARE(QString::number(option[QStringLiteral("id")].toInt()), line.value(1));
            QCOMPARE(QString::number(option[QStringLiteral("entry")].toInt()), line.value(2));
            QCOMPARE(option[QStringLiteral("text")].toString(), line.value(3));
        }
        QCOMPARE(show[QStringLiteral("dtmf")].toString(), lines[lines.size() - 2].value(1));
        QCOMPARE(show[QStringLiteral("digits")].toString(), lines.last().value(1));
    }

    // diff --json lists what diff --tsv lists, in its order; equal images
    // give an empty array. The exit status is diff's either way.
    void diffJsonListsWhatTsvLists()
    {
        const Run json = RunCli({QStringLiteral("diff"), a_, b_, QStringLiteral("--json")});
        const Run tsv = RunCli({QStringLiteral("diff"), a_, b_, QStringLiteral("--tsv")});
        QCOMPARE(json.exitCode, 1);
        QCOMPARE(tsv.exitCode, 1);
        const QJsonArray differences = Json(json).array();
        const QList<QStringList> lines = TsvLines(tsv);
        // The three cells set differently at the start; without this, two empty lists would agree.
        QVERIFY(lines.size() >= 3);
        QCOMPARE(differences.size(), lines.size());
        for (int i = 0; i < lines.size(); ++i) {
            const QJsonObject d = differences[i].toObject();
            const QStringList line = lines[i];
            // replace() changes the string it is called on, hence the copy of the field.
            QCOMPARE(d[QStringLiteral("kind")].toString(), QString(line[0]).replace(u'-', u'_'));
            // The two values are counted from the end, whatever number of fields comes before
            // them: in a line of five they are fields 3 and 4.
            QCOMPARE(d[QStringLiteral("a")].toString(), line.value(line.size() - 2));
            QCOMPARE(d[QStringLiteral("b")].toString(), line.last());
            if (line[0] == QLatin1String("channel")) {
                QCOMPARE(QString::number(d[QStringLiteral("channel")].toInt()), line[1]);
                // The table numbers columns from 1, so 1 gives frequency_1 at index 0. A field
                // that is no number gives index -1, for which value() returns an empty text.
                QCOMPARE(d[QStringLiteral("column")].toString(), kCellKeys.value(line[2].toInt() - 1));
            }
        }
        const QJsonObject first = differences[0].toObject();
        QCOMPARE(first[QStringLiteral("column")].toString(), QStringLiteral("frequency_1"));
        QCOMPARE(first[QStringLiteral("b")].toString(), QStringLiteral("446.09375"));

        const Run same = RunCli({QStringLiteral("diff"), a_, a_, QStringLiteral("--json")});
        QCOMPARE(same.exitCode, 0);
        // array() of a null document is empty too, so isArray() is what tells a printed empty
        // array from output that is no JSON.
        QVERIFY(Json(same).isArray());
        QVERIFY(Json(same).array().isEmpty());
    }

    // ports --json names the ports ports --tsv names, field for field, on
    // whatever ports this machine has (an empty array for none).
    void portsJsonListsWhatTsvLists()
    {
        const Run json = RunCli({QStringLiteral("ports"), QStringLiteral("--json")});
        const Run tsv = RunCli({QStringLiteral("ports"), QStringLiteral("--tsv")});
        QCOMPARE(json.exitCode, 0);
        // Needed on a machine without ports, where a null document would also count as zero ports
        // against zero lines.
        QVERIFY(Json(json).isArray());
        const QJsonArray ports = Json(json).array();
        const QList<QStringList> lines = TsvLines(tsv);
        QCOMPARE(ports.size(), lines.size());
        const QStringList keys =
            S({"port", "description", "manufacturer", "usb_id", "serial_number", "stable_name"});
        for (int i = 0; i < lines.size(); ++i) {
            const QJsonObject port = ports[i].toObject();
            QCOMPARE(Keys(port).size(), keys.size());
            for (int field = 0; field < keys.size(); ++field)
                QCOMPARE(port[keys[field]].toString(), lines[i].value(field));
        }
    }

    // The two options are tried in both orders. The images named are not made by this class, as
    // the command line is to be refused without them.
    void jsonAndTsvAreOneOrTheOther_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::newRow("show") << S({"show", "x.rp16", "--json", "--tsv"});
        QTest::newRow("diff") << S({"diff", "x.rp16", "y.rp16", "--tsv", "--json"});
        QTest::newRow("ports") << S({"ports", "--json", "--tsv"});
    }
    void jsonAndTsvAreOneOrTheOther()
    {
        QFETCH(QStringList, args);
        const Run run = RunCli(args);
        QCOMPARE(run.exitCode, 2);
        QVERIFY2(run.err.contains(QStringLiteral("--json and --tsv")), qPrintable(run.err));
        QVERIFY(run.out.isEmpty());
    }

    // The version, then one line on the licence, as GNU tools print them.
    void versionNamesTheLicence_data()
    {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QString>("option");
        QTest::newRow("rp16-cli --version") << "rp16-cli" << "--version";
        QTest::newRow("rp16-cli -v") << "rp16-cli" << "-v";
        QTest::newRow("rp16 --version") << "rp16" << "--version";
        QTest::newRow("rp16-sim --version") << "rp16-sim" << "--version";
    }
    void versionNamesTheLicence()
    {
        QFETCH(QString, program);
        QFETCH(QString, option);
        // The program differs from row to row, so the request is put together here instead of
        // through RunCli(). The fixed locale keeps the text compared below in English.
        ProcessRequest request{BuiltProgram(program), {option}};
        request.Locale(QStringLiteral("C.UTF-8"));
        const ProcessResult result = RunProcess(request);
        QCOMPARE(result.Status(), 0);
        const QStringList lines = result.Out().split(u'\n');
        QCOMPARE(lines.size(), 3);  // two lines and the final newline
        QCOMPARE(lines[0], program + QLatin1Char(' ') + QStringLiteral(RP16_VERSION));
        QCOMPARE(lines[1],
                 QStringLiteral("Licence GPLv3+: GNU GPL version 3 or later <https://gnu.org/licenses/gpl.html>."));
    }

    // Help on help is the overview, not an unknown command.
    void helpOnHelp_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::newRow("help help") << S({"help", "help"});
        QTest::newRow("help --help") << S({"help", "--help"});
        QTest::newRow("help -h") << S({"help", "-h"});
    }
    void helpOnHelp()
    {
        QFETCH(QStringList, args);
        const Run run = RunCli(args);
        QCOMPARE(run.exitCode, 0);
        // The newlines on both sides require Commands: to be a heading on a line of its own.
        QVERIFY2(run.out.contains(QStringLiteral("\nCommands:\n")), qPrintable(run.out + run.err));
        QVERIFY(run.err.isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestCliJson)
#include "test_cli_json.moc"
