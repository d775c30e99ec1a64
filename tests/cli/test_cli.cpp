// rp16-cli as a user runs it: a process on real files, also under German
// and Chinese locales.
#include "cli_process.h"
#include "image/image_file.h"
#include "image/memory_image.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace rp16;
using namespace rp16::testing;

namespace {

// Gives lower-case hex pairs with a space between them, so expected bytes can be written as text
// such as "25 06 60 44" and a mismatch prints readably. `mid` stops at the end of the data, so a
// file that is too short gives fewer pairs and fails the comparison.
QByteArray Bytes(const QByteArray& file, int offset, int count)
{
    return file.mid(offset, count).toHex(' ');
}

// The tab-separated line of one channel as `show --tsv --lang 0` prints it.
QString TsvLine(const QString& path, int channel)
{
    const Run run = RunCli({QStringLiteral("show"), path, QStringLiteral("--tsv"), QStringLiteral("--lang"),
                            QStringLiteral("0")});
    // `--tsv` prints no caption line, so channel 1 is at index 0. `value` gives an empty string
    // for an index past the end, so a failed run shows up as a mismatch in the caller and not as
    // an out-of-range access.
    return run.out.split(u'\n').value(channel - 1);
}

// Serves both for command arguments and, joined with tabs, for an expected `--tsv` row.
QStringList S(std::initializer_list<const char*> texts)
{
    QStringList list;
    for (const char* t : texts)
        list.append(QString::fromUtf8(t));
    return list;
}

}  // namespace

// Every command is a new process, so the files in `dir_` are all that carries over from one run to
// the next. The directory is shared by all slots and goes away with the object; a slot therefore
// uses a file name of its own and removes or overwrites what an earlier data row left there.
class TestCli : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;
    QString File(const char* name) const { return dir_.filePath(QString::fromLatin1(name)); }

    // A new image with channel 1 set, for the cases that need a channel.
    QString PreparedImage(const char* name)
    {
        // Data-driven tests ask for the same name once per row, and `new` refuses an existing file
        // without `--force`, so the file of the previous row has to go first.
        const QString path = File(name);
        QFile::remove(path);
        // QVERIFY returns without a value and cannot be used in a function that returns a QString.
        // An empty path reports the failure instead, and callers must check for it.
        if (RunCli({QStringLiteral("new"), path}).exitCode != 0)
            return QString();
        // Setting column 1 of an empty channel fills the rest of it too. Channel 1 then reads
        // 446.00625, 446.00625, Off, Off, Off, Off, On, and the rows in `set_data` build on these
        // values.
        if (RunCli({QStringLiteral("set"), path, QStringLiteral("1"), QStringLiteral("1"),
                    QStringLiteral("446.00625")})
                .exitCode
            != 0)
            return QString();
        return path;
    }

private Q_SLOTS:
    // Qt Test runs this before the other slots and skips them if it fails, so a wrong RP16_BIN_DIR
    // gives one clear failure here and not one in every test.
    void initTestCase()
    {
        QVERIFY(QFile::exists(CliPath()));
        QVERIFY(dir_.isValid());
    }

    void newWritesTheImageOfANewDocument()
    {
        const QString path = File("new.img");
        const Run run = RunCli({QStringLiteral("new"), path});
        QCOMPARE(run.exitCode, 0);
        QVERIFY(run.err.isEmpty());
        // The written file equals the default image except for the two selectors, which `new` sets
        // to 0. The whole image is compared, so a change to any other default byte shows up as
        // well.
        MemoryImage expected = DefaultImage();
        expected[FirstSelectorOffset] = 0;
        expected[BandSelectorOffset] = 0;
        QCOMPARE(ReadAll(path), QByteArray(reinterpret_cast<const char*>(expected.bytes.data()), ImageSize));
    }

    // Three things are checked in order: the refusal ends with exit code 1 and names `--force`,
    // the old bytes are untouched after it, and with `--force` the file is replaced.
    void newKeepsAnExistingFileWithoutForce()
    {
        const QString path = File("kept.img");
        const QByteArray old(1024, '\x42');
        WriteAll(path, old);
        // German is chosen to show that the option name stays as it is typed in a translated
        // message.
        const Run refused = RunCli({QStringLiteral("new"), path, QStringLiteral("--lang"), QStringLiteral("1")});
        QCOMPARE(refused.exitCode, 1);
        QVERIFY(refused.err.contains(QStringLiteral("--force")));
        QCOMPARE(ReadAll(path), old);
        QCOMPARE(RunCli({QStringLiteral("new"), path, QStringLiteral("--force")}).exitCode, 0);
        // Channel n takes the 16 bytes from 16 * n, so this is channel 1. An empty channel is all
        // 0xFF, which also proves that none of the old 0x42 bytes survived there.
        QCOMPARE(ReadAll(path).mid(16, 16), QByteArray(16, '\xFF'));
    }

    void set_data()
    {
        QTest::addColumn<int>("channel");
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("row");  // channel's --tsv line after the command
        // Channel 2 is empty in the prepared image, so one typed frequency must fill both
        // frequency columns and the defaults. 446.008 lies 1.75 kHz above 446.00625 and is stored
        // as that.
        QTest::newRow("new channel snaps and gets defaults")
            << 2 << 1 << QStringLiteral("446.008")
            << S({"2", "446.00625", "446.00625", "Off", "Off", "Off", "Off", "On"}).join(u'\t');
        // A new image has band selector 0, which is 400-470. A frequency outside it is moved to
        // the nearest limit and not refused: 480 becomes 470, and in the next row 300 becomes 400.
        QTest::newRow("above the band") << 2 << 1 << QStringLiteral("480")
                                        << S({"2", "470.00000", "470.00000", "Off", "Off", "Off", "Off", "On"})
                                               .join(u'\t');
        // Channel 1 is already set, so column 2 changes alone and column 1 keeps 446.00625.
        QTest::newRow("below the band") << 1 << 2 << QStringLiteral("300")
                                        << S({"1", "446.00625", "400.00000", "Off", "Off", "Off", "Off", "On"})
                                               .join(u'\t');
        // An empty text means different things in the two frequency columns: here the channel
        // stays and its second frequency becomes 0, while in column 1 the whole channel is
        // deleted.
        QTest::newRow("empty column 2 stores zero")
            << 1 << 2 << QString() << S({"1", "446.00625", "0.00000", "Off", "Off", "Off", "Off", "On"}).join(u'\t');
        // A deleted channel still has its line: the number followed by seven empty cells, so the
        // line count and the position of later channels do not change.
        QTest::newRow("empty column 1 deletes") << 1 << 1 << QString() << QStringLiteral("1\t\t\t\t\t\t\t");
        QTest::newRow("zero deletes") << 1 << 1 << QStringLiteral("0") << QStringLiteral("1\t\t\t\t\t\t\t");
        // The text is a point, 323 zeros and a 1, or 10 to the power -324. That is less than half
        // the smallest positive double, about 4.9e-324, so it rounds to zero and must act like a
        // typed 0.
        QTest::newRow("too small to hold deletes")
            << 1 << 1 << (u'.' + QString(323, u'0') + u'1') << QStringLiteral("1\t\t\t\t\t\t\t");
        QTest::newRow("CTCSS tone") << 1 << 3 << QStringLiteral("88.5")
                                    << S({"1", "446.00625", "446.00625", "88.5", "Off", "Off", "Off", "On"})
                                           .join(u'\t');
        QTest::newRow("DCS code, set polarity") << 1 << 4 << QStringLiteral("D754I")
                                                << S({"1", "446.00625", "446.00625", "Off", "D754I", "Off",
                                                      "Off", "On"})
                                                       .join(u'\t');
        // `set` passes `--lang 0`, yet the German word is accepted: the language governs the
        // output, not which words can be typed. Column 3 was Off before, so the proof lies in the
        // exit code and the empty error output, not in the row.
        QTest::newRow("tone off in German") << 1 << 3 << QStringLiteral("Aus")
                                            << S({"1", "446.00625", "446.00625", "Off", "Off", "Off", "Off",
                                                  "On"})
                                                   .join(u'\t');
        QTest::newRow("option set") << 1 << 5 << QStringLiteral("On")
                                    << S({"1", "446.00625", "446.00625", "Off", "Off", "On", "Off", "On"})
                                           .join(u'\t');
        // Column 7 is On by default, so here the Chinese word has to change the stored value to
        // give the expected row.
        QTest::newRow("option in Chinese") << 1 << 7 << QStringLiteral("关")
                                           << S({"1", "446.00625", "446.00625", "Off", "Off", "Off", "Off",
                                                 "Off"})
                                                  .join(u'\t');
    }
    // Every row starts from a fresh image, so rows do not depend on each other or on their order.
    void set()
    {
        QFETCH(int, channel);
        QFETCH(int, column);
        QFETCH(QString, text);
        QFETCH(QString, row);
        const QString path = PreparedImage("set.img");
        QVERIFY(!path.isEmpty());
        const Run run = RunCli({QStringLiteral("set"), path, QString::number(channel), QString::number(column),
                                text, QStringLiteral("--lang"), QStringLiteral("0")});
        QCOMPARE(run.exitCode, 0);
        QVERIFY2(run.err.isEmpty(), qPrintable(run.err));
        // The row is read back by a second process, so it shows what reached the file and not just
        // what `set` printed.
        QCOMPARE(TsvLine(path, channel), row);
        // The command prints the channel's row under the captions.
        QVERIFY(run.out.startsWith(QStringLiteral("Channel")));
    }

    // Edits the file directly between `new` and `set` to show that `set` takes the band from the
    // image and leaves bytes alone that it has no reason to change.
    void setStoresExactBytesInTheImagesBand()
    {
        // Band selector on 136-174: the typed frequency is bounded by it.
        const QString path = File("vhf.img");
        QFile::remove(path);
        QCOMPARE(RunCli({QStringLiteral("new"), path}).exitCode, 0);
        QByteArray image = ReadAll(path);
        // With the selector left at 0, 145.5125 would be raised to 400, as "below the band" in
        // `set_data` shows for 300.
        image[BandSelectorOffset] = 1;
        image[1000] = '\x5A';  // a byte no part interprets
        WriteAll(path, image);
        QCOMPARE(RunCli({QStringLiteral("set"), path, QStringLiteral("5"), QStringLiteral("1"),
                         QStringLiteral("145.5125")})
                     .exitCode,
                 0);
        const QByteArray after = ReadAll(path);
        // A frequency is stored in units of 10 Hz as eight decimal digits, two to a byte, lowest
        // pair first: 145.5125 MHz is 14551250, giving 50 12 55 14. It appears twice because a new
        // channel gets the same value in both columns. The next four bytes, ff, belong to the two
        // tones that are Off.
        QCOMPARE(Bytes(after, 16 * 5, 16), QByteArray("50 12 55 14 50 12 55 14 ff ff ff ff fa ff ff ff"));
        QCOMPARE(int(quint8(after[1000])), 0x5A);
        QCOMPARE(int(after[BandSelectorOffset]), 1);
        const Run show = RunCli({QStringLiteral("show"), path, QStringLiteral("--tsv")});
        // The leading newline pins the match to the start of a line, and the text between proves
        // that the band line follows the selector line directly.
        QVERIFY(show.out.contains(QStringLiteral("\nfirst-selector\t0\nband\t1\t136-174\n")));
    }

    // Each row is a command that must be refused with a message that helps the user on. Only a
    // telling part of the message is compared, such as an example of a valid value, so the wording
    // around it can change.
    void refusedSetLeavesTheFile_data()
    {
        QTest::addColumn<QStringList>("args");  // after "set FILE"
        QTest::addColumn<QString>("message");   // part of the English message
        QTest::newRow("tone not in the list") << S({"1", "3", "88.4"}) << QStringLiteral("D023N");
        QTest::newRow("DCS without mark") << S({"1", "3", "D023"}) << QStringLiteral("254.1");
        QTest::newRow("option text") << S({"1", "6", "Maybe"}) << QStringLiteral("Off or On");
        // Channel 2 is empty in the prepared image. Without a frequency in column 1 there is no
        // channel to hold a tone or a second frequency, so the message sends the user to column 1.
        QTest::newRow("empty channel, column 3") << S({"2", "3", "88.5"}) << QStringLiteral("column 1");
        QTest::newRow("empty channel, column 2") << S({"2", "2", "446"}) << QStringLiteral("column 1");
        QTest::newRow("decimal comma") << S({"1", "1", "446,5"}) << QStringLiteral("446.00625");
        QTest::newRow("channel 17") << S({"17", "1", "446"}) << QStringLiteral("1 to 16");
        QTest::newRow("column 0") << S({"1", "0", "446"}) << QStringLiteral("1 to 7");
        QTest::newRow("missing text") << S({"1", "1"}) << QStringLiteral("missing");
        QTest::newRow("unknown option") << S({"1", "1", "446", "--quiet"}) << QStringLiteral("--quiet");
        // A leading minus alone does not make an option. "-5" must reach the frequency check and
        // be refused there, while "--quiet" in the row above is refused as an option.
        QTest::newRow("a text with a minus is no option") << S({"1", "1", "-5"})
                                                          << QStringLiteral("\"-5\" is not a frequency");
    }
    void refusedSetLeavesTheFile()
    {
        QFETCH(QStringList, args);
        QFETCH(QString, message);
        const QString path = PreparedImage("refused.img");
        QVERIFY(!path.isEmpty());
        const QByteArray before = ReadAll(path);
        // `--lang 0` pins the English the messages are written in. It comes after the row's
        // arguments, so in "missing text" the program must not take it for the text.
        const Run run = RunCli(QStringList{QStringLiteral("set"), path} + args + S({"--lang", "0"}));
        // Exit code 2 stands for a command line or value that is refused, 1 for trouble with a
        // file, as in `fileFailures`.
        QCOMPARE(run.exitCode, 2);
        QVERIFY2(run.err.contains(message), qPrintable(run.err));
        QVERIFY(run.out.isEmpty());
        QCOMPARE(ReadAll(path), before);
    }

    void fileFailures()
    {
        const QString missing = File("none.img");
        Run run = RunCli({QStringLiteral("show"), missing});
        QCOMPARE(run.exitCode, 1);
        QVERIFY(run.err.contains(missing));

        const QString shortFile = File("short.img");
        // 600 bytes are too few for an image. The file must be refused before anything is written,
        // and the message states the size found, here in German.
        WriteAll(shortFile, QByteArray(600, '\0'));
        run = RunCli({QStringLiteral("set"), shortFile, QStringLiteral("1"), QStringLiteral("1"),
                      QStringLiteral("446"), QStringLiteral("--lang"), QStringLiteral("1")});
        QCOMPARE(run.exitCode, 1);
        QVERIFY2(run.err.contains(QStringLiteral("600 Bytes")), qPrintable(run.err));
        QCOMPARE(ReadAll(shortFile), QByteArray(600, '\0'));

        // Missing directories are not created; the command fails and names the file.
        run = RunCli({QStringLiteral("new"), File("no/such/dir/x.img")});
        QCOMPARE(run.exitCode, 1);
        QVERIFY(run.err.contains(QStringLiteral("x.img")));

        // Nothing half-written is left beside the files.
        const QStringList left = QDir(dir_.path()).entryList(QDir::Files);
        // The directory is shared, so this also covers what earlier slots left. Files made there
        // by the slots that run before this one must have names ending in ".img", or this check
        // fails.
        for (const QString& name : left)
            QVERIFY2(name.endsWith(QStringLiteral(".img")), qPrintable(name));
    }

    void showForPeopleAndScripts()
    {
        const QString path = PreparedImage("show.img");
        QVERIFY(!path.isEmpty());
        // An explicit `--lang` translates the cells even with `--tsv`. Without it, `--tsv` stays
        // English under any locale, which `localesDoNotChangeNumbers` checks.
        Run run = RunCli({QStringLiteral("show"), path, QStringLiteral("--tsv"), QStringLiteral("--lang"),
                          QStringLiteral("1")});
        QCOMPARE(run.exitCode, 0);
        const QStringList lines = run.out.split(u'\n');
        QCOMPARE(lines.size(), 41);  // 16 channels, 2 selectors, 22 settings, final newline
        QCOMPARE(lines[0], S({"1", "446.00625", "446.00625", "Aus", "Aus", "Aus", "Aus", "Ein"}).join(u'\t'));
        QCOMPARE(lines[15], QStringLiteral("16\t\t\t\t\t\t\t"));
        // The 16 channels take indexes 0 to 15, the selectors 16 and 17, and the settings start at
        // 18. The keys at the start of these lines are not translated.
        QCOMPARE(lines[16], QStringLiteral("first-selector\t0"));
        QCOMPARE(lines[17], QStringLiteral("band\t0\t400-470"));

        run = RunCli({QStringLiteral("show"), path, QStringLiteral("--lang"), QStringLiteral("1")});
        QCOMPARE(run.exitCode, 0);
        // The table has a caption line at index 0, so channel n is at index n here and at n - 1
        // with `--tsv`.
        const QStringList table = run.out.split(u'\n');
        QVERIFY(table[0].startsWith(QStringLiteral("Kanal")));
        QVERIFY(table[0].contains(QStringLiteral("Frequenz 1")));
        QVERIFY(table[1].contains(QStringLiteral("446.00625")));
        // Columns line up: each caption starts where its cells start.
        QCOMPARE(table[1].indexOf(QStringLiteral("446.00625")), table[0].indexOf(QStringLiteral("Frequenz 1")));
        QVERIFY(run.out.contains(QStringLiteral("400-470")));
        QVERIFY(run.out.contains(QStringLiteral("PMR446")));
    }

    // Sets chosen bytes in a new image and checks all 22 setting lines, first as `--tsv` and then
    // at the end of the table form.
    void showPrintsTheFunctionSettings()
    {
        const QString path = File("settings.img");
        QFile::remove(path);
        QCOMPARE(RunCli({QStringLiteral("new"), path}).exitCode, 0);
        QByteArray image = ReadAll(path);
        image[969] = 0;  // no entry of 1089 matches
        image[965] = 0x03;
        // One digit per byte, ended by 0xFF, so 01 02 03 ff prints as "123". Four bytes replace
        // four, here as with the six below; another length would shift everything behind them.
        image.replace(DtmfCodeOffset, 4, QByteArray::fromHex("010203ff"));
        // A tab, an escape and a backslash in the digit code must not reach
        // the output as they are.
        image.replace(DigitCodeOffset, 6, QByteArray::fromHex("3132091b5cff"));
        WriteAll(path, image);

        // An option line holds its number, the chosen index and the text; when no entry matches,
        // the index is -1 and the text is empty, as for 1089. There are 20 options, as 1092 has no
        // line, then `dtmf` and `digits`. In the digit code, control characters print as \x and
        // two hex digits and a backslash is doubled.
        const QStringList expected{
            QStringLiteral("option\t1080\t2\t1.5"),     QStringLiteral("option\t1081\t5\t5"),
            QStringLiteral("option\t1082\t4\t5"),       QStringLiteral("option\t1083\t2\t60 s"),
            QStringLiteral("option\t1084\t1\tValue 0"), QStringLiteral("option\t1085\t0\tValue 0"),
            QStringLiteral("option\t1086\t1\tValue 0"), QStringLiteral("option\t1087\t0\tValue 0"),
            QStringLiteral("option\t1088\t0\tValue 1"), QStringLiteral("option\t1089\t-1\t"),
            QStringLiteral("option\t1090\t0\tValue 0"), QStringLiteral("option\t1091\t7\t200"),
            QStringLiteral("option\t1093\t7\t200"),     QStringLiteral("option\t1094\t1\tValue 0"),
            QStringLiteral("option\t1095\t2\tValue 3"), QStringLiteral("option\t1096\t0\tValue 1"),
            QStringLiteral("option\t1097\t3\tValue 3"), QStringLiteral("option\t1098\t1\tValue 1"),
            QStringLiteral("option\t1099\t0\tValue 1"), QStringLiteral("option\t1100\t1\tValue 0"),
            QStringLiteral("dtmf\t123"),                  QStringLiteral("digits\t12\\x09\\x1b\\\\"),
        };
        Run run = RunCli({QStringLiteral("show"), path, QStringLiteral("--tsv"), QStringLiteral("--lang"),
                          QStringLiteral("0")});
        QCOMPARE(run.exitCode, 0);
        QStringList lines = run.out.split(u'\n');
        QCOMPARE(lines.mid(18, expected.size()), expected);

        // The table form ends with the same lines, the texts in its language.
        run = RunCli({QStringLiteral("show"), path, QStringLiteral("--lang"), QStringLiteral("2")});
        QCOMPARE(run.exitCode, 0);
        lines = run.out.split(u'\n');
        QVERIFY(lines.last().isEmpty());
        // The output ends with a newline, so `split` leaves an empty last entry. With it gone, the
        // last 22 entries are exactly the settings.
        lines.removeLast();
        // Guards the index in the next check, which needs at least 23 lines and looks for the
        // blank line between table and settings.
        QCOMPARE(lines.size() > expected.size(), true);
        QCOMPARE(lines.at(lines.size() - expected.size() - 1), QString());
        // Size minus 22 is the first setting, option 1080, so 3 further is 1083 and 8 further is
        // 1088. Only the text cell changes with the language.
        QCOMPARE(lines.at(lines.size() - 22 + 3), QStringLiteral("option\t1083\t2\t60 秒"));
        QCOMPARE(lines.at(lines.size() - 22 + 8), QStringLiteral("option\t1088\t0\t值 1"));
        // Entries 20 and 21 of the expected list are `dtmf` and `digits`, which read the same in
        // every language.
        QCOMPARE(lines.mid(lines.size() - 2), expected.mid(20));
    }

    void localesDoNotChangeNumbers_data()
    {
        QTest::addColumn<QString>("locale");
        // Serves as the key for the expected refusal at the end of the test too, so a further
        // language needs a branch of its own there.
        QTest::addColumn<QString>("toneOff");  // the language the locale chooses
        QTest::newRow("German") << QStringLiteral("de_DE.UTF-8") << QStringLiteral("Aus");
        QTest::newRow("Chinese") << QStringLiteral("zh_CN.UTF-8") << QStringLiteral("关闭");
        QTest::newRow("English") << QStringLiteral("C.UTF-8") << QStringLiteral("Off");
    }
    // German writes a decimal comma, so a number read or printed by the rules of the locale would
    // fail here. Input, stored bytes and both output forms are checked under each locale.
    void localesDoNotChangeNumbers()
    {
        QFETCH(QString, locale);
        QFETCH(QString, toneOff);
        const QString path = File("locale.img");
        QFile::remove(path);
        QCOMPARE(RunCli({QStringLiteral("new"), path}, locale).exitCode, 0);
        const Run set = RunCli({QStringLiteral("set"), path, QStringLiteral("3"), QStringLiteral("1"),
                                QStringLiteral("446.00625")},
                               locale);
        QCOMPARE(set.exitCode, 0);
        QVERIFY2(set.out.contains(QStringLiteral("446.00625")), qPrintable(set.out));
        // Channel 3 starts at 16 * 3 = 48. 446.00625 MHz is 44600625 in units of 10 Hz, stored
        // lowest pair first as 25 06 60 44, whatever the locale.
        QCOMPARE(Bytes(ReadAll(path), 48, 4), QByteArray("25 06 60 44"));
        QCOMPARE(RunCli({QStringLiteral("set"), path, QStringLiteral("3"), QStringLiteral("3"),
                         QStringLiteral("88.5")},
                        locale)
                     .exitCode,
                 0);
        // The table for people speaks the locale's language; --tsv is for
        // scripts and stays English.
        const Run show = RunCli({QStringLiteral("show"), path}, locale);
        const QString humanRow = show.out.split(u'\n')[3];
        // Column 3 now holds 88.5, so the translated word for Off has to come from one of the
        // columns after it.
        QVERIFY2(humanRow.contains(QStringLiteral("446.00625")) && humanRow.contains(toneOff), qPrintable(humanRow));
        const Run tsv = RunCli({QStringLiteral("show"), path, QStringLiteral("--tsv")}, locale);
        const QString row = tsv.out.split(u'\n')[2];
        QVERIFY2(row.startsWith(QStringLiteral("3\t446.00625\t446.00625\t88.5\tOff\t")), qPrintable(row));
        // Messages follow the locale as well.
        const Run refused = RunCli({QStringLiteral("set"), path, QStringLiteral("4"), QStringLiteral("3"),
                                    QStringLiteral("88.5")},
                                   locale);
        // Channel 4 was never set, so a tone in column 3 is refused; this gives a message to check
        // in each language.
        QCOMPARE(refused.exitCode, 2);
        QVERIFY2(refused.err.contains(toneOff == QStringLiteral("Aus") ? QStringLiteral("Spalte 1")
                                      : toneOff == QStringLiteral("Off") ? QStringLiteral("column 1")
                                                                         : QStringLiteral("第 1 列")),
                 qPrintable(refused.err));
    }

    // Asking for help is a success: exit code 0 and the text on standard output. Rows without
    // `--lang` get English from the default locale of `RunCli`, and a language can be given by
    // number or by a code such as "zh".
    void help_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("expected");
        QTest::newRow("overview") << S({"--help"}) << QStringLiteral("Commands:");
        // `--help` wins over the missing FILE, which would otherwise be a usage error.
        QTest::newRow("new") << S({"new", "--help"}) << QStringLiteral("Usage: rp16-cli new FILE");
        QTest::newRow("show") << S({"show", "--help"}) << QStringLiteral("Usage: rp16-cli show FILE [--tsv]");
        QTest::newRow("set") << S({"set", "--help"})
                             << QStringLiteral("Usage: rp16-cli set FILE CHANNEL COLUMN TEXT");
        QTest::newRow("help set") << S({"help", "set"}) << QStringLiteral("Usage: rp16-cli set");
        QTest::newRow("German") << S({"set", "--help", "--lang", "1"}) << QStringLiteral("Aufruf: rp16-cli set");
        QTest::newRow("Chinese") << S({"show", "--help", "--lang", "zh"}) << QStringLiteral("用法：rp16-cli show");
    }
    void help()
    {
        QFETCH(QStringList, args);
        QFETCH(QString, expected);
        const Run run = RunCli(args);
        QCOMPARE(run.exitCode, 0);
        QVERIFY2(run.out.contains(expected), qPrintable(run.out));
    }

    // These commands must fail on the command line alone. `x.img` is not created by the test, and
    // exit code 2, not the 1 of a missing file, shows that the arguments are checked before the
    // file is opened.
    void usageErrors_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("message");
        QTest::newRow("no command") << QStringList() << QStringLiteral("--help");
        QTest::newRow("unknown command") << S({"frobnicate"}) << QStringLiteral("frobnicate");
        QTest::newRow("unknown language") << S({"--lang", "7", "show", "x.img"}) << QStringLiteral("7");
        QTest::newRow("show without file") << S({"show"}) << QStringLiteral("Usage: rp16-cli show");
        QTest::newRow("a value missing") << S({"read", "ttyUSB0", "x.img", "--backup-dir"})
                                         << QStringLiteral("--backup-dir needs a value");
        // `--force` takes no value, so the text is refused whole and not split at the equals sign.
        QTest::newRow("a flag with a value") << S({"new", "x.img", "--force=yes"})
                                             << QStringLiteral("unknown option --force=yes");
        // `--force` is valid for `new` but not for `show`: options are checked per command, and
        // the usage of the command in question follows on the next line.
        QTest::newRow("another command's option") << S({"show", "x.img", "--force"})
                                                  << QStringLiteral("unknown option --force\nUsage: rp16-cli show FILE [--tsv]");
        QTest::newRow("--lang without a value") << S({"show", "x.img", "--lang"}) << QStringLiteral("--lang needs a value");
    }
    void usageErrors()
    {
        QFETCH(QStringList, args);
        QFETCH(QString, message);
        const Run run = RunCli(args);
        QCOMPARE(run.exitCode, 2);
        QVERIFY2(run.err.contains(message), qPrintable(run.err));
    }
};

int RunCliFileTests(int argc, char* argv[]);  // test_cli_files.cpp

// Runs both suites even if the first one fails. `qExec` returns 0 only when all went well, and
// combining the results with `|=` keeps a failure of either in the exit code.
int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    int status = 0;
    {
        // The inner scope destroys the object, and with it the temporary directory, before the
        // second suite starts.
        TestCli t;
        status |= QTest::qExec(&t, argc, argv);
    }
    status |= RunCliFileTests(argc, argv);
    return status;
}

#include "test_cli.moc"
