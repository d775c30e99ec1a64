// The exchange core: the CSV codec, export and import of the channel table,
// and the comparison of two images.

// The tables below read better with plain UTF-8 literals for texts.
#undef QT_NO_CAST_FROM_ASCII
#include "test_language.h"

#include "channels/channel_table.h"
#include "channels/channel_texts.h"
#include "channels/tone_code.h"
#include "exchange/channel_csv.h"
#include "exchange/csv_codec.h"
#include "channels/cell_text_forms.h"
#include "exchange/image_comparison.h"
#include "image/image_file.h"
#include "image/preset_image.h"
#include "settings/function_settings.h"
#include "settings/image_place.h"
#include "texts/languages.h"
#include "texts/parse_texts.h"

#include <QRandomGenerator>
#include <QSet>
#include <QStringEncoder>
#include <QTest>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

using namespace rp16;

namespace {

// A bare literal streamed into a test row is stored as QString, which would not match a QByteArray
// column. This wrapper gives the row raw bytes, so it can also hold sequences that are no valid
// UTF-8.
QByteArray U(const char* text)
{
    return QByteArray(text);
}

// The text as a Chinese Windows program saves it.
QByteArray Gb18030(const char* text)
{
#ifdef Q_OS_WIN
    // Qt on Windows has no GB18030 of its own; the system's code page 54936
    // is it (Wine has only GBK, 936, which is the same for these texts).
    const std::wstring wide = QString::fromUtf8(text).toStdWString();
    // Four bytes are the most that GB18030 uses for one character, so this buffer holds the result
    // whatever the text.
    QByteArray bytes(int(wide.size()) * 4, '\0');
    // The length is passed without the terminating zero, so none is written, and the returned
    // count cuts the buffer to the bytes used.
    bytes.resize(WideCharToMultiByte(IsValidCodePage(54936) ? 54936 : 936, 0, wide.data(), int(wide.size()),
                                     bytes.data(), int(bytes.size()), nullptr, nullptr));
    return bytes;
#else
    QStringEncoder encoder("GB18030");
    return encoder.encode(QString::fromUtf8(text));
#endif
}

// A new image as saving a new document gives it: empty channels, both
// selectors on entry 0.
MemoryImage NewImage()
{
    MemoryImage image = DefaultImage();
    StoreTableInImage(ChannelTable{}, image);
    return image;
}

// Takes only the channel records, 16 rows of 16 bytes. The round trip compares these alone,
// because a CSV file carries nothing of the settings in the rest of the image.
QByteArray ChannelBytes(const MemoryImage& image)
{
    return QByteArray(reinterpret_cast<const char*>(image.bytes.data()) + FirstChannelOffset,
                      ChannelCount * ImageRowSize);
}

// An image whose channels hold random texts of the lists, within 400-470 MHz
// on the raster; about one channel in four is left empty.
MemoryImage RandomImage(quint32 seed)
{
    // The fixed seed gives the same table on each run, so a failing row can be repeated by its
    // number.
    QRandomGenerator random(seed);
    ChannelTable table;
    const QStringList tones = ToneTable(0);
    for (ChannelTexts& row : table.rows) {
        if (random.bounded(4) == 0)
            continue;
        // Frequencies are counted in units of 10 Hz: 500 is the 5 kHz raster and 625 the 6.25 kHz
        // one. A channel uses one raster for both of its frequencies.
        const quint32 step = random.bounded(2) ? 500 : 625;
        // The upper bound is exclusive, so the edge of 470 MHz itself does not occur. With step
        // 500 the largest factor is 13999, which gives 469.99500; with 625 it is 11199, which
        // gives 469.99375.
        auto frequency = [&] { return FrequencyText(40000000 + step * random.bounded(7000000 / step)); };
        row[0] = frequency();
        // A zero Frequency 2 is a valid stored value, and it has to survive the round trip as a
        // zero and not turn into an empty field.
        row[1] = random.bounded(8) == 0 ? QStringLiteral("0.00000") : frequency();
        row[2] = tones[random.bounded(int(tones.size()))];
        row[3] = tones[random.bounded(int(tones.size()))];
        for (int option = 0; option < 3; ++option)
            row[std::size_t(4 + option)] = random.bounded(2) ? OptionSetText(option, 0) : OptionClearText(option, 0);
    }
    MemoryImage image = NewImage();
    StoreTableInImage(table, image);
    return image;
}

// Channel n's seven texts joined by '|', as the table holds them in English.
QString Row(const ChannelTable& table, int channel)
{
    // Channels count from 1 and rows from 0. An empty channel joins to six bars with nothing
    // between them, the form the tests below expect.
    const ChannelTexts& row = table.rows[std::size_t(channel - 1)];
    return QStringList(row.begin(), row.end()).join(u'|');
}

// A table with channel 1 set and the rest empty, to import into.
ChannelTable BaseTable()
{
    MemoryImage image = NewImage();
    ChannelTable table = TableFromImage(image, 0);
    // These texts are in English, language 0. The option values alternate, so an import that mixes
    // up columns or overwrites a kept cell shows in the comparison.
    table.rows[0] = {QStringLiteral("446.00625"), QStringLiteral("446.00625"), QStringLiteral("88.5"),
                     QStringLiteral("Off"),       QStringLiteral("On"),        QStringLiteral("Off"),
                     QStringLiteral("On")};
    return table;
}

const QByteArray kHeader = "Channel,Frequency 1,Frequency 2,Tone 1,Tone 2,Option A,Option B,Option C\r\n";

}  // namespace

// QTest::addColumn accepts a custom type only once it is declared as a meta-type; roundTrip_data
// has a column of images.
Q_DECLARE_METATYPE(rp16::MemoryImage)

class TestExchange : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // ---- the CSV codec ----

    void readCsv_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("separator");
        QTest::addColumn<QStringList>("records");  // "LINE:field|field|..."
        // The number before the colon is the line on which the record starts in the file, which is
        // what import errors later point to.
        QTest::newRow("comma, CRLF") << U("a,b\r\n1,2\r\n") << "," << QStringList{"1:a|b", "2:1|2"};
        // The separator is found from the header, so the comma in 2,5 does not split the field
        // although the file has commas in it.
        QTest::newRow("semicolon, LF") << U("a;b\n1;2,5\n") << ";" << QStringList{"1:a|b", "2:1|2,5"};
        QTest::newRow("tab, no last line end") << U("a\tb\n1\t2") << "\t" << QStringList{"1:a|b", "2:1|2"};
        QTest::newRow("CR only") << U("a,b\r1,2\r") << "," << QStringList{"1:a|b", "2:1|2"};
        QTest::newRow("byte order mark") << U("\xEF\xBB\xBFx,y\n") << "," << QStringList{"1:x|y"};
        QTest::newRow("blank lines and empty rows are skipped, lines still counted")
            << U("\r\na,b\r\n\r\n,\r\n  \r\n1,2\r\n") << "," << QStringList{"2:a|b", "6:1|2"};
        QTest::newRow("quoted separator, quote and line end")
            << U("a,b\n\"x,y\",\"say \"\"hi\"\"\"\n\"two\nlines\",z\n3,4\n") << ","
            << QStringList{"1:a|b", "2:x,y|say \"hi\"", "3:two\nlines|z", "5:3|4"};
        // Blanks before an opening quote are dropped and the quote still counts as one. Text after
        // the closing quote is added as it stands, and the blank in front of an unquoted z is
        // kept.
        QTest::newRow("blanks before a quote, text after it")
            << U("a,b\n  \"x\" y, z\n") << "," << QStringList{"1:a|b", "2:x y| z"};
        // There are two semicolons inside the quotes and one comma outside. Counting without
        // regard to quotes would pick the semicolon and split the caption.
        QTest::newRow("separator inside quotes of the header is not counted")
            << U("\"a;b;c\",d\n") << "," << QStringList{"1:a;b;c|d"};
        QTest::newRow("the most frequent separator wins") << U("a;b;c,d\n") << ";" << QStringList{"1:a|b|c,d"};
        QTest::newRow("UTF-8 text") << U("信道\t频率 1\n") << "\t" << QStringList{QString::fromUtf8("1:信道|频率 1")};
    }
    void readCsv()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, separator);
        QFETCH(QStringList, records);
        const CsvDocument document = ReadCsv(bytes);
        QCOMPARE(document.status, CsvReadStatus::Ok);
        QCOMPARE(QString(document.separator), separator);
        QVERIFY(!document.undecodable);
        // Rebuilds the notation of the data rows, so one comparison covers line numbers, field
        // borders and the count of records.
        QStringList got;
        for (const CsvRecord& record : document.records)
            got.append(QString::number(record.line) + u':' + record.fields.join(u'|'));
        QCOMPARE(got, records);
    }

    void readCsvFindsAnUnclosedQuoteAndBadUtf8()
    {
        const CsvDocument unclosed = ReadCsv("a,b\n1,2\n3,\"open\nstill open\n");
        QCOMPARE(unclosed.status, CsvReadStatus::UnclosedQuote);
        QCOMPARE(unclosed.errorLine, 3);
        QCOMPARE(unclosed.errorColumn, 2);
        // The byte E4 starts a longer UTF-8 sequence, and the n after it cannot continue one. The
        // n also ends the hex escape, as it is no hex digit.
        const CsvDocument latin1 = ReadCsv("a,b\nK\xE4nal,2\n");
        QVERIFY(latin1.undecodable);
        // The bad byte becomes a replacement character and the fields keep their borders, so an
        // import can say which field is affected. Index 1 is the first row after the header.
        QVERIFY(latin1.records[1].fields[0].contains(QChar::ReplacementCharacter));
    }

    void csvLineQuotesWhatNeedsIt_data()
    {
        QTest::addColumn<QStringList>("fields");
        QTest::addColumn<QByteArray>("line");
        // The empty last field still gets its comma; without it the line would read back as two
        // fields.
        QTest::newRow("plain") << QStringList{"1", "446.00625", ""} << U("1,446.00625,\r\n");
        QTest::newRow("separator, quote, line end")
            << QStringList{"a,b", "say \"x\"", "two\nlines"} << U("\"a,b\",\"say \"\"x\"\"\",\"two\nlines\"\r\n");
        QTest::newRow("UTF-8") << QStringList{QString::fromUtf8("关闭")} << U("关闭\r\n");
    }
    void csvLineQuotesWhatNeedsIt()
    {
        QFETCH(QStringList, fields);
        QFETCH(QByteArray, line);
        QCOMPARE(CsvLine(fields), line);
        // Reading the line back has to give the same fields. value(0) yields an empty record if
        // there is none, so a failure shows as a difference and not as an index out of range.
        QCOMPARE(ReadCsv(line).records.value(0).fields, fields);
    }

    void canonicalDecimal_data()
    {
        QTest::addColumn<QString>("text");
        // The canonical form lets numbers be compared as text: a stored text and its shortened
        // spreadsheet form come out equal.
        QTest::addColumn<QString>("canonical");  // empty: not a number
        QTest::newRow("spreadsheet shortened") << "462.56250" << "462.5625";
        // With no digits left after the point, the point goes as well, but one zero remains, so
        // zero stays distinct from text that is no number.
        QTest::newRow("zero") << "0.00000" << "0";
        QTest::newRow("whole tone") << "67.0" << "67";
        QTest::newRow("plain whole") << "100" << "100";
        // Outer blanks are dropped and the comma becomes a point; the 5 at the end protects the
        // zeros before it from being cut.
        QTest::newRow("decimal comma") << " 446,00625 " << "446.00625";
        QTest::newRow("leading zeros") << "0067.50" << "67.5";
        QTest::newRow("point first") << ".5" << "0.5";
        QTest::newRow("two points") << "1.2.3" << "";
        // Units are not stripped. The same rule makes the import refuse 446.1 MHz as a frequency.
        QTest::newRow("letters") << "88.5Hz" << "";
        QTest::newRow("sign") << "-1" << "";
        QTest::newRow("empty") << "" << "";
    }
    void canonicalDecimal()
    {
        QFETCH(QString, text);
        QFETCH(QString, canonical);
        // No result and an empty result look alike here, which does no harm, as a number has at
        // least one digit.
        QCOMPARE(CanonicalDecimal(text).value_or(QString()), canonical);
    }

    // ---- export ----

    void exportWritesHeaderAndSixteenRows()
    {
        MemoryImage image = NewImage();
        ChannelTable table = BaseTable();
        StoreTableInImage(table, image);
        const QByteArray csv = ChannelTableCsv(image, 0);
        // Splitting at LF leaves the CR on the lines, which is why the expected texts below end in
        // one; this checks the CRLF endings too.
        const QList<QByteArray> lines = csv.split('\n');
        QCOMPARE(lines.size(), 18);  // 17 lines and the empty text after the last line end
        QCOMPARE(lines[0] + '\n', kHeader);
        QCOMPARE(lines[1], U("1,446.00625,446.00625,88.5,Off,On,Off,On\r"));
        // An unused channel keeps its row, with its number and seven empty fields. Read back, its
        // empty Frequency 1 means an empty channel.
        QCOMPARE(lines[2], U("2,,,,,,,\r"));
        QCOMPARE(lines[16], U("16,,,,,,,\r"));
        // The export writes no byte order mark, while the reader accepts one at the start of a
        // file.
        QVERIFY(!csv.startsWith("\xEF\xBB\xBF"));
        // The language changes captions and texts only. The separator stays a comma and the
        // decimals keep their point, so fields need no quotes for the numbers.
        const QByteArray german = ChannelTableCsv(image, 1);
        QVERIFY(german.startsWith("Kanal,Frequenz 1,"));
        QVERIFY(german.contains("1,446.00625,446.00625,88.5,Aus,Ein,Aus,Ein\r\n"));
    }

    // ---- export, then import into a new image ----

    void roundTrip_data()
    {
        QTest::addColumn<MemoryImage>("source");
        QTest::addColumn<int>("language");
        // The variable has to point to the built data files. Without it the whole test is skipped,
        // the random tables included, as the rows are added in this one function.
        const QString dataDir = qEnvironmentVariable("RP16_DATA_DIR");
        if (dataDir.isEmpty())
            QSKIP("run through ctest to find the built presets");
        for (int preset = 0; preset < 3; ++preset) {
            MemoryImage image = NewImage();
            const QString path = dataDir + QStringLiteral("/presets/") + QString::fromLatin1(PresetFileNames[std::size_t(preset)]);
            // ReadImageFile fills the image passed in, so a new one is made for each preset and
            // nothing is carried over from the one before.
            QVERIFY2(ReadImageFile(path, image).Ok(), qPrintable(path));
            for (int language = 0; language < LanguageCount(); ++language)
                QTest::addRow("preset %s, language %d", PresetFileNames[std::size_t(preset)], language)
                    << image << language;
        }
        // The remainder spreads the seeds over the three languages: seed 1 runs in German, 2 in
        // Chinese and 3 in English.
        for (quint32 seed = 1; seed <= 12; ++seed)
            QTest::addRow("random table %u", seed) << RandomImage(seed) << int(seed % 3);
        QTest::newRow("all channels empty") << NewImage() << 0;
    }
    void roundTrip()
    {
        QFETCH(MemoryImage, source);
        QFETCH(int, language);
        const QByteArray csv = ChannelTableCsv(source, language);
        MemoryImage target = NewImage();
        // This has to come before TableFromImage: the import is given only the table, so a band
        // set in the image afterwards could not reach its check of the frequencies.
        target[BandSelectorOffset] = source[BandSelectorOffset];  // the band is the image's, not the table's
        ChannelTable table = TableFromImage(target, language);
        const CsvImportResult result = ImportChannelCsv(csv, table, language);
        QVERIFY2(result.Ok(), qPrintable(CsvImportErrorLines(result).join(u'\n')));
        StoreTableInImage(table, target);
        // Hex text makes a failure readable, as the differing byte can be found by its position in
        // the string.
        QCOMPARE(ChannelBytes(target).toHex(' '), ChannelBytes(source).toHex(' '));
        // Exported frequencies lie on a raster already, so any move would mean that the export or
        // the import had altered a value.
        QCOMPARE(result.movedTo5kHzRaster + result.movedTo6250HzRaster, 0);
    }

    // ---- import: what people's files hold ----

    void importReadsFileVariants_data()
    {
        QTest::addColumn<QByteArray>("csv");
        QTest::addColumn<QStringList>("rows");  // "CHANNEL=texts" after the import
        // The import is told language 0 and still understands German captions and texts. The
        // result is in English, since the table keeps the language it was made in.
        QTest::newRow("semicolons, German captions and texts, decimal comma")
            << U("Kanal;Frequenz 1;Frequenz 2;Ton 1;Ton 2;Option A;Option B;Option C\r\n"
                 "2;446,01875;446,01875;Aus;D023I;Ein;Aus;Ein\r\n")
            << QStringList{"2=446.01875|446.01875|Off|D023I|On|Off|On"};
        QTest::newRow("tabs, Chinese captions and texts")
            << U("信道\t频率 1\t频率 2\t亚音 1\t亚音 2\t选项 A\t选项 B\t选项 C\n"
                 "3\t446.03125\t446.03125\t关闭\t67.0\t开\t关\t开\n")
            << QStringList{"3=446.03125|446.03125|Off|67.0|On|Off|On"};
        QTest::newRow("byte order mark, LF, quoted fields")
            << U("\xEF\xBB\xBF\"Channel\",\"Frequency 1\",\"Frequency 2\",\"Tone 1\",\"Tone 2\",\"Option A\","
                 "\"Option B\",\"Option C\"\n\"4\",\"446.04375\",\"446.04375\",\"88.5\",\"Off\",\"Off\",\"Off\",\"On\"\n")
            << QStringList{"4=446.04375|446.04375|88.5|Off|Off|Off|On"};
        // A spreadsheet cuts 462.56250 to 462.5625, 0.00000 to 0 and 67.0 to 67. The import
        // restores the stored form of each, or they would match neither the tone list nor the
        // table's texts.
        QTest::newRow("spreadsheet numbers: shortened, zero, whole tones")
            << kHeader + "5,462.5625,0,67,100,Off,On,Off\r\n"
            << QStringList{"5=462.56250|0.00000|67.0|100.0|Off|On|Off"};
        // The number in the Channel column decides the target, not the position of the row.
        // Channel 1 is not named and keeps its texts, channel 8 is not named and stays empty.
        QTest::newRow("rows out of order, blank lines, missing rows keep their channel")
            << kHeader + "\r\n9,446.1,446.1,Off,Off,Off,Off,On\r\n\r\n7,446.2,,D754N,Off,On,On,On\r\n"
            << QStringList{"1=446.00625|446.00625|88.5|Off|On|Off|On", "7=446.20000|0.00000|D754N|Off|On|On|On",
                           "9=446.10000|446.10000|Off|Off|Off|Off|On", "8=||||||"};
        // Columns are found by caption. The file gives Options C, B, A as Off, On, On, so the
        // table must show On, On, Off.
        QTest::newRow("columns in another order, captions in another case")
            << U("frequency 1,CHANNEL,Tone 1,Frequency 2,Tone 2,Option C,Option B,Option A\r\n"
                 "446.05625,6,88.5,446.05625,Off,Off,On,On\r\n")
            << QStringList{"6=446.05625|446.05625|88.5|Off|On|On|Off"};
        QTest::newRow("an empty Frequency 1 deletes the channel")
            << kHeader + "1,,,,,,,\r\n" << QStringList{"1=||||||"};
        // An empty field means different things by column: an empty Frequency 2 becomes 0.00000,
        // while empty tones and options leave channel 1 with its 88.5, Off, On, Off, On.
        QTest::newRow("an empty Frequency 2 stores zero, empty lists keep their texts")
            << kHeader + "1,446.1,,,,,,\r\n" << QStringList{"1=446.10000|0.00000|88.5|Off|On|Off|On"};
        // The row ends after two fields, and the missing ones count as empty. Channel 2 has no
        // earlier texts to keep, so it gets the defaults, where only Option C is On.
        QTest::newRow("a new channel from Frequency 1 alone takes the defaults, a zero Frequency 2")
            << kHeader + "2,446.1\r\n" << QStringList{"2=446.10000|0.00000|Off|Off|Off|Off|On"};
        // One row may mix languages: aus and Ein are German beside English texts, and the case of
        // the letters does not count.
        QTest::newRow("texts in any letter case") << kHeader + "2,446.1,446.1,off,d023n,ON,aus,Ein\r\n"
                                                  << QStringList{"2=446.10000|446.10000|Off|D023N|On|Off|On"};
    }
    void importReadsFileVariants()
    {
        QFETCH(QByteArray, csv);
        QFETCH(QStringList, rows);
        ChannelTable table = BaseTable();
        const CsvImportResult result = ImportChannelCsv(csv, table, 0);
        QVERIFY2(result.Ok(), qPrintable(CsvImportErrorLines(result).join(u'\n')));
        // The expected string is split at the first equals sign into the channel number and the
        // joined texts; the texts themselves contain none.
        for (const QString& expected : rows) {
            const int channel = expected.section(u'=', 0, 0).toInt();
            QCOMPARE(Row(table, channel), expected.section(u'=', 1));
        }
    }

    // A Chinese spreadsheet program saves CSV in GB18030 (GBK). Such a file
    // imports as its UTF-8 twin does, and the summary says how it was read;
    // its errors are those of that reading. Bytes that are neither still
    // say that the file is no UTF-8.
    void importReadsTheChineseCodePage_data()
    {
        QTest::addColumn<QByteArray>("csv");
        QTest::addColumn<QString>("outcome");  // "CHANNEL=texts" after the import, or the first error
        const QByteArray chineseHeader = Gb18030("信道,频率 1,频率 2,亚音 1,亚音 2,选项 A,选项 B,选项 C\r\n");
        QTest::newRow("Chinese captions and texts")
            << chineseHeader + Gb18030("3,446.03125,446.03125,关闭,67.0,开,关,开\r\n")
            << "3=446.03125|446.03125|Off|67.0|On|Off|On";
        // The captions are plain ASCII and have the same bytes in both encodings, so only the
        // texts of the data row show that the file is not UTF-8.
        QTest::newRow("English captions, Chinese texts")
            << kHeader + Gb18030("3,446.1,446.1,关闭,关闭,开,关,开\r\n") << "3=446.10000|446.10000|Off|Off|On|Off|On";
        // The data row itself is ASCII here. The Chinese header alone makes the file undecodable
        // as UTF-8, and the error must still be the one about the band, not one about the
        // encoding.
        QTest::newRow("Chinese captions, a frequency outside the band")
            << chineseHeader + "3,480\r\n" << "2:2: 480 MHz lies outside the band";
        // The refused text is quoted as the Chinese character that was read, so the message is
        // built from the GB18030 reading.
        QTest::newRow("Chinese captions, an unknown text")
            << chineseHeader + Gb18030("3,446.1,446.1,关闭,关闭,是,关,开\r\n") << "2:6: \"是\" is no text of Option A";
        QTest::newRow("neither UTF-8 nor GB18030") << kHeader + "3,446.1,446.1,Off,Off,\xFF\xFF,Off,On\r\n"
                                                   << "2:6: this field is not UTF-8 text";
    }
    void importReadsTheChineseCodePage()
    {
        QFETCH(QByteArray, csv);
        QFETCH(QString, outcome);
        ChannelTable table = BaseTable();
        const ChannelTable before = table;
        const CsvImportResult result = ImportChannelCsv(csv, table, 0);
        // An equals sign marks the rows that should import; none of the error texts in the table
        // has one.
        if (!outcome.contains(u'=')) {
            QVERIFY(!result.Ok());
            QVERIFY2(CsvImportErrorLines(result).value(0).startsWith(outcome),
                     qPrintable(CsvImportErrorLines(result).join(u'\n')));
            QCOMPARE(Row(table, 3), Row(before, 3));
            return;
        }
        QVERIFY2(result.Ok(), qPrintable(CsvImportErrorLines(result).join(u'\n')));
        QCOMPARE(Row(table, outcome.section(u'=', 0, 0).toInt()), outcome.section(u'=', 1));
        QVERIFY(result.readAsGb18030);
        // The language object is created after the import, as the result keeps plain facts and the
        // summary turns them into words in the language set at that time.
        const TestLanguage chinese(2);
        QVERIFY2(CsvImportSummary(result).last().contains(QStringLiteral("GB18030")),
                 qPrintable(CsvImportSummary(result).join(u'\n')));
    }

    void importMovesOffRasterFrequenciesAndSaysSo()
    {
        // A frequency goes to the nearest step of either raster. 446.008 is 1.75 kHz from
        // 446.00625 and 2 kHz from 446.010, so it goes to the 6.25 kHz raster. 446.0081 is 1.85
        // and 1.9 kHz away, which is close but the same. 446.011 is 1 kHz from 446.010 and 1.5 kHz
        // from 446.0125, so it goes to the 5 kHz raster.
        ChannelTable table = BaseTable();
        const CsvImportResult result = ImportChannelCsv(
            kHeader + "2,446.008,446.0081,Off,Off,Off,Off,On\r\n3,446.011,446.00625,Off,Off,Off,Off,On\r\n"
                      "4,446.0081,446.01,Off,Off,Off,Off,On\r\n",
            table, 0);
        QVERIFY(result.Ok());
        QCOMPARE(Row(table, 2), QStringLiteral("446.00625|446.00625|Off|Off|Off|Off|On"));
        QCOMPARE(Row(table, 3), QStringLiteral("446.01000|446.00625|Off|Off|Off|Off|On"));
        // Moves are counted per frequency and not per channel: two from channel 2 and one from
        // channel 4. The second frequencies of channels 3 and 4 lie on a raster and do not count.
        QCOMPARE(result.movedTo6250HzRaster, 3);
        QCOMPARE(result.movedTo5kHzRaster, 1);
        // The last line uses the singular for a count of one, so the wording depends on the
        // number.
        QCOMPARE(CsvImportSummary(result),
                 (QStringList{"3 channels set, 0 deleted", "3 frequencies moved to the 6.25 kHz raster",
                              "1 frequency moved to the 5 kHz raster"}));
        const TestLanguage german(1);
        QCOMPARE(CsvImportSummary(result).value(1), QStringLiteral("3 Frequenzen auf das 6.25-kHz-Raster verschoben"));
    }

    // The file may replace the whole table: the channels in use that it
    // leaves out are kept, or cleared, and the summary counts them.
    void importKeepsOrClearsTheChannelsNotInTheFile_data()
    {
        QTest::addColumn<bool>("clear");
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("summary");
        QTest::newRow("keep") << false << 0 << QStringLiteral("1 channel set, 1 deleted");
        QTest::newRow("clear") << true << 0 << QStringLiteral("1 channel set, 1 deleted, 3 cleared (not in the file)");
        QTest::newRow("clear, German") << true << 1
                                       << QStringLiteral("1 Kanal gesetzt, 1 gelöscht, 3 geleert (nicht in der Datei)");
        QTest::newRow("clear, Chinese") << true << 2 << QStringLiteral("已设置 1 个信道，删除 1 个，清空 3 个（不在文件中）");
    }
    void importKeepsOrClearsTheChannelsNotInTheFile()
    {
        QFETCH(bool, clear);
        QFETCH(int, language);
        QFETCH(QString, summary);
        ChannelTable table = BaseTable();
        // With these copies channels 1, 5, 7 and 16 are in use. The file sets channel 2 and
        // empties 7, which leaves 1, 5 and 16 as those it does not name.
        table.rows[4] = table.rows[0];   // channel 5
        table.rows[15] = table.rows[0];  // channel 16
        table.rows[6] = table.rows[0];   // channel 7, deleted by the file
        const ChannelTable before = table;
        const CsvImportResult result =
            ImportChannelCsv(kHeader + "2,446.1,446.1,Off,Off,Off,Off,On\r\n7,,,,,,,\r\n", table, 0,
                             clear ? ChannelsNotInFile::Clear : ChannelsNotInFile::Keep);
        QVERIFY2(result.Ok(), qPrintable(CsvImportErrorLines(result).join(u'\n')));
        // Channel 1, 5 and 16 are in use and not in the file; 7 is named (and deleted).
        QCOMPARE(result.channelsLeftOut, (QList<int>{1, 5, 16}));
        // The channels left out are listed in both modes, so a caller can ask about them after an
        // import that kept them; the count of cleared ones rises only when clearing was asked for.
        QCOMPARE(result.channelsCleared, clear ? 3 : 0);
        for (int channel : {1, 5, 16})
            QCOMPARE(Row(table, channel), clear ? QStringLiteral("||||||") : Row(before, channel));
        QCOMPARE(Row(table, 2), QStringLiteral("446.10000|446.10000|Off|Off|Off|Off|On"));
        QCOMPARE(Row(table, 7), QStringLiteral("||||||"));
        const TestLanguage speaking(language);
        QCOMPARE(CsvImportSummary(result).value(0), summary);
    }

    // A file with errors clears nothing either.
    void importWithErrorsClearsNothing()
    {
        ChannelTable table = BaseTable();
        const ChannelTable before = table;
        const CsvImportResult result =
            ImportChannelCsv(kHeader + "2,480,446.1,Off,Off,Off,Off,On\r\n", table, 0, ChannelsNotInFile::Clear);
        QVERIFY(!result.Ok());
        QCOMPARE(result.channelsCleared, 0);
        // Clearing may begin only once the whole file has been read without an error. Done
        // earlier, it would lose channel 1 here although the import is refused.
        QVERIFY(table == before);
    }

    // ---- import: errors ----

    void importRefusesErrors_data()
    {
        QTest::addColumn<QByteArray>("csv");
        QTest::addColumn<QStringList>("errors");  // "LINE:COLUMN: the start of the reason"
        QTest::newRow("empty file") << U("") << QStringList{"1:1: the file holds no header row"};
        // A missing column has no place of its own and is reported at 1:1, before the unknown
        // caption at field 8. One wrong caption thus gives two errors.
        QTest::newRow("unknown caption")
            << U("Channel,Frequency 1,Frequency 2,Tone 1,Tone 2,Option A,Option B,Option X\r\n")
            << QStringList{"1:1: the header lacks the column \"Option C\"", "1:8: \"Option X\" is no column"};
        QTest::newRow("repeated caption")
            << U("Channel,Frequency 1,Frequency 1,Tone 1,Tone 2,Option A,Option B,Option C\r\n")
            << QStringList{"1:1: the header lacks the column \"Frequency 2\"", "1:3: the column \"Frequency 1\" is named"};
        QTest::newRow("a frequency outside the band names line, column and band")
            << kHeader + "2,446.1,446.1,Off,Off,Off,Off,On\r\n3,480,446.1,Off,Off,Off,Off,On\r\n"
            << QStringList{"3:2: 480 MHz lies outside the band 400-470 MHz"};
        QTest::newRow("Frequency 2 outside the band") << kHeader + "3,446.1,399.99,Off,Off,Off,Off,On\r\n"
                                                      << QStringList{"2:3: 399.99 MHz lies outside the band 400-470"};
        QTest::newRow("not a frequency") << kHeader + "3,446.1 MHz,,,,,,\r\n"
                                         << QStringList{"2:2: \"446.1 MHz\" is no frequency"};
        // Both bad tones of the row are reported, so reading goes on after the first error. 67.05
        // is not rounded to the 67.0 of the list.
        QTest::newRow("unknown tone, a CTCSS number not in the list")
            << kHeader + "3,446.1,446.1,D024N,67.05,Off,Off,On\r\n"
            << QStringList{"2:4: \"D024N\" is no tone of the list", "2:5: \"67.05\" is no tone of the list"};
        QTest::newRow("unknown option text") << kHeader + "3,446.1,446.1,Off,Off,Off,yes,On\r\n"
                                             << QStringList{"2:7: \"yes\" is no text of Option B: write Off or On"};
        QTest::newRow("bad and repeated channel numbers")
            << kHeader + "0,446.1\r\nx,446.1\r\n5,446.1\r\n\r\n5,446.2\r\n"
            << QStringList{"2:1: \"0\" is no channel", "3:1: \"x\" is no channel",
                           "6:1: channel 5 is listed on line 4 already"};
        QTest::newRow("a field beyond the header") << kHeader + "3,446.1,446.1,Off,Off,Off,Off,On,extra\r\n"
                                                   << QStringList{"2:9: \"extra\" lies beyond the header's columns"};
        QTest::newRow("unclosed quote") << kHeader + "3,\"446.1,446.1\r\n"
                                        << QStringList{"2:2: a quoted field is not closed"};
        QTest::newRow("not UTF-8") << kHeader + "3,446.1,446.1,Off,Off,\xC4in,Off,On\r\n"
                                   << QStringList{"2:6: this field is not UTF-8 text"};
        QTest::newRow("the line of a row after a quoted line end")
            << kHeader + "3,446.1,446.1,\"Off\n\",Off,Off,Off,On\r\n4,480\r\n"
            << QStringList{"4:2: 480 MHz lies outside the band"};
    }
    void importRefusesErrors()
    {
        QFETCH(QByteArray, csv);
        QFETCH(QStringList, errors);
        ChannelTable table = BaseTable();
        const ChannelTable before = table;
        const CsvImportResult result = ImportChannelCsv(csv, table, 0);
        const QStringList lines = CsvImportErrorLines(result);
        // Comparing the sizes first keeps the index in the loop below within the list of lines.
        QCOMPARE(lines.size(), errors.size());
        for (int i = 0; i < errors.size(); ++i)
            QVERIFY2(lines[i].startsWith(errors[i]), qPrintable(lines[i]));
        // The whole table has to be as before, including channels whose own rows were correct.
        for (int channel = 1; channel <= ChannelCount; ++channel)
            QCOMPARE(Row(table, channel), Row(before, channel));
    }

    void importListsTwentyErrorsThenHowManyMore()
    {
        // Each of the 16 rows has two frequencies outside the band, which gives 32 errors. The
        // result keeps them all; only the printed lines stop after 20.
        QByteArray csv = kHeader;
        for (int channel = 1; channel <= 16; ++channel)
            csv += QByteArray::number(channel) + ",480,481,Off,Off,Off,Off,On\r\n";
        ChannelTable table = BaseTable();
        const TestLanguage chinese(2);
        const CsvImportResult result = ImportChannelCsv(csv, table, 2);
        QCOMPARE(result.errors.size(), 32);
        const QStringList lines = CsvImportErrorLines(result);
        QCOMPARE(lines.size(), 21);
        QVERIFY2(lines[19].startsWith(QStringLiteral("11:3: 481 MHz")), qPrintable(lines[19]));
        QCOMPARE(lines[20], QString::fromUtf8("……另有 12 个错误"));
        QCOMPARE(Row(table, 1), Row(BaseTable(), 1));
    }

    void importErrorsSpeakTheLanguage()
    {
        ChannelTable table = BaseTable();
        const TestLanguage german(1);
        const CsvImportResult result = ImportChannelCsv(kHeader + "3,480\r\n", table, 1);
        // The place before the reason is the same in every language; only the reason is
        // translated.
        QCOMPARE(CsvImportErrorLines(result), QStringList{"2:2: 480 MHz liegt außerhalb des Bandes 400-470 MHz"});
    }

    // ---- comparison ----

    void compareEqualImagesFindsNothing()
    {
        // Two random channels of equal bytes must give no difference; the new images do the same
        // for empty channels and in another language.
        const MemoryImage image = RandomImage(7);
        QVERIFY(CompareImages(image, image, 0).isEmpty());
        QVERIFY(CompareImages(NewImage(), NewImage(), 2).isEmpty());
    }

    void compareFindsEveryKindOfField_data()
    {
        QTest::addColumn<int>("offset");
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("expected");  // "place: a -> b", in English
        // The base image: channel 1 446.00625, 88.5, Off, On, Off, On.
        QTest::newRow("frequency 1") << 16 + 1 << 0x07 << "Channel 1, Frequency 1: 446.00625 -> 446.00725";
        // The highest byte of a frequency comes last: 44 60 06 25 read from the end is 446.00625,
        // and 45 in place of 44 makes it 456.00625.
        QTest::newRow("frequency 2") << 16 + 7 << 0x45 << "Channel 1, Frequency 2: 446.00625 -> 456.00625";
        QTest::newRow("tone 1") << 16 + 8 << 0x70 << "Channel 1, Tone 1: 88.5 -> 87.0";
        // Off has both tone bytes at FF. With 80 in the high byte the low one still holds two F
        // digits, which count as 15 each: 15 times 10 plus 15 is 165, hence D165N.
        QTest::newRow("tone 2") << 16 + 11 << 0x80 << "Channel 1, Tone 2: Off -> D165N";
        // The byte goes from FB to EB, which clears the bit 0x10. That bit alone carries Option C,
        // and a set bit means On.
        QTest::newRow("option C") << 16 + 12 << 0xEB << "Channel 1, Option C: On -> Off";
        // Only the highest byte is written, and the other three stay FF. Each F digit counts as 15
        // and carries over: 44000000 plus 15 times 111111 is 45666665, shown as 456.66665. It also
        // means that this byte turns an empty channel into a used one.
        QTest::newRow("a new channel") << 32 + 3 << 0x44
                                       << "Channel 2, Frequency 1:  -> 456.66665";
        QTest::newRow("first selector") << FirstSelectorOffset << 2 << "Channel plan: PMR446 -> LPD433";
        QTest::newRow("band selector") << BandSelectorOffset << 1 << "Band (MHz): 400-470 -> 136-174";
        QTest::newRow("option 1081") << 961 << 3 << "Option 1081: 5 -> 3";
        QTest::newRow("DTMF code") << DtmfCodeOffset << 0x0A << "DTMF code:  -> A";
        // A code byte that is no printable character appears as an escape, so the difference can
        // be seen in the text.
        QTest::newRow("digit code") << DigitCodeOffset << 0x07 << "Digit code:  -> \\x07";
        QTest::newRow("a byte no field holds") << 300 << 0x00 << "Byte 300 (0x12C): FF -> 00";
        QTest::newRow("a channel byte no text shows") << 16 + 13 << 0x00 << "Byte 29 (0x01D): FF -> 00";
        // Bits that carry no option share the byte with those that do. Their change has to be
        // shown as a raw byte, or two images that differ would seem equal.
        QTest::newRow("an option bit no text shows") << 16 + 12 << 0xF9 << "Byte 28 (0x01C): FB -> F9";
        QTest::newRow("the low tone byte of Off") << 16 + 10 << 0x00 << "Byte 26 (0x01A): FF -> 00";
        // Byte 48 is the first of channel 3, the low end of its Frequency 1. The channel still
        // counts as empty, so the change has no cell to show and falls back to the byte.
        QTest::newRow("an empty channel's other bytes") << 48 << 0x12 << "Byte 48 (0x030): FF -> 12";
        // With no name in the list for 9 there is no text to show, so the difference is given as
        // the byte itself.
        QTest::newRow("a selector byte beyond the list") << FirstSelectorOffset << 9 << "Byte 992 (0x3E0): 00 -> 09";
        QTest::newRow("byte 967, which no option uses") << 967 << 0x00 << "Byte 967 (0x3C7): 11 -> 00";
    }
    void compareFindsEveryKindOfField()
    {
        QFETCH(int, offset);
        QFETCH(int, value);
        QFETCH(QString, expected);
        MemoryImage a = NewImage();
        ChannelTable table = BaseTable();
        StoreTableInImage(table, a);
        MemoryImage b = a;
        b[offset] = static_cast<std::uint8_t>(value);
        QStringList got;
        // The two texts are put on either side of an arrow; an empty one leaves two blanks, as in
        // the expected line for the new channel.
        for (const ImageDifference& d : CompareImages(a, b, 0))
            got.append(DifferencePlaceText(d) + QStringLiteral(": ") + d.a + QStringLiteral(" -> ") + d.b);
        // value(0) gives an empty string if nothing was found, so a missed difference fails here
        // with a readable message.
        QCOMPARE(got.value(0), expected);
        if (offset != 32 + 3)  // a new channel shows all seven cells
            QCOMPARE(got.size(), 1);
        // And back: the same difference the other way round.
        QCOMPARE(CompareImages(b, a, 0).size(), CompareImages(a, b, 0).size());
    }

    void compareNamesPlacesInEveryLanguage()
    {
        // The difference is filled in by hand, as the place text needs only the kind, the channel
        // and the column and no images.
        ImageDifference d;
        d.kind = DifferenceKind::ChannelCell;
        d.channel = 3;
        d.column = 4;
        {
            // The inner block ends the German object before the Chinese one is made, so the two
            // languages do not overlap.
            const TestLanguage german(1);
            QCOMPARE(DifferencePlaceText(d), QStringLiteral("Kanal 3, Ton 2"));
        }
        const TestLanguage chinese(2);
        QCOMPARE(DifferencePlaceText(d), QString::fromUtf8("信道 3，亚音 2"));
    }

    // Every one-bit change of the bytes a write sends that the comparison
    // shows as a field's text is, for the verify message, a change of that
    // same field: both read one table of where the fields lie.
    void comparisonAndVerifyNameTheSameField()
    {
        MemoryImage a = NewImage();
        StoreTableInImage(BaseTable(), a);
        a[DtmfCodeOffset] = 0x05;  // a DTMF code whose low bits can change into another
        QSet<int> areasSeen;
        // The first selector starts at byte 992, so the loop ends before it. This is why a
        // selector among the differences is a failure below.
        for (int offset = 0; offset < 992; ++offset) {
            for (int bit = 0; bit < 8; ++bit) {
                const auto changed = static_cast<std::uint8_t>(1 << bit);
                MemoryImage b = a;
                // The exclusive or flips exactly one bit against the base image, so anything found
                // comes from that bit alone.
                b[offset] = static_cast<std::uint8_t>(b[offset] ^ changed);
                const QList<ImageDifference> differences = CompareImages(a, b, 0);
                QVERIFY(!differences.isEmpty());
                // One bit can bring up several differences, as when an empty channel becomes a
                // used one and shows seven cells. The first is the field that the bit lies in.
                const ImageDifference& shown = differences.first();
                // The changed bit is passed along with the offset because one byte can hold
                // several fields, as the option byte of a channel does.
                const ImagePlace place = PlaceOfByte(offset, changed);
                const QByteArray where = QByteArray::number(offset) + " bit " + QByteArray::number(bit);
                switch (shown.kind) {
                case DifferenceKind::ChannelCell:
                    QVERIFY2(place.area == ImageArea::ChannelCell, where);
                    QVERIFY2(place.channel == shown.channel && place.column == shown.column, where);
                    break;
                case DifferenceKind::Option:
                    QVERIFY2(place.area == ImageArea::FunctionOption && place.optionId == shown.optionId, where);
                    break;
                case DifferenceKind::DtmfCode: QVERIFY2(place.area == ImageArea::DtmfCode, where); break;
                case DifferenceKind::DigitCode: QVERIFY2(place.area == ImageArea::DigitCode, where); break;
                case DifferenceKind::FirstSelector:
                case DifferenceKind::BandSelector: QFAIL(where.constData()); break;
                // The continue leaves the switch and goes on with the next bit, so a change
                // without a text does not count among the areas seen.
                case DifferenceKind::Byte: continue;  // no text shows it
                }
                areasSeen.insert(int(place.area));
            }
        }
        // Channel cells, function options, the DTMF code and the digit code must each have come up
        // at least once. Otherwise the loop could pass by skipping a whole area as raw bytes.
        QCOMPARE(areasSeen.size(), 4);
    }
};

QTEST_GUILESS_MAIN(TestExchange)
#include "test_exchange.moc"
