// rp16-cli export, import and diff as a user runs them: processes on files
// and pipes, under English, German and Chinese locales.
#include "cli_process.h"
#include "image/memory_image.h"

#include <QTemporaryDir>
#include <QTest>

using namespace rp16;
using namespace rp16::testing;

namespace {

// Decodes as UTF-8, so the German and Chinese literals below compare correctly with the decoded
// output of the program.
QString L(const char* text)
{
    return QString::fromUtf8(text);
}

// The data folder comes from the RP16_DATA_DIR environment variable. With that unset the path
// starts at "/presets/", so the preset tests need it set before the run.
QString Preset(const char* name)
{
    return qEnvironmentVariable("RP16_DATA_DIR") + QStringLiteral("/presets/") + QLatin1String(name);
}

// Entry 0 is the reference in scriptOutputIgnoresTheLocale, which compares entries 1 and 2 with it
// by index. A locale added here needs its own comparison there.
const QStringList kLocales{QStringLiteral("C.UTF-8"), QStringLiteral("de_DE.UTF-8"), QStringLiteral("zh_CN.UTF-8")};

}  // namespace

// Qt Test runs each private slot as a test, and a slot ending in _data supplies the rows for its
// namesake. The tests share nothing but the temporary folder, so each one builds the images it
// needs and none relies on another having run first.
class TestCliExchange : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;
    // The folder lives as long as the test object, so a file written for one data row is still
    // there for the next row that uses the same name.
    QString File(const char* name) const { return dir_.filePath(QLatin1String(name)); }

    // A new image file with channel 1 set: 446.00625, Tone 1 88.5.
    QString Image(const char* name)
    {
        const QString path = File(name);
        // Data-driven tests ask for the same name once per row; removing the old file keeps a row
        // from inheriting the channels of the one before.
        QFile::remove(path);
        // The arguments of set are image, channel, field number and value: field 1 is Frequency 1
        // and field 3 is Tone 1. Setting only Frequency 1 also fills Frequency 2 and leaves Option
        // C on, as the export test shows. The first step that fails ends the chain and gives a
        // null path.
        if (RunCli({L("new"), path}).exitCode != 0
            || RunCli({L("set"), path, L("1"), L("1"), L("446.00625")}).exitCode != 0
            || RunCli({L("set"), path, L("1"), L("3"), L("88.5")}).exitCode != 0)
            return QString();
        return path;
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(QFile::exists(CliPath()));
        QVERIFY(dir_.isValid());
    }

    void exportWritesTheTableToAFileOrStandardOutput()
    {
        const QString image = Image("export.rp16");
        const QString csv = File("export.csv");
        const Run toFile = RunCli({L("export"), image, csv});
        QCOMPARE(toFile.exitCode, 0);
        const QByteArray written = ReadAll(csv);
        // Lines end in CR LF. An empty channel still gets a row, made of its number and seven
        // empty cells.
        QVERIFY(written.startsWith("Channel,Frequency 1,Frequency 2,Tone 1,Tone 2,Option A,Option B,Option C\r\n"
                                   "1,446.00625,446.00625,88.5,Off,Off,Off,On\r\n2,,,,,,,\r\n"));
        // One header line and 16 channels, used or not, make 17 line ends.
        QCOMPARE(written.count('\n'), 17);
        const Run toStdout = RunCli({L("export"), image, L("-")});
        QCOMPARE(toStdout.exitCode, 0);
        // Compares raw bytes rather than decoded text, so a changed line ending on standard output
        // would show up.
        QCOMPARE(toStdout.outBytes, written);
        // From standard input as well, in German when asked.
        const Run piped = RunCli({L("export"), L("-"), L("-"), L("--lang"), L("de")}, L("C.UTF-8"), ReadAll(image));
        QCOMPARE(piped.exitCode, 0);
        // --lang translates the headings and the Off/On texts, but the comma stays the separator
        // and the point stays the decimal sign.
        QVERIFY(piped.outBytes.startsWith("Kanal,Frequenz 1,"));
        QVERIFY(piped.outBytes.contains("1,446.00625,446.00625,88.5,Aus,Aus,Aus,Ein\r\n"));
        // The parent folder does not exist, so the file cannot be created; that gives status 1.
        const Run unwritable = RunCli({L("export"), image, File("no/such/folder.csv")});
        QCOMPARE(unwritable.exitCode, 1);
        QVERIFY2(unwritable.err.contains(L("cannot be written")), qPrintable(unwritable.err));
    }

    void importTakesAPresetTableIntoANewImage_data()
    {
        QTest::addColumn<QString>("preset");
        QTest::addColumn<QString>("locale");
        QTest::newRow("PMR446") << Preset("pmr446.rp16") << L("C.UTF-8");
        QTest::newRow("FRS, German locale") << Preset("frs.rp16") << L("de_DE.UTF-8");
        QTest::newRow("LPD433, Chinese locale") << Preset("lpd433.rp16") << L("zh_CN.UTF-8");
    }
    void importTakesAPresetTableIntoANewImage()
    {
        QFETCH(QString, preset);
        QFETCH(QString, locale);
        const QString csv = File("preset.csv");
        const QString image = File("preset.rp16");
        // All three rows use this name, and the channels of the previous preset must not be there
        // when the next one is imported.
        QFile::remove(image);
        // Export and import run under the same locale, so a table written under a German or
        // Chinese locale must also be readable there.
        QCOMPARE(RunCli({L("export"), preset, csv}, locale).exitCode, 0);
        QCOMPARE(RunCli({L("new"), image}, locale).exitCode, 0);
        const Run imported = RunCli({L("import"), image, csv}, locale);
        QCOMPARE(imported.exitCode, 0);
        QVERIFY2(imported.err.isEmpty(), qPrintable(imported.err));
        QVERIFY(!imported.out.isEmpty());
        // Bytes 16 to 271 hold the 16 channels, 16 bytes each. Only these are compared, since a
        // channel table carries none of the image's other settings. Hex text makes a mismatch
        // readable in the test log.
        QCOMPARE(ReadAll(image).mid(16, 256).toHex(' '), ReadAll(preset).mid(16, 256).toHex(' '));
    }

    void importReadsStandardInputAndSummarises()
    {
        // Channel 1 is in use at the start, so the row "1;;;;;;;" has something to delete. The
        // table has German headings, semicolons and decimal commas although the locale is C.UTF-8,
        // so its form must be recognised from the file itself.
        const QString image = Image("stdin.rp16");
        const QByteArray csv = "Kanal;Frequenz 1;Frequenz 2;Ton 1;Ton 2;Option A;Option B;Option C\n"
                               "3;446,008;446,0081;67;Aus;Ein;Aus;Ein\n"
                               "1;;;;;;;\n";
        const Run run = RunCli({L("import"), image, L("-")}, L("C.UTF-8"), csv);
        QCOMPARE(run.exitCode, 0);
        // 446.008 lies 1.75 kHz above the raster point 446.00625 and 4.5 kHz below 446.0125, so it
        // moves down; 446.0081 goes the same way. That makes two moved frequencies in one channel.
        QCOMPARE(run.out, L("1 channel set, 1 deleted\n2 frequencies moved to the 6.25 kHz raster\n"));
        const Run show = RunCli({L("show"), image, L("--tsv")});
        QCOMPARE(show.out.section(u'\n', 0, 2),
                 L("1\t\t\t\t\t\t\t\n2\t\t\t\t\t\t\t\n3\t446.00625\t446.00625\t67.0\tOff\tOn\tOff\tOn"));
    }

    // --replace: the file replaces the whole table; the channels in use it
    // leaves out are cleared and counted, in the locale's language.
    void importReplaceClearsTheChannelsNotInTheFile_data()
    {
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("summary");
        QTest::addColumn<bool>("channel1Kept");
        // Without the option, channel 1 stays and the summary has no cleared part, not even a
        // count of zero.
        QTest::newRow("without --replace") << QStringList() << L("C.UTF-8") << L("1 channel set, 0 deleted\n") << true;
        QTest::newRow("English") << QStringList{L("--replace")} << L("C.UTF-8")
                                 << L("1 channel set, 0 deleted, 1 cleared (not in the file)\n") << false;
        QTest::newRow("German") << QStringList{L("--replace")} << L("de_DE.UTF-8")
                                << L("1 Kanal gesetzt, 0 gelöscht, 1 geleert (nicht in der Datei)\n") << false;
        QTest::newRow("Chinese") << QStringList{L("--replace")} << L("zh_CN.UTF-8")
                                 << L("已设置 1 个信道，删除 0 个，清空 1 个（不在文件中）\n") << false;
    }
    void importReplaceClearsTheChannelsNotInTheFile()
    {
        QFETCH(QStringList, options);
        QFETCH(QString, locale);
        QFETCH(QString, summary);
        QFETCH(bool, channel1Kept);
        // Channel 1 is the only one in use and the table names only channel 4. The expected count
        // of 1 therefore shows that channels already empty are not counted as cleared. 446.1 is on
        // the 6.25 kHz raster, so no line about moved frequencies follows.
        const QString image = Image("replace.rp16");
        const QByteArray csv = "Channel,Frequency 1,Frequency 2,Tone 1,Tone 2,Option A,Option B,Option C\n"
                               "4,446.1,446.1,Off,Off,Off,Off,On\n";
        const Run run = RunCli(QStringList{L("import")} + options + QStringList{image, L("-")}, locale, csv);
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.out, summary);
        const Run show = RunCli({L("show"), image, L("--tsv")});
        QCOMPARE(show.out.section(u'\n', 0, 0), channel1Kept ? L("1\t446.00625\t446.00625\t88.5\tOff\tOff\tOff\tOn")
                                                           : L("1\t\t\t\t\t\t\t"));
        // Sections count from 0, so section 3 is the line of channel 4.
        QCOMPARE(show.out.section(u'\n', 3, 3), L("4\t446.10000\t446.10000\tOff\tOff\tOff\tOff\tOn"));
    }

    void importRefusesABadFileAndLeavesTheImage_data()
    {
        QTest::addColumn<QByteArray>("csv");
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QStringList>("errors");
        const QByteArray header = "Channel,Frequency 1,Frequency 2,Tone 1,Tone 2,Option A,Option B,Option C\r\n";
        QTest::newRow("outside the band, a bad tone")
            << header + "2,446.1,446.1,Off,Off,Off,Off,On\r\n3,480,446.1,Off,88.6,Off,Off,On\r\n" << L("C.UTF-8")
            << QStringList{L("3:2: 480 MHz lies outside the band 400-470 MHz"), L("3:5: \"88.6\" is no tone")};
        QTest::newRow("German messages") << header + "2,446.1,446.1,Off,Off,Off,vielleicht,On\r\n"
                                         << L("de_DE.UTF-8")
                                         << QStringList{L("2:7: „vielleicht“ ist kein Text von Option B")};
        // Channels end at 16. The row is also short of cells, yet only the channel number is
        // reported.
        QTest::newRow("Chinese messages") << header + "17,446.1\r\n" << L("zh_CN.UTF-8")
                                          << QStringList{L("2:1: “17”不是信道")};
        // Cells from outside reach the terminal as text, never as commands
        // (a window title, a cleared screen, colours), and a huge one is cut.
        static const char hostile[] = "2,\"\x1b]0;owned\x07\x1b[2J\x1b[31mred\0nul\",446.1,Off,Off,Off,Off,On\r\n";
        // The explicit length keeps the NUL inside the cell; a QByteArray built from the pointer
        // alone would stop there. The message shows each control character as \x and two hex
        // digits.
        QTest::newRow("escape sequences and a NUL")
            << header + QByteArray(hostile, sizeof hostile - 1)
            << L("C.UTF-8")
            << QStringList{L("2:2: \"\\x1b]0;owned\\x07\\x1b[2J\\x1b[31mred\\x00nul\" is no frequency")};
        // The cell has 1,000,001 characters; the message keeps the first 60 and puts an ellipsis
        // after them.
        QTest::newRow("a field of a megabyte")
            << header + "2," + QByteArray(1000000, '4') + "x,446.1,Off,Off,Off,Off,On\r\n" << L("C.UTF-8")
            << QStringList{L("2:2: \"") + QString(60, u'4') + QChar(0x2026) + L("\" is no frequency")};
    }
    void importRefusesABadFileAndLeavesTheImage()
    {
        QFETCH(QByteArray, csv);
        QFETCH(QString, locale);
        QFETCH(QStringList, errors);
        const QString image = Image("refused.rp16");
        const QByteArray before = ReadAll(image);
        const QString csvPath = File("refused.csv");
        WriteAll(csvPath, csv);
        const Run run = RunCli({L("import"), image, csvPath}, locale);
        // Status 2 means the table's content was refused; a file that cannot be read gives 1, as
        // importFileTroubleIsStatusOne checks.
        QCOMPARE(run.exitCode, 2);
        QVERIFY(run.out.isEmpty());
        const QStringList lines = run.err.split(u'\n', Qt::SkipEmptyParts);
        QCOMPARE(lines.size(), errors.size() + 1);  // a first line names the files
        QVERIFY2(lines[0].contains(csvPath) && lines[0].contains(image), qPrintable(lines[0]));
        for (int i = 0; i < errors.size(); ++i)
            QVERIFY2(lines[i + 1].startsWith(errors[i]), qPrintable(lines[i + 1].left(300)));
        // Goes through the whole error output, not just the expected prefixes: apart from line
        // feeds, no character below the space and no DEL may appear.
        for (QChar c : run.err)
            QVERIFY2(c == u'\n' || (c >= u' ' && c != QChar(0x7F)), qPrintable(run.err.left(300)));
        QVERIFY(run.err.size() < 1000);
        QCOMPARE(ReadAll(image), before);
    }

    void importFileTroubleIsStatusOne()
    {
        const QString image = Image("trouble.rp16");
        const QByteArray before = ReadAll(image);
        const Run noCsv = RunCli({L("import"), image, File("missing.csv")});
        QCOMPARE(noCsv.exitCode, 1);
        QVERIFY2(noCsv.err.contains(L("missing.csv")), qPrintable(noCsv.err));
        QCOMPARE(ReadAll(image), before);
        const Run noImage = RunCli({L("import"), File("missing.rp16"), L("-")}, L("C.UTF-8"), "Channel\n");
        QCOMPARE(noImage.exitCode, 1);
        // A failed import must not leave a new image behind.
        QVERIFY(!QFile::exists(File("missing.rp16")));
        // No test creates x.csv, so status 2 instead of 1 shows that "-" as the image is refused
        // before the missing table matters.
        const Run imageFromStdin = RunCli({L("import"), L("-"), File("x.csv")});
        QCOMPARE(imageFromStdin.exitCode, 2);
    }

    // diff returns 0 for equal images, 1 for different ones and 2 when it cannot compare them, so
    // a script can tell a difference from a failure.
    void diffExitCodes()
    {
        const QString a = Image("a.rp16");
        const QString copy = File("copy.rp16");
        // QFile::copy does not overwrite an existing file.
        QFile::remove(copy);
        QVERIFY(QFile::copy(a, copy));
        const Run equal = RunCli({L("diff"), a, copy});
        QCOMPARE(equal.exitCode, 0);
        QVERIFY(equal.out.isEmpty());
        QCOMPARE(RunCli({L("diff"), a, copy, L("--tsv")}).out, QString());

        const QString b = Image("b.rp16");
        QCOMPARE(RunCli({L("set"), b, L("1"), L("4"), L("D023I")}).exitCode, 0);
        const Run differ = RunCli({L("diff"), a, b});
        QCOMPARE(differ.exitCode, 1);
        // value(1) takes the second non-empty line and yields an empty string if there is none, so
        // a short output fails the comparison instead of stopping the program. simplified()
        // reduces the column padding to single spaces.
        QCOMPARE(differ.out.split(u'\n', Qt::SkipEmptyParts).value(1).simplified(), L("Channel 1, Tone 2 Off D023I"));
        const Run fromStdin = RunCli({L("diff"), L("-"), b, L("--tsv")}, L("C.UTF-8"), ReadAll(a));
        QCOMPARE(fromStdin.exitCode, 1);
        // The columns are kind, channel, field number as in set, first image's value and second
        // image's value.
        QCOMPARE(fromStdin.out, L("channel\t1\t4\tOff\tD023I\n"));

        const Run missing = RunCli({L("diff"), a, File("none.rp16")});
        QCOMPARE(missing.exitCode, 2);
        QVERIFY(missing.err.contains(L("none.rp16")));
        // Standard input can supply only one of the two images.
        QCOMPARE(RunCli({L("diff"), L("-"), L("-")}).exitCode, 2);
        QCOMPARE(RunCli({L("diff"), a}).exitCode, 2);
        const Run shortInput = RunCli({L("diff"), a, L("-")}, L("C.UTF-8"), QByteArray(100, '\0'));
        QCOMPARE(shortInput.exitCode, 2);
        QVERIFY2(shortInput.err.contains(L("(standard input)")), qPrintable(shortInput.err));
    }

    void diffTsvNamesEveryKindOfField()
    {
        const QString a = Image("kinds-a.rp16");
        QByteArray bytes = ReadAll(a);
        // 0xFB is 1111 1011 in binary, with only bit 2 at zero; the diff below must read this as
        // Option A going from Off to On.
        bytes[16 + 12] = char(0xFB);        // Option A of channel 1 set (bit 0)
        bytes[FirstSelectorOffset] = 1;     // FRS
        bytes[BandSelectorOffset] = 3;      // 470-520
        bytes[961] = 3;                     // option 1081
        bytes[DtmfCodeOffset] = 0x0F;       // "#"
        bytes[DigitCodeOffset] = '7';
        bytes[500] = 0x42;                  // no field
        const QString b = File("kinds-b.rp16");
        WriteAll(b, bytes);
        const Run run = RunCli({L("diff"), a, b, L("--tsv")});
        QCOMPARE(run.exitCode, 1);
        // Differences are grouped by kind, not sorted by offset: byte 500 comes last although
        // option 1081 sits at byte 961. A byte outside the known fields is given by its decimal
        // offset and hex values.
        QCOMPARE(run.out, L("channel\t1\t5\tOff\tOn\n"
                            "first-selector\tPMR446\tFRS\n"
                            "band\t400-470\t470-520\n"
                            "option\t1081\t5\t3\n"
                            "dtmf\t\t#\n"
                            "digits\t\t7\n"
                            "byte\t500\tFF\t42\n"));
    }

    // Output meant for scripts is the same bytes whatever the locale.
    void scriptOutputIgnoresTheLocale_data()
    {
        // @a and @b stand for the two image paths, which the test fills in once it has made the
        // files.
        QTest::addColumn<QStringList>("args");
        QTest::newRow("show --tsv") << QStringList{L("show"), L("@a"), L("--tsv")};
        QTest::newRow("diff --tsv") << QStringList{L("diff"), L("@a"), L("@b"), L("--tsv")};
        QTest::newRow("export") << QStringList{L("export"), L("@a"), L("-")};
    }
    void scriptOutputIgnoresTheLocale()
    {
        QFETCH(QStringList, args);
        const QString a = Image("locale-a.rp16");
        const QString b = File("locale-b.rp16");
        QFile::remove(b);
        QCOMPARE(RunCli({L("new"), b}).exitCode, 0);
        QCOMPARE(RunCli({L("set"), b, L("2"), L("1"), L("446.5")}).exitCode, 0);
        args.replaceInStrings(L("@a"), a);
        args.replaceInStrings(L("@b"), b);
        QList<QByteArray> outputs;
        for (const QString& locale : kLocales) {
            const Run run = RunCli(args, locale);
            // Different images make diff return 1, while show and export return 0; only other
            // values count as failure here.
            QVERIFY2(run.exitCode == 0 || run.exitCode == 1, qPrintable(run.err));
            outputs.append(run.outBytes);
        }
        // Also keeps the comparisons below from passing on three empty outputs.
        QVERIFY(outputs[0].contains("Off"));
        QVERIFY(!outputs[0].contains("Aus"));
        QCOMPARE(outputs[1], outputs[0]);
        QCOMPARE(outputs[2], outputs[0]);
        // --lang still chooses the texts.
        const Run german = RunCli(args + QStringList{L("--lang"), L("de")}, L("C.UTF-8"));
        QVERIFY2(german.outBytes.contains("Aus"), german.outBytes.constData());
    }

    void showReadsStandardInput()
    {
        const QString a = Image("show.rp16");
        const Run fromFile = RunCli({L("show"), a});
        const Run fromStdin = RunCli({L("show"), L("-")}, L("C.UTF-8"), ReadAll(a));
        QCOMPARE(fromStdin.exitCode, 0);
        // The text must match exactly, so it cannot mention where the image was read from.
        QCOMPARE(fromStdin.out, fromFile.out);
    }
};

// Starts the tests with a QCoreApplication, so no display is needed. The .moc include below is
// required because the Q_OBJECT class is defined in a source file.
QTEST_GUILESS_MAIN(TestCliExchange)
#include "test_cli_exchange.moc"
