// Editing as a person meets it in the main window: undo and redo of every
// kind of change, the unsaved mark following them, with real key and mouse
// events.
#include "editing_session.h"

#include "channels/channel_table.h"
#include "channels/channel_texts.h"
#include "channels/commit_notice.h"
#include "editing/cell_text_table.h"
#include "editing/edit_commands.h"
#include "image/image_document.h"
#include "program/change_language.h"
#include "shell/fitted_status_bar.h"
#include "sim/virtual_radio.h"

#include <QAccessible>
#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QComboBox>
#include <QDialog>
#include <QAbstractItemView>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QScrollBar>
#include <QWheelEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QStatusBar>
#include <QToolBar>
#include <QToolTip>

using namespace rp16;
using namespace rp16::test;

namespace {

// Fills the image a session opens with: channels 1 and 2 are used and the other 14 stay as
// DefaultImage leaves them. Row() counts from 1, so a test that types into channel 3 makes a new
// channel, while one that types into channel 2 changes an existing one.
void TwoChannels(MemoryImage& image)
{
    EncodeChannelRecord(UsedChannel("446.00625"), image.Row(1));
    EncodeChannelRecord(UsedChannel("446.01875"), image.Row(2));
    // Bytes no column shows, which undo must bring back as well.
    image.Row(2)[14] = 0x5A;
    // Selector 0 is the band 400-470, in which both frequencies lie. With 1, the band 136-174,
    // they would lie outside it, as aCellLeftAloneIsNoStep needs.
    image[BandSelectorOffset] = 0;
}

// The column comes first, as x, and the channel second, as y. That is the reverse of the order
// Click and CellText take: QPoint(2, 3) is Frequency 2 of channel 3. Both count from 1.
QPoint CurrentCellOf(const ChannelGrid* grid) { return QPoint(grid->CurrentColumn(), grid->CurrentChannel()); }

// Searches the owner's children at any depth by object name, so the result does not depend on the
// language. The result is null when no action has that name, and the callers use it at once, so a
// renamed action stops the test there.
QAction* ActionNamed(const QWidget* menuOwner, const QString& name)
{
    return menuOwner->findChild<QAction*>(name);
}

}  // namespace

// Each test builds its own EditingSession, fills its image with TwoChannels, FourChannels or a
// lambda, sends key and mouse events to the widgets, and compares the grid's texts, the image
// bytes and the history with what they were before. The tests share the process environment set in
// initTestCase and the clipboard, so a test that pastes sets or clears the clipboard first. A slot
// whose name ends in _data supplies the rows for the slot of the same name without it.
class EditingTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void editsAreUndoneAndRedoneByteForByte_data();
    void editsAreUndoneAndRedoneByteForByte();
    void undoToTheSavedStateClearsTheMark();
    void aPresetKeepsTheMarkAndIsOneStep();
    void newAndOpenStartAnEmptyHistory();
    void aReadFromTheRadioIsOneStep();
    void aCellLeftAloneIsNoStep();
    void editMenuSitsAfterFile();
    void copyGivesTabSeparatedText_data();
    void copyGivesTabSeparatedText();
    void copyingWholeChannelsPickedWithCtrl();
    void pasteTakesSpreadsheetTextInEveryLanguage();
    void pastePastTheLastChannel();
    void aPasteOfNothingUsableChangesNothing();
    void pastingTheProgramsOwnCopyOfEmptyChannels();
    void cutAndClearEmptyTheChannels();
    void deleteClearsTheSelectedCells_data();
    void deleteClearsTheSelectedCells();
    void selectAllSelectsEveryCell();
    void contextMenuActsOnTheCellClicked();
    void insertIsRefusedWhenChannel16IsUsed();
    void insertAndDeleteMoveTheChannelsBelow();
    void moveUpAndDown();
    void windowShortcutsTakeTheOpenEditFirst();
    void theEditorFollowsTheGridWhenItScrolls();
    void theToneListIsBoundedAndOpensFromTheKeyboard_data();
    void theToneListIsBoundedAndOpensFromTheKeyboard();
    void aLanguageChangeStartsAgainWithTheDocument();
    void longStatusTextsFitOrAreShortened();
    void movedValuesAreSaid_data();
    void movedValuesAreSaid();
    void cellsOutsideTheBandAreMarked_data();
    void cellsOutsideTheBandAreMarked();
    void pasteReadsWhatImportReads_data();
    void pasteReadsWhatImportReads();
    void pasteListsEachRefusedCell_data();
    void pasteListsEachRefusedCell();
    void aPastedExportIsPlacedByItsHeader_data();
    void aPastedExportIsPlacedByItsHeader();
    void frequencyEditorEditsLikeATextField_data();
    void frequencyEditorEditsLikeATextField();

private:
    // Has to live as long as the test object, because the environment variables set in
    // initTestCase point into it. The folder is deleted when the object is destroyed, after the
    // last test.
    QTemporaryDir home_;
};

// Qt Test runs this once before the first test, so the variables are in place before a session
// starts the program. A variable set later would not reach an Application that had already read
// it.
void EditingTest::initTestCase()
{
    // Without a valid folder the paths below would not lie in a temporary place, so the run stops
    // here rather than going on with the person's own folders.
    QVERIFY(home_.isValid());
    qputenv("HOME", QFile::encodeName(home_.filePath(QStringLiteral("home"))));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home_.filePath(QStringLiteral("config"))));
    qputenv("XDG_DATA_HOME", QFile::encodeName(home_.filePath(QStringLiteral("data"))));
    qputenv("RP16_BACKUP_DIR", QFile::encodeName(home_.filePath(QStringLiteral("backups"))));
}

// The first column selects the branch of the test that makes the edit. The second is the text that
// has to follow "&Undo " and "&Redo " in the menu, in English because the session runs with
// language 0.
void EditingTest::editsAreUndoneAndRedoneByteForByte_data()
{
    QTest::addColumn<QString>("edit");
    QTest::addColumn<QString>("step");  // the name Undo carries
    QTest::newRow("a new channel") << S("new channel") << S("Frequency 1 of channel 3");
    QTest::newRow("a second frequency") << S("frequency 2") << S("Frequency 2 of channel 2");
    QTest::newRow("a deleted channel") << S("delete by column 1") << S("Frequency 1 of channel 2");
    QTest::newRow("a tone") << S("tone") << S("Tone 1 of channel 2");
    QTest::newRow("an option") << S("option") << S("Option B of channel 1");
    QTest::newRow("the band") << S("band") << S("Band 136-174 MHz");
    QTest::newRow("the channel plan") << S("plan") << S("Channel plan FRS");
    QTest::newRow("a preset") << S("preset") << S("Load preset PMR446");
    QTest::newRow("the function settings") << S("settings") << S("Function settings");
    QTest::newRow("the digit code") << S("digit code") << S("Digit code");
}

// Makes one edit the way a person would, then takes it through undo, redo, undo and redo. At each
// stop the grid's texts and the image a save would write have to match the copies taken before or
// after the edit. The file's image is compared as well as the cells, because some of its bytes
// appear in no column.
void EditingTest::editsAreUndoneAndRedoneByteForByte()
{
    QFETCH(QString, edit);
    QFETCH(QString, step);
    EditingSession s(0, TwoChannels);
    QVERIFY(s.started);
    const QList<QStringList> cellsBefore = s.Cells();
    // Stored() writes the grid into the live image before it copies it. From here on the image
    // itself equals storedBefore, which is why Image() can be compared with it after the undo.
    const MemoryImage storedBefore = s.Stored();

    if (edit == S("new channel")) {
        s.TypeFrequency(3, 1, S("446.1"));
    } else if (edit == S("frequency 2")) {
        s.TypeFrequency(2, 2, S("446.2"));
    } else if (edit == S("delete by column 1")) {
        // TypeFrequency presses Backspace on the text that is selected when the editor opens,
        // types nothing and presses Enter. An empty Frequency 1 deletes its channel, yet the step
        // is named after the cell that was edited.
        s.TypeFrequency(2, 1, QString());
    } else if (edit == S("tone") || edit == S("option")) {
        // The tone row clicks channel 2, column 3, and the option row channel 1, column 6, which
        // is Option B. Option B starts as On, so the option row goes one entry up and the tone row
        // one entry down to reach a different value.
        s.Click(edit == S("tone") ? 2 : 1, edit == S("tone") ? 3 : 6);
        QComboBox* list = edit == S("tone") ? s.view->ToneEditor() : s.view->OptionEditor();
        QTRY_VERIFY(list->hasFocus());
        EditingSession::Press(edit == S("tone") ? Qt::Key_Down : Qt::Key_Up);
        EditingSession::Press(Qt::Key_Return);
    } else if (edit == S("band") || edit == S("plan")) {
        QComboBox* selector = edit == S("band") ? s.view->BandSelector() : s.view->FirstSelector();
        // Press sends its key to the widget that has the focus, so the selector has to have it
        // first. A closed combo box takes the next entry on Down at once, and no Enter is needed.
        selector->setFocus();
        EditingSession::Press(Qt::Key_Down);
    } else if (edit == S("preset")) {
        s.view->Presets().LoadPresetAction()->trigger();
    } else if (edit == S("settings")) {
        // The handler is set up before the action is triggered, because the dialog is modal and
        // the line after trigger() is reached only once it has closed. The same order holds for
        // the digit code below.
        OnNextModal([](QWidget* dialog) {
            auto* list = dialog->findChild<QComboBox*>(QStringLiteral("1080"));
            list->setFocus();
            QTest::keyClick(list, Qt::Key_Down);
            QTest::keyClick(dialog, Qt::Key_Return);
        });
        // The dialog's Enter has closed it by the time this returns, so the checks that follow see
        // the settings already taken in.
        ActionNamed(s.frame, QStringLiteral("FunctionSettingsAction"))->trigger();
    } else if (edit == S("digit code")) {
        OnNextModal([](QWidget* dialog) {
            auto* field = dialog->findChild<QLineEdit*>(QStringLiteral("1092"));
            QTest::keyClicks(field, QStringLiteral("4711"));
            QTest::keyClick(field, Qt::Key_Return);
        });
        ActionNamed(s.frame, QStringLiteral("DigitCodeAction"))->trigger();
    }

    QAction* undo = s.Edits().UndoAction();
    // Waits through the event loop instead of checking once, since the undo action may be enabled
    // a little after the edit itself.
    QTRY_VERIFY(undo->isEnabled());
    QCOMPARE(undo->text(), S("&Undo ") + step);
    // A preset or a dialog can change many bytes at once and still has to count as a single step,
    // so that one Ctrl+Z takes it back whole.
    QCOMPARE(s.History().StepCount(), 1);
    const QList<QStringList> cellsAfter = s.Cells();
    // Copied before Stored() is called on the next line, because Stored() writes the grid into the
    // live image. This copy holds the bytes exactly as the edit left them, and the second redo is
    // compared with it.
    const MemoryImage rawAfter = s.Image();
    const MemoryImage storedAfter = s.Stored();
    // Guards the test itself: if the edit had changed nothing, the comparisons after undo would
    // succeed without proving anything.
    QVERIFY(storedAfter != storedBefore);
    // A preset loaded over an unchanged document leaves the unsaved mark off, which
    // aPresetKeepsTheMarkAndIsOneStep checks in detail.
    QVERIFY(s.Modified() || edit == S("preset"));

    // The settings and digit code rows have just closed a dialog. Shortcuts reach the actions of
    // the active window, so the main window has to be active again before Ctrl+Z is pressed.
    QVERIFY(s.Activate());
    s.Grid()->setFocus();
    QTest::keyClick(s.Grid(), Qt::Key_Z, Qt::ControlModifier);
    // The image is compared before Stored() is called, because that call rewrites it from the grid
    // and could cover up bytes the undo had failed to bring back.
    QCOMPARE(s.Image(), storedBefore);
    QCOMPARE(s.Cells(), cellsBefore);
    QCOMPARE(s.Stored(), storedBefore);
    QVERIFY(!s.Modified());
    QVERIFY(!undo->isEnabled());
    QCOMPARE(s.Edits().RedoAction()->text(), S("&Redo ") + step);

    // Redo by both of its keys: Ctrl+Shift+Z, and Ctrl+Y after another undo.
    QTest::keyClick(s.Grid(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(s.Cells(), cellsAfter);
    QCOMPARE(s.Stored(), storedAfter);
    QTest::keyClick(s.Grid(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(s.Stored(), storedBefore);
    QTest::keyClick(s.Grid(), Qt::Key_Y, Qt::ControlModifier);
    QCOMPARE(s.Image(), rawAfter);
    QCOMPARE(s.Cells(), cellsAfter);
    QCOMPARE(s.Stored(), storedAfter);
    // Undo and redo move through the history and add nothing to it: after two of each there is
    // still the one step of the edit.
    QCOMPARE(s.History().StepCount(), 1);
}

// The mark follows the position in the history and not the number of edits. State 0 is the opened
// file, 1 has 446.5 and is saved, 2 has 446.6. Undo from 2 to 1 clears the mark, undo to 0 sets it
// again because the file now holds 446.5, and redo to 1 clears it.
void EditingTest::undoToTheSavedStateClearsTheMark()
{
    EditingSession s(0, TwoChannels);
    QVERIFY(s.started);
    // Looks the label up and reads its text on each call, so every comparison sees what the status
    // bar shows at that moment.
    auto changesPane = [&s] { return s.frame->findChild<QLabel*>(QStringLiteral("ChangesPane"))->text(); };
    QCOMPARE(changesPane(), S("No changes"));

    s.TypeFrequency(1, 1, S("446.5"));
    QVERIFY(s.Modified());
    QCOMPARE(changesPane(), S("Unsaved changes"));
    QTest::keyClick(s.Grid(), Qt::Key_S, Qt::ControlModifier);  // saved to its file
    QVERIFY(!s.Modified());

    s.TypeFrequency(2, 1, S("446.6"));
    QVERIFY(s.Modified());
    QTest::keyClick(s.Grid(), Qt::Key_Z, Qt::ControlModifier);
    QVERIFY(!s.Modified());  // back where the file is
    QCOMPARE(changesPane(), S("No changes"));
    QTest::keyClick(s.Grid(), Qt::Key_Z, Qt::ControlModifier);
    QVERIFY(s.Modified());   // before the saved state: the file holds more
    QCOMPARE(CellText(s.Grid(), 1, 1), S("446.00625"));
    QTest::keyClick(s.Grid(), Qt::Key_Y, Qt::ControlModifier);
    QVERIFY(!s.Modified());
    QCOMPARE(CellText(s.Grid(), 1, 1), S("446.50000"));
}

void EditingTest::aPresetKeepsTheMarkAndIsOneStep()
{
    EditingSession s(0, TwoChannels);
    QVERIFY(s.started);
    // Over a clean document the preset leaves the mark off ...
    s.view->Presets().LoadPresetAction()->trigger();
    // The preset is a step that can be undone, but the document does not count as modified
    // afterwards. Both have to hold, so the mark cannot be derived from the step count alone.
    QVERIFY(!s.Modified());
    QCOMPARE(s.History().StepCount(), 1);
    QTest::keyClick(s.Grid(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(CellText(s.Grid(), 2, 1), S("446.01875"));

    // ... and over unsaved changes it keeps it on, without asking, as one step.
    s.TypeFrequency(2, 1, S("446.3"));
    const QList<QStringList> edited = s.Cells();
    s.view->Presets().LoadPresetAction()->trigger();
    // The reporter records in asked the names of documents it was asked to save. The list has to
    // stay empty here: undo can bring the edit back, so loading a preset puts no question.
    QVERIFY(s.reporter.asked.isEmpty());
    QVERIFY(s.Modified());
    QVERIFY(s.Cells() != edited);
    QTest::keyClick(s.Grid(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(s.Cells(), edited);
    // Undoing the preset leads back to the state with the typed 446.3, which was not saved, so the
    // mark stays on.
    QVERIFY(s.Modified());
}

void EditingTest::newAndOpenStartAnEmptyHistory()
{
    EditingSession s(0, TwoChannels);
    QVERIFY(s.started);
    s.TypeFrequency(3, 1, S("446.1"));
    QVERIFY(s.History().CanUndo());
    QVERIFY(s.frame->NewDocument());  // the reporter discards the change
    QVERIFY(!s.History().CanUndo());
    QVERIFY(!s.Edits().UndoAction()->isEnabled());
    // The new document starts without steps, so another edit is made first. Otherwise the check
    // after OpenFile would find an empty history whether or not opening had cleared it.
    s.TypeFrequency(3, 1, S("446.1"));
    QVERIFY(s.History().CanUndo());
    QVERIFY(s.frame->OpenFile(s.imagePath));
    QVERIFY(!s.History().CanUndo());
    QVERIFY(!s.History().CanRedo());
    QVERIFY(!s.Modified());
}

// The radio is a virtual one whose memory differs from the open file in all 16 channels and in a
// byte outside them. After the read the image has to equal that memory exactly, and one undo has
// to bring back the whole former image.
void EditingTest::aReadFromTheRadioIsOneStep()
{
    MemoryImage radioMemory = DefaultImage();
    for (int channel = 1; channel <= 16; ++channel)
        EncodeChannelRecord(UsedChannel("446.09375"), radioMemory.Row(channel));
    // Byte 1000 lies beyond the channel records, which take 16 bytes each and end with channel 16.
    // It shows that the read and its undo cover the rest of the image too.
    radioMemory[1000] = 0x42;
    // Declared before the session, so it is destroyed after it: the program has ended before its
    // radio goes away.
    VirtualRadio radio(VirtualRadioOptions{}, radioMemory);
    QVERIFY(radio.Start());

    EditingSession s(0, TwoChannels);
    QVERIFY(s.started);
    // The port has to be selected before Ctrl+R, so that the Start pressed in the dialog reads
    // from this radio and from no other port.
    s.frame->SelectPortName(radio.PortPath());
    const MemoryImage before = s.Stored();
    const QList<QStringList> cellsBefore = s.Cells();
    OnNextModal([](QWidget* dialog) { QTest::keyClick(dialog, Qt::Key_Return); });  // Start
    QTest::keyClick(s.Grid(), Qt::Key_R, Qt::ControlModifier);
    // Reading takes time and runs while events are handled, so the comparison is repeated until
    // the image has arrived or the time runs out.
    QTRY_COMPARE(s.Image(), radioMemory);
    QCOMPARE(s.Edits().UndoAction()->text(), S("&Undo Read from radio"));
    QVERIFY(s.Modified());
    QVERIFY(s.Activate());

    QTest::keyClick(s.Grid(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(s.Image(), before);
    QCOMPARE(s.Cells(), cellsBefore);
    QVERIFY(!s.Modified());
    QTest::keyClick(s.Grid(), Qt::Key_Y, Qt::ControlModifier);
    QCOMPARE(s.Image(), radioMemory);
    QCOMPARE(CellText(s.Grid(), 16, 1), S("446.09375"));
}

void EditingTest::aCellLeftAloneIsNoStep()
{
    // 446.00625 lies outside the 136-174 band: opening and leaving the cell
    // must neither move it to the band edge nor count as a change.
    EditingSession s(0, [](MemoryImage& image) {
        TwoChannels(image);
        // Set after TwoChannels, which writes 0 to the same byte. The other order would leave the
        // band at 400-470, where 446.00625 is allowed and the test would prove nothing.
        image[BandSelectorOffset] = 1;
    });
    QVERIFY(s.started);
    const MemoryImage stored = s.Stored();
    s.Click(1, 1);
    QTRY_VERIFY(s.view->FrequencyEditor()->hasFocus());
    s.Click(1, 1);
    // Leaving the frequency cell for another one closes its editor with the text unchanged. The
    // Enter below does the same for a tone list whose entry was not changed, so both kinds of
    // editor are covered.
    s.Click(2, 3);
    QTRY_VERIFY(s.view->ToneEditor()->hasFocus());
    EditingSession::Press(Qt::Key_Return);
    QCOMPARE(CellText(s.Grid(), 1, 1), S("446.00625"));
    QCOMPARE(CellText(s.Grid(), 2, 3), S("88.5"));
    QVERIFY(!s.Modified());
    QVERIFY(!s.History().CanUndo());
    QCOMPARE(s.Stored(), stored);
}

void EditingTest::editMenuSitsAfterFile()
{
    EditingSession s(1);
    QVERIFY(s.started);
    const QList<QAction*> menus = s.frame->menuBar()->actions();
    QVERIFY(menus.size() > 2);
    // Position 1 is the second menu, right after File. The menu is compared by pointer and its
    // German title separately, so a wrong place and a missing translation fail on different lines.
    QCOMPARE(menus[1]->menu(), s.Edits().EditMenu());
    QCOMPARE(menus[1]->text(), S("&Bearbeiten"));
    const QList<QAction*> tools = s.frame->MainToolBar()->actions();
    QVERIFY(tools.contains(s.Edits().UndoAction()));
    QVERIFY(tools.contains(s.Edits().RedoAction()));
    // With nothing to undo the text has no step name. After a step, the German text goes on with a
    // colon and the name, as in pastePastTheLastChannel.
    QCOMPARE(s.Edits().UndoAction()->text(), S("&Rückgängig"));
}

namespace {

// Channels 1..4 used, 446.1 to 446.4, each with a tone of its own.
void FourChannels(MemoryImage& image)
{
    // Each channel gets a tone of its own, as well as its own frequency, so that a row copied,
    // moved or pasted to the wrong place shows in the comparison.
    const char* tones[]{"67.0", "71.9", "77.0", "82.5"};
    for (int channel = 1; channel <= 4; ++channel) {
        // The formatted text is a temporary that lives until the end of this statement, long
        // enough for UsedChannel to copy it into its own strings. Channel 2 gets 446.2, which the
        // grid shows as 446.20000.
        ChannelTexts texts = UsedChannel(qPrintable(QStringLiteral("446.%1").arg(channel)));
        texts[2] = S(tones[channel - 1]);
        EncodeChannelRecord(texts, image.Row(channel));
        // Byte 14 appears in no column and tells the channels apart: channel 2 carries 0xA2,
        // channel 4 0xA4. The insert and move tests read it back to see that the whole record
        // travels. It is written after the record is encoded, so that encoding cannot replace it.
        image.Row(channel)[14] = std::uint8_t(0xA0 + channel);
    }
}

QString ClipboardText() { return QGuiApplication::clipboard()->text(); }

}  // namespace

void EditingTest::copyGivesTabSeparatedText_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("a drag") << S("drag");
    QTest::newRow("a click and a Shift+click") << S("shift click");
    QTest::newRow("Shift and the arrow keys") << S("keys");
}

// The three ways of selecting have to give the same block, channels 2 to 4 in columns 3 and 4, and
// so the same text on the clipboard.
void EditingTest::copyGivesTabSeparatedText()
{
    QFETCH(QString, how);
    EditingSession s(0, FourChannels);
    QVERIFY(s.started);
    ChannelGrid* grid = s.Grid();
    // Channels 2 to 4, Tone 1 and Tone 2: three rows of two cells.
    if (how == S("drag")) {
        QTest::mousePress(grid->viewport(), Qt::LeftButton, {}, s.CellRect(2, 3).center());
        QTest::mouseMove(grid->viewport(), s.CellRect(3, 4).center());
        QTest::mouseMove(grid->viewport(), s.CellRect(4, 4).center());
        QTest::mouseRelease(grid->viewport(), Qt::LeftButton, {}, s.CellRect(4, 4).center());
    } else if (how == S("shift click")) {
        s.Click(2, 3);
        // The plain click opens the tone list. Waiting for it makes sure there is an open editor
        // for the Shift+click to close, which is checked two lines below.
        QTRY_VERIFY(s.view->ToneEditor()->hasFocus());
        s.Click(4, 4, Qt::ShiftModifier);
        QVERIFY(!s.view->ToneEditor()->isVisible());  // a Shift+click opens no editor
    } else {
        grid->setFocus();  // on channel 1, Frequency 1
        // From channel 1, column 1, one Down and two Rights lead to channel 2, column 3. The Shift
        // keys below extend from there by two rows and one column to channel 4, column 4.
        for (int key : {Qt::Key_Down, Qt::Key_Right, Qt::Key_Right})
            EditingSession::Press(key);
        for (int key : {Qt::Key_Down, Qt::Key_Down, Qt::Key_Right})
            EditingSession::Press(key, Qt::ShiftModifier);
    }
    QCOMPARE(grid->SelectedBlocks().size(), 1);
    EditingSession::Press(Qt::Key_C, Qt::ControlModifier);
    // A tab separates cells and a line break separates rows, with no line break after the last
    // one. A trailing one could be read as a further, empty row when pasted.
    QCOMPARE(ClipboardText(), S("71.9\tD023N\n77.0\tD023N\n82.5\tD023N"));
    QVERIFY(!s.History().CanUndo());
}

void EditingTest::copyingWholeChannelsPickedWithCtrl()
{
    EditingSession s(2, FourChannels);  // Chinese: the texts as the grid shows them
    QVERIFY(s.started);
    s.Click(1, 0);
    // Column 0 clicks the channel number, which selects the whole row, and Ctrl adds channel 3 to
    // channel 1. The copied text puts the two rows one below the other and leaves out channel 2
    // between them.
    s.Click(3, 0, Qt::ControlModifier);
    QTest::keyClick(s.Grid(), Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(ClipboardText(), S("446.10000\t446.10000\t67.0\tD023N\t关\t开\t开\n"
                                "446.30000\t446.30000\t77.0\tD023N\t关\t开\t开"));

    // Cells of different columns have no text form: a message, nothing copied.
    QGuiApplication::clipboard()->setText(S("kept"));
    QStringList& messages = s.reporter.messages;
    // A reference to the reporter's own list is cleared here, so that the count below covers the
    // messages of this copy and none from before it.
    messages.clear();
    s.Click(1, 3, Qt::ControlModifier);
    s.Click(2, 5, Qt::ControlModifier);
    QTest::keyClick(s.Grid(), Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(messages.size(), 1);
    QCOMPARE(ClipboardText(), S("kept"));
}

void EditingTest::pasteTakesSpreadsheetTextInEveryLanguage()
{
    EditingSession s(0, FourChannels);
    QVERIFY(s.started);
    QStringList& messages = s.reporter.messages;
    messages.clear();
    const MemoryImage before = s.Stored();
    // As a German and a Chinese spreadsheet copy them: decimal comma, blanks,
    // Windows line breaks; an empty channel 6 started by its column 1.
    QGuiApplication::clipboard()->setText(S("446,5\t 446.6 \tAus\tD754I\tEin\tAus\t关\r\n"
                                            "446.7\t\t关闭\t88.5\t开\t关\t开\r\n"));
    // The current cell is the top left corner of the paste: the first line goes into channel 5 and
    // the second into channel 6, both from column 1 on.
    s.Grid()->SetCurrentCell(5, 1);
    s.Grid()->setFocus();
    QTest::keyClick(s.Grid(), Qt::Key_V, Qt::ControlModifier);

    QVERIFY2(messages.isEmpty(), qPrintable(messages.join(u'\n')));
    // The comma becomes a decimal point, the blanks around 446.6 are dropped, and German and
    // Chinese words for on and off are accepted in an English program, whose grid shows them in
    // English.
    QCOMPARE(s.Row(5), QStringList({S("446.50000"), S("446.60000"), S("Off"), S("D754I"), S("On"), S("Off"),
                                    S("Off")}));
    // Channel 6 was empty. The blank second cell of its line becomes the unused Frequency 2, shown
    // as 0.00000, and is not refused.
    QCOMPARE(s.Row(6), QStringList({S("446.70000"), S("0.00000"), S("Off"), S("88.5"), S("On"), S("Off"), S("On")}));
    // Two lines of seven cells make 14, with the blank Frequency 2 of channel 6 counted as well.
    QCOMPARE(s.Edits().UndoAction()->text(), S("&Undo Paste 14 cells"));
    QCOMPARE(s.History().StepCount(), 1);
    QVERIFY(s.Modified());
    QTest::keyClick(s.Grid(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(s.Stored(), before);
}

void EditingTest::pastePastTheLastChannel()
{
    EditingSession s(1, FourChannels);  // German messages
    QVERIFY(s.started);
    QStringList& messages = s.reporter.messages;
    messages.clear();
    QGuiApplication::clipboard()->setText(S("145.1\n145.2\n145.3\n145.4"));
    // From channel 15 there is room for two of the four lines. The other two would belong to
    // channels 17 and 18, which do not exist.
    s.Grid()->SetCurrentCell(15, 1);  // channel 15
    s.Grid()->setFocus();
    QTest::keyClick(s.Grid(), Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(CellText(s.Grid(), 15, 1), S("400.00000"));  // the band is 400-470
    QCOMPARE(CellText(s.Grid(), 16, 1), S("400.00000"));
    // The lines left over are reported together in one message, and the two that fitted still go
    // in. The undo text below counts those two cells and not the four on the clipboard.
    QCOMPARE(messages.size(), 1);
    QVERIFY2(messages.first().contains(S("2 Zellen")), qPrintable(messages.first()));
    QCOMPARE(s.Edits().UndoAction()->text(), S("&Rückgängig: 2 Zellen einfügen"));
}

void EditingTest::aPasteOfNothingUsableChangesNothing()
{
    EditingSession s(0, FourChannels);
    QVERIFY(s.started);
    QStringList& messages = s.reporter.messages;
    messages.clear();
    const QList<QStringList> cells = s.Cells();
    const MemoryImage stored = s.Stored();
    // A tone that is not in the list, and options of an empty channel.
    QGuiApplication::clipboard()->setText(S("88.4\n\t\tOn"));
    // The first line offers 88.4 to Tone 1 of channel 4. The second starts with two blank cells,
    // so its On falls on column 5, Option A, of channel 5, which is empty and can take no option
    // without a frequency.
    s.Grid()->SetCurrentCell(4, 3);  // channel 4, Tone 1
    s.Grid()->setFocus();
    QTest::keyClick(s.Grid(), Qt::Key_V, Qt::ControlModifier);
    // Both refusals come in a single message. With no cell left to paste, no step may be recorded
    // and the document has to stay unmodified.
    QCOMPARE(messages.size(), 1);
    QVERIFY(messages.first().startsWith(S("Nothing was pasted")));
    QVERIFY2(messages.first().contains(S("\"88.4\" is not a tone")), qPrintable(messages.first()));
    QCOMPARE(s.Cells(), cells);
    QCOMPARE(s.Stored(), stored);
    QVERIFY(!s.History().CanUndo());
    QVERIFY(!s.Modified());

    // An empty clipboard is answered with a message of its own, the second in the list, and adds
    // no step either.
    QGuiApplication::clipboard()->clear();
    QTest::keyClick(s.Grid(), Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(messages.size(), 2);
    QVERIFY(!s.History().CanUndo());
}

// Ctrl+A, Ctrl+C on an image with empty channels, Ctrl+V on a new one: the
// empty channels' empty cells are nothing to refuse.
void EditingTest::pastingTheProgramsOwnCopyOfEmptyChannels()
{
    // Kept outside the block so that it outlives the first session, which ends at the closing
    // brace. The clipboard belongs to the application of the test run, so its text is still there
    // for the second session.
    QList<QStringList> copied;
    {
        EditingSession from(0, FourChannels);
        QVERIFY(from.started);
        from.Grid()->setFocus();
        QTest::keyClick(from.Grid(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(from.Grid(), Qt::Key_C, Qt::ControlModifier);
        copied = from.Cells();
    }
    EditingSession to(0);
    QVERIFY(to.started);
    QStringList& messages = to.reporter.messages;
    messages.clear();
    to.Grid()->SetCurrentCell(1, 1);
    to.Grid()->setFocus();
    QTest::keyClick(to.Grid(), Qt::Key_V, Qt::ControlModifier);
    QVERIFY2(messages.isEmpty(), qPrintable(messages.join(u'\n')));
    QCOMPARE(to.Cells(), copied);
    // The paste covers all 16 channels and still has to be undone by one Ctrl+Z.
    QCOMPARE(to.History().StepCount(), 1);
}

void EditingTest::cutAndClearEmptyTheChannels()
{
    EditingSession s(0, FourChannels);
    QVERIFY(s.started);
    const QList<QStringList> cells = s.Cells();
    // Cut: the text on the clipboard, the cells cleared (Frequency 1
    // cleared deletes its channel), one step.
    s.Click(1, 1);
    // The Shift+click closes the editor the first click opened and selects channels 1 and 2 in
    // columns 1 and 2, four cells in all. With an editor still open, Ctrl+X could act on its text.
    s.Click(2, 2, Qt::ShiftModifier);
    QTest::keyClick(s.Grid(), Qt::Key_X, Qt::ControlModifier);
    QCOMPARE(ClipboardText(), S("446.10000\t446.10000\n446.20000\t446.20000"));
    QCOMPARE(s.Row(1), QStringList(7, QString()));
    QCOMPARE(s.Row(2), QStringList(7, QString()));
    // The step counts the four cells that were selected. The other ten, which went blank because
    // both channels were deleted, are not counted.
    QCOMPARE(s.Edits().UndoAction()->text(), S("&Undo Cut 4 cells"));

    // Delete on the grid: the selected cells, here the options of channels
    // 3 and 4, back to their defaults.
    s.Click(3, 5);
    QTRY_VERIFY(s.view->OptionEditor()->hasFocus());
    s.Click(4, 7, Qt::ShiftModifier);
    QTest::keyClick(s.Grid(), Qt::Key_Delete);
    // The defaults are Off, Off, On. Option A was already Off and Option C already On, so Option B
    // is the one cell whose text changes, while the step still counts all six selected.
    QCOMPARE(s.Row(3), QStringList({S("446.30000"), S("446.30000"), S("77.0"), S("D023N"), S("Off"), S("Off"), S("On")}));
    QCOMPARE(s.Row(4), QStringList({S("446.40000"), S("446.40000"), S("82.5"), S("D023N"), S("Off"), S("Off"), S("On")}));
    QCOMPARE(s.Edits().UndoAction()->text(), S("&Undo Clear 6 cells"));
    QCOMPARE(s.History().StepCount(), 2);
    QTest::keyClick(s.Grid(), Qt::Key_Z, Qt::ControlModifier);
    QTest::keyClick(s.Grid(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(s.Cells(), cells);
    QVERIFY(!s.Modified());

    // Delete in the frequency editor deletes a character, not the channel.
    s.Click(1, 1);
    QTRY_VERIFY(s.view->FrequencyEditor()->hasFocus());
    // End and then Left put the cursor before the last digit of 446.10000. Delete takes that
    // digit, leaving 446.1000, and the cell behind the editor keeps its value because nothing has
    // been taken in yet.
    QTest::keyClick(s.view->FrequencyEditor(), Qt::Key_End);
    QTest::keyClick(s.view->FrequencyEditor(), Qt::Key_Left);
    QTest::keyClick(s.view->FrequencyEditor(), Qt::Key_Delete);
    QCOMPARE(s.view->FrequencyEditor()->text(), S("446.1000"));
    QCOMPARE(CellText(s.Grid(), 1, 1), S("446.10000"));
}

void EditingTest::deleteClearsTheSelectedCells_data()
{
    QTest::addColumn<int>("languageIndex");
    QTest::addColumn<QString>("undo");  // the last step's name in the Edit menu
    QTest::newRow("English") << 0 << S("&Undo Clear 1 cell");
    QTest::newRow("German") << 1 << S("&Rückgängig: 1 Zelle leeren");
    QTest::newRow("Chinese") << 2 << S("撤销(&U)：清除 1 个单元格");
}

void EditingTest::deleteClearsTheSelectedCells()
{
    QFETCH(int, languageIndex);
    QFETCH(QString, undo);
    EditingSession s(languageIndex, FourChannels);
    QVERIFY(s.started);
    const QList<QStringList> cells = s.Cells();
    const MemoryImage stored = s.Stored();
    const QString off = ToneOffText(languageIndex);
    // Goes to the cell by SetCurrentCell and not by a click, because a click opens the cell's
    // editor, where Delete removes a character instead of clearing the cell.
    auto pressDeleteOn = [&](int channel, int column) {
        s.Grid()->SetCurrentCell(channel, column);
        s.Grid()->setFocus();
        QTest::keyClick(s.Grid(), Qt::Key_Delete);
    };
    // The tones and options of channel 2, picked from the keyboard.
    s.Grid()->SetCurrentCell(2, 3);
    s.Grid()->setFocus();
    // Four times Shift+Right from column 3 reaches column 7, so five cells are selected: both
    // tones and the three options.
    for (int i = 0; i < 4; ++i)
        QTest::keyClick(s.Grid(), Qt::Key_Right, Qt::ShiftModifier);
    QTest::keyClick(s.Grid(), Qt::Key_Delete);
    QCOMPARE(s.Row(2), QStringList({S("446.20000"), S("446.20000"), off, off, OptionClearText(0, languageIndex),
                                    OptionClearText(1, languageIndex), OptionSetText(2, languageIndex)}));
    // A Frequency 2 becomes the unused one it is stored as; a Frequency 1
    // deletes its channel, as typing nothing there does.
    pressDeleteOn(3, 2);
    QCOMPARE(CellText(s.Grid(), 3, 2), S("0.00000"));
    QCOMPARE(CellText(s.Grid(), 3, 3), S("77.0"));
    pressDeleteOn(4, 1);
    QCOMPARE(s.Row(4), QStringList(7, QString()));
    // The last step cleared Frequency 1 of channel 4. It is named for the one selected cell, in
    // the singular, although its whole channel went blank.
    QCOMPARE(s.Edits().UndoAction()->text(), undo);
    // A cell of an empty channel: nothing to clear, no step.
    pressDeleteOn(9, 3);
    // Four Deletes after the selection is counted give three steps: the row of channel 2,
    // Frequency 2 of channel 3 and Frequency 1 of channel 4. The one on empty channel 9 adds none.
    QCOMPARE(s.History().StepCount(), 3);
    // Frequency 2 takes bytes 4 to 7 of a channel's record, and an unused one is stored as zeros.
    // The bytes are copied within this statement, while the image returned by Stored() still
    // exists.
    QCOMPARE(QByteArray(reinterpret_cast<const char*>(s.Stored().Row(3)) + 4, 4).toHex(' '), QByteArray("00 00 00 00"));
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(s.Grid(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(s.Cells(), cells);
    QCOMPARE(s.Stored(), stored);
}

void EditingTest::selectAllSelectsEveryCell()
{
    EditingSession s(0, FourChannels);
    QVERIFY(s.started);
    s.Click(2, 1);  // an open editor does not keep Ctrl+A to itself
    QTRY_VERIFY(s.view->FrequencyEditor()->hasFocus());
    QTest::keyClick(s.Grid(), Qt::Key_Escape);
    s.Grid()->setFocus();
    QTest::keyClick(s.Grid(), Qt::Key_A, Qt::ControlModifier);
    QCOMPARE(s.Grid()->selectionModel()->selectedIndexes().size(), 16 * 7);
    QTest::keyClick(s.Grid(), Qt::Key_C, Qt::ControlModifier);
    // Reads the clipboard back with the program's own parser. Rows and cells count from 0 here, so
    // rows[3].value(2) is Tone 1 of channel 4.
    const QList<QStringList> rows = ParseCellTextTable(ClipboardText());
    QCOMPARE(rows.size(), 16);
    QCOMPARE(rows[3].value(2), S("82.5"));
    // An empty channel at the end is still copied as a line of seven empty cells, so a paste puts
    // each row where it came from.
    QCOMPARE(rows[15], QStringList(7, QString()));
}

void EditingTest::contextMenuActsOnTheCellClicked()
{
    EditingSession s(0, FourChannels);
    QVERIFY(s.started);
    ChannelGrid* grid = s.Grid();
    s.Click(1, 1);
    QTRY_VERIFY(s.view->FrequencyEditor()->hasFocus());
    QTest::keyClicks(s.view->FrequencyEditor(), S("446.9"));
    // The right button on channel 3: the open edit is taken in, channel 3
    // becomes the selection, and the menu offers the channel commands.
    const QPoint at = s.CellRect(3, 2).center();
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, grid->viewport()->mapToGlobal(at));
    QCoreApplication::sendEvent(grid->viewport(), &event);
    QMenu* menu = s.Edits().ContextMenu();
    QTRY_VERIFY(menu->isVisible());
    // The typed 446.9 had not been confirmed with Enter. Opening the menu has to take it in first,
    // otherwise the channel command would act on a document without it.
    QCOMPARE(CellText(s.Grid(), 1, 1), S("446.90000"));
    QCOMPARE(CurrentCellOf(grid), QPoint(2, 3));
    QVERIFY(menu->actions().contains(s.Edits().DeleteChannelAction()));
    QVERIFY(!s.view->FrequencyEditor()->isVisible());
    QAction* deleteChannel = s.Edits().DeleteChannelAction();
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(deleteChannel).center());
    QTRY_VERIFY(!menu->isVisible());
    // Deleting channel 3 moves channel 4 up into its place and leaves channel 4 empty.
    QCOMPARE(CellText(s.Grid(), 3, 1), S("446.40000"));
    QCOMPARE(CellText(s.Grid(), 4, 1), QString());
    QCOMPARE(s.Edits().UndoAction()->text(), S("&Undo Delete channel 3"));
    QCOMPARE(s.History().StepCount(), 2);  // the edit taken in, then the delete

    // On the channel numbers: the whole channel.
    QHeaderView* numbers = grid->verticalHeader();
    // The header counts its sections from 0, so section 1 is channel 2. Three pixels below its top
    // edge lies within the row.
    const QPoint onNumber(numbers->width() / 2, numbers->sectionViewportPosition(1) + 3);
    QContextMenuEvent onHeader(QContextMenuEvent::Mouse, onNumber, numbers->viewport()->mapToGlobal(onNumber));
    QCoreApplication::sendEvent(numbers->viewport(), &onHeader);
    QTRY_VERIFY(menu->isVisible());
    QCOMPARE(grid->SelectedBlocks().size(), 1);
    QCOMPARE(grid->SelectedBlocks().first().Cols(), 7);
    // SelectedBlocks counts channels from 1, unlike the header above, so the block that starts at
    // section 1 has top 2.
    QCOMPARE(grid->SelectedBlocks().first().top, 2);
    menu->close();
}

void EditingTest::insertIsRefusedWhenChannel16IsUsed()
{
    EditingSession s(0, [](MemoryImage& image) {
        FourChannels(image);
        // Inserting at channel 2 would push channel 16 out of the image. The command therefore has
        // to refuse with a message and leave the image and the history as they are.
        EncodeChannelRecord(UsedChannel("446.16"), image.Row(16));
    });
    QVERIFY(s.started);
    QStringList& messages = s.reporter.messages;
    messages.clear();
    const MemoryImage stored = s.Stored();
    s.Grid()->SetCurrentCell(2, 1);
    s.Grid()->setFocus();
    QTest::keyClick(s.Grid(), Qt::Key_Insert);
    QCOMPARE(messages.size(), 1);
    QVERIFY2(messages.first().contains(S("channel 16 is in use")), qPrintable(messages.first()));
    QCOMPARE(s.Stored(), stored);
    QVERIFY(!s.History().CanUndo());
}

void EditingTest::insertAndDeleteMoveTheChannelsBelow()
{
    EditingSession s(0, FourChannels);
    QVERIFY(s.started);
    const MemoryImage stored = s.Stored();
    s.Grid()->SetCurrentCell(2, 4);  // channel 2
    s.Grid()->setFocus();
    QTest::keyClick(s.Grid(), Qt::Key_Insert);
    // The insert leaves channel 2 empty and moves the old channels 2, 3 and 4 to 3, 4 and 5.
    QCOMPARE(s.Row(2), QStringList(7, QString()));
    QCOMPARE(CellText(s.Grid(), 3, 1), S("446.20000"));
    QCOMPARE(CellText(s.Grid(), 5, 1), S("446.40000"));
    QCOMPARE(s.Edits().UndoAction()->text(), S("&Undo Insert channel 2"));
    const MemoryImage inserted = s.Stored();
    QCOMPARE(int(inserted.Row(3)[14]), 0xA2);  // bytes no column shows go with the channel
    QCOMPARE(int(inserted.Row(5)[14]), 0xA4);

    s.Grid()->SetCurrentCell(1, 1);  // channel 1
    // Ctrl+Delete removes the whole channel and closes the gap, where plain Delete clears the
    // selected cells. The old channel 2, moved to 3 by the insert, is back at 2 afterwards.
    QTest::keyClick(s.Grid(), Qt::Key_Delete, Qt::ControlModifier);
    QCOMPARE(s.Row(1), QStringList(7, QString()));  // the inserted empty one moved up
    QCOMPARE(CellText(s.Grid(), 2, 1), S("446.20000"));
    QCOMPARE(s.Edits().UndoAction()->text(), S("&Undo Delete channel 1"));
    QTest::keyClick(s.Grid(), Qt::Key_Z, Qt::ControlModifier);
    // The state between the two commands is compared as well, so the undo of the delete cannot be
    // wrong in a way that the undo of the insert would make good.
    QCOMPARE(s.Stored(), inserted);
    QTest::keyClick(s.Grid(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(s.Stored(), stored);
}

void EditingTest::moveUpAndDown()
{
    EditingSession s(0, FourChannels);
    QVERIFY(s.started);
    const MemoryImage stored = s.Stored();
    s.Grid()->SetCurrentCell(2, 3);  // channel 2, Tone 1
    s.Grid()->setFocus();
    // Alt+Down swaps channels 2 and 3. The current cell goes along, so repeated presses carry the
    // same channel further.
    QTest::keyClick(s.Grid(), Qt::Key_Down, Qt::AltModifier);
    QCOMPARE(CellText(s.Grid(), 3, 1), S("446.20000"));
    QCOMPARE(CellText(s.Grid(), 2, 1), S("446.30000"));
    QCOMPARE(CurrentCellOf(s.Grid()), QPoint(3, 3));  // the cell went with its channel
    QCOMPARE(s.Edits().UndoAction()->text(), S("&Undo Move channel 2 down"));
    QCOMPARE(int(s.Stored().Row(3)[14]), 0xA2);

    QTest::keyClick(s.Grid(), Qt::Key_Up, Qt::AltModifier);
    QTest::keyClick(s.Grid(), Qt::Key_Up, Qt::AltModifier);
    QCOMPARE(CellText(s.Grid(), 1, 1), S("446.20000"));
    QCOMPARE(CellText(s.Grid(), 2, 1), S("446.10000"));
    QCOMPARE(CurrentCellOf(s.Grid()), QPoint(3, 1));
    // Channel 1 has nothing above it: no step.
    QTest::keyClick(s.Grid(), Qt::Key_Up, Qt::AltModifier);
    // One move down and two up make three steps. The fourth move, from channel 1 upwards, changes
    // nothing and must not leave a step that would undo nothing.
    QCOMPARE(s.History().StepCount(), 3);
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(s.Grid(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(s.Stored(), stored);
}

void EditingTest::windowShortcutsTakeTheOpenEditFirst()
{
    EditingSession s(0, FourChannels);
    QVERIFY(s.started);
    // Ctrl+S while typing: the typed text is saved.
    s.Click(2, 1);
    QTRY_VERIFY(s.view->FrequencyEditor()->hasFocus());
    QTest::keyClicks(s.view->FrequencyEditor(), S("446.8"));
    // The key goes to the editor, which has the focus, and not to the window. The shortcut has to
    // work from there and close the edit before the file is written.
    QTest::keyClick(s.view->FrequencyEditor(), Qt::Key_S, Qt::ControlModifier);
    QVERIFY(!s.view->FrequencyEditor()->isVisible());
    QVERIFY(!s.Modified());
    // A channel's record starts at 16 times its number, so channel 2 begins at byte 32 with
    // Frequency 1. 446.80000 is stored as the digits 44 68 00 00, two to a byte and the lowest
    // pair first, which gives 00 00 68 44.
    QCOMPARE(ReadBytes(s.imagePath).mid(32, 4).toHex(' '), QByteArray("00 00 68 44"));

    // Ctrl+Z while typing takes the typing back: the edit goes in as a
    // step, which Undo then undoes.
    s.Click(3, 1);
    QTRY_VERIFY(s.view->FrequencyEditor()->hasFocus());
    QTest::keyClicks(s.view->FrequencyEditor(), S("446.9"));
    QTest::keyClick(s.view->FrequencyEditor(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(CellText(s.Grid(), 3, 1), S("446.30000"));
    QVERIFY(!s.view->FrequencyEditor()->isVisible());
    // That the step can be redone proves that the typing was taken in and then undone. An editor
    // that merely dropped its text would show the same cell and have nothing to redo.
    QCOMPARE(s.Edits().RedoAction()->text(), S("&Redo Frequency 1 of channel 3"));

    // Ctrl+Q in a tone list: the choice is taken in, then the question
    // about it comes (the reporter answers Cancel, so the window stays).
    s.reporter.answer = SaveChoice::Cancel;
    s.Click(1, 3);
    QTRY_VERIFY(s.view->ToneEditor()->hasFocus());
    QTest::keyClick(s.view->ToneEditor(), Qt::Key_Down);
    QTest::keyClick(s.view->ToneEditor(), Qt::Key_Q, Qt::ControlModifier);
    QCOMPARE(s.reporter.asked.size(), 1);
    // Channel 1 had 67.0, and one Down in the list leads to 69.3. The value is in the cell
    // although the quit was cancelled.
    QCOMPARE(CellText(s.Grid(), 1, 3), S("69.3"));
    QVERIFY(s.frame->isVisible());
}

void EditingTest::theEditorFollowsTheGridWhenItScrolls()
{
    EditingSession s(0, FourChannels);
    QVERIFY(s.started);
    // A short window (or a large font): the grid scrolls.
    ChannelGrid* grid = s.Grid();
    // Lowers the height the grid asks for, so that the window can become shorter than its 16 rows.
    // The layout learns of it through a posted event, which is delivered before the resize.
    grid->setMinimumHeight(120);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    s.frame->resize(610, 300);
    QScrollBar* bar = grid->verticalScrollBar();
    QTRY_VERIFY(bar->maximum() > 0);
    grid->scrollToBottom();
    s.Click(12, 1);
    QLineEdit* editor = s.view->FrequencyEditor();
    QTRY_VERIFY(editor->hasFocus());
    // Both corners are translated to the coordinates of the view, because the editor and the
    // grid's viewport do not share an origin. They have to be equal to the pixel.
    auto onCell = [&](int row) {
        const QRect cell = s.CellRect(row, 1);
        return editor->mapTo(s.view, QPoint(0, 0)) == grid->viewport()->mapTo(s.view, cell.topLeft());
    };
    QVERIFY(onCell(12));

    // One wheel step up: the cell moves down, the editor with it.
    const int before = bar->value();
    // A wheel delta of 120 is one notch upwards. The event is aimed at a cell beside the open
    // editor, so the grid receives it.
    QWheelEvent wheel(s.CellRect(13, 3).center(), grid->viewport()->mapToGlobal(s.CellRect(13, 3).center()),
                      QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(grid->viewport(), &wheel);
    QTRY_VERIFY(bar->value() < before);
    QVERIFY(editor->isVisible());
    QVERIFY(onCell(12));

    // Scrolled out of sight: the text typed so far goes into its cell.
    QTest::keyClicks(editor, S("446.7"));
    grid->scrollToTop();
    QVERIFY(!editor->isVisible());
    // Channel 12 was empty, so the text taken in by scrolling also creates the channel.
    QCOMPARE(CellText(grid, 12, 1), S("446.70000"));
}

void EditingTest::theToneListIsBoundedAndOpensFromTheKeyboard_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<int>("column");
    QTest::newRow("F4, tone") << int(Qt::Key_F4) << int(Qt::NoModifier) << 3;
    QTest::newRow("Alt+Down, tone") << int(Qt::Key_Down) << int(Qt::AltModifier) << 4;
    QTest::newRow("F4, option") << int(Qt::Key_F4) << int(Qt::NoModifier) << 5;
    QTest::newRow("Alt+Down, option") << int(Qt::Key_Down) << int(Qt::AltModifier) << 7;
}

void EditingTest::theToneListIsBoundedAndOpensFromTheKeyboard()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(int, column);
    EditingSession s(0, FourChannels);
    QVERIFY(s.started);
    const MemoryImage stored = s.Stored();
    s.Click(2, column);
    // Columns 3 and 4 are the tones and 5 to 7 the options, and each group has a list of its own.
    QComboBox* list = column <= 4 ? s.view->ToneEditor() : s.view->OptionEditor();
    QTRY_VERIFY(list->hasFocus());
    QTest::keyClick(list, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QTRY_VERIFY(list->view()->isVisible());
    // About twenty entries high, not the screen's height.
    const int rowHeight = list->view()->sizeHintForRow(0);
    // The limit follows the height of one entry, so it holds for other fonts too: 20 entries, one
    // more as a margin, and 12 pixels for the frame.
    QVERIFY2(list->view()->window()->height() <= 21 * rowHeight + 12,
             qPrintable(QString::number(list->view()->window()->height())));
    // The lower limit is for the tones, which have enough entries to fill the list. The options
    // have few, so theirs may be short.
    if (column <= 4)
        QVERIFY(list->view()->window()->height() >= 15 * rowHeight);
    // Escape closes the drop-down, the edit stays open, no channel moved.
    const QStringList cells = s.Row(2);
    QTest::keyClick(list->view(), Qt::Key_Escape);
    QTRY_VERIFY(!list->view()->isVisible());
    QVERIFY(list->isVisible());
    QCOMPARE(s.Row(2), cells);
    // In the grid Alt+Down moves a channel. Had the key reached the grid as well as the list,
    // channels 2 and 3 would have changed places and this cell would show 446.20000.
    QCOMPARE(CellText(s.Grid(), 3, 1), S("446.30000"));

    // An entry picked in the drop-down is taken with Enter.
    QTest::keyClick(list, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QTRY_VERIFY(list->view()->isVisible());
    // Goes up unless the list stands on its first entry, so a different value is picked in any row
    // of the data.
    QTest::keyClick(list->view(), list->currentIndex() > 0 ? Qt::Key_Up : Qt::Key_Down);
    QTest::keyClick(list->view(), Qt::Key_Return);
    QTRY_VERIFY(!list->view()->isVisible());
    QTRY_VERIFY(list->hasFocus());
    const QString picked = list->currentText();
    // The first Enter chose the entry in the drop-down and closed it. This second one takes the
    // choice into the cell and closes the editor, and picked was read before that.
    QTest::keyClick(list, Qt::Key_Return);
    QVERIFY(!list->isVisible());
    QCOMPARE(CellText(s.Grid(), 2, column), picked);
    QCOMPARE(s.History().StepCount(), 1);
    QTest::keyClick(s.Grid(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(s.Stored(), stored);
}

void EditingTest::aLanguageChangeStartsAgainWithTheDocument()
{
    EditingSession s(0, FourChannels);
    QVERIFY(s.started);
    s.reporter.answer = SaveChoice::Save;
    QStringList startedWith;
    // The first function stands in for starting a new copy of the program: it keeps the arguments
    // and reports success. The second takes the place of the call that gets a number and does
    // nothing with it. So no process is started, and this one goes on.
    s.frame->SetRestarter({[&](const QString&, const QStringList& arguments) {
                               startedWith = arguments;
                               return true;
                           },
                           [](int) {}});
    s.TypeFrequency(4, 2, S("446.45"));
    OnNextModal([](QWidget* dialog) {
        auto* list = dialog->findChild<QComboBox*>(QStringLiteral("LanguageList"));
        QTest::keyClick(list, Qt::Key_Down);  // Deutsch
        QTest::keyClick(list, Qt::Key_Return);
    });
    s.frame->ChangeLanguage();
    // The save question first; then the new copy opens the saved file.
    QCOMPARE(s.reporter.asked, QStringList{S("start.rp16")});
    // Channel 4 begins at byte 64 and its Frequency 2 four bytes later. 446.45000 is stored as 44
    // 64 50 00 with the lowest pair first, so the change was saved before the restart.
    QCOMPARE(ReadBytes(s.imagePath).mid(64 + 4, 4).toHex(' '), QByteArray("00 50 64 44"));
    const QString file = QFileInfo(s.imagePath).absoluteFilePath();
    // The bare -- ends the options, so a file name that starts with a hyphen would still be taken
    // as a file.
    QCOMPARE(startedWith, (QStringList{S("--settings"), QFileInfo(s.settings).absoluteFilePath(), S("--"), file}));

    // Such a start opens the file.
    RecordingReporter next;
    Application again(next);
    // The recorded arguments lack the program's name, which Start expects as the first entry. The
    // language index 1 below shows that the settings file already held German when the new copy
    // read it.
    QVERIFY(again.Start(QStringList{S("rp16")} + startedWith));
    QCOMPARE(again.Document().FileName(), file);
    QCOMPARE(again.State().languageIndex, 1);
    again.End();

    // A new document has no file to name.
    QCOMPARE(RestartArguments({S("--settings"), S("x.ini")}, QString()), (QStringList{S("--settings"), S("x.ini")}));
    // No file of this name exists in the session's folder. It is left out, so the new copy is not
    // told to open something that is gone.
    QCOMPARE(RestartArguments({}, s.dir.filePath(S("gone.rp16"))), QStringList{});
}

void EditingTest::longStatusTextsFitOrAreShortened()
{
    EditingSession s(1, FourChannels);  // German, 610 pixels wide
    QVERIFY(s.started);
    auto* bar = qobject_cast<FittedStatusBar*>(s.frame->statusBar());
    QVERIFY(bar);
    auto* portPane = s.frame->findChild<QLabel*>(QStringLiteral("PortPane"));
    auto* changesPane = s.frame->findChild<QLabel*>(QStringLiteral("ChangesPane"));
    bar->clearMessage();  // the first start's hint
    QVERIFY(portPane->isVisible());
    const QFontMetrics metrics = bar->fontMetrics();

    // The message once had only the room left of the panes; now it has the
    // bar but for whether there are unsaved changes, which stays in sight:
    // more of the Read command's text shows than beside all the panes.
    const int besidePanes = s.frame->findChild<QLabel*>(QStringLiteral("MessagePane"))->width();
    const QString readTip = ActionNamed(s.frame, QStringLiteral("ReadRadio"))->statusTip();
    // The Read text has to be wider than the pane. If it fitted, the comparison with its shortened
    // form below would prove nothing.
    QVERIFY(metrics.horizontalAdvance(readTip) > besidePanes);
    bar->showMessage(readTip);
    QVERIFY(!portPane->isVisible());  // the file and the port step aside for it
    QVERIFY(changesPane->isVisible());
    QVERIFY(bar->MessageArea().right() < changesPane->x());
    QVERIFY2(bar->FittedMessage().size() > metrics.elidedText(readTip, Qt::ElideMiddle, besidePanes).size(),
             qPrintable(bar->FittedMessage()));

    // Every command's status text fits, in full or shortened in its middle.
    for (QAction* action : s.frame->findChildren<QAction*>()) {
        const QString tip = action->statusTip();
        if (tip.isEmpty())
            continue;
        bar->showMessage(tip);
        QVERIFY(bar->MessageArea().right() < changesPane->x());
        // The message has to use more than nine tenths of the space left of the changes pane, so
        // that a needlessly narrow area fails too.
        QVERIFY(bar->MessageArea().width() > changesPane->x() * 9 / 10);
        QVERIFY(metrics.horizontalAdvance(bar->FittedMessage()) <= bar->MessageArea().width());
        // A text that differs from its tip was shortened and has to show it by an ellipsis,
        // U+2026.
        if (bar->FittedMessage() != tip)
            QVERIFY2(bar->FittedMessage().contains(QChar(0x2026)), qPrintable(bar->FittedMessage()));
    }
    // A longer one is shortened in the middle, and still fits.
    const QString port = S("/dev/serial/by-id/usb-FTDI_FT232R_USB_UART_A50285BI-if00-port0");
    bar->showMessage(s.frame->tr("Reading from the radio on %1").arg(port) + S(" ") + port);
    QVERIFY(bar->FittedMessage().contains(QChar(0x2026)));
    QVERIFY(metrics.horizontalAdvance(bar->FittedMessage()) <= bar->MessageArea().width());
    bar->clearMessage();
    // With the message cleared, the panes that stepped aside for it come back.
    QVERIFY(portPane->isVisible());
}

void EditingTest::movedValuesAreSaid_data()
{
    QTest::addColumn<int>("languageIndex");
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("cell");
    QTest::addColumn<QString>("said");  // in the status bar; empty: nothing
    QTest::addColumn<QString>("pasted");  // said of a 9 pasted into channel 3, Frequency 2
    // The band is 400-470.
    QTest::newRow("English, below the band") << 0 << 1 << S("9") << S("400.00000")
                                             << S("9 is below the band: set to the band edge 400.00000")
                                             << S("Channel 3, Frequency 2: 9 is below the band: set to the band edge 400.00000");
    // 480 lies above 470, so the cell gets the upper edge. The pasted 9 still goes to the lower
    // edge, 400.
    QTest::newRow("German, above the band") << 1 << 2 << S("480") << S("470.00000")
                                            << S("480 liegt über dem Band: auf den Bandrand 470.00000 gesetzt")
                                            << S("Kanal 3, Frequenz 2: 9 liegt unter dem Band: auf den Bandrand 400.00000 gesetzt");
    // 446.008 is inside the band but not on a channel step, so it goes down to the nearest one,
    // 446.00625.
    QTest::newRow("Chinese, onto the channel steps") << 2 << 1 << S("446.008") << S("446.00625")
                                                     << S("446.008 已移至 446.00625（下方最近的信道步进）")
                                                     << S("信道 3，频率 2：9 低于频段：已设为频段边界 400.00000");
    QTest::newRow("German, a decimal comma taken as typed")
        << 1 << 1 << S("446,1") << S("446.10000") << QString()
        << S("Kanal 3, Frequenz 2: 9 liegt unter dem Band: auf den Bandrand 400.00000 gesetzt");
}

void EditingTest::movedValuesAreSaid()
{
    QFETCH(int, languageIndex);
    QFETCH(int, column);
    QFETCH(QString, typed);
    QFETCH(QString, cell);
    QFETCH(QString, said);
    QFETCH(QString, pasted);
    EditingSession s(languageIndex, FourChannels);
    QVERIFY(s.started);
    s.TypeFrequency(2, column, typed);
    QCOMPARE(CellText(s.Grid(), 2, column), cell);
    // For the German row with the comma, said is empty: 446,1 is taken as 446.1 without being
    // moved, and so the status bar has nothing to report.
    QCOMPARE(s.frame->statusBar()->currentMessage(), said);

    // A pasted frequency is said with its place.
    QGuiApplication::clipboard()->setText(S("9"));
    s.Grid()->SetCurrentCell(3, 2);
    s.Grid()->setFocus();
    QTest::keyClick(s.Grid(), Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(s.frame->statusBar()->currentMessage(), pasted);
}

void EditingTest::cellsOutsideTheBandAreMarked_data()
{
    QTest::addColumn<int>("languageIndex");
    QTest::addColumn<QString>("said");
    QTest::addColumn<QString>("tip");
    QTest::addColumn<QString>("remark");
    QTest::newRow("English") << 0 << S("4 channels outside the band 136-174 MHz, marked in the grid: 1, 2, 3, 4")
                             << S("446.20000 MHz lies outside the band 136-174 MHz")
                             << S("outside the band 136-174 MHz");
    QTest::newRow("German") << 1 << S("4 Kanäle außerhalb des Bandes 136-174 MHz, in der Tabelle markiert: 1, 2, 3, 4")
                            << S("446.20000 MHz liegt außerhalb des Bandes 136-174 MHz")
                            << S("außerhalb des Bandes 136-174 MHz");
    QTest::newRow("Chinese") << 2 << S("4 个信道超出频段 136-174 MHz，已在表格中标出：1, 2, 3, 4")
                             << S("446.20000 MHz 超出频段 136-174 MHz") << S("超出频段 136-174 MHz");
}

void EditingTest::cellsOutsideTheBandAreMarked()
{
    QFETCH(int, languageIndex);
    QFETCH(QString, said);
    QFETCH(QString, tip);
    QFETCH(QString, remark);
    EditingSession s(languageIndex, FourChannels);  // 446 MHz channels, the band 400-470
    QVERIFY(s.started);
    ChannelGrid* grid = s.Grid();
    QAccessibleInterface* table = QAccessible::queryAccessibleInterface(grid);
    QVERIFY(table && table->tableInterface());
    // The marks are read as a screen reader gets them, through the cell's accessible description.
    // That interface counts rows and columns from 0, the arguments from 1.
    auto description = [&](int channel, int column) {
        return table->tableInterface()->cellAt(channel - 1, column - 1)->text(QAccessible::Description);
    };
    // The cell's colour where no selection covers it, and its red corner.
    auto pixels = [&](int channel, int column) {
        // Grabs the grid as painted and samples two pixels: one near the lower left corner for the
        // background, one near the upper right for the corner mark. Both keep clear of the text.
        const QImage cells = grid->viewport()->grab().toImage();
        const QRect rect = s.CellRect(channel, column);
        return QList<QColor>{cells.pixelColor(rect.left() + 2, rect.bottom() - 2),
                             cells.pixelColor(rect.right() - 1, rect.top() + 1)};
    };
    // Taken while the band is still 400-470 and the cell is neither current nor selected, as the
    // reference for a cell without a mark.
    const QList<QColor> unmarked = pixels(2, 1);
    QCOMPARE(description(2, 1), QString());
    grid->setFocus();
    grid->SelectCell(4, 2);

    // The band chosen as a person does: 136-174 leaves every channel outside.
    QComboBox* band = s.view->BandSelector();
    band->setFocus();
    QTest::keyClick(band, Qt::Key_Down);
    QCOMPARE(band->currentText(), S("136-174"));
    QCOMPARE(s.frame->statusBar()->currentMessage(), said);
    QCOMPARE(description(2, 1), remark);
    QCOMPARE(description(2, 2), remark);
    QCOMPARE(description(2, 3), QString());  // a tone lies in no band
    QCOMPARE(description(6, 1), QString());  // an empty channel neither
    const QList<QColor> marked = pixels(2, 1);
    QVERIFY(marked != unmarked);
    QCOMPARE(marked[0], QColor(255, 222, 222));
    QCOMPARE(marked[1], QColor(200, 30, 30));
    QCOMPARE(pixels(2, 3), unmarked);  // the tone beside
    // The current cell, which the grid draws in the cells' own colours while
    // its focus is elsewhere, in the mark's.
    QCOMPARE(CurrentCellOf(grid), QPoint(2, 4));
    QCOMPARE(pixels(4, 2), marked);

    // Its tooltip says why.
    const QPoint at = s.CellRect(2, 1).center();
    // Sends the tooltip request itself instead of resting the mouse on the cell, so the test does
    // not depend on hover times.
    QHelpEvent help(QEvent::ToolTip, at, grid->viewport()->mapToGlobal(at));
    QCoreApplication::sendEvent(grid->viewport(), &help);
    QTRY_COMPARE(QToolTip::text(), tip);
    QToolTip::hideText();

    // A value typed into the band loses its mark; undoing the band, all go.
    s.TypeFrequency(2, 1, S("146.5"));
    QCOMPARE(description(2, 1), QString());
    QCOMPARE(description(2, 2), remark);
    grid->setFocus();
    // Two steps lie on the history, the typed 146.5 and the band, so the second Ctrl+Z is the one
    // that brings 400-470 back.
    QTest::keyClick(grid, Qt::Key_Z, Qt::ControlModifier);
    QTest::keyClick(grid, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(band->currentText(), S("400-470"));
    QCOMPARE(description(2, 2), QString());
    QCOMPARE(pixels(3, 1), unmarked);
}

void EditingTest::pasteReadsWhatImportReads_data()
{
    QTest::addColumn<int>("languageIndex");
    QTest::addColumn<QString>("clipboard");  // pasted at channel 2, Tone 1
    QTest::addColumn<QStringList>("row2");
    QTest::addColumn<QStringList>("row3");
    // Mixes languages, letter case, blanks and a decimal comma on purpose. Two lines of four cells
    // go into columns 3 to 6 of channels 2 and 3, so Option C is not covered and keeps its On.
    QTest::newRow("English") << 0 << S(" 67 \t88,5\tON\taus\n d023i \tOFF\t\t关")
                             << QStringList{S("446.20000"), S("446.20000"), S("67.0"), S("88.5"), S("On"), S("Off"), S("On")}
                             << QStringList{S("446.30000"), S("446.30000"), S("D023I"), S("Off"), S("Off"), S("Off"), S("On")};
    QTest::newRow("German") << 1 << S("100\t 71,9 \tein\tEIN\nD754n\tOff\t\toff")
                            << QStringList{S("446.20000"), S("446.20000"), S("100.0"), S("71.9"), S("Ein"), S("Ein"), S("Ein")}
                            << QStringList{S("446.30000"), S("446.30000"), S("D754N"), S("Aus"), S("Aus"), S("Aus"), S("Ein")};
    QTest::newRow("Chinese") << 2 << S("aus\t 254,1\ton\t关\nd023N\t关闭\t\tOFF")
                             << QStringList{S("446.20000"), S("446.20000"), S("关闭"), S("254.1"), S("开"), S("关"), S("开")}
                             << QStringList{S("446.30000"), S("446.30000"), S("D023N"), S("关闭"), S("关"), S("关"), S("开")};
}

void EditingTest::pasteReadsWhatImportReads()
{
    QFETCH(int, languageIndex);
    QFETCH(QString, clipboard);
    QFETCH(QStringList, row2);
    QFETCH(QStringList, row3);
    EditingSession s(languageIndex, FourChannels);
    QVERIFY(s.started);
    QStringList& messages = s.reporter.messages;
    messages.clear();
    QGuiApplication::clipboard()->setText(clipboard);
    s.Grid()->SetCurrentCell(2, 3);
    s.Grid()->setFocus();
    QTest::keyClick(s.Grid(), Qt::Key_V, Qt::ControlModifier);
    QVERIFY2(messages.isEmpty(), qPrintable(messages.join(u'\n')));
    QCOMPARE(s.Row(2), row2);
    QCOMPARE(s.Row(3), row3);
    // Cells that needed their text converted still go in together with the others, as one step.
    QCOMPARE(s.History().StepCount(), 1);
}

void EditingTest::pasteListsEachRefusedCell_data()
{
    QTest::addColumn<int>("languageIndex");
    QTest::addColumn<QStringList>("places");  // how the three refused lines begin
    QTest::newRow("English") << 0 << QStringList{S("Channel 2, Tone 2: "), S("Channel 2, Option A: "), S("Channel 4, Tone 1: ")};
    QTest::newRow("German") << 1 << QStringList{S("Kanal 2, Ton 2: "), S("Kanal 2, Option A: "), S("Kanal 4, Ton 1: ")};
    QTest::newRow("Chinese") << 2 << QStringList{S("信道 2，亚音 2："), S("信道 2，选项 A："), S("信道 4，亚音 1：")};
}

void EditingTest::pasteListsEachRefusedCell()
{
    QFETCH(int, languageIndex);
    QFETCH(QStringList, places);
    EditingSession s(languageIndex, FourChannels);
    QVERIFY(s.started);
    QStringList& messages = s.reporter.messages;
    messages.clear();
    // Three cells refused on two lines, one taken.
    QGuiApplication::clipboard()->setText(S("88.5\t77.7\tvielleicht\n\t\t\t\t\n446.1"));
    // From channel 2, Tone 1, the first line gives 88.5 to Tone 1, 77.7 to Tone 2 and a word to
    // Option A. The blank line skips channel 3, and so 446.1 falls on Tone 1 of channel 4.
    s.Grid()->SetCurrentCell(2, 3);
    s.Grid()->setFocus();
    QTest::keyClick(s.Grid(), Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(messages.size(), 1);
    const QStringList lines = messages.first().split(u'\n');
    // One line of introduction and one for each of the three refused cells, in the order of the
    // channels and columns.
    QCOMPARE(lines.size(), 4);
    const QStringList refused{S("77.7"), S("vielleicht"), S("446.1")};
    for (int i = 0; i < 3; ++i)
        QVERIFY2(lines[i + 1].startsWith(places[i]) && lines[i + 1].contains(refused[i]), qPrintable(lines[i + 1]));
    // A refused cell does not stop its neighbours: 88.5 from the same line is in the grid.
    QCOMPARE(CellText(s.Grid(), 2, 3), S("88.5"));
}

void EditingTest::aPastedExportIsPlacedByItsHeader_data()
{
    QTest::addColumn<int>("languageIndex");  // of the program
    QTest::addColumn<int>("headerLanguage");
    QTest::newRow("English program, English export") << 0 << 0;
    QTest::newRow("German program, German export") << 1 << 1;
    QTest::newRow("Chinese program, an English export") << 2 << 0;
    QTest::newRow("English program, a Chinese export") << 0 << 2;
}

void EditingTest::aPastedExportIsPlacedByItsHeader()
{
    QFETCH(int, languageIndex);
    QFETCH(int, headerLanguage);
    EditingSession s(languageIndex, FourChannels);
    QVERIFY(s.started);
    QStringList& messages = s.reporter.messages;
    messages.clear();
    // Kept to show that channel 5, the current cell, stays untouched: the header and the channel
    // numbers decide where the lines go.
    const QStringList before5 = s.Row(5);
    // Lines 3, 6 and 9 of an export, as a spreadsheet copies them: the
    // header, a used channel, an empty one, a new one.
    const QList<QStringList> copied{
        GridCaptions(headerLanguage),
        {S("3"), S("446,05"), S("446.05"), S("67"), S("D023N"), OptionSetText(0, headerLanguage),
         OptionClearText(1, headerLanguage), OptionSetText(2, headerLanguage)},
        {S("6"), S(""), S(""), S(""), S(""), S(""), S(""), S("")},
        {S("9"), S("462.5625"), S("462.5625"), ToneOffText(headerLanguage), S("100"), OptionClearText(0, headerLanguage),
         OptionClearText(1, headerLanguage), OptionSetText(2, headerLanguage)},
    };
    QGuiApplication::clipboard()->setText(CellTextTable(copied));
    // Wherever the current cell is: channel 5, Frequency 1 (where the
    // channel number 6 once went, and so channel 6 got 400.00000).
    s.Grid()->SetCurrentCell(5, 1);
    s.Grid()->setFocus();
    QTest::keyClick(s.Grid(), Qt::Key_V, Qt::ControlModifier);
    QVERIFY2(messages.isEmpty(), qPrintable(messages.join(u'\n')));
    // The expected words are in the program's language, while the clipboard has them in the
    // header's. In the mixed rows the two differ, so the paste has to translate them.
    const QString off = ToneOffText(languageIndex);
    QCOMPARE(s.Row(3), QStringList({S("446.05000"), S("446.05000"), S("67.0"), S("D023N"), OptionSetText(0, languageIndex),
                                    OptionClearText(1, languageIndex), OptionSetText(2, languageIndex)}));
    QCOMPARE(s.Row(5), before5);
    // The export has a line for channel 6 with its cells blank. Pasted onto the empty channel it
    // leaves it empty and is not refused.
    QCOMPARE(s.Row(6), QStringList(7, QString()));
    QCOMPARE(s.Row(9), QStringList({S("462.56250"), S("462.56250"), off, S("100.0"), OptionClearText(0, languageIndex),
                                    OptionClearText(1, languageIndex), OptionSetText(2, languageIndex)}));
    QCOMPARE(s.History().StepCount(), 1);
    QTest::keyClick(s.Grid(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(CellText(s.Grid(), 3, 3), S("77.0"));
    QVERIFY(s.Row(9) == QStringList(7, QString()));
}

void EditingTest::frequencyEditorEditsLikeATextField_data()
{
    QTest::addColumn<int>("languageIndex");
    QTest::newRow("English") << 0;
    QTest::newRow("German") << 1;
    QTest::newRow("Chinese") << 2;
}

void EditingTest::frequencyEditorEditsLikeATextField()
{
    QFETCH(int, languageIndex);
    EditingSession s(languageIndex, FourChannels);
    QVERIFY(s.started);
    s.Click(2, 1);
    QLineEdit* editor = s.view->FrequencyEditor();
    QTRY_VERIFY(editor->hasFocus());
    // The editor opens with its whole text selected, so typing at once replaces the value.
    // TypeFrequency relies on this when it clears the cell with one Backspace.
    QCOMPARE(editor->selectedText(), S("446.20000"));
    auto press = [editor](int key, Qt::KeyboardModifiers modifiers = {}, int times = 1) {
        for (int i = 0; i < times; ++i)
            QTest::keyClick(editor, Qt::Key(key), modifiers);
    };
    // End, then Shift+Left selects the last digits, which typing replaces.
    press(Qt::Key_End);
    QVERIFY(!editor->hasSelectedText());
    // Four digits back from the end of 446.20000 leave 446.2 unselected. Typing 625 over the
    // selection gives 446.2625.
    press(Qt::Key_Left, Qt::ShiftModifier, 4);
    QCOMPARE(editor->selectedText(), S("0000"));
    QTest::keyClicks(editor, S("625"));
    QCOMPARE(editor->text(), S("446.2625"));
    // Home, then Shift+Right: the whole MHz.
    press(Qt::Key_Home);
    press(Qt::Key_Right, Qt::ShiftModifier, 3);
    QCOMPARE(editor->selectedText(), S("446"));
    QTest::keyClicks(editor, S("445"));
    QCOMPARE(editor->text(), S("445.2625"));
    // Ctrl+A selects the editor's text, not every cell of the grid.
    press(Qt::Key_A, Qt::ControlModifier);
    QCOMPARE(editor->selectedText(), S("445.2625"));
    QVERIFY(editor->isVisible());
    // The grid still has its one selected cell, so Ctrl+A stayed in the editor. In the grid it
    // selects 112 cells.
    QCOMPARE(s.Grid()->selectionModel()->selectedIndexes().size(), 1);
    // Right drops the selection and puts the cursor at the end. Without it the first Backspace
    // would erase the whole text. Three of them then take 625 away and leave 445.2.
    press(Qt::Key_Right);
    press(Qt::Key_Backspace, {}, 3);
    press(Qt::Key_Return);
    EditingSession::DeliverQueuedKeys();
    QCOMPARE(CellText(s.Grid(), 2, 1), S("445.20000"));
    // Enter takes the value in and moves on to the next cell to the right, Frequency 2 of the same
    // channel.
    QCOMPARE(CurrentCellOf(s.Grid()), QPoint(2, 2));
}

// Creates a full QApplication, which the windows, the clipboard and the key events of these tests
// need, where QTEST_GUILESS_MAIN would create one without a GUI.
QTEST_MAIN(EditingTest)
#include "test_editing.moc"
