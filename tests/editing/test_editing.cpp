// Editing as a person meets it in the main window: undo and redo of every
// kind of change, the unsaved mark following them, with real key and mouse
// events.
#include "editing_session.h"

#include "channels/channel_table.h"
#include "editing/edit_commands.h"
#include "image/image_document.h"
#include "sim/virtual_radio.h"

#include <QAction>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QToolBar>

using namespace rp16;
using namespace rp16::test;

namespace {

void TwoChannels(MemoryImage& image)
{
    EncodeChannelRecord(UsedChannel("446.00625"), image.Row(1));
    EncodeChannelRecord(UsedChannel("446.01875"), image.Row(2));
    // Bytes no column shows, which undo must bring back as well.
    image.Row(2)[14] = 0x5A;
    image[BandSelectorOffset] = 0;
}

QAction* ActionNamed(const QWidget* menuOwner, const QString& name)
{
    return menuOwner->findChild<QAction*>(name);
}

}  // namespace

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

private:
    QTemporaryDir home_;
};

void EditingTest::initTestCase()
{
    QVERIFY(home_.isValid());
    qputenv("HOME", QFile::encodeName(home_.filePath(QStringLiteral("home"))));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home_.filePath(QStringLiteral("config"))));
    qputenv("XDG_DATA_HOME", QFile::encodeName(home_.filePath(QStringLiteral("data"))));
    qputenv("RP16_BACKUP_DIR", QFile::encodeName(home_.filePath(QStringLiteral("backups"))));
}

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

void EditingTest::editsAreUndoneAndRedoneByteForByte()
{
    QFETCH(QString, edit);
    QFETCH(QString, step);
    EditingSession s(0, TwoChannels);
    QVERIFY(s.started);
    const QList<QStringList> cellsBefore = s.Cells();
    const MemoryImage storedBefore = s.Stored();

    if (edit == S("new channel")) {
        s.TypeFrequency(3, 1, S("446.1"));
    } else if (edit == S("frequency 2")) {
        s.TypeFrequency(2, 2, S("446.2"));
    } else if (edit == S("delete by column 1")) {
        s.TypeFrequency(2, 1, QString());
    } else if (edit == S("tone") || edit == S("option")) {
        s.Click(edit == S("tone") ? 2 : 1, edit == S("tone") ? 3 : 6);
        QComboBox* list = edit == S("tone") ? s.view->ToneEditor() : s.view->OptionEditor();
        QTRY_VERIFY(list->hasFocus());
        EditingSession::Press(edit == S("tone") ? Qt::Key_Down : Qt::Key_Up);
        EditingSession::Press(Qt::Key_Return);
    } else if (edit == S("band") || edit == S("plan")) {
        QComboBox* selector = edit == S("band") ? s.view->BandSelector() : s.view->FirstSelector();
        selector->setFocus();
        EditingSession::Press(Qt::Key_Down);
    } else if (edit == S("preset")) {
        s.view->LoadPresetAction()->trigger();
    } else if (edit == S("settings")) {
        OnNextModal([](QWidget* dialog) {
            auto* list = dialog->findChild<QComboBox*>(QStringLiteral("1080"));
            list->setFocus();
            QTest::keyClick(list, Qt::Key_Down);
            QTest::keyClick(dialog, Qt::Key_Return);
        });
        ActionNamed(s.frame, QStringLiteral("FunctionSettingsAction"))->trigger();
    } else if (edit == S("digit code")) {
        OnNextModal([](QWidget* dialog) {
            auto* field = dialog->findChild<QLineEdit*>(QStringLiteral("1092"));
            QTest::keyClicks(field, QStringLiteral("4711"));
            QTest::keyClick(field, Qt::Key_Return);
        });
        ActionNamed(s.frame, QStringLiteral("DigitCodeAction"))->trigger();
    }

    QAction* undo = s.view->Edits().UndoAction();
    QTRY_VERIFY(undo->isEnabled());
    QCOMPARE(undo->text(), S("&Undo ") + step);
    QCOMPARE(s.History().StepCount(), 1);
    const QList<QStringList> cellsAfter = s.Cells();
    const MemoryImage rawAfter = s.Image();
    const MemoryImage storedAfter = s.Stored();
    QVERIFY(storedAfter != storedBefore);
    QVERIFY(s.Modified() || edit == S("preset"));

    QVERIFY(s.Activate());
    s.Grid()->setFocus();
    QTest::keyClick(s.Grid(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(s.Image(), storedBefore);
    QCOMPARE(s.Cells(), cellsBefore);
    QCOMPARE(s.Stored(), storedBefore);
    QVERIFY(!s.Modified());
    QVERIFY(!undo->isEnabled());
    QCOMPARE(s.view->Edits().RedoAction()->text(), S("&Redo ") + step);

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
    QCOMPARE(s.History().StepCount(), 1);
}

void EditingTest::undoToTheSavedStateClearsTheMark()
{
    EditingSession s(0, TwoChannels);
    QVERIFY(s.started);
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
    QCOMPARE(s.Grid()->TextMatrix(1, 1), S("446.00625"));
    QTest::keyClick(s.Grid(), Qt::Key_Y, Qt::ControlModifier);
    QVERIFY(!s.Modified());
    QCOMPARE(s.Grid()->TextMatrix(1, 1), S("446.50000"));
}

void EditingTest::aPresetKeepsTheMarkAndIsOneStep()
{
    EditingSession s(0, TwoChannels);
    QVERIFY(s.started);
    // Over a clean document the preset leaves the mark off ...
    s.view->LoadPresetAction()->trigger();
    QVERIFY(!s.Modified());
    QCOMPARE(s.History().StepCount(), 1);
    QTest::keyClick(s.Grid(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(s.Grid()->TextMatrix(2, 1), S("446.01875"));

    // ... and over unsaved changes it keeps it on, without asking, as one step.
    s.TypeFrequency(2, 1, S("446.3"));
    const QList<QStringList> edited = s.Cells();
    s.view->LoadPresetAction()->trigger();
    QVERIFY(s.reporter.asked.isEmpty());
    QVERIFY(s.Modified());
    QVERIFY(s.Cells() != edited);
    QTest::keyClick(s.Grid(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(s.Cells(), edited);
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
    QVERIFY(!s.view->Edits().UndoAction()->isEnabled());
    s.TypeFrequency(3, 1, S("446.1"));
    QVERIFY(s.History().CanUndo());
    QVERIFY(s.frame->OpenFile(s.imagePath));
    QVERIFY(!s.History().CanUndo());
    QVERIFY(!s.History().CanRedo());
    QVERIFY(!s.Modified());
}

void EditingTest::aReadFromTheRadioIsOneStep()
{
    MemoryImage radioMemory = DefaultImage();
    for (int channel = 1; channel <= 16; ++channel)
        EncodeChannelRecord(UsedChannel("446.09375"), radioMemory.Row(channel));
    radioMemory[1000] = 0x42;
    VirtualRadio radio(VirtualRadioOptions{}, radioMemory);
    QVERIFY(radio.Start());

    EditingSession s(0, TwoChannels);
    QVERIFY(s.started);
    s.frame->SelectPortName(radio.PortPath());
    const MemoryImage before = s.Stored();
    const QList<QStringList> cellsBefore = s.Cells();
    OnNextModal([](QWidget* dialog) { QTest::keyClick(dialog, Qt::Key_Return); });  // Start
    QTest::keyClick(s.Grid(), Qt::Key_R, Qt::ControlModifier);
    QTRY_COMPARE(s.Image(), radioMemory);
    QCOMPARE(s.view->Edits().UndoAction()->text(), S("&Undo Read from radio"));
    QVERIFY(s.Modified());
    QVERIFY(s.Activate());

    QTest::keyClick(s.Grid(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(s.Image(), before);
    QCOMPARE(s.Cells(), cellsBefore);
    QVERIFY(!s.Modified());
    QTest::keyClick(s.Grid(), Qt::Key_Y, Qt::ControlModifier);
    QCOMPARE(s.Image(), radioMemory);
    QCOMPARE(s.Grid()->TextMatrix(16, 1), S("446.09375"));
}

void EditingTest::aCellLeftAloneIsNoStep()
{
    // 446.00625 lies outside the 136-174 band: opening and leaving the cell
    // must neither move it to the band edge nor count as a change.
    EditingSession s(0, [](MemoryImage& image) {
        TwoChannels(image);
        image[BandSelectorOffset] = 1;
    });
    QVERIFY(s.started);
    const MemoryImage stored = s.Stored();
    s.Click(1, 1);
    QTRY_VERIFY(s.view->FrequencyEditor()->hasFocus());
    s.Click(1, 1);
    s.Click(2, 3);
    QTRY_VERIFY(s.view->ToneEditor()->hasFocus());
    EditingSession::Press(Qt::Key_Return);
    QCOMPARE(s.Grid()->TextMatrix(1, 1), S("446.00625"));
    QCOMPARE(s.Grid()->TextMatrix(2, 3), S("88.5"));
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
    QCOMPARE(menus[1]->menu(), s.view->Edits().EditMenu());
    QCOMPARE(menus[1]->text(), S("&Bearbeiten"));
    const QList<QAction*> tools = s.frame->MainToolBar()->actions();
    QVERIFY(tools.contains(s.view->Edits().UndoAction()));
    QVERIFY(tools.contains(s.view->Edits().RedoAction()));
    QCOMPARE(s.view->Edits().UndoAction()->text(), S("&Rückgängig"));
}

QTEST_MAIN(EditingTest)
#include "test_editing.moc"
