// The transfer dialog and the Read and Write radio commands, driven as a user
// drives them, against the virtual radio on a pseudo-terminal.
#include "test_language.h"

#include "link_fixtures.h"

#include "channels/channel_view.h"
#include "image/memory_image.h"
#include "link/backups_dialog.h"
#include "link/link_texts.h"
#include "image/image_file.h"
#include "link/radio_transfer_commands.h"
#include "link/repeat_write_dialog.h"
#include "link/serial_port.h"
#include "link/transfer_dialog.h"
#include "link/next_radio.h"
#include "link/transfer_exchange.h"
#include "link/write_safety.h"
#include "editing/document_session.h"
#include "work/background_worker.h"
#include "channels/channel_grid.h"
#include "../channels/grid_cells.h"
#include "../channels/standalone_view.h"
#include "shell/application.h"
#include "shell/main_frame.h"
#include "shell/message_box_reporter.h"
#include "program/profile_store.h"
#include "program/reporter.h"
#include "sim/virtual_radio.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolBar>
#include <QTreeWidget>
#include <QtTest>

#include <functional>
#include <memory>
#include <thread>

using namespace rp16;
using namespace rp16::testing;

Q_DECLARE_METATYPE(rp16::RadioBehaviour)

namespace {

// The programming request each quiet try sends, times the tries without an
// answer after which the row takes the radio as gone.
constexpr qsizetype SilentTriesBytes = qsizetype(ProgrammingRequest.size()) * RadioGoneAfterSilentTries;

// Acts on the modal windows as they turn up, from inside the modal loops
// that the code under test runs: a timer fires in every nested loop.
class ModalDriver : public QObject {
public:
    ModalDriver()
    {
        timer_.setInterval(2);
        connect(&timer_, &QTimer::timeout, this, &ModalDriver::Poll);
        timer_.start();
    }

    std::function<void(TransferDialog*)> onDialog;  // once, when the dialog shows
    std::function<void(QMessageBox*)> onBox;        // before OK is clicked; it may answer the box itself
    std::function<void(QDialog*)> onOtherDialog;    // once, for any other window that shows
    // The button to click instead of OK, or null for OK.
    std::function<QAbstractButton*(QMessageBox*)> chooseButton;

    QString dialogTitle;
    int dialogMaximum = -1;
    QStringList boxTexts;
    QList<QPair<int, QString>> progress;  // bar position and the percentage shown with it
    QStringList stages;                   // the stage shown, each time it changed with the bar

private:
    void Poll()
    {
        QWidget* modal = QApplication::activeModalWidget();
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            if (box == lastBox_ || !box->isVisible())
                return;
            lastBox_ = box;
            boxTexts.append(box->text());
            if (onBox)
                onBox(box);
            if (!box->isVisible())
                return;  // answered by onBox
            QAbstractButton* button = chooseButton ? chooseButton(box) : nullptr;
            QTest::mouseClick(button ? button : box->button(QMessageBox::Ok), Qt::LeftButton);
            return;
        }
        auto* dialog = qobject_cast<TransferDialog*>(modal);
        if (auto* other = qobject_cast<QDialog*>(modal); other && !dialog && other != lastOther_ && other->isVisible()) {
            lastOther_ = other;
            if (onOtherDialog)
                onOtherDialog(other);
            return;
        }
        if (!dialog || dialog == lastDialog_ || !dialog->isVisible())
            return;
        lastDialog_ = dialog;
        dialogTitle = dialog->windowTitle();
        dialogMaximum = dialog->ProgressBar->maximum();
        QLabel* percent = dialog->PercentText;
        QLabel* stage = dialog->StageText;
        connect(dialog->ProgressBar, &QProgressBar::valueChanged, this, [this, percent, stage](int value) {
            progress.append({value, percent->text()});
            if (stages.isEmpty() || stages.last() != stage->text())
                stages.append(stage->text());
        });
        if (onDialog)
            onDialog(dialog);
    }

    QTimer timer_;
    QPointer<QMessageBox> lastBox_;
    QPointer<TransferDialog> lastDialog_;
    QPointer<QDialog> lastOther_;
};

// A channel typed into the grid: its first frequency taken by the rules
// (the second the same, tones Off, the options their defaults), not yet in
// the image.
void TypeChannel(ChannelGrid* grid, int channel, const QString& mhz)
{
    ChannelTableModel* model = TableModel(grid);
    model->WorkingCopy().Commit(channel, 1, mhz);
    Q_EMIT model->dataChanged(model->CellIndex(channel, 1), model->CellIndex(channel, 7));
}

void ClickStart(TransferDialog* dialog)
{
    QTest::mouseClick(dialog->OkButton(), Qt::LeftButton);
}

// An image with a few channels in it, made the way the user makes one: by
// typing frequencies into the grid. The seed keeps two images apart.
MemoryImage ChannelImage(int seed)
{
    MemoryImage image = DefaultImage();
    StandaloneView viewStandalone(image, 0, QString());
    ChannelView& view = viewStandalone.view;
    view.InitialUpdate();
    for (int row = 1; row <= 4; ++row) {
        const QString mhz = QStringLiteral("43%1.%2").arg(seed % 10).arg(row * 12500, 5, 10, QLatin1Char('0'));
        TypeChannel(view.Grid(), row + seed % 3, mhz);
    }
    view.StoreGridInImage();
    // Bytes the grid never shows, so that a read must bring every one of them.
    for (int offset : {0, 7, 944, 1016, 1023})
        image[offset] = std::uint8_t(seed + offset);
    return image;
}

QStringList BackupNames()
{
    return QDir(qEnvironmentVariable("RP16_BACKUP_DIR")).entryList(QDir::Files);
}

// True when exactly one backup has come since before, its name holds kind,
// and it holds memory.
bool OneNewBackup(const QStringList& before, const QString& kind, const MemoryImage& memory)
{
    QStringList made = BackupNames();
    for (const QString& name : before)
        made.removeOne(name);
    if (made.size() != 1 || !made.first().contains(kind)) {
        qWarning("new backups: %s", qPrintable(made.join(QLatin1Char(' '))));
        return false;
    }
    MemoryImage backup;
    return ReadImageFile(QDir(qEnvironmentVariable("RP16_BACKUP_DIR")).filePath(made.first()), backup).Ok()
           && backup == memory;
}

enum class PortKind { Radio, Missing, Busy };

// Message boxes, as the desktop program shows them even on the offscreen
// platform; the status texts recorded.
class BoxesRecordingStatus : public MessageBoxReporter {
public:
    explicit BoxesRecordingStatus(QWidget* parent) : MessageBoxReporter(parent, true) {}
    void ShowStatus(const QString& text, int) override { statusTexts.append(text); }
    QStringList statusTexts;
};

class RecordingReporter : public Reporter {
public:
    void ShowMessage(const QString& text) override { messages.append(text); }
    SaveChoice AskToSave(const QString&) override { return SaveChoice::Cancel; }
    QStringList messages;
};

// Saves a picture of widget when RP16_SCREENSHOT_DIR names a folder, for
// the manual and the review; does nothing otherwise.
void Screenshot(QWidget* widget, const QString& name)
{
    const QString folder = qEnvironmentVariable("RP16_SCREENSHOT_DIR");
    if (!folder.isEmpty())
        widget->grab().save(folder + u'/' + name + QStringLiteral(".png"));
}

QAction* FindAction(const QList<QAction*>& actions, const QString& name)
{
    for (QAction* a : actions) {
        if (a->objectName() == name)
            return a;
    }
    return nullptr;
}

}  // namespace

Q_DECLARE_METATYPE(PortKind)

class TestTransferDialog : public QObject {
    Q_OBJECT

private:
    // The channel view on a document session with the commands wired as the
    // program wires them; status texts and document changes are counted.
    struct Window {
        explicit Window(const MemoryImage& start, int languageIndex = 0, WriteSafety safety = {})
            : language(languageIndex), session(state, messages),
              view(OpenTable(session, state, languageIndex), session.Image(), QString(), messages)
        {
            state.profile.SetFileName(settings.filePath(QStringLiteral("rp16.ini")));
            StoreWriteSafety(state.profile, safety);
            image = start;
            session.SetWindow(&view);
            view.InitialUpdate();
            view.show();
            QObject::connect(&session, &DocumentSession::Edited, [this] { ++modified; });
            commands = std::make_unique<RadioTransferCommands>(session);
        }
        TestLanguage language;  // the texts of the program in that language
        // The session's table in the window's language, for the view to show.
        static ChannelTableModel& OpenTable(DocumentSession& session, AppState& state, int languageIndex)
        {
            state.languageIndex = languageIndex;
            session.OpenTable();
            return session.Model();
        }

        QTemporaryDir settings;
        AppState state;
        BoxesRecordingStatus messages{nullptr};
        DocumentSession session;
        MemoryImage& image = session.Image();
        ChannelView view;
        std::unique_ptr<RadioTransferCommands> commands;
        QString& portName = state.portName;
        int modified = 0;
        QStringList& statusTexts = messages.statusTexts;
    };

    static std::unique_ptr<VirtualRadio> StartRadio(const MemoryImage& memory, const RadioBehaviour& behaviour = {})
    {
        VirtualRadioOptions options;
        options.behaviour = behaviour;
        auto radio = std::make_unique<VirtualRadio>(options, memory);
        QString error;
        if (!radio->Start(&error))
            qWarning("virtual radio: %s", qPrintable(error));
        return radio;
    }

private Q_SLOTS:
    void cleanup()
    {
        // The worker clears the flag once it has closed the port.
        QTRY_VERIFY(!BackgroundWorker::RadioLinkBusy());
    }

    void ReadRefillsTheGrid()
    {
        const MemoryImage radioMemory = ChannelImage(7);
        auto radio = StartRadio(radioMemory);
        Window w(ChannelImage(2));
        w.portName = radio->PortPath();
        const QList<QStringList> before = w.view.Model().TextRows();

        MemoryImage expectedImage = radioMemory;
        StandaloneView expectedViewStandalone(expectedImage, 0, QString());
        ChannelView& expectedView = expectedViewStandalone.view;
        expectedView.InitialUpdate();
        QVERIFY(expectedView.Model().TextRows() != before);

        const QStringList backupsBefore = BackupNames();
        ModalDriver driver;
        QString statusDuring;
        QStringList statusBeforeStart;
        driver.onDialog = [&](TransferDialog* dialog) {
            statusBeforeStart = w.statusTexts;
            QTest::keyClick(dialog, Qt::Key_Return);  // Start is the default button
            statusDuring = w.statusTexts.value(0);
        };
        QVERIFY(w.commands->ReadRadio());
        // What was read is kept as a backup too.
        QVERIFY(OneNewBackup(backupsBefore, QStringLiteral("-read"), radioMemory));

        QCOMPARE(driver.dialogTitle, TextIn(0, "link", ReadCaptionText));
        QCOMPARE(driver.dialogMaximum, ReadBlockCount);
        QVERIFY(driver.boxTexts.isEmpty());
        QCOMPARE(w.image, radioMemory);
        QCOMPARE(w.view.Model().TextRows(), expectedView.Model().TextRows());
        QCOMPARE(w.modified, 1);
        // The status bar names the port once Start is pressed, not before.
        QVERIFY2(statusBeforeStart.isEmpty(), qPrintable(statusBeforeStart.join(u'|')));
        QVERIFY2(statusDuring.contains(radio->PortPath()), qPrintable(statusDuring));

        QCOMPARE(driver.progress.size(), ReadBlockCount);
        QCOMPARE(driver.progress.first(), qMakePair(1, QStringLiteral("0 %")));
        QCOMPARE(driver.progress.at(63), qMakePair(64, QStringLiteral("50 %")));
        QCOMPARE(driver.progress.last(), qMakePair(128, QStringLiteral("100 %")));
    }

    // With both safeguards off: the write alone, as it goes on the wire.
    void WriteFillsTheRadioAndChangesNothingHere()
    {
        const MemoryImage radioMemory = ChannelImage(5);
        auto radio = StartRadio(radioMemory);
        Window w(ChannelImage(1), 0, WriteSafety{false, false});
        w.portName = radio->PortPath();
        // An edit still in the grid must reach the radio: the grid is stored first.
        TypeChannel(w.view.Grid(), 16, QStringLiteral("446.02500"));
        const QList<QStringList> gridBefore = w.view.Model().TextRows();
        MemoryImage stored = w.image;
        {
            StandaloneView storingStandalone(stored, 0, QString());
            ChannelView& storing = storingStandalone.view;
            storing.InitialUpdate();
            TypeChannel(storing.Grid(), 16, QStringLiteral("446.02500"));
            storing.StoreGridInImage();
        }
        QVERIFY(stored != w.image);

        ModalDriver driver;
        driver.onDialog = ClickStart;
        QVERIFY(w.commands->WriteRadio());

        QCOMPARE(driver.dialogTitle, TextIn(0, "link", WriteCaptionText));
        QCOMPARE(driver.dialogMaximum, WriteBlockCount);
        QVERIFY(driver.boxTexts.isEmpty());
        QCOMPARE(w.image, stored);
        QCOMPARE(w.view.Model().TextRows(), gridBefore);
        QCOMPARE(w.modified, 0);

        const MemoryImage written = radio->Memory();
        for (int offset = 0; offset < ImageSize; ++offset) {
            const std::uint8_t expected = offset < WriteBlockCount * BlockLength ? stored[offset] : radioMemory[offset];
            if (written[offset] != expected)
                QFAIL(qPrintable(QStringLiteral("radio offset %1 holds %2, not %3")
                                     .arg(offset).arg(written[offset]).arg(expected)));
        }

        QCOMPARE(driver.progress.size(), WriteBlockCount);
        QCOMPARE(driver.progress.first(), qMakePair(1, QStringLiteral("0 %")));
        QCOMPARE(driver.progress.at(61), qMakePair(62, QStringLiteral("50 %")));
        QCOMPARE(driver.progress.last(), qMakePair(124, QStringLiteral("100 %")));
    }

    void CancelBeforeStartSendsNothing_data()
    {
        QTest::addColumn<bool>("read");
        QTest::addColumn<bool>("byKey");
        QTest::newRow("read, Cancel button") << true << false;
        QTest::newRow("read, Escape") << true << true;
        QTest::newRow("write, Cancel button") << false << false;
    }

    void CancelBeforeStartSendsNothing()
    {
        QFETCH(bool, read);
        QFETCH(bool, byKey);
        auto radio = StartRadio(ChannelImage(3));
        Window w(ChannelImage(4));
        w.portName = radio->PortPath();
        TypeChannel(w.view.Grid(), 16, QStringLiteral("446.02500"));
        const QList<QStringList> gridBefore = w.view.Model().TextRows();

        ModalDriver driver;
        bool workerStarted = true;
        driver.onDialog = [&](TransferDialog* dialog) {
            if (byKey)
                QTest::keyClick(dialog, Qt::Key_Escape);
            else
                QTest::mouseClick(dialog->CancelButton(), Qt::LeftButton);
            workerStarted = BackgroundWorker::RadioLinkBusy();
        };
        QVERIFY(!(read ? w.commands->ReadRadio() : w.commands->WriteRadio()));

        QVERIFY(!driver.dialogTitle.isEmpty());
        QVERIFY(!workerStarted);
        QVERIFY(driver.boxTexts.isEmpty());
        QVERIFY(driver.progress.isEmpty());
        QCOMPARE(w.view.Model().TextRows(), gridBefore);
        QCOMPARE(w.modified, 0);
        // The image holds what the grid held when the command began.
        MemoryImage check = w.image;
        StandaloneView checkViewStandalone(check, 0, QString());
        ChannelView& checkView = checkViewStandalone.view;
        checkView.InitialUpdate();
        QCOMPARE(CellText(checkView.Grid(), 16, 1), QStringLiteral("446.02500"));
        // No port was opened: the radio heard nothing, and the port is free.
        QVERIFY(radio->Received().isEmpty());
        QVERIFY(OpenSerialPort(radio->PortPath()).Ok());
    }

    void FailureShowsItsMessageOnceAndChangesNothing_data()
    {
        QTest::addColumn<bool>("read");
        QTest::addColumn<PortKind>("port");
        QTest::addColumn<RadioBehaviour>("behaviour");
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("text");  // the message, or the start of it

        const RadioBehaviour normal;
        auto with = [](auto change) {
            RadioBehaviour b;
            change(b);
            return b;
        };
        QTest::newRow("read, no such port")
            << true << PortKind::Missing << normal << 0 << TextIn(0, "link", PortOpenFailedText);
        QTest::newRow("write, port busy")
            << false << PortKind::Busy << normal << 0 << TextIn(0, "link", PortOpenFailedText);
        QTest::newRow("read, no answer, German")
            << true << PortKind::Radio << with([](RadioBehaviour& b) { b.neverAnswer = true; }) << 1
            << TextIn(1, "link", NoAnswerText);
        QTest::newRow("write, not ready")
            << false << PortKind::Radio << with([](RadioBehaviour& b) { b.refuseInquiryAck = true; }) << 0
            << QStringLiteral("Backing up failed, so nothing has been written: ") + TextIn(0, "link", NotReadyText);
        QTest::newRow("read, block 40 refused")
            << true << PortKind::Radio << with([](RadioBehaviour& b) { b.refuseReadBlock = 40; }) << 0
            << TextIn(0, "link", ReadFailedText);
        QTest::newRow("read, last block short, Chinese")
            << true << PortKind::Radio << with([](RadioBehaviour& b) { b.shortReplyBlock = 127; }) << 2
            << TextIn(2, "link", ReadFailedText);
        QTest::newRow("read, line dropped")
            << true << PortKind::Radio << with([](RadioBehaviour& b) { b.dropLineBlock = 64; }) << 0
            << TextIn(0, "link", ReadFailedText);
        QTest::newRow("write, last block refused")
            << false << PortKind::Radio << with([](RadioBehaviour& b) { b.refuseWriteBlock = 123; }) << 0
            << QStringLiteral("Writing failed: ") + TextIn(0, "link", WriteFailedText);
    }

    void FailureShowsItsMessageOnceAndChangesNothing()
    {
        QFETCH(bool, read);
        QFETCH(PortKind, port);
        QFETCH(RadioBehaviour, behaviour);
        QFETCH(int, language);
        QFETCH(QString, text);

        const MemoryImage radioMemory = ChannelImage(8);
        auto radio = StartRadio(radioMemory, behaviour);
        Window w(ChannelImage(6), language);
        w.view.StoreGridInImage();  // what the command will do first
        const MemoryImage imageBefore = w.image;
        const QList<QStringList> gridBefore = w.view.Model().TextRows();

        PortOpenResult holder;
        w.portName = radio->PortPath();
        if (port == PortKind::Missing)
            w.portName = QStringLiteral("/dev/rp16-test-no-such-port");
        if (port == PortKind::Busy) {
            holder = OpenSerialPort(radio->PortPath());
            QVERIFY(holder.Ok());
        }

        ModalDriver driver;
        driver.onDialog = ClickStart;
        bool portHeldDuringMessage = false;
        driver.onBox = [&](QMessageBox*) {
            portHeldDuringMessage = !OpenSerialPort(radio->PortPath()).Ok();
        };
        QVERIFY(!(read ? w.commands->ReadRadio() : w.commands->WriteRadio()));

        QCOMPARE(driver.dialogTitle, TextIn(language, "link", read ? ReadCaptionText : WriteCaptionText));
        QCOMPARE(driver.boxTexts.size(), 1);
        QVERIFY2(driver.boxTexts.first().startsWith(text), qPrintable(driver.boxTexts.first()));
        if (port == PortKind::Missing)
            QVERIFY(driver.boxTexts.first().contains(w.portName));
        QCOMPARE(w.image, imageBefore);
        QCOMPARE(w.view.Model().TextRows(), gridBefore);
        QCOMPARE(w.modified, 0);
        if (port == PortKind::Radio) {
            // The worker waited for the message with the port still open.
            QVERIFY(portHeldDuringMessage);
            QTRY_VERIFY(!BackgroundWorker::RadioLinkBusy());
            if (!radio->LineDropped())
                QVERIFY(OpenSerialPort(radio->PortPath()).Ok());
        } else {
            QVERIFY(radio->Received().isEmpty());
            QVERIFY(driver.progress.isEmpty());
        }
        if (read)
            QCOMPARE(radio->Memory(), radioMemory);
    }

    // A write stopped half-way would leave the radio with neither image:
    // once it runs, nothing closes its dialog but its end.
    void DialogCannotBeClosedWhileAWriteRuns()
    {
        auto radio = StartRadio(ChannelImage(9));
        Window w(ChannelImage(3), 0, WriteSafety{false, false});
        w.portName = radio->PortPath();

        ModalDriver driver;
        bool stillOpen = false;
        bool buttonsDisabled = false;
        driver.onDialog = [&](TransferDialog* dialog) {
            ClickStart(dialog);
            buttonsDisabled = !dialog->OkButton()->isEnabled() && !dialog->CancelButton()->isEnabled();
            QTest::keyClick(dialog, Qt::Key_Escape);
            dialog->close();  // the close box
            QTest::mouseClick(dialog->CancelButton(), Qt::LeftButton);
            stillOpen = dialog->isVisible();
        };
        QVERIFY(w.commands->WriteRadio());
        QVERIFY(buttonsDisabled);
        QVERIFY(stillOpen);
        QCOMPARE(driver.progress.size(), WriteBlockCount);
        const MemoryImage written = radio->Memory();
        QVERIFY(std::equal(written.bytes.begin(), written.bytes.begin() + WriteBlockCount * BlockLength,
                           w.image.bytes.begin()));
    }

    void SecondStartIsIgnored()
    {
        auto radio = StartRadio(ChannelImage(4));
        Window w(DefaultImage());
        w.portName = radio->PortPath();

        ModalDriver driver;
        driver.onDialog = [&](TransferDialog* dialog) {
            ClickStart(dialog);
            dialog->StartTransfer();  // the start command itself, past the disabled button
        };
        QVERIFY(w.commands->ReadRadio());
        QTRY_VERIFY(!BackgroundWorker::RadioLinkBusy());
        QCOMPARE(radio->RequestsSeen(), 1);
        // One whole read and nothing more: the request, the inquiry and its
        // acknowledgement, then a command and an acknowledgement per block.
        QCOMPARE(radio->Received().size(), 8 + 1 + 1 + ReadBlockCount * (4 + 1));
        QCOMPARE(driver.progress.size(), ReadBlockCount);
    }

    // The whole program around the commands: the Radio menu's shortcut and
    // the toolbar button, the status bar, and the document's modified state.
    void ReadAndWriteThroughTheMainWindow()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString settings = dir.filePath(QStringLiteral("rp16.ini"));
        QFile file(settings);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("[Language]\nLanguage=en\n");
        file.close();

        const MemoryImage radioMemory = ChannelImage(7);
        auto radio = StartRadio(radioMemory);
        RecordingReporter reporter;
        Application app(reporter);
        QVERIFY(app.Start({QStringLiteral("rp16"), QStringLiteral("--settings"), settings}));
        MainFrame* frame = app.Frame();
        QVERIFY(frame);
        QVERIFY(QTest::qWaitForWindowExposed(frame));
        frame->SelectPortName(radio->PortPath());
        auto* view = qobject_cast<ChannelView*>(frame->View());
        QVERIFY(view);

        QAction* read = FindAction(frame->RadioMenu()->actions(), QStringLiteral("ReadRadio"));
        QAction* write = FindAction(frame->RadioMenu()->actions(), QStringLiteral("WriteRadio"));
        QVERIFY(read && write);
        QVERIFY(frame->MainToolBar()->actions().contains(read));
        QVERIFY(frame->MainToolBar()->actions().contains(write));

        MemoryImage expected = radioMemory;
        StandaloneView expectedViewStandalone(expected, 0, QString());
        ChannelView& expectedView = expectedViewStandalone.view;
        expectedView.InitialUpdate();
        QVERIFY(view->Model().TextRows() != expectedView.Model().TextRows());
        QVERIFY(!app.Document().IsModified());

        ModalDriver driver;
        QString status;
        QString statusBeforeStart;
        driver.onDialog = [&](TransferDialog* dialog) {
            statusBeforeStart = frame->statusBar()->currentMessage();
            ClickStart(dialog);
            status = frame->statusBar()->currentMessage();
        };
        QTest::keyClick(frame, Qt::Key_R, Qt::ControlModifier);
        QCOMPARE(driver.dialogTitle, TextIn(0, "link", ReadCaptionText));
        QVERIFY2(!statusBeforeStart.contains(radio->PortPath()), qPrintable(statusBeforeStart));
        QVERIFY2(status.contains(radio->PortPath()), qPrintable(status));
        QCOMPARE(driver.progress.size(), ReadBlockCount);
        QCOMPARE(app.Image(), radioMemory);
        QCOMPARE(view->Model().TextRows(), expectedView.Model().TextRows());
        QVERIFY(app.Document().IsModified());
        QTRY_VERIFY(!BackgroundWorker::RadioLinkBusy());

        // Back to the radio, with an edit made in the grid since.
        app.Document().SetModified(false);
        TypeChannel(view->Grid(), 16, QStringLiteral("446.02500"));
        const QList<QStringList> grid = view->Model().TextRows();
        ModalDriver writeDriver;
        QString writeStatus;
        writeDriver.onDialog = [&](TransferDialog* dialog) {
            ClickStart(dialog);
            writeStatus = frame->statusBar()->currentMessage();
        };
        // The pointer rests on the button, so its hover tip is up when the dialog opens.
        QTest::mouseMove(frame->MainToolBar()->widgetForAction(write));
        QTest::mouseClick(frame->MainToolBar()->widgetForAction(write), Qt::LeftButton);
        QCOMPARE(writeDriver.dialogTitle, TextIn(0, "link", WriteCaptionText));
        QVERIFY2(writeStatus.contains(radio->PortPath()), qPrintable(writeStatus));
        // Backed up, written and verified: one bar over the three.
        QCOMPARE(writeDriver.progress.size(), ReadBlockCount + WriteBlockCount + ReadBlockCount);
        QCOMPARE(writeDriver.progress.last().second, QStringLiteral("100 %"));
        QCOMPARE(view->Model().TextRows(), grid);
        QVERIFY(app.Image() != radioMemory);  // the edit went into the image first
        const MemoryImage written = radio->Memory();
        QVERIFY(std::equal(written.bytes.begin(), written.bytes.begin() + WriteBlockCount * BlockLength,
                           app.Image().bytes.begin()));
        QVERIFY(reporter.messages.isEmpty());
    }

    void SafeWriteShowsItsThreeStages_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QStringList>("stages");
        QTest::newRow("English") << 0 << QStringList{QStringLiteral("Backing up"), QStringLiteral("Writing"),
                                                     QStringLiteral("Verifying")};
        QTest::newRow("German") << 1 << QStringList{QStringLiteral("Sichern"), QStringLiteral("Schreiben"),
                                                    QStringLiteral("Prüfen")};
    }

    // The whole job in one dialog: the stage named over the bar, the bar
    // running once over all three, a backup of what the radio held.
    void SafeWriteShowsItsThreeStages()
    {
        QFETCH(int, language);
        QFETCH(QStringList, stages);
        const MemoryImage radioMemory = ChannelImage(5);
        auto radio = StartRadio(radioMemory);
        Window w(ChannelImage(1), language);
        w.portName = radio->PortPath();
        const QStringList before = BackupNames();

        ModalDriver driver;
        driver.onDialog = ClickStart;
        QVERIFY(w.commands->WriteRadio());

        const int jobBlocks = ReadBlockCount + WriteBlockCount + ReadBlockCount;
        QCOMPARE(driver.dialogMaximum, jobBlocks);
        QCOMPARE(driver.stages, stages);
        QCOMPARE(driver.progress.size(), jobBlocks);
        QCOMPARE(driver.progress.at(ReadBlockCount - 1).first, ReadBlockCount);
        QCOMPARE(driver.progress.at(jobBlocks / 2 - 1), qMakePair(jobBlocks / 2, QStringLiteral("50 %")));
        QCOMPARE(driver.progress.last(), qMakePair(jobBlocks, QStringLiteral("100 %")));
        QVERIFY(driver.boxTexts.isEmpty());

        QVERIFY(OneNewBackup(before, QStringLiteral("-before-write"), radioMemory));
        QVERIFY(std::equal(w.image.bytes.begin(), w.image.bytes.begin() + WriteBlockCount * BlockLength,
                           radio->Memory().bytes.begin()));
    }

    // A failed check names the channel and the backup, and its message
    // offers to write the backup back, which then goes to the radio.
    void VerifyFailureOffersToWriteTheBackupBack()
    {
        const MemoryImage radioMemory = ChannelImage(3);
        RadioBehaviour corrupt;
        corrupt.corruptWriteBlock = 3;  // offsets 24..31: channel 1 from Tone 1 on
        auto radio = StartRadio(radioMemory, corrupt);
        Window w(ChannelImage(2));
        w.portName = radio->PortPath();
        const MemoryImage imageBefore = w.image;

        ModalDriver driver;
        QStringList titles;
        driver.onDialog = [&](TransferDialog* dialog) {
            titles.append(dialog->windowTitle());
            if (titles.size() == 2)
                radio->SwitchOn(radio->Memory());  // the fault has passed; the radio keeps what it holds
            ClickStart(dialog);
        };
        bool offered = false;
        driver.chooseButton = [&](QMessageBox* box) -> QAbstractButton* {
            auto* writeBack = box->findChild<QPushButton*>(QStringLiteral("WriteBackupBackButton"));
            offered = offered || writeBack;
            return writeBack;
        };
        QVERIFY(!w.commands->WriteRadio());

        QCOMPARE(titles, (QStringList{TextIn(0, "link", WriteCaptionText), TextIn(0, "link", WriteBackupBackCaptionText)}));
        QCOMPARE(driver.boxTexts.size(), 1);
        const QString message = driver.boxTexts.first();
        QVERIFY2(message.startsWith(QStringLiteral("Verifying failed: the radio holds other bytes than were written: "
                                                   "8 bytes differ, the first in channel 1, column Tone 1.")),
                 qPrintable(message));
        QVERIFY2(message.contains(QStringLiteral("-before-write")), qPrintable(message));
        QVERIFY(offered);
        // The radio holds its old memory again; the document is untouched.
        const MemoryImage now = radio->Memory();
        QVERIFY(std::equal(radioMemory.bytes.begin(), radioMemory.bytes.end(), now.bytes.begin()));
        QCOMPARE(w.image, imageBefore);
    }

    // The two safeguards are menu entries, kept in the settings file; Radio >
    // Backups opens the file dialog in the backup folder and the backup as
    // the document.
    void SafeguardsAndBackupsInTheRadioMenu()
    {
        QTemporaryDir dir;
        const QString settings = dir.filePath(QStringLiteral("rp16.ini"));
        QVERIFY(rp16::test::WriteFile(settings, "[Language]\nLanguage=en\n"));
        const MemoryImage radioMemory = ChannelImage(7);
        auto radio = StartRadio(radioMemory);
        RecordingReporter reporter;
        Application app(reporter);
        QVERIFY(app.Start({QStringLiteral("rp16"), QStringLiteral("--settings"), settings}));
        MainFrame* frame = app.Frame();
        QVERIFY(QTest::qWaitForWindowExposed(frame));
        frame->SelectPortName(radio->PortPath());
        QMenu* menu = frame->RadioMenu();
        QAction* backup = FindAction(menu->actions(), QStringLiteral("BackupBeforeWrite"));
        QAction* verify = FindAction(menu->actions(), QStringLiteral("VerifyAfterWrite"));
        QAction* several = FindAction(menu->actions(), QStringLiteral("WriteSeveralRadios"));
        QAction* backups = FindAction(menu->actions(), QStringLiteral("Backups"));
        QVERIFY(backup && verify && several && backups);
        QVERIFY(backup->isChecked() && verify->isChecked());
        QCOMPARE(several->shortcut(), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_W));

        // Clicked in the open menu, as a person does.
        auto clickInMenu = [&](QAction* action) {
            menu->popup(frame->mapToGlobal(QPoint(20, 20)));
            QVERIFY(QTest::qWaitForWindowExposed(menu));
            QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(action).center());
            QTRY_VERIFY(!menu->isVisible());
        };
        clickInMenu(backup);
        QVERIFY(!backup->isChecked());
        {
            ProfileStore profile;
            profile.SetFileName(settings);
            QCOMPARE(profile.Read(QStringLiteral("Transfer"), QStringLiteral("BackupBeforeWrite")), QStringLiteral("0"));
            QCOMPARE(profile.Read(QStringLiteral("Transfer"), QStringLiteral("VerifyAfterWrite")), QStringLiteral("1"));
        }
        // Without the backup, the write begins with the write itself.
        ModalDriver driver;
        driver.onDialog = ClickStart;
        QTest::keyClick(frame, Qt::Key_W, Qt::ControlModifier);
        QCOMPARE(driver.progress.size(), WriteBlockCount + ReadBlockCount);
        QCOMPARE(driver.stages, (QStringList{QStringLiteral("Writing"), QStringLiteral("Verifying")}));
        QCOMPARE(radio->Received().at(8 + 1 + 1), char(WriteOpcode));
        QTRY_VERIFY(!BackgroundWorker::RadioLinkBusy());

        // A backup made by a read, opened through Radio > Backups: its row
        // says when it was kept, from which port and what it was.
        const QDir backupDir(qEnvironmentVariable("RP16_BACKUP_DIR"));
        const QString saved = backupDir.filePath(QStringLiteral("20260101-120000-ttyUSB0-read.rp16"));
        QVERIFY(WriteImageFile(saved, ChannelImage(9)).Ok());
        app.Document().SetModified(false);
        QStringList shownRow;
        QTimer picker;
        picker.setInterval(5);
        connect(&picker, &QTimer::timeout, this, [&] {
            auto* backupsDialog = qobject_cast<BackupsDialog*>(QApplication::activeModalWidget());
            if (!backupsDialog || !backupsDialog->isVisible())
                return;
            picker.stop();
            QTreeWidget* list = backupsDialog->List();
            const QList<QTreeWidgetItem*> found = list->findItems(QFileInfo(saved).fileName(), Qt::MatchExactly, 3);
            QVERIFY(found.size() == 1);
            for (int column = 0; column < 3; ++column)
                shownRow.append(found.first()->text(column));
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(found.first()).center());
            QTest::keyClick(list, Qt::Key_Return);
        });
        picker.start();
        clickInMenu(backups);
        QTRY_COMPARE(app.Image(), ChannelImage(9));
        QCOMPARE(shownRow, (QStringList{QStringLiteral("2026-01-01 12:00:00"), QStringLiteral("ttyUSB0"),
                                        QStringLiteral("Read from the radio")}));
        QCOMPARE(QFileInfo(app.Document().FileName()).fileName(), QFileInfo(saved).fileName());

        // A new start reads the safeguards back from the file.
        frame->close();
        Application again(reporter);
        QVERIFY(again.Start({QStringLiteral("rp16"), QStringLiteral("--settings"), settings}));
        QVERIFY(!FindAction(again.Frame()->RadioMenu()->actions(), QStringLiteral("BackupBeforeWrite"))->isChecked());
        QVERIFY(FindAction(again.Frame()->RadioMenu()->actions(), QStringLiteral("VerifyAfterWrite"))->isChecked());
    }

    // Write to Several Radios: Start, radio after radio as each is
    // connected, the count and the failures shown, Stop ends the row.
    // Before Write and Write to Several Radios start, what would reach the
    // radio wrongly is listed: Cancel, the default, sends nothing; Write
    // Anyway goes on as asked.
    void WriteAsksAboutChannelsThatWouldReachTheRadioWrongly_data()
    {
        QTest::addColumn<int>("languageIndex");
        QTest::addColumn<bool>("several");
        QTest::addColumn<int>("key");  // the key that answers, or 0: a click on Write Anyway
        QTest::addColumn<QString>("heading");
        QTest::addColumn<QString>("firstProblem");
        const QString english = QStringLiteral("Channel 2, Frequency 1: 431.12500 MHz lies outside the band 136-174 MHz");
        QTest::newRow("English, Enter cancels") << 0 << false << int(Qt::Key_Return)
                                                << QStringLiteral("Some channels would reach the radio wrongly:")
                                                << english;
        QTest::newRow("German, Write Anyway")
            << 1 << false << 0 << QStringLiteral("Einige Kanäle kämen falsch ins Funkgerät:")
            << QStringLiteral("Kanal 2, Frequenz 1: 431.12500 MHz liegt außerhalb des Bandes 136-174 MHz");
        QTest::newRow("Chinese, several, Escape cancels")
            << 2 << true << int(Qt::Key_Escape) << QStringLiteral("以下信道写入电台后会出错：")
            << QStringLiteral("信道 2，频率 1：431.12500 MHz 超出频段 136-174 MHz");
        QTest::newRow("English, several, Write Anyway")
            << 0 << true << 0 << QStringLiteral("Some channels would reach the radio wrongly:") << english;
    }
    void WriteAsksAboutChannelsThatWouldReachTheRadioWrongly()
    {
        QFETCH(int, languageIndex);
        QFETCH(bool, several);
        QFETCH(int, key);
        QFETCH(QString, heading);
        QFETCH(QString, firstProblem);
        const MemoryImage radioMemory = ChannelImage(5);
        auto radio = StartRadio(radioMemory);
        Window w(ChannelImage(1), languageIndex, WriteSafety{false, false});
        w.portName = radio->PortPath();
        // The band is changed under channels typed for another one.
        w.view.BandSelector()->setFocus();
        QTest::keyClick(w.view.BandSelector(), Qt::Key_Down);
        QCOMPARE(w.view.BandSelector()->currentText(), QStringLiteral("136-174"));

        ModalDriver driver;
        QString defaultButton;
        driver.onBox = [&](QMessageBox* box) {
            defaultButton = box->defaultButton() ? box->defaultButton()->objectName() : QString();
            if (key != 0)
                QTest::keyClick(box, Qt::Key(key));
        };
        driver.chooseButton = [](QMessageBox* box) {
            return box->findChild<QAbstractButton*>(QStringLiteral("WriteAnywayButton"));
        };
        driver.onDialog = ClickStart;
        bool rowWindowShown = false;
        driver.onOtherDialog = [&](QDialog* dialog) {
            if (auto* row = qobject_cast<RepeatWriteDialog*>(dialog)) {
                rowWindowShown = true;
                QTest::mouseClick(row->CloseButton(), Qt::LeftButton);
            }
        };
        bool written = false;
        if (several)
            w.commands->WriteSeveralRadios();
        else
            written = w.commands->WriteRadio();

        QCOMPARE(driver.boxTexts.size(), 1);
        const QStringList paragraphs = driver.boxTexts[0].split(QStringLiteral("\n\n"));
        QCOMPARE(paragraphs.value(0), heading);
        QCOMPARE(paragraphs.value(1).split(u'\n').value(0), firstProblem);
        QCOMPARE(paragraphs.value(1).split(u'\n').size(), 8);  // channels 2 to 5, Frequency 1 and 2
        QCOMPARE(defaultButton, QStringLiteral("CancelButton"));
        const bool goesOn = key == 0;
        if (several) {
            QCOMPARE(rowWindowShown, goesOn);
        } else {
            QCOMPARE(written, goesOn);
            QCOMPARE(driver.dialogTitle.isEmpty(), !goesOn);
        }
        if (!goesOn) {
            QVERIFY(radio->Received().isEmpty());
            QCOMPARE(radio->Memory(), radioMemory);
        } else if (!several) {
            QVERIFY(std::equal(w.image.bytes.begin(), w.image.bytes.begin() + WriteBlockCount * BlockLength,
                               radio->Memory().bytes.begin()));
        }
    }

    // Each radio of the row gets its line in the row's report, with the
    // label typed before Start; Open Report opens it once the row has ended.
    void SeveralRadiosKeepAReport_data()
    {
        QTest::addColumn<int>("languageIndex");
        QTest::addColumn<QString>("reportIn");
        QTest::newRow("English") << 0 << QStringLiteral("The report is in ");
        QTest::newRow("German") << 1 << QStringLiteral("Der Bericht steht in ");
        QTest::newRow("Chinese") << 2 << QStringLiteral("报告位于 ");
    }
    void SeveralRadiosKeepAReport()
    {
        QFETCH(int, languageIndex);
        QFETCH(QString, reportIn);
        const TestLanguage language(languageIndex);
        auto radio = StartRadio(ChannelImage(11));
        QTemporaryDir reports;
        RepeatWriteDialog dialog;
        dialog.PortName = radio->PortPath();
        dialog.Image = ChannelImage(1);
        dialog.BackupFolder = qEnvironmentVariable("RP16_BACKUP_DIR");
        dialog.ReportFolder = reports.path();
        dialog.Nap = [](std::chrono::milliseconds) { std::this_thread::yield(); };
        QList<QUrl> opened;
        dialog.OpenUrl = [&](const QUrl& url) {
            opened.append(url);
            return true;
        };
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QVERIFY(!dialog.OpenReportButton()->isEnabled());
        QTest::keyClicks(dialog.LabelEdit(), QStringLiteral("Scouts, spring"));

        QTest::mouseClick(dialog.StartButton(), Qt::LeftButton);
        QVERIFY(!dialog.LabelEdit()->isEnabled());
        QTRY_COMPARE_WITH_TIMEOUT(dialog.Written, 1, 20000);
        QTest::mouseClick(dialog.StopButton(), Qt::LeftButton);
        QTRY_VERIFY(dialog.CloseButton()->isEnabled());

        const QString path = dialog.ReportPath();
        QVERIFY2(path.startsWith(reports.path()) && path.endsWith(QStringLiteral("-write-several.csv")), qPrintable(path));
        QCOMPARE(dialog.ReportText()->text(), reportIn + path);
        QVERIFY(dialog.OpenReportButton()->isEnabled());
        Screenshot(&dialog, QStringLiteral("club-several-radios-report-%1").arg(languageIndex));
        QTest::mouseClick(dialog.OpenReportButton(), Qt::LeftButton);
        QCOMPARE(opened, QList<QUrl>{QUrl::fromLocalFile(path)});

        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QStringList lines = QString::fromUtf8(file.readAll()).split(QStringLiteral("\r\n"));
        QCOMPARE(lines.size(), 3);
        QCOMPARE(lines[0], QStringLiteral("Time,Radio,Label,Backup,Written,Verified,Failure"));
        QVERIFY2(lines[1].contains(QStringLiteral(",1,\"Scouts, spring\",")) && lines[1].endsWith(QStringLiteral(",yes,yes,")),
                 qPrintable(lines[1]));
        QTest::mouseClick(dialog.CloseButton(), Qt::LeftButton);
    }

    void SeveralRadiosOneAfterAnother()
    {
        auto radio = StartRadio(ChannelImage(11));
        radio->SwitchOff();  // Start is pressed before the first radio is on
        RepeatWriteDialog dialog;
        dialog.PortName = radio->PortPath();
        dialog.Image = ChannelImage(1);
        dialog.BackupFolder = qEnvironmentVariable("RP16_BACKUP_DIR");
        // The second between tries for the next radio passes at once.
        dialog.Nap = [](std::chrono::milliseconds) { std::this_thread::yield(); };
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QVERIFY(!dialog.StopButton()->isEnabled());

        QTest::mouseClick(dialog.StartButton(), Qt::LeftButton);
        QVERIFY(!dialog.CloseButton()->isEnabled());
        QTRY_VERIFY_WITH_TIMEOUT(dialog.StatusText()->text().startsWith(QStringLiteral("No radio answers on")), 20000);
        QCOMPARE(dialog.Written + dialog.Failed, 0);
        radio->SwitchOn(ChannelImage(11));
        QTRY_COMPARE_WITH_TIMEOUT(dialog.Written, 1, 20000);
        QVERIFY2(dialog.StatusText()->text().startsWith(QStringLiteral("Radio 1 done. Connect the next radio")),
                 qPrintable(dialog.StatusText()->text()));
        QTest::keyClick(&dialog, Qt::Key_Escape);  // no way out while the row runs
        dialog.close();                            // the close box
        QVERIFY(dialog.isVisible());

        // The next radio writes a block wrong; the one after is fine.
        for (int corruptBlock : {3, -1}) {
            radio->SwitchOff();
            const qsizetype heard = radio->Received().size();
            QTRY_VERIFY_WITH_TIMEOUT(radio->Received().size() >= heard + SilentTriesBytes, 10000);
            RadioBehaviour behaviour;
            behaviour.corruptWriteBlock = corruptBlock;
            radio->SwitchOn(ChannelImage(12), behaviour);
            const int finished = dialog.Written + dialog.Failed + 1;
            QTRY_COMPARE_WITH_TIMEOUT(dialog.Written + dialog.Failed, finished, 20000);
        }
        QCOMPARE(dialog.Written, 2);
        QCOMPARE(dialog.Failed, 1);
        QCOMPARE(dialog.CountText()->text(), QStringLiteral("Written: 2    Failed: 1"));
        QVERIFY2(dialog.FailureList()->toPlainText().startsWith(QStringLiteral("Radio 2: Verifying failed: ")),
                 qPrintable(dialog.FailureList()->toPlainText()));

        QTest::mouseClick(dialog.StopButton(), Qt::LeftButton);
        QTRY_VERIFY(dialog.CloseButton()->isEnabled());
        QCOMPARE(dialog.StatusText()->text(), QStringLiteral("Ended: 2 written, 1 failed."));
        QTest::mouseClick(dialog.CloseButton(), Qt::LeftButton);
        QVERIFY(!dialog.isVisible());
    }

    void StartIgnoredWhileAnotherWorkerRuns()
    {
        auto radio = StartRadio(ChannelImage(4));
        Window w(DefaultImage());
        w.portName = radio->PortPath();

        // As if the previous worker were still closing its port.
        RadioLinkClaim previous;
        QVERIFY(previous.Held());
        ModalDriver driver;
        bool startEnabled = false;
        driver.onDialog = [&](TransferDialog* dialog) {
            ClickStart(dialog);
            startEnabled = dialog->OkButton()->isEnabled() && dialog->CancelButton()->isEnabled();
            previous.Release();
            QTest::mouseClick(dialog->CancelButton(), Qt::LeftButton);
        };
        QVERIFY(!w.commands->ReadRadio());
        QVERIFY(startEnabled);
        QVERIFY(radio->Received().isEmpty());
        QVERIFY(driver.progress.isEmpty());
        QCOMPARE(w.modified, 0);
    }
};

int RunConnectionMenuTests(int argc, char* argv[]);  // test_connection_menu.cpp

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    const rp16::test::TestHome home;
    qRegisterMetaType<RadioBehaviour>();
    int status = 0;
    {
        TestTransferDialog t;
        status |= QTest::qExec(&t, argc, argv);
    }
    status |= RunConnectionMenuTests(argc, argv);
    return status;
}
#include "test_transfer_dialog.moc"
