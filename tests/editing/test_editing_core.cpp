// The headless parts of editing: cells as tab-separated text both ways,
// pasting rows of texts into the working copy, and the commands on whole
// channels against the image.
#include "channels/cell_text_forms.h"
#include "channels/channel_codec.h"
#include "channels/channel_working_copy.h"
#include "editing/cell_paste.h"
#include "editing/cell_text_table.h"
#include "editing/channel_rows.h"
#include "image/memory_image.h"

#include <QTest>

using namespace rp16;

Q_DECLARE_METATYPE(QList<QStringList>)
Q_DECLARE_METATYPE(rp16::FrequencyOutcome)

namespace {

// Decoding as UTF-8 lets the Chinese texts and the no-break space in the tables below reach the
// code under test as real characters.
QString S(const char* text) { return QString::fromUtf8(text); }

// Turns the fixed row into a list, so that QCOMPARE can hold it against a written-out list and
// name the first index that differs.
QStringList Texts(const ChannelTexts& row) { return QStringList(row.begin(), row.end()); }

ChannelTexts Used(const char* frequency)
{
    // The order is that of columns 1 to 7: Frequency 1, Frequency 2, Tone 1, Tone 2, then Options
    // A, B and C. Only Option A is Off, so a paste that turns it On shows in the result.
    return {S(frequency), S(frequency), S("88.5"), S("D023N"), S("Off"), S("On"), S("On")};
}

// Channels 1..n used, each with its number in byte 14, which no column shows.
MemoryImage ImageWithChannels(int n)
{
    MemoryImage image = DefaultImage();
    for (int channel = 1; channel <= n; ++channel) {
        // Padding to five digits keeps the number a fraction of a MHz: channel 1 gives 00125 and
        // so 446.00125, channel 16 gives 02000 and so 446.02000. Unpadded, channel 1 would read
        // 446.125. The qPrintable pointer lives to the end of this statement, by which time Used
        // has copied its text.
        EncodeChannelRecord(Used(qPrintable(QStringLiteral("446.%1").arg(channel * 125, 5, 10, QLatin1Char('0')))),
                            image.Row(channel));
        // Written after the encoding, so the tag stands whatever the encoder puts into the record.
        // The insert, delete and swap tests read it back to see that the raw bytes moved and not
        // just the texts.
        image.Row(channel)[14] = std::uint8_t(channel);
    }
    return image;
}

ChannelWorkingCopy CopyOf(const MemoryImage& image)
{
    ChannelWorkingCopy copy(0);
    copy.ShowImage(image);
    return copy;
}

}  // namespace

// Qt Test runs the private slots as tests. A slot with the suffix _data fills a table, and the
// slot of the same name without it then runs once per row. As the class lives in a .cpp file, its
// moc output has to be included at the end.
class EditingCoreTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void parseCellTextTable_data();
    void parseCellTextTable();
    void cellTextTableRoundTrips();
    void pastedCellText_data();
    void pastedCellText();
    void pasteCells();
    void pastedHeader_data();
    void pastedHeader();
    void pasteUnderAHeader();
    void insertChannel();
    void deleteChannel();
    void swapChannels();
};

void EditingCoreTest::parseCellTextTable_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QList<QStringList>>("rows");
    // No text means no rows, which differs from the empty line further down: that one counts as a
    // row with one empty field.
    QTest::newRow("empty") << QString() << QList<QStringList>{};
    QTest::newRow("one cell") << S("446.00625") << QList<QStringList>{{S("446.00625")}};
    QTest::newRow("rows and fields") << S("a\tb\nc\td") << QList<QStringList>{{S("a"), S("b")}, {S("c"), S("d")}};
    // The last line break ends its row and opens no further one, so copied text that ends in a
    // break does not paste an extra empty row.
    QTest::newRow("line break at the end") << S("a\tb\n") << QList<QStringList>{{S("a"), S("b")}};
    // CR and LF together are one break; taken as two they would put an empty row between a and b.
    QTest::newRow("Windows line breaks") << S("a\r\nb\r\n") << QList<QStringList>{{S("a")}, {S("b")}};
    QTest::newRow("old Mac line breaks") << S("a\rb") << QList<QStringList>{{S("a")}, {S("b")}};
    // A row has one field more than it has tabs, so the two tabs of the first row give three
    // fields and the lone tab of the last row gives two.
    QTest::newRow("empty fields") << S("\ta\t\n\t") << QList<QStringList>{{S(""), S("a"), S("")}, {S(""), S("")}};
    QTest::newRow("empty line") << S("a\n\nb") << QList<QStringList>{{S("a")}, {S("")}, {S("b")}};
    // Inside quotes the tab and the break are part of the cell. Only the tab between the two
    // quoted cells and the break before z separate anything.
    QTest::newRow("quoted tab and line break")
        << S("\"x\ty\"\t\"1\n2\"\nz") << QList<QStringList>{{S("x\ty"), S("1\n2")}, {S("z")}};
    QTest::newRow("doubled quotes") << S("\"say \"\"Off\"\"\"") << QList<QStringList>{{S("say \"Off\"")}};
    // Closing the quote does not end the field: what follows up to the next tab is added to it, so
    // "a" and b join to ab.
    QTest::newRow("text after the closing quote") << S("\"a\"b\tc") << QList<QStringList>{{S("ab"), S("c")}};
    // Without a closing quote the rest of the text, tab included, becomes one cell. This parser
    // reports no error, unlike ReadCsv, which has a status for the same case.
    QTest::newRow("quote never closed") << S("\"a\tb") << QList<QStringList>{{S("a\tb")}};
    // A quote opens a quoted field only as its first character; later in an unquoted field it is
    // an ordinary character.
    QTest::newRow("a quote inside a field") << S("a\"b") << QList<QStringList>{{S("a\"b")}};
}

void EditingCoreTest::parseCellTextTable()
{
    QFETCH(QString, text);
    QFETCH(QList<QStringList>, rows);
    QCOMPARE(ParseCellTextTable(text), rows);
}

void EditingCoreTest::cellTextTableRoundTrips()
{
    const QList<QStringList> rows{{S("446.00625"), S("Aus"), S("")}, {S("关闭"), S(""), S("D023N")}};
    // Empty cells in the middle and at the end still get their tabs, and no line break follows the
    // last row.
    QCOMPARE(CellTextTable(rows), S("446.00625\tAus\t\n关闭\t\tD023N"));
    QCOMPARE(ParseCellTextTable(CellTextTable(rows)), rows);
}

void EditingCoreTest::pastedCellText_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("languageIndex");
    QTest::addColumn<QString>("text");
    QTest::newRow("blanks around") << S(" 446.5\u00a0") << 1 << 0 << S("446.5");
    QTest::newRow("decimal comma of a German spreadsheet") << S("446,5") << 2 << 1 << S("446.5");
    // A frequency comes out in its shortest form, without outer zeros. The five decimals of the
    // stored text come only when the working copy takes the cell, as pasteCells shows with 446,1
    // becoming 446.10000.
    QTest::newRow("a spreadsheet's shortened frequency") << S("0446,50") << 1 << 0 << S("446.5");
    // A comma is read as a decimal point only when it is the one separator in the field. Otherwise
    // the field stays as typed, since it is not clear which mark is the decimal one.
    QTest::newRow("two commas stay") << S("1,446,5") << 1 << 0 << S("1,446,5");
    QTest::newRow("comma beside a point stays") << S("1,446.5") << 1 << 0 << S("1,446.5");
    QTest::newRow("a tone with a decimal comma") << S(" 88,5 ") << 3 << 0 << S("88.5");
    // Tones take the form of the tone list, which keeps one decimal, so 67 gains a zero where a
    // frequency would lose it.
    QTest::newRow("a whole tone") << S("67") << 4 << 1 << S("67.0");
    QTest::newRow("DCS in small letters") << S(" d023i ") << 3 << 2 << S("D023I");
    // The field's own language does not matter: the text is recognised in another language and
    // written in that of languageIndex.
    QTest::newRow("tone off of another language") << S("aus") << 3 << 2 << S("关闭");
    QTest::newRow("a tone outside the list stays") << S(" 77.7 ") << 3 << 0 << S("77.7");
    QTest::newRow("an option in capitals") << S("ON") << 5 << 1 << S("Ein");
    // Chinese has two words here: 关 for an option that is off and 关闭 for a tone that is off, so
    // the column decides which list a field is looked up in.
    QTest::newRow("a Chinese option in English") << S("关") << 7 << 0 << S("Off");
    QTest::newRow("an option outside its texts stays") << S("Maybe ") << 6 << 0 << S("Maybe");
}

void EditingCoreTest::pastedCellText()
{
    QFETCH(QString, field);
    QFETCH(int, column);
    QFETCH(int, languageIndex);
    QFETCH(QString, text);
    // Paste reads a field as CSV import does.
    QCOMPARE(CellTextOfField(column, field, languageIndex), text);
}

void EditingCoreTest::pasteCells()
{
    ChannelWorkingCopy copy = CopyOf(ImageWithChannels(2));
    // From channel 2, column 3: a tone and an option of channel 2, then a
    // row that starts channel 3 from column 3 (refused: empty channel), and
    // a field beyond column 7.
    const QList<QStringList> rows{
        {S("Aus"), S(""), S("开"), S("88.4"), S("Ein"), S("extra")},
        {S("67.0")},
    };
    // The first row covers columns 3 to 8. Aus, 开 and Ein are taken, the empty field leaves Tone 2
    // alone, 88.4 is refused as an option and the sixth field has no column, hence 3 taken and 1
    // dropped. Ein counts as taken although Option C was On before.
    const PasteResult result = PasteCells(copy, 2, 3, rows);
    QCOMPARE(result.taken, 3);
    QCOMPARE(result.dropped, 1);
    QVERIFY(result.changed);
    QVERIFY(!result.byHeader);
    // Every refusal, in the order met.
    QCOMPARE(result.refusals, QList<PasteRefusal>({{1, 2, 6, CommitRefusal::UnknownOption, S("88.4")},
                                                   {2, 3, 3, CommitRefusal::EmptyChannel, S("67.0")}}));
    QCOMPARE(Texts(copy.Row(2)), QStringList({S("446.00250"), S("446.00250"), S("Off"), S("D023N"), S("On"),
                                              S("On"), S("On")}));
    QVERIFY(copy.IsEmpty(3));

    // Column 1 of a row starts its channel before the rest of the row; an
    // emptied Frequency 2 shows the zero it is stored as.
    const PasteResult started = PasteCells(copy, 5, 1, {{S("446,1"), S(""), S("D754I")}});
    // The empty Frequency 2 counts as taken because it stores a zero, while the empty tone in the
    // first paste did not count. The options that the row does not reach get the defaults of a new
    // channel: Off, Off, On.
    QCOMPARE(started.taken, 3);
    QCOMPARE(Texts(copy.Row(5)), QStringList({S("446.10000"), S("0.00000"), S("D754I"), S("Off"), S("Off"),
                                              S("Off"), S("On")}));
    // Nothing at all.
    ChannelWorkingCopy untouched = copy;
    // Channel 16, column 7 is the last cell of the table. The empty field lands on it and does
    // nothing, x falls to its right and y below it, so two fields are dropped.
    const PasteResult nothing = PasteCells(copy, 16, 7, {{S(""), S("x")}, {S("y")}});
    QCOMPARE(nothing.taken, 0);
    QCOMPARE(nothing.dropped, 2);
    QVERIFY(!nothing.changed);
    QVERIFY(copy == untouched);
    // Empty fields for an empty channel, as a copy of an empty row gives
    // them: nothing to take, nothing refused.
    const PasteResult emptyRow = PasteCells(copy, 9, 1, {QStringList(7, QString())});
    QCOMPARE(emptyRow.refusals, QList<PasteRefusal>{});
    QVERIFY(copy == untouched);
}

void EditingCoreTest::pastedHeader_data()
{
    QTest::addColumn<QStringList>("line");
    // The list gives the column for each field of the line: 0 for Channel, 1 to 7 for the cells,
    // and -1 for a field that belongs to no column.
    QTest::addColumn<QList<int>>("columns");  // empty: no header
    QTest::newRow("an export's header") << S("Channel,Frequency 1,Frequency 2,Tone 1,Tone 2,Option A,Option B,Option C").split(u',')
                                        << QList<int>{0, 1, 2, 3, 4, 5, 6, 7};
    QTest::newRow("German, some columns in another order") << QStringList{S(" ton 2"), S("Kanal"), S("FREQUENZ 1")}
                                                           << QList<int>{4, 0, 1};
    QTest::newRow("Chinese, an empty field between") << QStringList{S("信道"), S(""), S("选项 C")}
                                                      << QList<int>{0, -1, 7};
    // The first of two equal captions gets the column and the second gets -1, so two fields cannot
    // compete for one cell.
    QTest::newRow("a caption twice") << QStringList{S("Tone 1"), S("Tone 1")} << QList<int>{3, -1};
    QTest::newRow("cells") << QStringList{S("446.00625"), S("Off")} << QList<int>{};
    // A single field that is neither empty nor a caption makes the line plain cells, so a row of
    // data is not swallowed as a header.
    QTest::newRow("a caption beside a cell") << QStringList{S("Channel"), S("446.00625")} << QList<int>{};
    QTest::newRow("empty fields only") << QStringList{S(""), S(" ")} << QList<int>{};
}

void EditingCoreTest::pastedHeader()
{
    QFETCH(QStringList, line);
    QFETCH(QList<int>, columns);
    QCOMPARE(PastedHeader(line).value_or(QList<int>{}), columns);
}

void EditingCoreTest::pasteUnderAHeader()
{
    ChannelWorkingCopy copy = CopyOf(ImageWithChannels(2));
    // A spreadsheet's copy of an export, German, the columns in another
    // order: each line goes to the channel it names, whatever the current
    // cell; an empty channel keeps its place as one; a line that names no
    // channel is refused as a whole.
    const QList<QStringList> rows{
        {S("Ton 1"), S("Kanal"), S("Frequenz 2"), S("Frequenz 1")},
        {S("67"), S("6"), S("446,0125"), S("446,00625")},
        {S(""), S("2"), S(""), S("")},
        {S("88.5"), S("x"), S(""), S("446.1")},
        {S(""), S(""), S(""), S("")},
        {S("D023I"), S("7"), S(""), S("9"), S("beyond")},
    };
    const PasteResult result = PasteCells(copy, 12, 5, rows);
    QVERIFY(result.byHeader);
    // Tone 1 stands to the left of Frequency 1 here, and channel 6 was empty. The tone is still
    // taken, so the order of the fields in a line must not decide whether the channel exists yet.
    QCOMPARE(Texts(copy.Row(6)), QStringList({S("446.00625"), S("446.01250"), S("67.0"), S("Off"), S("Off"),
                                              S("Off"), S("On")}));
    // Channel 2 was in use; the line that names it with an empty Frequency 1 clears it.
    QVERIFY(copy.IsEmpty(2));
    // The 9 in Frequency 1 lies below the band and is moved to its lower edge. That is listed
    // under moves and not under refusals.
    QCOMPARE(Texts(copy.Row(7)), QStringList({S("400.00000"), S("0.00000"), S("D023I"), S("Off"), S("Off"),
                                              S("Off"), S("On")}));
    QCOMPARE(copy.Text(1, 1), S("446.00125"));
    QVERIFY(copy.IsEmpty(12));
    // The row number counts from 1 with the header included, so the line with x is row 4. Channel
    // and column are 0 as no cell was reached, and the line of empty fields adds no refusal.
    QCOMPARE(result.refusals, QList<PasteRefusal>({{4, 0, 0, CommitRefusal::None, S("x")}}));
    QCOMPARE(result.dropped, 1);
    QCOMPARE(result.moves.size(), 1);
    QCOMPARE(result.moves.first().channel, 7);
    QCOMPARE(result.moves.first().outcome, FrequencyOutcome::MovedToLowerEdge);
    QCOMPARE(result.moves.first().taken, S("400.00000"));

    // Without a Channel column the lines go from the current channel down.
    ChannelWorkingCopy other = CopyOf(ImageWithChannels(2));
    // The header takes up no channel: the d754n line goes to channel 2 and the next to channel 3,
    // which stays empty for want of a Frequency 1. The start column 7 is ignored, as the captions
    // name the columns.
    PasteCells(other, 2, 7, {{S("Tone 2"), S("Option A")}, {S("d754n"), S("on")}, {S("off"), S("on")}});
    QCOMPARE(Texts(other.Row(2)), QStringList({S("446.00250"), S("446.00250"), S("88.5"), S("D754N"), S("On"),
                                               S("On"), S("On")}));
    QVERIFY(other.IsEmpty(3));
}

void EditingCoreTest::insertChannel()
{
    MemoryImage image = ImageWithChannels(3);
    ChannelWorkingCopy copy = CopyOf(image);
    // The working copy and the image have to shift together; the checks below look at both, as
    // either could be moved alone.
    QVERIFY(InsertChannel(copy, image, 2));
    QVERIFY(copy.IsEmpty(2));
    QCOMPARE(copy.Text(3, 1), S("446.00250"));
    QCOMPARE(copy.Text(4, 1), S("446.00375"));
    QCOMPARE(int(image.Row(3)[14]), 2);  // the bytes go with their channel
    QCOMPARE(int(image.Row(4)[14]), 3);
    QCOMPARE(QByteArray(reinterpret_cast<const char*>(image.Row(2)), 16), QByteArray(16, '\xff'));

    // Channel 16 in use: refused, nothing moves.
    MemoryImage full = ImageWithChannels(16);
    ChannelWorkingCopy fullCopy = CopyOf(full);
    const MemoryImage before = full;
    const ChannelWorkingCopy copyBefore = fullCopy;
    QVERIFY(!InsertChannel(fullCopy, full, 1));
    QVERIFY(full == before);
    QVERIFY(fullCopy == copyBefore);
}

void EditingCoreTest::deleteChannel()
{
    MemoryImage image = ImageWithChannels(16);
    ChannelWorkingCopy copy = CopyOf(image);
    // Channel 16 moves up to 15 and brings its 446.02000 and its tag 16; the record it leaves is
    // filled with FF bytes.
    QVERIFY(DeleteChannel(copy, image, 15));
    QCOMPARE(copy.Text(15, 1), S("446.02000"));
    QCOMPARE(int(image.Row(15)[14]), 16);
    QVERIFY(copy.IsEmpty(16));
    QCOMPARE(QByteArray(reinterpret_cast<const char*>(image.Row(16)), 16), QByteArray(16, '\xff'));
    QVERIFY(!DeleteChannel(copy, image, 17));
}

void EditingCoreTest::swapChannels()
{
    MemoryImage image = ImageWithChannels(2);
    ChannelWorkingCopy copy = CopyOf(image);
    QVERIFY(SwapChannels(copy, image, 1, 2));
    QCOMPARE(copy.Text(1, 1), S("446.00250"));
    QCOMPARE(copy.Text(2, 1), S("446.00125"));
    QCOMPARE(int(image.Row(1)[14]), 2);
    QCOMPARE(int(image.Row(2)[14]), 1);
    // Swapping a channel with itself changes nothing and reports false, as does a channel number
    // past 16.
    QVERIFY(!SwapChannels(copy, image, 1, 1));
    QVERIFY(!SwapChannels(copy, image, 16, 17));
}

QTEST_GUILESS_MAIN(EditingCoreTest)
#include "test_editing_core.moc"
