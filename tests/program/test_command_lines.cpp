// The one parser of the programs' command lines, and what rp16 and rp16-sim
// read from theirs.

// The tables below read better with plain literals.
#undef QT_NO_CAST_FROM_ASCII
#include "program/command_line.h"
#include "program/program_command_line.h"
#include "sim/sim_options.h"

#include <QTest>

using namespace rp16;

namespace {

// A zero in the second place means no short form. The third is the name of the value, and nullptr
// there makes the option a flag that refuses one.
const CommandOption kOptions[] = {
    {"help", 'h', nullptr, "help"},
    {"version", 'v', nullptr, "version"},
    {"settings", 0, "file", "settings"},
    {"lang", 0, "N", "language"},
};

// found as "name=value" in order, for one comparison.
QStringList Found(const ParsedCommandLine& parsed)
{
    // A flag has no value and so ends in the equals sign, as in "help=". An option given twice
    // appears twice.
    QStringList found;
    for (const auto& [name, value] : parsed.found)
        found.append(name + QLatin1Char('=') + value);
    return found;
}

}  // namespace

// Lets the enum be a column of test data. The macro has to stand outside any namespace and before
// the first addColumn that uses the type.
Q_DECLARE_METATYPE(rp16::OtherArguments)

class TestCommandLines : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void parse_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<OtherArguments>("others");
        QTest::addColumn<QStringList>("found");
        QTest::addColumn<QStringList>("positional");
        QTest::addColumn<QString>("error");  // in Qt's words; empty: none
        const auto refused = OtherArguments::Refused;
        const auto positional = OtherArguments::Positional;
        const auto kept = OtherArguments::Kept;
        QTest::newRow("value after a blank") << QStringList{"--settings", "a.ini", "img"} << refused
                                             << QStringList{"settings=a.ini"} << QStringList{"img"} << QString();
        // The equals sign with nothing after it is a value, an empty one, so img is not taken as
        // the file.
        QTest::newRow("value after =") << QStringList{"--settings=", "img"} << refused << QStringList{"settings="}
                                       << QStringList{"img"} << QString();
        // The parser keeps both values in order; taking the last one is left to whoever reads the
        // list.
        QTest::newRow("the last value counts, in order")
            << QStringList{"--lang", "1", "--lang=2"} << refused << QStringList{"lang=1", "lang=2"} << QStringList{}
            << QString();
        QTest::newRow("value missing at the end") << QStringList{"img", "--settings"} << refused << QStringList{}
                                                  << QStringList{"img"} << "Missing value after '--settings'.";
        // The two minus signs are not used up as the value. They still end the options, so x
        // becomes positional although the line is in error.
        QTest::newRow("-- is no value") << QStringList{"--settings", "--", "x"} << refused << QStringList{}
                                        << QStringList{"x"} << "Missing value after '--settings'.";
        QTest::newRow("a flag takes no value") << QStringList{"--help=yes"} << refused << QStringList{}
                                               << QStringList{} << "Unexpected value after '--help'.";
        QTest::newRow("short flags together") << QStringList{"-hv"} << refused << QStringList{"help=", "version="}
                                              << QStringList{} << QString();
        // The letters are read one by one: h is found before x fails, and the message names only
        // the letter.
        QTest::newRow("unknown short flag") << QStringList{"-hx"} << refused << QStringList{"help="} << QStringList{}
                                            << "Unknown option 'x'.";
        // Unknown options are gathered into one message, without their minus signs and without the
        // value after the equals sign.
        QTest::newRow("unknown long options") << QStringList{"--bogus=3", "--also"} << refused << QStringList{}
                                              << QStringList{} << "Unknown options: bogus, also.";
        // The unknown option comes first on the line, yet the missing value is the error reported.
        QTest::newRow("a value error is said first")
            << QStringList{"--bogus", "--settings"} << refused << QStringList{} << QStringList{}
            << "Missing value after '--settings'.";
        // The separator itself is dropped here, unlike in the row with others kept.
        QTest::newRow("-- ends the options") << QStringList{"--", "--help", "-h"} << refused << QStringList{}
                                             << QStringList{"--help", "-h"} << QString();
        QTest::newRow("a lone minus is positional") << QStringList{"-"} << refused << QStringList{}
                                                    << QStringList{"-"} << QString();
        // In this mode a single minus starts an option only if the whole argument is a known short
        // one. So -h is found even after a positional argument, while -hv is not split and stays
        // text.
        QTest::newRow("a text with a minus") << QStringList{"-5", "-h", "-hv"} << positional << QStringList{"help="}
                                             << QStringList{"-5", "-hv"} << QString();
        // The leniency ends at two minus signs: an unknown long option is an error in this mode
        // too.
        QTest::newRow("long options still known") << QStringList{"--bogus"} << positional << QStringList{}
                                                  << QStringList{} << "Unknown option 'bogus'.";
        // Known options are taken out and everything else stays in its order, the separator
        // included. The second --lang comes after the separator, so it is not read and found holds
        // only lang=1.
        QTest::newRow("others kept in place")
            << QStringList{"show", "--lang", "1", "--tsv", "f", "--", "--lang", "2"} << kept << QStringList{"lang=1"}
            << QStringList{"show", "--tsv", "f", "--", "--lang", "2"} << QString();
    }
    void parse()
    {
        QFETCH(QStringList, arguments);
        QFETCH(OtherArguments, others);
        QFETCH(QStringList, found);
        QFETCH(QStringList, positional);
        QFETCH(QString, error);
        const ParsedCommandLine parsed = ParseCommandLine(kOptions, arguments, others);
        // Compared in the error rows as well: what was read before or beside an error has to be
        // kept.
        QCOMPARE(Found(parsed), found);
        QCOMPARE(parsed.positional, positional);
        QCOMPARE(StandardErrorText(parsed), error);
        // Ok() and the error text must never disagree, whichever row is run.
        QCOMPARE(parsed.Ok(), error.isEmpty());
    }

    void programCommandLine_data()
    {
        QTest::addColumn<QStringList>("arguments");  // after the program's path
        QTest::addColumn<QString>("error");
        QTest::addColumn<bool>("consoleOnly");
        QTest::addColumn<QString>("settings");
        QTest::newRow("an image") << QStringList{"a.rp16"} << QString() << false << QString();
        QTest::newRow("a settings file") << QStringList{"--settings", "s.ini"} << QString() << false << "s.ini";
        // The console is enough when only help is asked for, and also when the line is wrong, as
        // in the two rows below.
        QTest::newRow("help") << QStringList{"--help"} << QString() << true << QString();
        QTest::newRow("two images") << QStringList{"a", "b"} << "Name one image file at most. Try \"rp16 --help\"."
                                    << true << QString();
        // Letters are told apart by case.
        QTest::newRow("unknown") << QStringList{"-V"} << "Unknown option 'V'. Try \"rp16 --help\"." << true
                                 << QString();
    }
    void programCommandLine()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, error);
        QFETCH(bool, consoleOnly);
        QFETCH(QString, settings);
        // The functions expect the full argument list with the program in front, which the rows
        // leave out.
        arguments.prepend(QStringLiteral("rp16"));
        QCOMPARE(ProgramCommandLineError(arguments), error);
        QCOMPARE(WantsConsoleOnly(arguments), consoleOnly);
        // An empty text stands for no settings file given.
        QCOMPARE(SettingsArgument(arguments), settings);
    }

    // Each option of the virtual radio sets what it names; values outside
    // their range are refused with the option's name.
    void simCommandLine_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("error");
        // Blocks run from 0 to 127, so these are the two outermost values allowed. One is given
        // after a blank, the other after an equals sign.
        QTest::newRow("blocks at both ends") << QStringList{"--refuse-read-block", "0", "--corrupt-write-block=127"}
                                             << QString();
        // 128 is the first number past the end. Errors about a value name the option, its range
        // and the text given, without the hint at --help.
        QTest::newRow("a block beyond the image")
            << QStringList{"--refuse-write-block", "128"}
            << "rp16-sim: --refuse-write-block takes a block number from 0 to 127, not 128";
        QTest::newRow("a quantity that is no number")
            << QStringList{"--answer-delay", "soon"}
            << "rp16-sim: --answer-delay takes a whole number from 0 to 60000, not soon";
        // The equals sign makes -1 the value beyond doubt, so it is the range check that refuses
        // it.
        QTest::newRow("a negative quantity") << QStringList{"--silent-after-write=-1"}
                                             << "rp16-sim: --silent-after-write takes a whole number from 0 to "
                                                "60000, not -1";
        QTest::newRow("an argument") << QStringList{"radio.img"}
                                     << "rp16-sim: takes no arguments, only options. Try \"rp16-sim --help\".";
        // The option exists but is a flag, so the parser's own message is passed on, with the
        // program's name in front and the hint behind.
        QTest::newRow("unknown") << QStringList{"--paced=1"}
                                 << "rp16-sim: Unexpected value after '--paced'. Try \"rp16-sim --help\".";
    }
    void simCommandLine()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, error);
        arguments.prepend(QStringLiteral("rp16-sim"));
        const SimCommandLine line = ParseSimCommandLine(arguments);
        QCOMPARE(line.error, error);
        // Wrong must be set exactly when there is an error text, so a caller may test either.
        QCOMPARE(line.request == SimRequest::Wrong, !error.isEmpty());
    }

    void simOptionsSetTheRadio()
    {
        // The options with a number each get a different one, so two of them stored in each
        // other's field would show. The paths are only read as text; no file or link is opened by
        // this test.
        const SimCommandLine line = ParseSimCommandLine(
            {"rp16-sim", "--image", "a.img", "--save=b.img", "--link", "/tmp/r", "--paced", "--answer-delay", "40",
             "--never-answer", "--answer-16", "--refuse-inquiry-ack", "--refuse-read-block", "1",
             "--refuse-write-block", "2", "--short-reply-block", "3", "--noise-request", "4", "--noise-inquiry",
             "--noise-read-block", "5", "--drop-line-block", "6", "--corrupt-write-block", "7",
             "--silent-after-write", "5000"});
        // Checked first, since a refused line would make the comparisons below meaningless.
        QCOMPARE(line.request, SimRequest::Run);
        const SimSettings& s = line.settings;
        QCOMPARE(s.imagePath, QStringLiteral("a.img"));
        QCOMPARE(s.savePath, QStringLiteral("b.img"));
        QCOMPARE(s.linkPath, QStringLiteral("/tmp/r"));
        QVERIFY(s.radio.paced);
        QCOMPARE(s.radio.answerDelayMs, 40);
        const RadioBehaviour& b = s.radio.behaviour;
        QVERIFY(b.neverAnswer && b.answerRequestWith16 && b.refuseInquiryAck && b.noiseBeforeInquiryAnswer);
        // Listed in the order of the numbers on the command line, so the result must read 1 to 7.
        // A 3 in first place would mean that --short-reply-block had landed in refuseReadBlock.
        const QList<int> blocks{b.refuseReadBlock, b.refuseWriteBlock, b.shortReplyBlock, b.noisyRequestAnswers,
                                b.noiseBeforeReadBlock, b.dropLineBlock, b.corruptWriteBlock};
        QCOMPARE(blocks, (QList<int>{1, 2, 3, 4, 5, 6, 7}));
        QCOMPARE(b.silentAfterWriteMs, 5000);
        // Without options: a blank radio that answers at once.
        const SimCommandLine plain = ParseSimCommandLine({"rp16-sim"});
        QCOMPARE(plain.request, SimRequest::Run);
        // -1 stands for no block, because 0 is itself a valid block number.
        QCOMPARE(plain.settings.radio.behaviour.refuseReadBlock, -1);
        QVERIFY(plain.settings.imagePath.isEmpty());
    }
};

// The parsers need no window system, so the tests run without a display.
QTEST_GUILESS_MAIN(TestCommandLines)
#include "test_command_lines.moc"
