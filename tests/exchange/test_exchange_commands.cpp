// The exchange commands as a person meets them in the desktop program:
// import into the grid (one undo step, or an error list and nothing
// changed), export from the grid, and the comparison table against a file
// and against the virtual radio on a pseudo-terminal.
#include "test_language.h"

#include "channels/channel_codec.h"
#include "channels/channel_view.h"
#include "channels/channel_print_commands.h"
#include "editing/document_history.h"
#include "exchange/compare_dialog.h"
#include "editing/document_session.h"
#include "exchange/exchange_commands.h"
#include "program/reporter.h"
#include "exchange/import_choice_dialog.h"
#include "exchange/import_report_dialog.h"
#include "image/image_file.h"
#include "image/memory_image.h"
#include "work/background_worker.h"
#include "channels/channel_grid.h"
#include "../channels/grid_cells.h"
#include "sim/virtual_radio.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QPushButton>
#include <QRadioButton>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPrintPreviewDialog>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <memory>

using namespace rp16;
using namespace rp16::testing;

namespace {

// Decodes the literals as UTF-8, which the German and Chinese expectations need: with Latin-1 the
// "ä" of "Kanäle" would become two characters.
QString S(const char* text) { return QString::fromUtf8(text); }

const QByteArray kHeader = "Channel,Frequency 1,Frequency 2,Tone 1,Tone 2,Option A,Option B,Option C\r\n";

// The file is closed when f goes out of scope, so all of the data is on disk before a test reads
// it. QVERIFY and QCOMPARE leave only this function when they fail: the test is marked as failed,
// but its body runs on.
void WriteFile(const QString& path, const QByteArray& data)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    QCOMPARE(f.write(data), data.size());
}

// A file that cannot be opened yields an empty array, which then fails the caller's check on the
// content.
QByteArray ReadFile(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Saves a picture of widget when RP16_SCREENSHOT_DIR names a folder, for
// the manual and the review; does nothing otherwise.
void Screenshot(QWidget* widget, const QString& name)
{
    // An unset variable reads as an empty string. The result of save() is not checked, so a folder
    // that cannot be written to costs the picture but not the test.
    const QString folder = qEnvironmentVariable("RP16_SCREENSHOT_DIR");
    if (!folder.isEmpty())
        widget->grab().save(folder + u'/' + name + QStringLiteral(".png"));
}

// Acts on the first window of type T that turns modal, from inside the
// modal loop that the code under test runs.
template <typename T>
class WhenModal {
public:
    // Must be constructed before the call that opens the window, because that call does not return
    // until the window closes. The timer keeps firing in the window's own event loop, and that is
    // where act runs. The connection ends with timer_, a member, so the lambda cannot outlive this
    // object.
    explicit WhenModal(std::function<void(T*)> act) : act_(std::move(act))
    {
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            if (auto* window = qobject_cast<T*>(QApplication::activeModalWidget()); window && !seen_) {
                // Set before act_ runs, because act_ may process events and let the timer fire
                // again; the window is thus acted on at most once.
                seen_ = true;
                act_(window);
            }
        });
        // A repeating timer, because the window may not be up at the first tick. Modal windows of
        // another type are passed over and the polling goes on.
        timer_.start(5);
    }
    // To be checked after the call under test: if no such window appeared, act never ran, and any
    // checks inside it were skipped without a failure.
    bool Seen() const { return seen_; }

private:
    std::function<void(T*)> act_;
    QTimer timer_;
    bool seen_ = false;
};

// Messages as "caption|text", status texts as they are.
class RecordingReporter : public Reporter {
public:
    // Has no caption, so the entry starts with the bar; a message with a caption has text before
    // it.
    void ShowMessage(const QString& text) override { reports.append(u'|' + text); }
    void Show(const Message& message) override { reports.append(message.caption + u'|' + message.text); }
    void ShowStatus(const QString& text, int) override { statusTexts.append(text); }
    // Answers Cancel without recording the question, so a test cannot see from reports that it was
    // asked.
    SaveChoice AskToSave(const QString&) override { return SaveChoice::Cancel; }
    QStringList reports;
    QStringList statusTexts;
};

// A view with channel 1 set (446.00625, 88.5), as after New, and the
// exchange commands on its document session, with the test's own backup
// folder and home.
struct Fixture {
    // The program's translations, as the desktop program loads them.
    explicit Fixture(int languageIndex = 0) : language(languageIndex), session(state, messages)
    {
        // The folders named by these variables lie in the fixture's temporary folder, apart from
        // the person's own files. The variables belong to the process and outlast the fixture; the
        // next fixture overwrites them with its own folder.
        qputenv("HOME", dir.filePath(QStringLiteral("home")).toUtf8());
        qputenv("XDG_CONFIG_HOME", dir.filePath(QStringLiteral("config")).toUtf8());
        qputenv("XDG_DATA_HOME", dir.filePath(QStringLiteral("data")).toUtf8());
        qputenv("RP16_BACKUP_DIR", dir.filePath(QStringLiteral("backups")).toUtf8());
        state.languageIndex = languageIndex;
        // image is a reference into the session, so this overwrites the session's memory in place
        // and does not rebind the name.
        image = DefaultImage();
        // Both selectors start from a known value; the file comparison sets the band selector to 1
        // in its copy to get exactly one differing setting.
        image[FirstSelectorOffset] = 0;
        image[BandSelectorOffset] = 0;
        // Channels count from 1, and so do the rows of the image. Every channel is first encoded
        // from empty texts, so channel 1 is the only one in use after the next step.
        for (int channel = 1; channel <= ChannelCount; ++channel)
            EncodeChannelRecord(ChannelTexts{}, image.Row(channel));
        // The seven texts follow the columns of kHeader after the channel number: two frequencies,
        // two tones, three options.
        EncodeChannelRecord({S("446.00625"), S("446.00625"), S("88.5"), S("Off"), S("Off"), S("Off"), S("On")},
                            image.Row(1));
        session.OpenTable();
        view = std::make_unique<ChannelView>(session.Model(), image, dir.path() + QStringLiteral("/"), messages);
        session.SetWindow(view.get());
        view->resize(640, 520);
        view->InitialUpdate();
        // Tests compare StepCount() with exact numbers, so whatever the setup may have recorded
        // must be gone before they begin.
        session.History().Clear();
        commands = std::make_unique<ExchangeCommands>(session);
        // Connected last, so that edits counts what the test does and not the setup.
        QObject::connect(&session, &DocumentSession::Edited, [this] { ++edits; });
    }

    // Only builds the path; the file need not exist, which the tests for unreadable files use.
    QString File(const char* name) const { return dir.filePath(QLatin1String(name)); }
    // The row is the channel number and the columns follow kHeader with Channel as 0, so Cell(3,
    // 4) is Tone 2 of channel 3. An unused channel reads as an empty string.
    QString Cell(int row, int col) const { return CellText(view->Grid(), row, col); }

    // The chooser hands out path, as if the person had picked it.
    void Choose(const QString& path)
    {
        ExchangeFileChooser chooser;
        // Both functions hold their own copy of path, because the commands call them after
        // Choose() has returned.
        chooser.open = [path](QWidget*, const QString&, const QString&) { return path; };
        chooser.save = [path](QWidget*, const QString&, const QString&, const QString&, const QString&) {
            return path;
        };
        commands->SetFileChooser(chooser);
    }

    // Tests that type into the view or answer a modal question call this first, since key input
    // depends on an active window. Returns false if the window does not become active within
    // QTest's default time.
    bool Show()
    {
        view->show();
        QApplication::setActiveWindow(view.get());
        view->activateWindow();
        return QTest::qWaitForWindowActive(view.get());
    }

    // The order of the members matters. They are built from top to bottom, so state and messages
    // exist before the session that receives them, and the session before image is bound to it.
    // They are destroyed in reverse, so the commands and the view go before the session they work
    // on.
    TestLanguage language;
    QTemporaryDir dir;
    AppState state;
    RecordingReporter messages;
    DocumentSession session;
    MemoryImage& image = session.Image();
    std::unique_ptr<ChannelView> view;
    std::unique_ptr<ExchangeCommands> commands;
    // Another name for the port in the state given to the session, so assigning to it chooses the
    // port for the commands.
    QString& port = state.portName;
    QStringList& statusTexts = messages.statusTexts;
    QStringList& reports = messages.reports;
    int edits = 0;
};

}  // namespace

// QTest runs each private slot as a test, once for each row of the slot with the same name plus
// _data. Each run builds its own Fixture, so no document or history passes from one test to the
// next.
class TestExchangeCommands : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void importIsOneUndoStep()
    {
        Fixture f;
        const QString csv = f.File("plan.csv");
        // Both frequencies of channel 3 lie off the raster: 446.008 / 0.00625 = 71361.28, and step
        // 71361 is 446.00625; 446.0081 lands on the same step. The row for channel 1 has only
        // empty fields, which deletes the channel. As channel 1 is the only one in use and the
        // file names it, no question comes up.
        WriteFile(csv, kHeader + "3,446.008,446.0081,67,D023N,On,Off,On\r\n1,,,,,,,\r\n");
        f.Choose(csv);
        f.commands->ImportAction()->trigger();
        QCOMPARE(f.Cell(1, 1), QString());
        QCOMPARE(f.Cell(3, 1), S("446.00625"));
        QCOMPARE(f.Cell(3, 3), S("67.0"));
        QCOMPARE(f.Cell(3, 4), S("D023N"));
        QCOMPARE(f.edits, 1);
        // Setting channel 3 and deleting channel 1 share one step, so the single Undo() below must
        // bring both back.
        QCOMPARE(f.session.History().StepCount(), 1);
        QCOMPARE(f.session.History().UndoText(), S("Import plan.csv"));
        // The frequencies that moved onto the raster are reported.
        QCOMPARE(f.reports.size(), 1);
        QVERIFY2(f.reports[0].contains(S("2 frequencies moved to the 6.25 kHz raster")), qPrintable(f.reports[0]));
        QVERIFY(f.statusTexts.value(0).startsWith(S("plan.csv imported: 1 channel set, 1 deleted")));
        f.session.History().Undo();
        QCOMPARE(f.Cell(1, 1), S("446.00625"));
        QCOMPARE(f.Cell(3, 1), QString());
        f.session.History().Redo();
        QCOMPARE(f.Cell(3, 1), S("446.00625"));
    }

    // A file that leaves out channels in use asks what becomes of them:
    // kept (the default), cleared (the file replaces the table, one undo
    // step), or nothing imported at all.
    void importAsksAboutChannelsNotInTheFile_data()
    {
        // The language index selects 0 for English, 1 for German and 2 for Chinese. The status of
        // the Escape row stays empty because the test returns before comparing it.
        QTest::addColumn<int>("languageIndex");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("heading");
        QTest::addColumn<QString>("status");
        QTest::newRow("English, Enter keeps")
            << 0 << S("enter")
            << S("plan.csv does not name every channel in use: 2 channels of the table (1, 5) are not in the file.")
            << S("plan.csv imported: 1 channel set, 0 deleted");
        // Channels 1 and 5 count as cleared, not as deleted: deleted covers only channels that the
        // file itself names with empty fields. When channels are kept, the status has no such
        // third part.
        QTest::newRow("German, Clear")
            << 1 << S("clear")
            << S("plan.csv nennt nicht jeden belegten Kanal: 2 Kanäle der Tabelle (1, 5) stehen nicht in der Datei.")
            << S("plan.csv importiert: 1 Kanal gesetzt, 0 gelöscht, 2 geleert (nicht in der Datei)");
        QTest::newRow("Chinese, Escape imports nothing")
            << 2 << S("escape") << S("plan.csv 没有列出所有已用信道：表格中有 2 个信道（1, 5）不在文件中。") << QString();
    }
    void importAsksAboutChannelsNotInTheFile()
    {
        QFETCH(int, languageIndex);
        QFETCH(QString, answer);
        QFETCH(QString, heading);
        QFETCH(QString, status);
        Fixture f(languageIndex);
        QVERIFY(f.Show());
        // Written straight into the image, past the grid and the history, so the grid must be
        // refreshed afterwards. It gives the table a second channel in use that the file does not
        // name.
        EncodeChannelRecord({S("446.1"), S("446.1"), S("Off"), S("Off"), S("Off"), S("Off"), S("On")}, f.image.Row(5));
        f.session.ShowImageInGrid();
        const QString before1 = f.Cell(1, 1);
        const QString csv = f.File("plan.csv");
        WriteFile(csv, kHeader + "3,446.2,446.2,67,Off,On,Off,On\r\n");
        f.Choose(csv);
        QString shownHeading;
        // Set up before the import is triggered, because trigger() returns only once the question
        // is answered. The heading is copied out here and compared after the dialog has gone.
        WhenModal<ImportChoiceDialog> answerIt([&](ImportChoiceDialog* dialog) {
            shownHeading = dialog->Heading()->text();
            QVERIFY(dialog->KeepButton()->isChecked());
            Screenshot(dialog, QStringLiteral("exchange-import-choice-%1").arg(languageIndex));
            if (answer == S("clear")) {
                // The click only selects the choice; Return then accepts the dialog.
                QTest::mouseClick(dialog->ClearButton(), Qt::LeftButton);
                QTest::keyClick(dialog, Qt::Key_Return);
            } else {
                QTest::keyClick(dialog, answer == S("enter") ? Qt::Key_Return : Qt::Key_Escape);
            }
        });
        f.commands->ImportAction()->trigger();
        QVERIFY(answerIt.Seen());
        QCOMPARE(shownHeading, heading);
        // Escape calls off the whole import, so even channel 3, which the file does name, stays
        // empty, and neither a step nor a status text appears.
        if (answer == S("escape")) {
            QCOMPARE(f.Cell(3, 1), QString());
            QCOMPARE(f.session.History().StepCount(), 0);
            QVERIFY(f.statusTexts.isEmpty());
            return;
        }
        QCOMPARE(f.Cell(3, 1), S("446.20000"));
        const bool cleared = answer == S("clear");
        QCOMPARE(f.Cell(1, 1), cleared ? QString() : before1);
        QCOMPARE(f.Cell(5, 1), cleared ? QString() : S("446.10000"));
        QCOMPARE(f.statusTexts.value(0), status);
        // Clearing the channels that are not in the file belongs to the same step as setting
        // channel 3, so one Undo() restores all three.
        QCOMPARE(f.session.History().StepCount(), 1);
        f.session.History().Undo();
        QCOMPARE(f.Cell(1, 1), before1);
        QCOMPARE(f.Cell(5, 1), S("446.10000"));
        QCOMPARE(f.Cell(3, 1), QString());
    }

    void importWithErrorsListsThemAndChangesNothing_data()
    {
        QTest::addColumn<int>("languageIndex");
        QTest::addColumn<QString>("firstError");
        QTest::newRow("English") << 0 << S("3:2: 480 MHz lies outside the band 400-470 MHz");
        QTest::newRow("German") << 1 << S("3:2: 480 MHz liegt außerhalb des Bandes 400-470 MHz");
        QTest::newRow("Chinese") << 2 << S("3:2: 480 MHz 超出频段 400-470 MHz");
    }
    void importWithErrorsListsThemAndChangesNothing()
    {
        QFETCH(int, languageIndex);
        QFETCH(QString, firstError);
        Fixture f(languageIndex);
        // This constructor copies the bytes, so the snapshot stays as it is whatever happens to
        // the image.
        const QByteArray before(reinterpret_cast<const char*>(f.image.bytes.data()), ImageSize);
        const QString csv = f.File("bad.csv");
        // The row for channel 2 is valid on purpose: it must not be imported either when other
        // rows fail.
        QByteArray rows = "2,446.1,446.1,Off,Off,Off,Off,On\r\n3,480,446.1,88.6,Off,Off,Off,maybe\r\n";
        // Thirteen rows with two bad fields each, 1000 MHz and the tone x, give 26 errors, more
        // than the twenty that the list shows.
        for (int channel = 4; channel <= 16; ++channel)
            rows += QByteArray::number(channel) + ",446.1,1000,x,Off,Off,Off,On\r\n";
        WriteFile(csv, kHeader + rows);
        // Takes the path directly, without the chooser. The report does not block: the call
        // returns false while the report is still open, so the test can examine it.
        QVERIFY(!f.commands->ImportChannelsFrom(csv));
        ImportReportDialog* report = f.commands->ShownImportReport();
        QVERIFY(report);
        QVERIFY(report->isVisible());
        const QStringList lines = report->ErrorList()->toPlainText().split(u'\n');
        QCOMPARE(lines.size(), 21);  // twenty errors, then how many more
        QCOMPARE(lines[0], firstError);
        QVERIFY(report->Heading()->text().contains(S("bad.csv")));
        QCOMPARE(f.Cell(1, 1), S("446.00625"));
        QCOMPARE(f.Cell(2, 1), QString());
        QCOMPARE(f.session.History().StepCount(), 0);
        QCOMPARE(f.edits, 0);
        QCOMPARE(QByteArray(reinterpret_cast<const char*>(f.image.bytes.data()), ImageSize), before);
        Screenshot(report, QStringLiteral("exchange-import-errors-%1").arg(languageIndex));
        report->close();
    }

    // The heading names the file as the text it is, HTML-like or not.
    void importReportNamesTheFileAsText()
    {
        Fixture f(0);
        // The name holds a tag that a QLabel in its default format could take for rich text, which
        // would hide part of the name.
        const QString csv = f.File("<h1 style='color:red'>plan.csv");
        WriteFile(csv, kHeader + "3,480,446.1,Off,Off,Off,Off,On\r\n");
        QVERIFY(!f.commands->ImportChannelsFrom(csv));
        ImportReportDialog* report = f.commands->ShownImportReport();
        QVERIFY(report);
        QVERIFY(report->Heading()->text().contains(QDir::toNativeSeparators(csv)));
        QCOMPARE(report->Heading()->textFormat(), Qt::PlainText);
        report->close();
    }

    void importOfAnUnreadableFileIsReported()
    {
        Fixture f(1);
        // The file was never created. This failure goes to the Reporter as a message with a
        // caption, and no error list opens, since there are no rows to complain about.
        QVERIFY(!f.commands->ImportChannelsFrom(f.File("none.csv")));
        QCOMPARE(f.reports.size(), 1);
        QVERIFY2(f.reports[0].startsWith(S("Kanäle importieren|")) && f.reports[0].contains(S("none.csv")),
                 qPrintable(f.reports[0]));
        QVERIFY(!f.commands->ShownImportReport());
    }

    void exportTakesTheGridAsItStands()
    {
        Fixture f(2);
        QVERIFY(f.Show());
        // An edit not yet stored in the image is exported too.
        f.view->Grid()->SetCurrentCell(2, 1);
        // The editor opens on the current cell, so the cell has to be chosen first: row 2, column
        // 1 is Frequency 1 of channel 2.
        f.view->OpenCellEditor();
        QTest::keyClicks(f.view->FrequencyEditor(), S("446.5"));
        QTest::keyClick(f.view->FrequencyEditor(), Qt::Key_Return);
        const QString csv = f.File("out.csv");
        f.Choose(csv);
        f.commands->ExportAction()->trigger();
        const QByteArray written = ReadFile(csv);
        // The header and the Off and On words stay English although the program runs in Chinese.
        // Only Frequency 1 was typed for channel 2; the export shows Frequency 2 with the same
        // value and the other fields filled in.
        QVERIFY2(written.startsWith(kHeader + "1,446.00625,446.00625,88.5,Off,Off,Off,On\r\n"
                                              "2,446.50000,446.50000,Off,Off,Off,Off,On\r\n"),
                 written.constData());
        QVERIFY(!f.statusTexts.isEmpty());
        // The folder does not exist, so the export fails with one message. The count of one also
        // shows that the first export reported nothing.
        QVERIFY(!f.commands->ExportChannelsTo(f.File("no/folder/out.csv")));
        QCOMPARE(f.reports.size(), 1);
    }

    void compareWithAFileShowsEveryDifference()
    {
        Fixture f(1);
        // A copy, so the changes below make differences without touching the window's own image.
        MemoryImage other = f.image;
        EncodeChannelRecord({S("446.1"), S("446.1"), S("D023I"), S("Off"), S("On"), S("Off"), S("On")}, other.Row(2));
        other[BandSelectorOffset] = 1;
        other[600] = 0x42;
        const QString path = f.File("other.rp16");
        QVERIFY(WriteImageFile(path, other).Ok());
        f.Choose(path);
        f.commands->CompareFileAction()->trigger();
        CompareDialog* dialog = f.commands->ShownComparison();
        QVERIFY(dialog);
        QTableWidget* table = dialog->Table();
        // Seven fields of channel 2, the band setting and byte 600, in that order. Column 0 says
        // where, column 1 holds this window's value and column 2 the file's.
        QCOMPARE(table->rowCount(), 7 + 1 + 1);
        QCOMPARE(table->horizontalHeaderItem(2)->text(), S("other.rp16"));
        QCOMPARE(table->item(0, 0)->text(), S("Kanal 2, Frequenz 1"));
        QCOMPARE(table->item(0, 1)->text(), S("(leer)"));
        QCOMPARE(table->item(0, 2)->text(), S("446.10000"));
        QCOMPARE(table->item(7, 0)->text(), S("Band (MHz)"));
        QCOMPARE(table->item(8, 0)->text(), S("Byte 600 (0x258)"));
        QCOMPARE(table->item(8, 2)->text(), S("42"));
        Screenshot(dialog, QStringLiteral("exchange-compare-file-de"));

        // Copy: every row under the headings; Ctrl+C on a chosen row, that row.
        QApplication::clipboard()->clear();
        QTest::mouseClick(dialog->CopyButton(), Qt::LeftButton);
        const QStringList all = QApplication::clipboard()->text().split(u'\n');
        QCOMPARE(all.size(), 1 + 9);
        QCOMPARE(all.first(), S("Wo\tDieses Fenster\tother.rp16"));
        QCOMPARE(all.value(1), S("Kanal 2, Frequenz 1\t(leer)\t446.10000"));
        // The table must be on screen before its item positions are used for a click. The click
        // goes to the viewport because visualItemRect() gives viewport coordinates.
        QVERIFY(QTest::qWaitForWindowExposed(dialog));
        QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, table->visualItemRect(table->item(8, 1)).center());
        QTest::keyClick(table, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QApplication::clipboard()->text(), S("Wo\tDieses Fenster\tother.rp16\nByte 600 (0x258)\tFF\t42"));
        dialog->close();

        // The file does not exist yet, so the comparison fails; the same path succeeds once the
        // image is written there.
        QVERIFY(f.commands->CompareWithFile(f.File("copy.rp16")) == false);
        QVERIFY(WriteImageFile(f.File("copy.rp16"), f.image).Ok());
        QVERIFY(f.commands->CompareWithFile(f.File("copy.rp16")));
        // Equal images still open the dialog, with no rows and a summary that says so.
        QCOMPARE(f.commands->ShownComparison()->Table()->rowCount(), 0);
        QVERIFY(f.commands->ShownComparison()->Summary()->text().contains(S("dasselbe Abbild")));
        f.commands->ShownComparison()->close();
    }

    void compareWithTheRadioReadsItWithABackup()
    {
        Fixture f(0);
        // The virtual radio starts from a copy that differs from the window in channel 5 only.
        MemoryImage radioMemory = f.image;
        EncodeChannelRecord({S("446.2"), S("446.2"), S("Off"), S("Off"), S("On"), S("On"), S("On")}, radioMemory.Row(5));
        VirtualRadio radio(VirtualRadioOptions{}, radioMemory);
        QString error;
        QVERIFY2(radio.Start(&error), qPrintable(error));
        // Read after Start(), which sets up the pseudo-terminal that the path names.
        f.port = radio.PortPath();
        QVERIFY(f.commands->CompareWithRadio());
        // The link must be free again when the call returns, or a later transfer would find it
        // busy.
        QVERIFY(!BackgroundWorker::RadioLinkBusy());
        CompareDialog* dialog = f.commands->ShownComparison();
        QVERIFY(dialog);
        // The seven fields of channel 5 are the least to expect; the test does not fix the total
        // and relies only on channel 5 coming first.
        QVERIFY(dialog->Table()->rowCount() >= 7);
        QCOMPARE(dialog->Table()->item(0, 0)->text(), S("Channel 5, Frequency 1"));
        QCOMPARE(dialog->Table()->item(0, 2)->text(), S("446.20000"));
        QVERIFY(dialog->windowTitle().contains(radio.PortPath()));
        // The radio's memory is kept, as every read keeps it.
        QVERIFY2(f.statusTexts.value(0).contains(f.dir.filePath(QStringLiteral("backups"))),
                 qPrintable(f.statusTexts.join(u'\n')));
        QCOMPARE(f.Cell(5, 1), QString());  // the window is left as it was
        Screenshot(dialog, QStringLiteral("exchange-compare-radio-en"));
        dialog->close();
    }

    void compareWithTheRadioNeedsAPort()
    {
        Fixture f(0);
        // The port is left as a new AppState has it, so the command has to refuse with a message
        // before any radio is involved.
        QVERIFY(!f.commands->CompareWithRadio());
        QCOMPARE(f.reports.size(), 1);
        QVERIFY(f.reports[0].contains(S("No serial port is chosen")));
    }

    // Pictures of the new print preview, for the manual; a plain run only
    // checks that the preview opens and closes.
    void printPreviewShowsTheTitleLine_data()
    {
        QTest::addColumn<int>("languageIndex");
        QTest::newRow("English") << 0;
        QTest::newRow("Chinese") << 2;
    }
    void printPreviewShowsTheTitleLine()
    {
        QFETCH(int, languageIndex);
        Fixture f(languageIndex);
        f.view->Printing().SetDocumentFileName([] { return S("/somewhere/radio.rp16"); });
        bool shown = false;
        // Queued before PrintPreview() because that call blocks until the preview closes. The
        // timer fires once, inside the preview's event loop; if no preview is up by then, shown
        // stays false and the test fails.
        QTimer::singleShot(0, [&] {
            auto* preview = qobject_cast<QPrintPreviewDialog*>(QApplication::activeModalWidget());
            if (!preview)
                return;
            shown = true;
            preview->resize(1000, 720);
            Screenshot(preview, QStringLiteral("exchange-print-preview-%1").arg(languageIndex));
            // Closing the preview ends its event loop and lets PrintPreview() return.
            preview->reject();
        });
        f.view->Printing().PrintPreview();
        QVERIFY(shown);
    }
};

// Supplies main() with a QApplication, which the widgets need. The moc file is included after it
// because the class with Q_OBJECT is declared in this source and not in a header.
QTEST_MAIN(TestExchangeCommands)
#include "test_exchange_commands.moc"
