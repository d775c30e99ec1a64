// The channel grid as the user meets it: real key and mouse events into the
// view's grid and editors, the image before and after, preset files on disk,
// and the printed page read back from a PDF.
#include "channels/channel_codec.h"
#include "channels/channel_printing.h"
#include "channels/channel_table.h"
#include "channels/channel_texts.h"
#include "channels/channel_print_commands.h"
#include "channels/channel_view.h"
#include "channels/preset_commands.h"
#include "pdf_layout.h"
#include "image/memory_image.h"
#include "image/preset_image.h"
#include "channels/channel_grid.h"
#include "grid_cells.h"
#include "standalone_view.h"
#include "shell/application.h"
#include "shell/main_frame.h"
#include "program/reporter.h"
#include "test_language.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QInputMethodQueryEvent>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintPreviewWidget>
#include <QProcess>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolBar>

#include <memory>

#include <sys/stat.h>

using namespace rp16;
using namespace rp16::testing;

namespace {

// Index of the band in the selector and in the image's band byte. With it the view reports the
// limits 13600000 to 17400000, that is 136 to 174 MHz in units of 10 Hz.
constexpr int Band136To174 = 1;

QString S(const char* text) { return QString::fromUtf8(text); }

// Writes the record into the image only. A view already set up shows it after InitialUpdate or
// ShowImageInGrid, not before.
void PutChannel(MemoryImage& image, int channel, const ChannelTexts& texts)
{
    EncodeChannelRecord(texts, image.Row(channel));
}

// Gives a channel with both tones set, option A clear and B and C set. The option texts depend on
// the language, so languageIndex has to match that of the view whose cells are compared with them.
ChannelTexts SampleChannel(const char* frequency, int languageIndex = 0)
{
    return {S(frequency),
            S(frequency),
            S("88.5"),
            S("D023N"),
            OptionClearText(0, languageIndex),
            OptionSetText(1, languageIndex),
            OptionSetText(2, languageIndex)};
}

// Copies the bytes, so the result keeps its value when the image changes later. The caller has to
// keep count inside the image.
QByteArray Bytes(const std::uint8_t* bytes, int count)
{
    return QByteArray(reinterpret_cast<const char*>(bytes), count);
}

// A view on its own window, set up as after New, with the window active so
// that focus changes deliver their events.
struct ViewFixture {
    // The view takes the image by reference, and the image is filled only in the body, after the
    // view exists. That works because InitialUpdate comes last and brings the image into the grid.
    // Tests that change the image afterwards have to call it again themselves.
    explicit ViewFixture(int languageIndex = 0, const std::function<void(MemoryImage&)>& fill = {})
        : programDirectory(dir.path() + QStringLiteral("/bin/")),
          standalone(image, languageIndex, programDirectory),
          view(&standalone.view),
          messages(standalone.messages.texts)
    {
        ResetToDefaultImage(image);
        // The band is set before fill runs, so a test can replace it, or any other byte of the
        // image, through its callback.
        image[BandSelectorOffset] = Band136To174;
        if (fill)
            fill(image);
        QDir().mkpath(programDirectory);
        view->resize(640, 520);
        view->InitialUpdate();
    }

    // Without an active window the editors get no focus, and tests waiting for hasFocus would time
    // out. The result is false when the window does not become active in time, so callers wrap it
    // in QVERIFY.
    bool Show()
    {
        view->show();
        QApplication::setActiveWindow(view);
        view->activateWindow();
        return QTest::qWaitForWindowActive(view);
    }

    ChannelGrid* Grid() const { return view->Grid(); }

    // Collects columns 1 to 7 and leaves out column 0, the channel number, so that the result
    // compares directly with seven channel texts.
    QStringList Row(int row) const
    {
        QStringList cells;
        for (int col = 1; col <= 7; ++col)
            cells.append(CellText(Grid(), row, col));
        return cells;
    }

    // Makes a cell current without the press that would open its editor. The focus goes to the
    // grid, so the next key reaches the grid itself.
    void SetCurrent(int row, int col) const
    {
        Grid()->SetCurrentCell(row, col);
        Grid()->setFocus();
    }

    // Rows and columns count from 1 here and from 0 in the Qt model: Click(4, 3) presses index (3,
    // 2). Column 0 is no model column but the vertical header, a widget with a viewport of its
    // own, so its presses have to be sent there.
    void Click(int row, int col, Qt::MouseButton button = Qt::LeftButton) const
    {
        ChannelGrid* grid = Grid();
        if (col == 0) {
            QHeaderView* numbers = grid->verticalHeader();
            const int y = numbers->sectionViewportPosition(row - 1) + numbers->sectionSize(row - 1) / 2;
            QTest::mouseClick(numbers->viewport(), button, {}, QPoint(numbers->width() / 2, y));
            return;
        }
        const QRect cell = grid->visualRect(grid->model()->index(row - 1, col - 1));
        QTest::mouseClick(grid->viewport(), button, {}, cell.center());
    }

    // Queued keys are posted events; deliver them and whatever they post.
    static void DeliverQueuedKeys()
    {
        // Only posted events are served here; timers do not fire, unlike in the QTRY checks, which
        // run the event loop. A test can so decide exactly when a queued cursor key arrives.
        for (int i = 0; i < 4; ++i)
            QCoreApplication::sendPostedEvents();
    }

    // The view has one editor of each kind, which all cells of that kind share, so three checks
    // cover the whole grid. A child of a hidden window counts as not visible too, so the answer
    // means something only after Show.
    bool NoEditorVisible() const
    {
        return !view->FrequencyEditor()->isVisible() && !view->ToneEditor()->isVisible()
               && !view->OptionEditor()->isVisible();
    }

    // The order matters: the directory path is built from dir, and standalone keeps using image,
    // so both are created before it and destroyed after it. view and messages only point into
    // standalone.
    MemoryImage image;
    QTemporaryDir dir;
    QString programDirectory;
    StandaloneView standalone;
    ChannelView* view;
    QStringList& messages;  // "caption | text"
};

// Answers the question about unsaved changes with Discard, so a New goes through without writing a
// file. The document names are kept, which lets a test count how often it was asked.
class AnsweringReporter : public Reporter {
public:
    void ShowMessage(const QString& text) override { messages.append(text); }
    SaveChoice AskToSave(const QString& documentName) override
    {
        asked.append(documentName);
        return SaveChoice::Discard;
    }
    QStringList messages;
    QStringList asked;
};


}  // namespace

// Qt Test runs the slots in the order declared here and calls each one once for every row of the
// _data slot of the same name. The class has no fields: each test builds its own objects, so none
// depends on another having run.
class ChannelViewTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void typingIntoAnEmptyChannelStartsIt_data();
    void typingIntoAnEmptyChannelStartsIt();
    void committingColumnOne_data();
    void committingColumnOne();
    void emptyingColumnTwoStoresAZeroFrequency();
    void listEditorsTakeTheChoiceAndMoveOn_data();
    void listEditorsTakeTheChoiceAndMoveOn();
    void arrowKeysWrapBetweenRows_data();
    void arrowKeysWrapBetweenRows();
    void frequencyEditorTakesOnlyDigitsAndAPoint_data();
    void frequencyEditorTakesOnlyDigitsAndAPoint();
    void aCommaIsTheDecimalPoint_data();
    void aCommaIsTheDecimalPoint();
    void tabTakesTheEditAndMovesOn_data();
    void tabTakesTheEditAndMovesOn();
    void f2AndADigitStartAnEdit_data();
    void f2AndADigitStartAnEdit();
    void shortcutsTakeTheOpenEditFirst();
    void escapeLeavesTheCellAsItWas_data();
    void escapeLeavesTheCellAsItWas();
    void frequencyEditorTakesNoInputMethodText();
    void aQueuedKeyDoesNotMoveAnOpenEdit();
    void storingWhileAnEditorIsOpenTakesItsText();
    void bandChangeTakesEffectAtOnce();
    void secondNewKeepsTheFirstSetUp();
    void replacingTheImageDropsAnOpenEdit();
    void anOpenEditGoesWithTheView();
    void loadingAPreset_data();
    void loadingAPreset();
    void missingPresetIsReported_data();
    void missingPresetIsReported();
    void unreadablePresetIsReported();
    void printPreviewShowsOnePage();
    void mousePressesFollowTheHighlightRule();
    void aDragAfterTheClickKeepsTheEditedCell();
    void wholeTableFitsTheInitialWindow_data();
    void wholeTableFitsTheInitialWindow();
    void printFontHeight_data();
    void printFontHeight();
    void printedPagePlacesEveryCell_data();
    void printedPagePlacesEveryCell();
    void exportedPdfIsOnePageOfTheGrid();
    void pdfExportRefusesWhatIsNoFile();
};

// The clicked columns are a frequency, a tone and an option, because all of them have to lead to
// the first frequency while the channel is empty.
void ChannelViewTest::typingIntoAnEmptyChannelStartsIt_data()
{
    QTest::addColumn<int>("languageIndex");
    QTest::addColumn<int>("clickedColumn");
    QTest::newRow("English, clicked on frequency 1") << 0 << 1;
    QTest::newRow("German, clicked on a tone") << 1 << 4;
    QTest::newRow("Chinese, clicked on an option") << 2 << 7;
}

void ChannelViewTest::typingIntoAnEmptyChannelStartsIt()
{
    QFETCH(int, languageIndex);
    QFETCH(int, clickedColumn);
    ViewFixture f(languageIndex);
    QVERIFY(f.Show());
    QSignalSpy edited(f.view, &ImageView::Edited);

    f.Click(3, clickedColumn);
    // An empty channel starts from its first frequency.
    QTRY_VERIFY(f.view->FrequencyEditor()->hasFocus());
    // CurrentCell answers as (column, row), the reverse of Click's arguments: this is column 1 of
    // channel 3, although another column may have been clicked.
    QCOMPARE(CurrentCell(f.Grid()), QPoint(1, 3));
    QTest::keyClicks(f.view->FrequencyEditor(), QStringLiteral("145.008"));
    QTest::keyClick(f.view->FrequencyEditor(), Qt::Key_Return);

    const QString off = ToneOffText(languageIndex);
    QCOMPARE(f.Row(3), QStringList({S("145.00625"), S("145.00625"), off, off,
                                    OptionClearText(0, languageIndex),
                                    OptionClearText(1, languageIndex),
                                    OptionSetText(2, languageIndex)}));
    // The move to the next cell is queued rather than made inside the Return key, so the check has
    // to wait for it.
    QTRY_COMPARE(CurrentCell(f.Grid()), QPoint(2, 3));
    QVERIFY(f.NoEditorVisible());
    QVERIFY(f.Grid()->hasFocus());
    QVERIFY(!edited.isEmpty());

    f.view->StoreGridInImage();
    // 145.00625 MHz, both frequencies; no tones; A and B clear, C set, the
    // uninterpreted bits and bytes as an empty record had them.
    QCOMPARE(Bytes(f.image.Row(3), 16).toHex(' '),
             QByteArray("25 06 50 14 25 06 50 14 ff ff ff ff fa ff ff ff"));
}

// nextCell tells an emptied text from a zero. Both delete the channel, but after an emptied text
// the grid moves down to (1, 5), while any typed text, even a lone point, moves right to (2, 4).
void ChannelViewTest::committingColumnOne_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("row");
    QTest::addColumn<QPoint>("nextCell");  // (column, row)
    const QStringList deleted(7, QString());
    QTest::newRow("cleared: deleted, moves down") << QString() << deleted << QPoint(1, 5);
    QTest::newRow("zero: deleted, moves right") << S("0") << deleted << QPoint(2, 4);
    QTest::newRow("no number left: deleted") << S(".") << deleted << QPoint(2, 4);
    // The text is a point, 323 zeros and a 1, or 1e-324. The smallest positive double is about
    // 4.9e-324, so the number comes out as zero and deletes the channel as "0" does.
    QTest::newRow("too small to hold: deleted")
        << (S(".") + QString(323, u'0') + u'1') << deleted << QPoint(2, 4);
    QStringList changed{S("150.00000"), S("145.51250"), S("88.5"), S("D023N"),
                        OptionClearText(0, 0), OptionSetText(1, 0), OptionSetText(2, 0)};
    // Frequency 2 stays at 145.51250: the channel is already in use, so a new frequency 1 is not
    // copied across as it is for an empty channel.
    QTest::newRow("new frequency: only column 1") << S("150") << changed << QPoint(2, 4);
    changed[0] = S("174.00000");
    QTest::newRow("above the band: the band edge") << S("480") << changed << QPoint(2, 4);
    // 145.527 lies between 145.52500 and the next step, 145.53125, and goes down to the lower one
    // rather than to the nearest by rounding.
    changed[0] = S("145.52500");
    QTest::newRow("off the raster: the lower step") << S("145.527") << changed << QPoint(2, 4);
}

void ChannelViewTest::committingColumnOne()
{
    QFETCH(QString, typed);
    QFETCH(QStringList, row);
    QFETCH(QPoint, nextCell);
    ViewFixture f(0, [](MemoryImage& image) { PutChannel(image, 4, SampleChannel("145.5125")); });
    QVERIFY(f.Show());

    f.Click(4, 1);
    QLineEdit* editor = f.view->FrequencyEditor();
    QTRY_VERIFY(editor->hasFocus());
    QCOMPARE(editor->text(), S("145.51250"));
    // The whole text is selected when a click opens the editor, so the first typed character
    // replaces the old frequency instead of being added to it.
    QCOMPARE(editor->selectedText(), S("145.51250"));
    // Typing replaces the selected text; Backspace removes it.
    if (typed.isEmpty())
        QTest::keyClick(editor, Qt::Key_Backspace);
    else
        QTest::keyClicks(editor, typed);
    QTest::keyClick(editor, Qt::Key_Return);

    QCOMPARE(f.Row(4), row);
    QTRY_COMPARE(CurrentCell(f.Grid()), nextCell);
    QVERIFY(f.NoEditorVisible());
}

// Emptying frequency 2 does not delete the channel, as emptying frequency 1 does. It becomes a
// zero frequency, and the cursor moves down in the same column, from (2, 4) to (2, 5).
void ChannelViewTest::emptyingColumnTwoStoresAZeroFrequency()
{
    ViewFixture f(0, [](MemoryImage& image) { PutChannel(image, 4, SampleChannel("145.5125")); });
    QVERIFY(f.Show());

    f.Click(4, 2);
    QTRY_VERIFY(f.view->FrequencyEditor()->hasFocus());
    QTest::keyClick(f.view->FrequencyEditor(), Qt::Key_Delete);
    QTest::keyClick(f.view->FrequencyEditor(), Qt::Key_Enter);  // the keypad's Enter
    // Shown as it is stored and as reopening shows it: one form.
    QCOMPARE(CellText(f.Grid(), 4, 2), S("0.00000"));
    QCOMPARE(CellText(f.Grid(), 4, 1), S("145.51250"));
    QTRY_COMPARE(CurrentCell(f.Grid()), QPoint(2, 5));

    f.view->StoreGridInImage();
    // Bytes 4 to 7 of a record hold frequency 2, after the four bytes of frequency 1.
    QCOMPARE(Bytes(f.image.Row(4) + 4, 4).toHex(' '), QByteArray("00 00 00 00"));
    // Reading the image back has to give the same text as the commit did; otherwise the cell would
    // change its look after saving and reopening.
    f.view->ShowImageInGrid();
    QCOMPARE(CellText(f.Grid(), 4, 2), S("0.00000"));
}

// chosen is the entry one below the cell's own, for example 91.5 after 88.5. The cursor then moves
// right, or from column 7 to column 1 of the next channel; in the last channel there is none, so
// it stays at (7, 16).
void ChannelViewTest::listEditorsTakeTheChoiceAndMoveOn_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("col");
    QTest::addColumn<QString>("chosen");  // after one Down in the list
    QTest::addColumn<QPoint>("nextCell");
    QTest::newRow("tone 1 moves to tone 2") << 4 << 3 << S("91.5") << QPoint(4, 4);
    QTest::newRow("tone 2 moves to option A") << 4 << 4 << S("D025N") << QPoint(5, 4);
    QTest::newRow("option A moves to option B") << 4 << 5 << S("On") << QPoint(6, 4);
    QTest::newRow("option C wraps to the next row") << 5 << 7 << S("On") << QPoint(1, 6);
    QTest::newRow("option C of the last row stays") << 16 << 7 << S("On") << QPoint(7, 16);
}

void ChannelViewTest::listEditorsTakeTheChoiceAndMoveOn()
{
    QFETCH(int, row);
    QFETCH(int, col);
    QFETCH(QString, chosen);
    QFETCH(QPoint, nextCell);
    ViewFixture f(0, [](MemoryImage& image) {
        ChannelTexts texts = SampleChannel("145.5125");
        // SampleChannel sets option C, whose "On" is the last entry of the list. It is cleared
        // here so that one Down has an entry to move to.
        texts[6] = OptionClearText(2, 0);
        for (int channel : {4, 5, 16})
            PutChannel(image, channel, texts);
    });
    QVERIFY(f.Show());
    QSignalSpy edited(f.view, &ImageView::Edited);

    f.Click(row, col);
    // Columns 3 and 4 share the tone list and columns 5 to 7 share the option list. The lists are
    // filled once and opened on the text of the clicked cell.
    QComboBox* list = col <= 4 ? f.view->ToneEditor() : f.view->OptionEditor();
    QTRY_VERIFY(list->hasFocus());
    QCOMPARE(list->currentText(), CellText(f.Grid(), row, col));
    if (col > 4)
        QCOMPARE(list->count(), 2);
    QTest::keyClick(list, Qt::Key_Down);
    QTest::keyClick(list, Qt::Key_Return);

    QCOMPARE(CellText(f.Grid(), row, col), chosen);
    QVERIFY(!list->isVisible());
    // The count is taken after Return and before the queued move is delivered: one choice makes
    // one edit, not one for the Down and another for the Return.
    QCOMPARE(edited.count(), 1);
    f.DeliverQueuedKeys();
    QCOMPARE(CurrentCell(f.Grid()), nextCell);
    QVERIFY(f.NoEditorVisible());
}

// Points are (column, row). Right and Left run through the channels like lines of text, so (7, 5)
// goes on to (1, 6), but the two outer corners of the table hold the cursor.
void ChannelViewTest::arrowKeysWrapBetweenRows_data()
{
    QTest::addColumn<QPoint>("start");  // (column, row)
    QTest::addColumn<int>("key");
    QTest::addColumn<QPoint>("end");
    QTest::newRow("right in column 7 wraps") << QPoint(7, 5) << int(Qt::Key_Right) << QPoint(1, 6);
    QTest::newRow("right in column 7 of row 16 stays") << QPoint(7, 16) << int(Qt::Key_Right) << QPoint(7, 16);
    QTest::newRow("left in column 1 wraps back") << QPoint(1, 6) << int(Qt::Key_Left) << QPoint(7, 5);
    QTest::newRow("left in column 1 of row 1 stays") << QPoint(1, 1) << int(Qt::Key_Left) << QPoint(1, 1);
    QTest::newRow("right inside a row") << QPoint(3, 5) << int(Qt::Key_Right) << QPoint(4, 5);
    QTest::newRow("left inside a row") << QPoint(3, 5) << int(Qt::Key_Left) << QPoint(2, 5);
    QTest::newRow("down") << QPoint(7, 15) << int(Qt::Key_Down) << QPoint(7, 16);
    // Channel 6 begins with a 1: a typed letter is no search for it.
    QTest::newRow("a typed letter moves nothing") << QPoint(1, 5) << int(Qt::Key_A) << QPoint(1, 5);
}

void ChannelViewTest::arrowKeysWrapBetweenRows()
{
    QFETCH(QPoint, start);
    QFETCH(int, key);
    QFETCH(QPoint, end);
    ViewFixture f(0, [](MemoryImage& image) { PutChannel(image, 6, SampleChannel("145.5125")); });
    QVERIFY(f.Show());
    // The cell is made current without a click, so no editor takes the key. A move onto an empty
    // channel must not open an editor either, which the last check confirms.
    f.SetCurrent(start.y(), start.x());
    QTest::keyClick(f.Grid(), Qt::Key(key));
    f.DeliverQueuedKeys();
    QCOMPARE(CurrentCell(f.Grid()), end);
    QVERIFY(f.NoEditorVisible());
}

// text is what the editor holds after "14" and the key under test. A comma counts as a point on
// the main keys and on the keypad, so both give "14."; with Shift, the digit, the point and the
// comma are refused.
void ChannelViewTest::frequencyEditorTakesOnlyDigitsAndAPoint_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("text");  // after "14" and the key
    const int none = Qt::NoModifier;
    const int keypad = Qt::KeypadModifier;
    QTest::newRow("digit") << int(Qt::Key_7) << none << S("147");
    QTest::newRow("full stop") << int(Qt::Key_Period) << none << S("14.");
    QTest::newRow("keypad digit") << int(Qt::Key_5) << keypad << S("145");
    QTest::newRow("keypad point") << int(Qt::Key_Period) << keypad << S("14.");
    QTest::newRow("keypad comma of a German layout") << int(Qt::Key_Comma) << keypad << S("14.");
    QTest::newRow("backspace") << int(Qt::Key_Backspace) << none << S("1");
    QTest::newRow("shift+8") << int(Qt::Key_8) << int(Qt::ShiftModifier) << S("14");
    QTest::newRow("shift+full stop") << int(Qt::Key_Period) << int(Qt::ShiftModifier) << S("14");
    QTest::newRow("letter") << int(Qt::Key_A) << none << S("14");
    QTest::newRow("minus") << int(Qt::Key_Minus) << none << S("14");
    QTest::newRow("keypad minus") << int(Qt::Key_Minus) << keypad << S("14");
    QTest::newRow("comma: the decimal point") << int(Qt::Key_Comma) << none << S("14.");
    QTest::newRow("shift+comma") << int(Qt::Key_Comma) << int(Qt::ShiftModifier) << S("14");
    QTest::newRow("space") << int(Qt::Key_Space) << none << S("14");
    QTest::newRow("home") << int(Qt::Key_Home) << none << S("14");
    QTest::newRow("up") << int(Qt::Key_Up) << none << S("14");
    QTest::newRow("down") << int(Qt::Key_Down) << none << S("14");
}

void ChannelViewTest::frequencyEditorTakesOnlyDigitsAndAPoint()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QString, text);
    ViewFixture f;
    QVERIFY(f.Show());
    // Channel 2 is empty, so the editor opens without a text and "14" is all it holds when the key
    // arrives.
    f.Click(2, 1);
    QLineEdit* editor = f.view->FrequencyEditor();
    QTRY_VERIFY(editor->hasFocus());
    QTest::keyClicks(editor, QStringLiteral("14"));
    QTest::keyClick(editor, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    f.DeliverQueuedKeys();
    QCOMPARE(editor->text(), text);
    // A refused key neither ends the edit nor moves the focus.
    QVERIFY(editor->isVisible());
    QVERIFY(editor->hasFocus());
    QCOMPARE(CurrentCell(f.Grid()), QPoint(1, 2));
}

void ChannelViewTest::aCommaIsTheDecimalPoint_data()
{
    QTest::addColumn<int>("languageIndex");
    QTest::addColumn<int>("modifiers");  // of the comma key
    QTest::newRow("English, main keyboard") << 0 << int(Qt::NoModifier);
    QTest::newRow("German, keypad") << 1 << int(Qt::KeypadModifier);
    QTest::newRow("German, main keyboard") << 1 << int(Qt::NoModifier);
    QTest::newRow("Chinese, main keyboard") << 2 << int(Qt::NoModifier);
}

// The comma has to act as a point in every language of the table, with and without the keypad. The
// image is checked as well: 00 00 55 14 read from the last byte back gives 14 55 00 00, or
// 145.50000.
void ChannelViewTest::aCommaIsTheDecimalPoint()
{
    QFETCH(int, languageIndex);
    QFETCH(int, modifiers);
    ViewFixture f(languageIndex);
    QVERIFY(f.Show());
    f.Click(3, 1);
    QLineEdit* editor = f.view->FrequencyEditor();
    QTRY_VERIFY(editor->hasFocus());
    // 145,5 once became 1455, then the band edge, without a word.
    QTest::keyClicks(editor, QStringLiteral("145"));
    QTest::keyClick(editor, Qt::Key_Comma, Qt::KeyboardModifiers(modifiers));
    QTest::keyClick(editor, Qt::Key_5);
    QCOMPARE(editor->text(), S("145.5"));
    QTest::keyClick(editor, Qt::Key_Return);
    QCOMPARE(CellText(f.Grid(), 3, 1), S("145.50000"));
    f.view->StoreGridInImage();
    QCOMPARE(Bytes(f.image.Row(3), 4).toHex(' '), QByteArray("00 00 55 14"));
}

// end is where the grid stands after the edit is taken in. Tab wraps as the arrow keys do: from
// (7, 4) on to (1, 5), and with Shift from (1, 4) back to (7, 3).
void ChannelViewTest::tabTakesTheEditAndMovesOn_data()
{
    QTest::addColumn<int>("languageIndex");
    QTest::addColumn<QPoint>("start");  // (column, row)
    QTest::addColumn<bool>("back");     // Shift+Tab
    QTest::addColumn<QPoint>("end");
    QTest::newRow("English, frequency 1 to frequency 2") << 0 << QPoint(1, 4) << false << QPoint(2, 4);
    QTest::newRow("German, Shift+Tab from frequency 2 back") << 1 << QPoint(2, 4) << true << QPoint(1, 4);
    QTest::newRow("Chinese, a tone list on") << 2 << QPoint(3, 4) << false << QPoint(4, 4);
    QTest::newRow("the last column wraps to the next channel") << 0 << QPoint(7, 4) << false << QPoint(1, 5);
    QTest::newRow("Shift+Tab in column 1 wraps back") << 0 << QPoint(1, 4) << true << QPoint(7, 3);
}

void ChannelViewTest::tabTakesTheEditAndMovesOn()
{
    QFETCH(int, languageIndex);
    QFETCH(QPoint, start);
    QFETCH(bool, back);
    QFETCH(QPoint, end);
    ViewFixture f(languageIndex, [languageIndex](MemoryImage& image) {
        PutChannel(image, 4, SampleChannel("145.5125", languageIndex));
    });
    QVERIFY(f.Show());
    f.Click(start.y(), start.x());
    // The three editors have different types with only QWidget in common, and the conditional
    // operator needs operands of one type, hence the casts.
    QWidget* editor = start.x() <= 2 ? static_cast<QWidget*>(f.view->FrequencyEditor())
                      : start.x() <= 4 ? static_cast<QWidget*>(f.view->ToneEditor())
                                       : static_cast<QWidget*>(f.view->OptionEditor());
    QTRY_VERIFY(editor->hasFocus());
    // The old text is read before the list or the line edit is touched, so that the later
    // comparison proves the edit reached the cell.
    const QString before = CellText(f.Grid(), start.y(), start.x());
    // The choice has to differ from the old one. Option C is set and stands on the last of its two
    // entries, where Down would change nothing, so the test goes Up there.
    if (auto* list = qobject_cast<QComboBox*>(editor))
        QTest::keyClick(list, list->currentIndex() + 1 < list->count() ? Qt::Key_Down : Qt::Key_Up);
    else
        QTest::keyClicks(editor, QStringLiteral("150"));
    // Qt reports Shift+Tab as a key of its own, Key_Backtab, with Shift still held, and not as
    // Key_Tab.
    if (back)
        QTest::keyClick(editor, Qt::Key_Backtab, Qt::ShiftModifier);
    else
        QTest::keyClick(editor, Qt::Key_Tab);
    f.DeliverQueuedKeys();
    // The edit is taken in, and the grid moved on from its cell.
    QVERIFY(f.NoEditorVisible());
    QVERIFY(CellText(f.Grid(), start.y(), start.x()) != before);
    if (start.x() <= 2)
        QCOMPARE(CellText(f.Grid(), start.y(), start.x()), S("150.00000"));
    QCOMPARE(CurrentCell(f.Grid()), end);
    QVERIFY(f.Grid()->hasFocus());
}

// cell and edited differ only for the empty channel, where a digit on column 3 opens column 1. For
// a tone the digit is a search: 1 picks 100.0, the first entry beginning with it.
void ChannelViewTest::f2AndADigitStartAnEdit_data()
{
    QTest::addColumn<int>("languageIndex");
    QTest::addColumn<QPoint>("cell");  // (column, row) current when the key comes
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QPoint>("edited");  // the cell whose editor opens; (0, 0) for none
    QTest::addColumn<QString>("text");   // the editor's text or list entry then
    const int none = Qt::NoModifier;
    QTest::newRow("F2 keeps the text") << 0 << QPoint(1, 4) << int(Qt::Key_F2) << none << QPoint(1, 4)
                                       << S("145.51250");
    QTest::newRow("German, a digit replaces it") << 1 << QPoint(2, 4) << int(Qt::Key_4) << none << QPoint(2, 4)
                                                 << S("4");
    QTest::newRow("Chinese, a keypad digit") << 2 << QPoint(1, 4) << int(Qt::Key_7) << int(Qt::KeypadModifier)
                                             << QPoint(1, 4) << S("7");
    QTest::newRow("a digit on a tone picks its first entry") << 0 << QPoint(3, 4) << int(Qt::Key_1) << none
                                                             << QPoint(3, 4) << S("100.0");
    QTest::newRow("F2 on a tone opens its list") << 1 << QPoint(4, 4) << int(Qt::Key_F2) << none << QPoint(4, 4)
                                                 << S("D023N");
    QTest::newRow("a digit on an empty channel starts it") << 0 << QPoint(3, 6) << int(Qt::Key_4) << none
                                                           << QPoint(1, 6) << S("4");
    QTest::newRow("a digit on an option does nothing") << 0 << QPoint(5, 4) << int(Qt::Key_1) << none
                                                       << QPoint(0, 0) << QString();
}

void ChannelViewTest::f2AndADigitStartAnEdit()
{
    QFETCH(int, languageIndex);
    QFETCH(QPoint, cell);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QPoint, edited);
    QFETCH(QString, text);
    ViewFixture f(languageIndex, [languageIndex](MemoryImage& image) {
        PutChannel(image, 4, SampleChannel("145.5125", languageIndex));
    });
    QVERIFY(f.Show());
    f.SetCurrent(cell.y(), cell.x());
    QTest::keyClick(f.Grid(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    // A QPoint is null when both coordinates are 0, and no cell has those, so (0, 0) can stand for
    // "no editor opens".
    if (edited.isNull()) {
        QVERIFY(f.NoEditorVisible());
        QCOMPARE(CurrentCell(f.Grid()), cell);
        return;
    }
    QCOMPARE(CurrentCell(f.Grid()), edited);
    if (edited.x() <= 2) {
        QLineEdit* editor = f.view->FrequencyEditor();
        QTRY_VERIFY(editor->hasFocus());
        QCOMPARE(editor->text(), text);
        // The digit that opened the editor must not stay selected, or the next one would replace
        // it and 46 could not be typed.
        QVERIFY(!editor->hasSelectedText());
        QCOMPARE(editor->cursorPosition(), int(text.size()));
        // Typing goes on after it.
        QTest::keyClicks(editor, QStringLiteral("6"));
        QTest::keyClick(editor, Qt::Key_Return);
        // The expected text goes through the same normalising as a commit. 4 and 6 make 46, which
        // lies below the band and becomes 136.00000; 145.51250 with a 6 behind it falls back to
        // the step 145.51250.
        QCOMPARE(CellText(f.Grid(), edited.y(), edited.x()), NormaliseFrequencyText(text + u'6', f.view->CurrentBandLimits()));
    } else {
        QComboBox* list = f.view->ToneEditor();
        QTRY_VERIFY(list->hasFocus());
        QCOMPARE(list->currentText(), text);
        QTest::keyClick(list, Qt::Key_Return);
        QCOMPARE(CellText(f.Grid(), edited.y(), edited.x()), text);
    }
}

// A shortcut pressed inside an editor has to find the typed text already in the table, or saving
// would leave it out. The save action stands in for any such command and records the cell at the
// moment it runs.
void ChannelViewTest::shortcutsTakeTheOpenEditFirst()
{
    ViewFixture f;
    QVERIFY(f.Show());
    auto* save = new QAction(f.view);
    save->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    f.view->addAction(save);
    // A key the editor refuses stays refused: it is no command's shortcut.
    auto* letter = new QAction(f.view);
    letter->setShortcut(QKeySequence(Qt::Key_Q));
    letter->setShortcutContext(Qt::WidgetShortcut);
    f.view->addAction(letter);
    QSignalSpy letterTriggered(letter, &QAction::triggered);
    QStringList cellWhenSaving;
    // The cell is read inside the handler. Reading it after the key press could not tell whether
    // the text was taken in before the command or behind it.
    connect(save, &QAction::triggered, [&] { cellWhenSaving.append(CellText(f.Grid(), 2, 1)); });

    // Ctrl+S in the frequency editor: the typed text is taken in first,
    // then the command runs.
    f.Click(2, 1);
    QTRY_VERIFY(f.view->FrequencyEditor()->hasFocus());
    QTest::keyClicks(f.view->FrequencyEditor(), QStringLiteral("145.5"));
    QTest::keyClick(f.view->FrequencyEditor(), Qt::Key_Q);
    QCOMPARE(letterTriggered.count(), 0);
    QTest::keyClick(f.view->FrequencyEditor(), Qt::Key_S, Qt::ControlModifier);
    QCOMPARE(cellWhenSaving, QStringList{S("145.50000")});
    QVERIFY(f.NoEditorVisible());

    // The same in a tone list, and with the grid focused.
    f.Click(2, 3);
    QTRY_VERIFY(f.view->ToneEditor()->hasFocus());
    QTest::keyClick(f.view->ToneEditor(), Qt::Key_Down);
    QTest::keyClick(f.view->ToneEditor(), Qt::Key_S, Qt::ControlModifier);
    QCOMPARE(cellWhenSaving.size(), 2);
    QCOMPARE(CellText(f.Grid(), 2, 3), S("67.0"));
    QVERIFY(f.NoEditorVisible());
    // With no edit open there is nothing to take in, and the shortcut still has to run its command
    // once.
    QTest::keyClick(f.Grid(), Qt::Key_S, Qt::ControlModifier);
    QCOMPARE(cellWhenSaving.size(), 3);
}

void ChannelViewTest::escapeLeavesTheCellAsItWas_data()
{
    QTest::addColumn<int>("column");
    QTest::newRow("frequency editor") << 1;
    QTest::newRow("tone list") << 3;
    QTest::newRow("option list") << 6;
}

// Escape closes the editor without a commit: the row, the cursor and the stored image stay as they
// were, Edited is not sent, and the focus returns to the grid so that the next key works there.
void ChannelViewTest::escapeLeavesTheCellAsItWas()
{
    QFETCH(int, column);
    ViewFixture f(0, [](MemoryImage& image) { PutChannel(image, 4, SampleChannel("145.5125")); });
    QVERIFY(f.Show());
    QSignalSpy edited(f.view, &ImageView::Edited);
    const QStringList row = f.Row(4);
    f.Click(4, column);
    QWidget* editor = column <= 2 ? static_cast<QWidget*>(f.view->FrequencyEditor())
                      : column <= 4 ? static_cast<QWidget*>(f.view->ToneEditor())
                                    : static_cast<QWidget*>(f.view->OptionEditor());
    QTRY_VERIFY(editor->hasFocus());
    if (column <= 2)
        QTest::keyClicks(editor, QStringLiteral("150"));
    else
        QTest::keyClick(editor, Qt::Key_Down);
    QTest::keyClick(editor, Qt::Key_Escape);
    f.DeliverQueuedKeys();
    QVERIFY(f.NoEditorVisible());
    QVERIFY(f.Grid()->hasFocus());
    QCOMPARE(f.Row(4), row);
    QCOMPARE(CurrentCell(f.Grid()), QPoint(column, 4));
    QCOMPARE(edited.count(), 0);
    f.view->StoreGridInImage();
    // The table's rows count from 0, so rows[3] is channel 4. The frequency is compared in the
    // five-decimal form that decoding gives, not as 145.5125.
    QCOMPARE(TableFromImage(f.image, 0).rows[3], SampleChannel("145.51250"));
}

void ChannelViewTest::frequencyEditorTakesNoInputMethodText()
{
    ViewFixture f(2);
    QVERIFY(f.Show());
    f.Click(2, 1);
    QLineEdit* editor = f.view->FrequencyEditor();
    QTRY_VERIFY(editor->hasFocus());
    // The platform hands keys to an input method only when the focus object
    // answers this query with true; composed text ("。" for the full stop of
    // a Chinese one) would pass the key filter by.
    auto inputMethodTakesText = [] {
        // The query is answered by whatever object has the focus, so it asks the same one the
        // platform would. That is why the check for the editor stands before the check of the
        // answer.
        QInputMethodQueryEvent query(Qt::ImEnabled);
        QCoreApplication::sendEvent(QGuiApplication::focusObject(), &query);
        return query.value(Qt::ImEnabled).toBool();
    };
    QCOMPARE(QGuiApplication::focusObject(), editor);
    QVERIFY(!inputMethodTakesText());
}

// The Right queued by the tone list belongs to channel 4. If it were still served once channel 9
// is being edited, the cursor would go to (2, 9) and the typed frequency would miss the cell the
// user clicked.
void ChannelViewTest::aQueuedKeyDoesNotMoveAnOpenEdit()
{
    ViewFixture f(0, [](MemoryImage& image) { PutChannel(image, 4, SampleChannel("145.5125")); });
    QVERIFY(f.Show());
    // Enter in a list queues a Right; a click on another channel follows
    // before the queue is served.
    f.Click(4, 3);
    QTRY_VERIFY(f.view->ToneEditor()->hasFocus());
    QTest::keyClick(f.view->ToneEditor(), Qt::Key_Return);
    // Channel 9 is empty, so the click on its tone opens the frequency editor at (1, 9) while the
    // earlier key is still waiting.
    f.Click(9, 3);
    QVERIFY(f.view->FrequencyEditor()->isVisible());
    f.DeliverQueuedKeys();
    QCOMPARE(CurrentCell(f.Grid()), QPoint(1, 9));
    QTest::keyClicks(f.view->FrequencyEditor(), QStringLiteral("150"));
    QTest::keyClick(f.view->FrequencyEditor(), Qt::Key_Return);
    QCOMPARE(CellText(f.Grid(), 9, 1), S("150.00000"));
    QCOMPARE(CellText(f.Grid(), 9, 2), S("150.00000"));
    QTRY_COMPARE(CurrentCell(f.Grid()), QPoint(2, 9));
}

// Storing has to take in an open editor without any Return. Otherwise a save would write the image
// without the text the user sees on the screen.
void ChannelViewTest::storingWhileAnEditorIsOpenTakesItsText()
{
    ViewFixture f(0, [](MemoryImage& image) { PutChannel(image, 4, SampleChannel("145.5125")); });
    QVERIFY(f.Show());

    // The frequency being typed, normalised as a commit would.
    f.Click(1, 1);
    QTRY_VERIFY(f.view->FrequencyEditor()->hasFocus());
    QTest::keyClicks(f.view->FrequencyEditor(), QStringLiteral("145.5125"));
    f.view->StoreGridInImage();
    QVERIFY(f.NoEditorVisible());
    QCOMPARE(CellText(f.Grid(), 1, 1), S("145.51250"));
    // Channel 1 was empty, so the typed frequency fills both fields: 50 12 55 14 stands twice,
    // each read from the end as 14 55 12 50, or 145.51250.
    QCOMPARE(Bytes(f.image.Row(1), 8).toHex(' '), QByteArray("50 12 55 14 50 12 55 14"));

    // A tone chosen in the open list.
    f.Click(4, 3);
    QTRY_VERIFY(f.view->ToneEditor()->hasFocus());
    // The entry is only highlighted in the open list; no Return follows. Its text is read before
    // the store, because the list is closed afterwards.
    QTest::keyClick(f.view->ToneEditor(), Qt::Key_Up);
    const QString chosen = f.view->ToneEditor()->currentText();
    QVERIFY(chosen != S("88.5"));
    f.view->StoreGridInImage();
    QVERIFY(f.NoEditorVisible());
    QCOMPARE(TableFromImage(f.image, 0).rows[3][2], chosen);
}

// A new band counts as an edit and applies to the next frequency typed, without storing the image
// first. 145 was inside the old band, but lies below the new one and becomes its lower edge,
// 400.00000.
void ChannelViewTest::bandChangeTakesEffectAtOnce()
{
    ViewFixture f;
    QVERIFY(f.Show());
    QSignalSpy edited(f.view, &ImageView::Edited);
    QCOMPARE(f.view->CurrentBandLimits(), (BandLimits{13600000, 17400000}));

    QComboBox* band = f.view->BandSelector();
    band->setFocus();
    QTest::keyClick(band, Qt::Key_Up);  // 400-470
    QCOMPARE(band->currentIndex(), 0);
    QCOMPARE(f.view->CurrentBandLimits(), (BandLimits{40000000, 47000000}));
    QCOMPARE(edited.count(), 1);

    f.Click(2, 1);
    QTRY_VERIFY(f.view->FrequencyEditor()->hasFocus());
    QTest::keyClicks(f.view->FrequencyEditor(), QStringLiteral("145"));
    QTest::keyClick(f.view->FrequencyEditor(), Qt::Key_Return);
    QCOMPARE(CellText(f.Grid(), 2, 1), S("400.00000"));

    f.view->StoreGridInImage();
    // The image's band byte follows the selector on storing, from 1 in the fixture to 0 here.
    QCOMPARE(int(f.image[BandSelectorOffset]), 0);
}

// InitialUpdate runs again on the same view for each new image. It has to reload the data but must
// not repeat the set-up, which would reset captions and column widths and fill the lists a second
// time.
void ChannelViewTest::secondNewKeepsTheFirstSetUp()
{
    ViewFixture f(1, [](MemoryImage& image) { PutChannel(image, 4, SampleChannel("145.5125", 1)); });
    QCOMPARE(f.view->ToneTableTexts().value(0), S("Aus"));
    QCOMPARE(CellText(f.Grid(), 0, 1), GridCaptions(1)[1]);
    QCOMPARE(CellText(f.Grid(), 4, 1), S("145.51250"));
    // Marks that a second set-up would overwrite.
    PutCellText(f.Grid(), 0, 1, S("marked"));
    // Qt counts columns from 0 without the number column, so this widens the grid's column 3,
    // which ColWidth reads back below.
    f.Grid()->setColumnWidth(2, 123);

    // A second New: another image, the same view.
    ResetToDefaultImage(f.image);
    PutChannel(f.image, 2, SampleChannel("150"));
    f.image[FirstSelectorOffset] = 2;
    f.image[BandSelectorOffset] = 7;  // beyond the list: entry 0
    f.view->InitialUpdate();

    QCOMPARE(CellText(f.Grid(), 0, 1), S("marked"));
    QCOMPARE(ColWidth(f.Grid(), 3), 123);
    QCOMPARE(f.view->FirstSelector()->count(), 3);
    // 261 entries are one filling of the tone list; a second filling on top of it would give 522.
    QCOMPARE(f.view->ToneEditor()->count(), 261);
    QCOMPARE(f.view->ToneEditor()->itemText(0), S("Aus"));
    QCOMPARE(CellText(f.Grid(), 2, 1), S("150.00000"));
    QCOMPARE(CellText(f.Grid(), 4, 1), QString());
    QCOMPARE(f.view->FirstSelector()->currentIndex(), 2);
    QCOMPARE(f.view->BandSelector()->currentIndex(), 0);
    QCOMPARE(f.view->CurrentBandLimits(), (BandLimits{40000000, 47000000}));
    f.view->StoreGridInImage();
    // The band byte was 7, for which the list has no entry. The view showed entry 0 instead, and
    // storing writes the 0 it shows, not the old 7.
    QCOMPARE(int(f.image[BandSelectorOffset]), 0);
}

void ChannelViewTest::replacingTheImageDropsAnOpenEdit()
{
    ViewFixture f;
    QVERIFY(f.Show());
    QSignalSpy edited(f.view, &ImageView::Edited);
    f.Click(3, 1);
    QTRY_VERIFY(f.view->FrequencyEditor()->hasFocus());
    QTest::keyClicks(f.view->FrequencyEditor(), QStringLiteral("145"));

    // A New from the menu while the editor is open: the typed text belongs
    // to the old image and must not reach the new one later.
    ResetToDefaultImage(f.image);
    f.view->InitialUpdate();
    QVERIFY(f.NoEditorVisible());
    QVERIFY(f.Grid()->hasFocus());
    // Opening and closing an editor on another channel would bring out any text left over from the
    // dropped edit. The editor is empty here, and Return on an empty channel with no text is no
    // edit either.
    f.Click(5, 1);
    QTRY_VERIFY(f.view->FrequencyEditor()->hasFocus());
    QTest::keyClick(f.view->FrequencyEditor(), Qt::Key_Return);
    for (int row = 1; row <= 16; ++row)
        QCOMPARE(f.Row(row), QStringList(7, QString()));
    QCOMPARE(edited.count(), 0);
}

// The table outlives the view that shows it (the document session owns
// it): a view taken down with an editor open leaves the table as it was.
void ChannelViewTest::anOpenEditGoesWithTheView()
{
    MemoryImage image;
    ResetToDefaultImage(image);
    PutChannel(image, 4, SampleChannel("145.5125"));
    ChannelWorkingCopy copy(0);
    ChannelTableModel model(copy);
    CaptionedMessages messages;
    auto view = std::make_unique<ChannelView>(model, image, QString(), messages);
    view->InitialUpdate();
    view->show();
    QApplication::setActiveWindow(view.get());
    QVERIFY(QTest::qWaitForWindowActive(view.get()));
    // The spy listens to the model and not to the view, since only the model is still there when
    // the signals are counted.
    QSignalSpy edited(&model, &ChannelTableModel::Edited);
    const ChannelTable before = copy.Table();

    view->Grid()->SetCurrentCell(4, 1);
    view->OpenCellEditor();
    QTRY_VERIFY(view->FrequencyEditor()->hasFocus());
    QTest::keyClicks(view->FrequencyEditor(), QStringLiteral("150"));
    // Destroying the view also hides the open editor and takes its focus away. Neither may be
    // taken for a commit, or closing a window would write 150 into channel 4.
    view.reset();
    QVERIFY(copy.Table() == before);
    QCOMPARE(edited.count(), 0);
}

// The sizes run from an empty file to one longer than an image, because a preset replaces only as
// many bytes as it has and the image can hold. A selector of -1 means that no entry is chosen,
// which loads the third file.
void ChannelViewTest::loadingAPreset_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("selector");  // -1: nothing selected
    QTest::addColumn<QString>("place");  // "bin" beside the program, "share" in the data folder
    QTest::newRow("600 bytes, FRS") << 600 << 1 << S("bin");
    QTest::newRow("empty file, PMR446") << 0 << 0 << S("bin");
    QTest::newRow("1024 bytes, LPD433") << 1024 << 2 << S("share");
    QTest::newRow("longer than an image") << 2000 << 0 << S("share");
    QTest::newRow("no selection: the third preset") << 700 << -1 << S("bin");
}

void ChannelViewTest::loadingAPreset()
{
    QFETCH(int, size);
    QFETCH(int, selector);
    QFETCH(QString, place);
    ViewFixture f(0, [](MemoryImage& image) { PutChannel(image, 4, SampleChannel("145.5125")); });
    QSignalSpy edited(f.view, &ImageView::Edited);

    // The preset sets channel 1 and fills the rest with a pattern.
    QByteArray preset(size, '\0');
    // The pattern repeats every 251 bytes and so does not line up with the 16-byte records: byte
    // 256 holds 5, not 0. Data read or written at a wrong offset would show.
    for (int i = 0; i < size; ++i)
        preset[i] = char(i % 251);
    MemoryImage channelOne = f.image;
    PutChannel(channelOne, 1, SampleChannel("446.00625"));
    // Bytes 16 to 31 are the record of channel 1. The condition on size leaves the empty preset
    // empty.
    for (int i = 16; i < 32 && i < size; ++i)
        preset[i] = char(channelOne[i]);
    const int index = selector < 0 ? 2 : selector;
    const QString folder = place == S("bin") ? f.programDirectory
                                              : f.dir.path() + QStringLiteral("/share/rp16/presets/");
    QDir().mkpath(folder);
    // Only the chosen file is valid; the others would show other channels.
    for (int i = 0; i < PresetCount; ++i) {
        QFile file(folder + QString::fromLatin1(PresetFileNames[size_t(i)]));
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The files not chosen hold one repeated byte, so loading a wrong entry would give a
        // different image and fail the comparison.
        file.write(i == index ? preset : QByteArray(1024, char(0x11)));
    }

    f.view->FirstSelector()->setCurrentIndex(selector);
    // The text goes into the grid's table and not into the image. A load has to drop it, even the
    // load of an empty file, which then shows channel 4 from the image again.
    PutCellText(f.Grid(), 4, 1, S("999.00000"));  // an edit the preset replaces
    // The expected image starts as the current one, and the preset lies over its beginning. With
    // 600 bytes, everything from byte 600 on stays as it was; with 2000, the bytes beyond
    // ImageSize are ignored.
    MemoryImage expected = f.image;
    for (int i = 0; i < qMin(size, ImageSize); ++i)
        expected[i] = std::uint8_t(preset[i]);

    f.view->Presets().LoadPresetImage();
    QVERIFY(f.messages.isEmpty());
    QVERIFY(f.image == expected);
    const ChannelTable table = TableFromImage(expected, 0);
    for (int row = 1; row <= 16; ++row)
        QCOMPARE(f.Row(row), QStringList(table.rows[size_t(row - 1)].begin(),
                                         table.rows[size_t(row - 1)].end()));
    if (size >= 32)
        QCOMPARE(CellText(f.Grid(), 1, 1), S("446.00625"));
    // After the load the selector shows what the loaded image says, which need not be the entry
    // that was chosen to load it.
    QCOMPARE(f.view->FirstSelector()->currentIndex(), table.firstSelector);
    QCOMPARE(edited.count(), 0);  // the document's modified flag is left alone
}

void ChannelViewTest::missingPresetIsReported_data()
{
    QTest::addColumn<int>("languageIndex");
    QTest::newRow("English") << 0;
    QTest::newRow("German") << 1;
    QTest::newRow("Chinese") << 2;
}

void ChannelViewTest::missingPresetIsReported()
{
    QFETCH(int, languageIndex);
    // The caption is fetched before TestLanguage switches the language. Fetched later, it would
    // already be translated and could not show that English has gone from the message.
    const QString english = PresetCommands::MissingCaption();
    const TestLanguage language(languageIndex);
    ViewFixture f(languageIndex,
                  [](MemoryImage& image) { PutChannel(image, 4, SampleChannel("145.5125")); });
    f.view->FirstSelector()->setCurrentIndex(1);
    // An edit that is in the table but not yet in the image. A load that fails must leave both
    // alone, so the image is compared below and the cell still has to read 150.
    PutCellText(f.Grid(), 4, 1, S("150.00000"));
    const MemoryImage before = f.image;

    f.view->Presets().LoadPresetImage();
    QCOMPARE(f.messages.size(), 1);
    const QString message = f.messages.constFirst();
    QVERIFY(message.startsWith(PresetCommands::MissingCaption() + S(" | ")));
    QVERIFY2(message.contains(QString::fromLatin1(PresetFileNames[1])), qPrintable(message));
    if (languageIndex != 0)
        QVERIFY(!message.contains(english));
    QVERIFY(f.image == before);
    QCOMPARE(CellText(f.Grid(), 4, 1), S("150.00000"));
}

void ChannelViewTest::unreadablePresetIsReported()
{
    const TestLanguage language(1);
    ViewFixture f(1);
    // A folder where the first preset file should be: it exists, but reads
    // as no file.
    QVERIFY(QDir().mkpath(f.programDirectory + QString::fromLatin1(PresetFileNames[0])));
    f.view->FirstSelector()->setCurrentIndex(0);
    const MemoryImage before = f.image;
    f.view->Presets().LoadPresetImage();
    QCOMPARE(f.messages.size(), 1);
    // A file that exists but cannot be read has a caption of its own, apart from the one for a
    // missing file, so the user knows whether to look for the file or at it.
    QVERIFY2(f.messages.constFirst().startsWith(PresetCommands::UnreadableCaption()),
             qPrintable(f.messages.constFirst()));
    QVERIFY(f.image == before);
}

void ChannelViewTest::printPreviewShowsOnePage()
{
    ViewFixture f(0, [](MemoryImage& image) { PutChannel(image, 4, SampleChannel("145.5125")); });
    QVERIFY(f.Show());
    int pages = -1;
    bool painted = false;
    // Triggering the preview blocks in a modal dialog with its own event loop. The timer is set
    // beforehand so that it fires inside that loop, looks at the pages and closes the dialog;
    // without the close, trigger would not return.
    QTimer::singleShot(0, [&] {
        QTRY_VERIFY(QApplication::activeModalWidget());
        auto* preview = QApplication::activeModalWidget()->findChild<QPrintPreviewWidget*>();
        if (preview) {
            QTRY_VERIFY(preview->pageCount() > 0);
            pages = preview->pageCount();
            painted = true;
        }
        QApplication::activeModalWidget()->close();
    });
    f.view->Printing().PrintPreviewAction()->trigger();
    QVERIFY(painted);
    QCOMPARE(pages, 1);
}

void ChannelViewTest::mousePressesFollowTheHighlightRule()
{
    ViewFixture f(0, [](MemoryImage& image) { PutChannel(image, 4, SampleChannel("145.5125")); });
    QVERIFY(f.Show());
    ChannelGrid* grid = f.Grid();

    // A press on the channel number selects without editing, and the highlight is drawn while the
    // grid has the focus. A press on a cell opens its editor and turns the highlight off.
    f.Click(4, 0);
    QCOMPARE(grid->Drawing(), SelectionDrawing::WhileFocused);
    QVERIFY(f.NoEditorVisible());

    f.Click(4, 3);
    QCOMPARE(grid->Drawing(), SelectionDrawing::Never);
    QTRY_VERIFY(f.view->ToneEditor()->hasFocus());
    QCOMPARE(CurrentCell(grid), QPoint(3, 4));

    // Any cell of an empty channel opens its first frequency.
    f.Click(9, 6);
    QTRY_VERIFY(f.view->FrequencyEditor()->hasFocus());
    QCOMPARE(CurrentCell(grid), QPoint(1, 9));
    QVERIFY(!f.view->ToneEditor()->isVisible());

    // Right-button presses on the grid are dropped: no move, no editor.
    QTest::keyClick(f.view->FrequencyEditor(), Qt::Key_Return);
    // The Return above queues a move. It has to arrive before the position is noted, or the
    // right-button check would blame the mouse for it.
    f.DeliverQueuedKeys();
    QVERIFY(f.NoEditorVisible());
    const QPoint before = CurrentCell(grid);
    f.Click(4, 5, Qt::RightButton);
    f.Click(4, 0, Qt::RightButton);
    QCOMPARE(CurrentCell(grid), before);
    QVERIFY(f.NoEditorVisible());
    QCOMPARE(grid->Drawing(), SelectionDrawing::Never);
}

// The editor opens on the press, before the button is released. The moves and the release that
// follow must not carry the current cell along, or the text typed for channel 4 would be written
// to channel 7.
void ChannelViewTest::aDragAfterTheClickKeepsTheEditedCell()
{
    ViewFixture f(0, [](MemoryImage& image) {
        PutChannel(image, 4, SampleChannel("145.5125"));
        PutChannel(image, 7, SampleChannel("150"));
    });
    QVERIFY(f.Show());
    ChannelGrid* grid = f.Grid();
    auto centre = [grid](int row, int col) {
        return grid->visualRect(grid->model()->index(row - 1, col - 1)).center();
    };

    // The button goes down on channel 4 and comes up over channel 7: the
    // editor opened on channel 4 is the cell that takes the text.
    QTest::mousePress(grid->viewport(), Qt::LeftButton, {}, centre(4, 1));
    // Waiting here makes sure the editor is open before the mouse moves; the drag would otherwise
    // test an ordinary selection.
    QTRY_VERIFY(f.view->FrequencyEditor()->hasFocus());
    QTest::mouseMove(grid->viewport(), centre(6, 2));
    QTest::mouseMove(grid->viewport(), centre(7, 2));
    QTest::mouseRelease(grid->viewport(), Qt::LeftButton, {}, centre(7, 2));
    QCOMPARE(CurrentCell(grid), QPoint(1, 4));
    QTest::keyClicks(f.view->FrequencyEditor(), QStringLiteral("160"));
    QTest::keyClick(f.view->FrequencyEditor(), Qt::Key_Return);
    QCOMPARE(CellText(grid, 4, 1), S("160.00000"));
    const ChannelTexts untouched = SampleChannel("150.00000");
    QCOMPARE(f.Row(7), QStringList(untouched.begin(), untouched.end()));
}

void ChannelViewTest::wholeTableFitsTheInitialWindow_data()
{
    QTest::addColumn<int>("languageIndex");
    QTest::newRow("English") << 0;
    QTest::newRow("German") << 1;
    QTest::newRow("Chinese") << 2;
}

void ChannelViewTest::wholeTableFitsTheInitialWindow()
{
    QFETCH(int, languageIndex);
    // The program's own window, started as the desktop program starts.
    QTemporaryDir dir;
    const QString settings = dir.filePath(QStringLiteral("rp16.ini"));
    {
        // The inner block closes the file, so its text is on disk before the program starts and
        // reads its language from it. Index 0 gives en, 1 gives de and 2 gives zh.
        QFile file(settings);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QStringLiteral("[Language]\nLanguage=%1\n")
                       .arg(QStringList{S("en"), S("de"), S("zh")}[languageIndex])
                       .toUtf8());
    }
    // Declared before the application, which keeps using it, so it is destroyed after it.
    AnsweringReporter reporter;
    Application app(reporter);
    QVERIFY(app.Start({S("rp16"), S("--settings"), settings}));
    MainFrame* frame = app.Frame();
    QVERIFY(QTest::qWaitForWindowExposed(frame));
    QCOMPARE(frame->size(), QSize(610, 540));
    auto* view = qobject_cast<ChannelView*>(frame->View());
    QVERIFY(view);

    // Every row and column in view, no scrolling.
    ChannelGrid* grid = view->Grid();
    QVERIFY(!grid->horizontalScrollBar()->isVisible());
    QVERIFY(!grid->verticalScrollBar()->isVisible());
    // Index (15, 6) is option C of channel 16, the cell furthest to the right and bottom. When the
    // viewport contains it, the rest of the table is in view as well.
    const QRect last = grid->visualRect(grid->model()->index(15, 6));
    QVERIFY(grid->viewport()->rect().contains(last));
    // Every text fits its cell on one line, the captions included.
    const QFontMetrics metrics = grid->fontMetrics();
    for (int col = 0; col < 8; ++col) {
        QVERIFY2(metrics.horizontalAdvance(CellText(grid, 0, col)) < ColWidth(grid, col),
                 qPrintable(CellText(grid, 0, col)));
        QVERIFY(metrics.height() <= RowHeight(grid, col));
    }
    QVERIFY(metrics.horizontalAdvance(S("145.51250")) < ColWidth(grid, 1));
    for (const QString& tone : view->ToneTableTexts())
        QVERIFY(metrics.horizontalAdvance(tone) < ColWidth(grid, 3));

    // The view's commands in the File menu and on the toolbar.
    const QList<QAction*> file = frame->FileMenu()->actions();
    for (QAction* action : {view->Presets().LoadPresetAction(), view->Printing().PrintAction(),
                            view->Printing().PrintPreviewAction(), view->Printing().ExportPdfAction()})
        QVERIFY2(file.contains(action), qPrintable(action->objectName()));
    QVERIFY(frame->MainToolBar()->actions().contains(view->Presets().LoadPresetAction()));

    // The shipped preset of the first entry loads; the document stays unmodified.
    view->Presets().LoadPresetAction()->trigger();
    QVERIFY(reporter.messages.isEmpty());
    QVERIFY(!CellText(grid, 1, 1).isEmpty());
    // Loading a preset changes the table but is not an edit by the user, so a New right after it
    // need not ask.
    QVERIFY(!app.Document().IsModified());

    // An edit marks the document modified.
    frame->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(frame));
    grid->SetCurrentCell(3, 1);
    grid->setFocus();
    QTest::keyClick(grid, Qt::Key_Return);
    QTRY_VERIFY(view->FrequencyEditor()->hasFocus());
    // A zero deletes channel 3, which the preset had filled, and so makes a real change that marks
    // the document modified.
    QTest::keyClicks(view->FrequencyEditor(), QStringLiteral("0"));
    QTest::keyClick(view->FrequencyEditor(), Qt::Key_Return);
    QCOMPARE(CellText(grid, 3, 1), QString());
    QVERIFY(app.Document().IsModified());

    // Saving with an editor open stores what is being typed.
    const QString saved = dir.filePath(QStringLiteral("saved.rp16"));
    // Both functions stand in for file dialogs. The second hands SaveDocumentAs its path at once,
    // so the test does not wait for a user.
    frame->SetFileChooser({[](QWidget*) { return QString(); },
                           [saved](QWidget*, const QString&) { return saved; }});
    grid->SetCurrentCell(3, 1);
    QTest::keyClick(grid, Qt::Key_Return);
    QTRY_VERIFY(view->FrequencyEditor()->hasFocus());
    QTest::keyClicks(view->FrequencyEditor(), QStringLiteral("446.1"));  // the preset's band: 400-470
    QVERIFY(frame->SaveDocumentAs());
    QFile file16(saved);
    QVERIFY(file16.open(QIODevice::ReadOnly));
    // Records are 16 bytes long, so channel 3 starts at byte 48. 00 00 61 44 read from the end
    // gives 44 61 00 00, or 446.10000, although no Return ended the edit.
    QCOMPARE(file16.readAll().mid(48, 4).toHex(' '), QByteArray("00 00 61 44"));
    QVERIFY(!app.Document().IsModified());

    // A New while an edit is open asks first: the open edit is a change.
    grid->SetCurrentCell(6, 1);
    QTest::keyClick(grid, Qt::Key_Return);
    QTRY_VERIFY(view->FrequencyEditor()->hasFocus());
    QTest::keyClicks(view->FrequencyEditor(), QStringLiteral("446"));
    // The document was unmodified after the save, so only the text in the open editor can make New
    // ask. It therefore has to be taken in before the question; the reporter answers Discard and
    // New goes on.
    QVERIFY(frame->NewDocument());
    QCOMPARE(reporter.asked.size(), 1);
    QVERIFY(view->FrequencyEditor()->isHidden());
    for (int row = 1; row <= 16; ++row)
        QCOMPARE(CellText(grid, row, 1), QString());
    app.End();
}

// The pixel sizes are those of a 14 point font, dpi * 14 / 72, rounded to the nearest whole
// number: 90 dpi gives exactly 17.5 and goes up to 18.
void ChannelViewTest::printFontHeight_data()
{
    QTest::addColumn<int>("dpi");
    QTest::addColumn<int>("pixels");
    QTest::newRow("600 dpi: 116.67") << 600 << 117;
    QTest::newRow("300 dpi: 58.33") << 300 << 58;
    QTest::newRow("90 dpi: 17.5 goes up") << 90 << 18;
    QTest::newRow("1200 dpi: 233.33") << 1200 << 233;
}

void ChannelViewTest::printFontHeight()
{
    QFETCH(int, dpi);
    QFETCH(int, pixels);
    QCOMPARE(PrintFontPixelSize(dpi), pixels);
    const QFont font = PrintFont(dpi);
    QCOMPARE(font.pixelSize(), pixels);
    // QFontInfo describes the face actually found, not the one asked for. It has to have a fixed
    // pitch, because the columns are placed by counting characters.
    QVERIFY(QFontInfo(font).fixedPitch());
}

void ChannelViewTest::printedPagePlacesEveryCell_data()
{
    QTest::addColumn<int>("dpi");
    QTest::addColumn<int>("pixels");  // the character height
    QTest::newRow("300 dpi") << 300 << 58;
    QTest::newRow("600 dpi") << 600 << 117;
}

// Paints a table straight to a PDF and reads it back. Each word has to stand where its column's
// character position and its row's line put it, so the expected places are computed here from the
// font and not taken from the printing code.
void ChannelViewTest::printedPagePlacesEveryCell()
{
    QFETCH(int, dpi);
    QFETCH(int, pixels);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("page.pdf"));
    QList<QStringList> rows;
    // The caption row has a ninth cell, one more than the page has columns, to show that the
    // surplus is left out instead of running on past the margin.
    rows.append({S("No."), S("Freq1"), S("Freq2"), S("Tone1"), S("Tone2"), S("OptA"), S("OptB"),
                 S("OptC"), S("beyond")});
    for (int r = 1; r <= 16; ++r) {
        // A channel without texts still takes up its line with its number, so the channels below
        // it keep their places.
        if (r == 10)
            rows.append({QString::number(r), {}, {}, {}, {}, {}, {}, {}});
        else
            rows.append({QString::number(r), S("145.51250"), S("446.00625"), S("88.5"),
                         S("D023N"), S("Off"), S("On"), S("Off")});
    }

    int charWidth = 0;
    int lineHeight = 0;
    int fontHeight = 0;
    QMarginsF marginsPt(36, 54, 36, 36);
    {
        // The painter is destroyed before the writer, and both at the end of the block. Only then
        // is the PDF complete, so it must not be read inside.
        QPdfWriter writer(path);
        writer.setResolution(dpi);
        writer.setPageSize(QPageSize(QPageSize::A4));
        PrepareChannelPage(writer);
        // Set after the page is prepared, so that these margins are the ones in force when the
        // expected places are computed.
        writer.setPageMargins(marginsPt, QPageLayout::Point);
        QPainter painter(&writer);
        // The metrics are taken for the writer, so widths and heights come in its dots at the
        // chosen resolution and not in those of the screen.
        const QFontMetrics metrics(PrintFont(dpi), &writer);
        charWidth = metrics.averageCharWidth();
        lineHeight = metrics.height() + metrics.leading();
        fontHeight = metrics.height();
        PaintChannelPage(painter, rows);
    }
    // Turns device dots into the points a PDF is measured in: one dot is 0.24 points at 300 dpi
    // and 0.12 at 600.
    const double pt = 72.0 / dpi;
    const PdfLayout layout = ReadPdfLayout(path);
    QCOMPARE(layout.pages, 1);
    QVERIFY(!layout.words.isEmpty());
    for (const PdfWord& w : layout.words)
        QVERIFY2(w.xMax < layout.width - marginsPt.right(), qPrintable(w.text));

    for (int r = 0; r <= 16; ++r) {
        const double top = marginsPt.top() + (r + 2) * lineHeight * pt;
        const QList<PdfWord> line = WordsOnLine(layout, top, lineHeight * pt / 3);
        QStringList texts;
        for (const PdfWord& w : line)
            texts.append(w.text);
        if (r == 10) {
            QCOMPARE(texts, QStringList({S("10")}));
            continue;
        }
        QVERIFY2(texts.size() == 8, qPrintable(texts.join(u'|')));  // the ninth cell is not printed
        for (int c = 0; c < 8; ++c) {
            const PdfWord& w = line[c];
            QCOMPARE(w.text, rows[r][c]);
            // Left edges of the columns in average character widths from the margin. Frequency 1
            // starts at 8 and its nine characters end at 17, three short of frequency 2 at 20.
            static constexpr int positions[8]{2, 8, 20, 32, 42, 52, 62, 72};
            const double x = marginsPt.left() + positions[c] * charWidth * pt;
            QVERIFY2(qAbs(w.xMin - x) < 0.5,
                     qPrintable(QStringLiteral("row %1 col %2: x %3, expected %4")
                                    .arg(r).arg(c).arg(w.xMin).arg(x)));
            QVERIFY2(qAbs(w.yMin - top) < 1.0,
                     qPrintable(QStringLiteral("row %1: top %2, expected %3").arg(r).arg(w.yMin).arg(top)));
            // The face's own width and height at the printing size.
            QVERIFY(qAbs((w.xMax - w.xMin) - w.text.size() * charWidth * pt) < 0.5);
            QVERIFY(qAbs((w.yMax - w.yMin) - fontHeight * pt) < 1.0);
        }
    }
    // The characters are `pixels` high: the face's advance at that height is
    // what a nine-character frequency measures on the page.
    QFont large = PrintFont(dpi);
    // Measured at 1000 pixels and scaled down to the printing size, so that rounding to whole dots
    // at the small size does not blur the comparison.
    large.setPixelSize(1000);
    const double advance = QFontMetricsF(large).averageCharWidth() / 1000.0 * pixels * pt;
    // Three lines below the margin is row 1, the first channel, whose second word is a
    // nine-character frequency.
    const QList<PdfWord> first = WordsOnLine(layout, marginsPt.top() + 3 * lineHeight * pt, lineHeight * pt / 3);
    QVERIFY(first.size() > 1);
    QCOMPARE(first[1].text, S("145.51250"));
    QVERIFY2(qAbs((first[1].xMax - first[1].xMin) / 9 - advance) < 0.03,
             qPrintable(QString::number((first[1].xMax - first[1].xMin) / 9)));
}

// The PDF has to show the table as it stands in the grid, including channel 2, which is typed here
// and never stored in the image by the test.
void ChannelViewTest::exportedPdfIsOnePageOfTheGrid()
{
    ViewFixture f(1, [](MemoryImage& image) {
        PutChannel(image, 1, SampleChannel("446.00625", 1));
        PutChannel(image, 16, SampleChannel("145.5125", 1));
    });
    QVERIFY(f.Show());
    // An edit not yet stored in the image prints too.
    f.Click(2, 1);
    QTRY_VERIFY(f.view->FrequencyEditor()->hasFocus());
    QTest::keyClicks(f.view->FrequencyEditor(), QStringLiteral("145.0125"));
    QTest::keyClick(f.view->FrequencyEditor(), Qt::Key_Return);

    const QString path = f.dir.filePath(QStringLiteral("channels.pdf"));
    QVERIFY(f.view->Printing().ExportPdfTo(path));
    const PdfLayout layout = ReadPdfLayout(path);
    QCOMPARE(layout.pages, 1);
    QStringList texts;
    for (const PdfWord& w : layout.words)
        texts.append(w.text);
    QVERIFY2(texts.contains(S("Frequenz")), qPrintable(texts.join(u' ')));  // German captions
    // Starting channel 2 fills both of its frequencies, so the typed value prints twice. D023N
    // also counts two, once each for channels 1 and 16, because channel 2 has no tones.
    QCOMPARE(texts.count(S("145.01250")), 2);
    QCOMPARE(texts.count(S("145.51250")), 2);
    QCOMPARE(texts.count(S("D023N")), 2);
}

// The tests use widgets, so this main creates a full QApplication. The test defined below it runs
// all the same, since its slot is declared in the class.
QTEST_MAIN(ChannelViewTest)
// A FIFO where the PDF should go is refused and stays a FIFO; an export
// over an existing PDF replaces it whole.
void ChannelViewTest::pdfExportRefusesWhatIsNoFile()
{
    ViewFixture f(0, [](MemoryImage&) {});
    QVERIFY(f.Show());
    const QString pipe = f.dir.filePath(QStringLiteral("channels.pdf"));
    // Opening a FIFO for writing waits until somebody reads from it, so an export that merely
    // tried would hang the program. The kind of the target has to be found out first.
    QCOMPARE(mkfifo(QFile::encodeName(pipe).constData(), 0644), 0);
    FileResult result;
    QVERIFY(!f.view->Printing().ExportPdfTo(pipe, &result));
    // The result carries the reason for the refusal, and the message built from it names the path,
    // so the user learns which target was refused.
    QCOMPARE(result.status, FileStatus::NotRegular);
    QVERIFY(FileMessage(result).contains(pipe));
    QCOMPARE(KindOf(pipe), FileKind::Fifo);

    const QString pdf = f.dir.filePath(QStringLiteral("again.pdf"));
    QVERIFY(f.view->Printing().ExportPdfTo(pdf));
    const qint64 size = QFileInfo(pdf).size();
    QVERIFY(f.view->Printing().ExportPdfTo(pdf, &result));
    QVERIFY(result.Ok());
    // The same table is exported twice, so an equal size shows that the second PDF took the place
    // of the first and was not added behind it.
    QCOMPARE(QFileInfo(pdf).size(), size);
}

#include "test_channel_view.moc"
