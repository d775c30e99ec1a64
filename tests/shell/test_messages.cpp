// The desktop program's messages and dialogs as a person meets them: every
// message box button reachable by its key, a read that can be cancelled,
// the question before a backup is written back, Test Connection's good news,
// a dropped line explained, no rp16-cli command where a button does the
// same, and a Backups window that tells one backup from the next. The real
// program against the virtual radio, real keys and clicks, three languages.
#include "running_program.h"
#include "shell_test_support.h"
#include "test_language.h"

#include "../link/link_fixtures.h"

#include "backup/backup_list.h"
#include "editing/document_session.h"
#include "image/image_file.h"
#include "link/backups_dialog.h"
#include "link/diagnosis_texts.h"
#include "link/link_texts.h"
#include "link/transfer_dialog.h"
#include "shell/application.h"
#include "shell/main_frame.h"
#include "shell/message_box_reporter.h"
#include "sim/virtual_radio.h"
#include "work/background_worker.h"

#include <QDir>
#include <QFileDialog>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>

#include <functional>
#include <memory>

using namespace rp16;
using namespace rp16::test;

// Runs each test through the same path. Tests that need a radio start a VirtualRadio first,
// because Program writes that radio's port path into its settings file, and then send a shortcut
// to the main frame. A ModalHandler answers the windows this opens and copies what they show into
// locals of the test, and the checks on those locals come once the windows are gone. The handler
// is declared after the locals it captures by reference, so it is destroyed before them. Expected
// texts go through TextIn, so one test body serves all three languages.
Q_DECLARE_METATYPE(rp16::RadioBehaviour)

namespace {

}  // namespace

// Qt Test calls each private slot as a test, once for each row of the slot of the same name ending
// in _data. Row names carry the language, so a failure tells which translation it concerns.
class TestMessages : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Qt Test calls this after each row, also after a failed one. The busy state is static and so
    // shared by all the tests; waiting for it to clear keeps a transfer from one row out of the
    // next.
    void cleanup() { QTRY_VERIFY(!BackgroundWorker::RadioLinkBusy()); }

    // Every box the program shows: each button with a key of its own, and
    // pressing that key gives that button's answer (never the default's).
    void everyMessageBoxButtonHasAKey_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("press");  // the button's text, as written
        QTest::addColumn<int>("answer");
        // Six rows for each language. The press column holds the English source text, which the
        // test translates before it looks for the button. The answer column is the enum value as
        // an int, or the number handed back by Choose().
        for (int language = 0; language < 3; ++language) {
            // addRow() formats like printf and needs a plain C string for %s. The literals stay
            // valid, which a pointer into a temporary byte array would not.
            const char* code = Languages()[language].code == QLatin1String("en") ? "en"
                               : Languages()[language].code == QLatin1String("de") ? "de" : "zh";
            // A plain message has no answer to compare; -1 is the value the test itself sets once
            // Show() has returned.
            QTest::addRow("%s, message", code) << language << "message" << "&OK" << -1;
            QTest::addRow("%s, choice", code) << language << "choice" << "Write the &Backup Back" << 0;
            QTest::addRow("%s, save", code) << language << "save" << "&Discard" << int(SaveChoice::Discard);
            QTest::addRow("%s, save, cancelled", code) << language << "save" << "&Cancel" << int(SaveChoice::Cancel);
            QTest::addRow("%s, replace", code) << language << "replace" << "&Replace" << int(ReplaceChoice::Replace);
            QTest::addRow("%s, restore", code) << language << "restore" << "&Later" << int(RestoreChoice::Later);
        }
    }
    void everyMessageBoxButtonHasAKey()
    {
        QFETCH(int, language);
        QFETCH(QString, box);
        QFETCH(QString, press);
        QFETCH(int, answer);
        const TestLanguage texts(language);
        // The translation context must be that of the class owning the text. The choice button's
        // text belongs to TransferDialog and is passed in by the test, while the other buttons are
        // looked up under the reporter.
        const char* context = box == QLatin1String("choice") ? "rp16::TransferDialog" : "rp16::MessageBoxReporter";
        const QString pressed = TextIn(language, context, press.toUtf8().constData());
        MessageBoxReporter reporter(nullptr, true);
        // Starts as a fault, so that a box that never comes up fails the test. The handler
        // replaces it, and only an empty string passes.
        QString fault = QStringLiteral("no box came up");
        ModalHandler handler([&](QWidget* modal) {
            auto* shown = qobject_cast<QMessageBox*>(modal);
            if (!shown)
                return;
            fault = MnemonicFault(shown);
            // Finds the button by its translated text, so a button left in English is reported as
            // missing in the other languages.
            for (QAbstractButton* button : shown->buttons())
                if (button->text() == pressed) {
                    PressMnemonic(shown, button);
                    return;
                }
            fault = QStringLiteral("no button ") + pressed;
            // Closes the box even though no button matched; otherwise its modal loop would go on
            // and the test would never reach its checks.
            shown->reject();
        });
        // The replace question gets a real file of three bytes, to go with the reason NotAnImage
        // passed below.
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("short.rp16"));
        WriteBytes(file, "abc");
        // Each reporter call below runs until its box is closed, so the handler has pressed the
        // key by the time the call returns. The result is the box's own answer, not something the
        // handler noted.
        int given = -2;
        if (box == QLatin1String("message")) {
            reporter.Show({QStringLiteral("A message."), QString(), MessageKind::Warning});
            given = -1;
        } else if (box == QLatin1String("choice")) {
            given = reporter.Choose({QStringLiteral("Writing failed."), QString(), MessageKind::Plain},
                                    {{pressed, QStringLiteral("WriteBackupBackButton")}});
        } else if (box == QLatin1String("save")) {
            given = int(reporter.AskToSave(QStringLiteral("club.rp16")));
        } else if (box == QLatin1String("replace")) {
            given = int(reporter.AskToReplace(file, ReplaceReason::NotAnImage));
        } else {
            given = int(reporter.AskToRestore(QStringLiteral("Restore?")));
        }
        // Checked before the answer, so that a missing or doubled key is named as such and not
        // reported as a wrong number.
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
        QCOMPARE(given, answer);
    }

    // The save question, the one that had no keys, answered with Alt+D for
    // Discard in every language: the window closes without saving.
    void saveQuestionIsAnsweredByItsKeys_data() { AddLanguageRows(); }
    void saveQuestionIsAnsweredByItsKeys()
    {
        QFETCH(int, language);
        Program program(language, QString());
        QVERIFY(program.ok);
        // A modified document is what makes closing the window ask; without this there would be no
        // box to answer.
        program.app.Document().SetModified(true);
        QStringList buttons;
        ModalHandler handler([&](QWidget* modal) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            if (!box)
                return;
            for (QAbstractButton* button : box->buttons())
                buttons.append(button->text());
            // Picks the button by its standard role, so this step does not depend on the
            // translation. The texts are compared separately below.
            PressMnemonic(box, box->button(QMessageBox::Discard));
        });
        QTest::keyClick(&program.Frame(), Qt::Key_Q, Qt::ControlModifier);
        // The frame being hidden shows that the answer went through: Cancel would have left the
        // window open.
        QTRY_VERIFY(!program.Frame().isVisible());
        const char* context = "rp16::MessageBoxReporter";
        // Qt arranges message box buttons by platform, so both lists are sorted and only the set
        // of texts is compared.
        buttons.sort();
        QStringList expected{TextIn(language, context, "&Save"), TextIn(language, context, "&Discard"),
                             TextIn(language, context, "&Cancel")};
        expected.sort();
        QCOMPARE(buttons, expected);
    }

    // A read may be cancelled while it runs: it stops between two blocks,
    // keeps nothing, asks nothing, and the status bar says so.
    void readCanBeCancelledWhileItRuns_data() { AddLanguageRows(); }
    void readCanBeCancelledWhileItRuns()
    {
        QFETCH(int, language);
        VirtualRadio radio({}, TestImage());
        QVERIFY(radio.Start());
        radio.SetPaced(true);
        Program program(language, radio.PortPath());
        QVERIFY(program.ok);
        program.app.Session().StoreGridInImage();  // as the read does first
        // Taken after the grid is stored, so that a byte changed by storing is already in the copy
        // and cannot be mistaken for data kept from the read.
        const MemoryImage before = program.app.Image();

        // Stays empty if the program asks nothing. A box that does come up is recorded and
        // accepted, so the test goes on and fails at the comparison below instead of hanging.
        QStringList boxes;
        bool cancelEnabled = false;
        QTimer whileRunning;
        ModalHandler handler([&](QWidget* modal) {
            if (auto* box = qobject_cast<QMessageBox*>(modal)) {
                boxes.append(box->text());
                box->accept();
            } else if (auto* dialog = qobject_cast<TransferDialog*>(modal)) {
                QTest::mouseClick(dialog->OkButton(), Qt::LeftButton);
                whileRunning.setInterval(5);
                // The dialog is the context object, so the connection ends with it and the lambda
                // cannot run on a deleted dialog. The pointer is captured by value because the
                // handler's own variable is gone by the first tick.
                connect(&whileRunning, &QTimer::timeout, dialog, [&, dialog] {
                    // Cancel is held back until the bar stands at 10 or more, so that it meets a
                    // read under way and not one about to start.
                    if (dialog->ProgressBar->value() < 10)
                        return;
                    // Stopped before the click, so that a later tick cannot press Cancel a second
                    // time.
                    whileRunning.stop();
                    cancelEnabled = dialog->CancelButton()->isEnabled();
                    QTest::mouseClick(dialog->CancelButton(), Qt::LeftButton);
                });
                whileRunning.start();
            }
        });
        QTest::keyClick(&program.Frame(), Qt::Key_R, Qt::ControlModifier);
        // The click only asks for the cancel. The image and the byte count are looked at once the
        // link is idle, when nothing can change them any more.
        QTRY_VERIFY(!BackgroundWorker::RadioLinkBusy());
        QVERIFY(cancelEnabled);
        QCOMPARE(boxes, QStringList());
        QCOMPARE(program.app.Image(), before);
        QVERIFY(!program.app.Document().IsModified());
        // The bound is a fixed 10 plus 5 for each block. The comparison is strict, so a count that
        // reaches the bound fails.
        QVERIFY(radio.Received().size() < 8 + 1 + 1 + ReadBlockCount * 5);  // stopped before the end
        QCOMPARE(program.Frame().statusBar()->currentMessage(),
                 TextIn(language, "rp16::RadioTransferCommands", "The read was cancelled; nothing has been changed."));
    }

    // A write that fails after its backup: the box names the backup and
    // offers to write it back, with no command line beside the button;
    // the write-back asks whether the radio is to get that backup.
    void writingTheBackupBackAsksTheRightQuestion_data() { AddLanguageRows(); }
    void writingTheBackupBackAsksTheRightQuestion()
    {
        QFETCH(int, language);
        RadioBehaviour refusing;
        // Makes the write fail part-way, which is what leads to the box offering the backup.
        refusing.refuseWriteBlock = 5;
        VirtualRadio radio({refusing}, TestImage());
        QVERIFY(radio.Start());
        Program program(language, radio.PortPath());
        QVERIFY(program.ok);

        QString failure;
        QString question;
        QString writeButton;
        // Tells the two transfer dialogs apart: the first is the write itself and is confirmed,
        // the second is the write-back and is only read, then cancelled.
        int dialogs = 0;
        ModalHandler handler([&](QWidget* modal) {
            if (auto* box = qobject_cast<QMessageBox*>(modal)) {
                failure = box->text();
                // Found by object name, so the click does not depend on the language. It is this
                // click that opens the second transfer dialog.
                QPushButton* writeBack = ButtonNamed(box, "WriteBackupBackButton");
                QVERIFY(writeBack);
                QTest::mouseClick(writeBack, Qt::LeftButton);
            } else if (auto* dialog = qobject_cast<TransferDialog*>(modal)) {
                if (++dialogs == 1) {
                    QTest::mouseClick(dialog->OkButton(), Qt::LeftButton);
                    return;
                }
                question = dialog->findChild<QLabel*>(QStringLiteral("HintText"))->text();
                writeButton = dialog->OkButton()->text();
                // Cancelled because the question is all that is tested here; no second write is
                // started.
                QTest::mouseClick(dialog->CancelButton(), Qt::LeftButton);
            }
        });
        QTest::keyClick(&program.Frame(), Qt::Key_W, Qt::ControlModifier);
        QTRY_COMPARE(dialogs, 2);
        // The count reaches 2 before the handler has read the second dialog. Waiting until no
        // modal window is left makes sure that question and writeButton are filled in.
        QTRY_VERIFY(!QApplication::activeModalWidget());

        // QDir::Time sorts the newest first, so first() is the backup of this write even when
        // earlier rows have left theirs in the folder.
        const QStringList backups = QDir(qEnvironmentVariable("RP16_BACKUP_DIR")).entryList({QStringLiteral("*-before-write*")},
                                                                                           QDir::Files, QDir::Time);
        QVERIFY(!backups.isEmpty());
        // The box shows the path with the platform's separators, so the expected path is converted
        // before it is searched for.
        const QString backup = QDir::toNativeSeparators(QDir(qEnvironmentVariable("RP16_BACKUP_DIR")).filePath(backups.first()));
        QVERIFY2(failure.contains(backup), qPrintable(failure));
        QVERIFY2(!failure.contains(QStringLiteral("rp16-cli")), qPrintable(failure));
        const QString when = BackupTime(backup).toString(QStringLiteral("yyyy-MM-dd HH:mm"));
        // Only the end is compared, so the hint may have other text before the question. The time
        // is given to the minute, without seconds.
        QVERIFY2(question.endsWith(TextIn(language, "rp16::TransferDialog",
                                          "The radio's memory will be replaced by the backup %1, saved %2. Write it?")
                                       .arg(backup, when)),
                 qPrintable(question));
        QCOMPARE(writeButton, TextIn(language, "rp16::TransferDialog", "&Write"));
    }

    // Test Connection: good news with the information icon; no answer with
    // the warning icon and the checklist, which points to no command line.
    void testConnectionTellsItsResult_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<bool>("answers");
        // Two rows for each language, one with a radio that answers and one with a silent one, six
        // in all.
        for (int language = 0; language < 3; ++language) {
            QTest::addRow("%s, answering", qPrintable(Languages()[language].code)) << language << true;
            QTest::addRow("%s, silent", qPrintable(Languages()[language].code)) << language << false;
        }
    }
    void testConnectionTellsItsResult()
    {
        QFETCH(int, language);
        QFETCH(bool, answers);
        RadioBehaviour behaviour;
        behaviour.neverAnswer = !answers;
        VirtualRadio radio({behaviour}, TestImage());
        QVERIFY(radio.Start());
        Program program(language, radio.PortPath());
        QVERIFY(program.ok);
        QString text;
        QString title;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        QString fault = QStringLiteral("no box");
        ModalHandler handler([&](QWidget* modal) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            if (!box)
                return;
            text = box->text();
            title = box->windowTitle();
            icon = box->icon();
            // Noted before the key press, which closes the box.
            fault = MnemonicFault(box);
            PressMnemonic(box, box->button(QMessageBox::Ok));
        });
        QTest::keyClick(&program.Frame(), Qt::Key_T, Qt::ControlModifier);
        // The box comes up only when the connection test has its result, so its text is waited for
        // first. Waiting for no modal window alone could pass before the box had appeared.
        QTRY_VERIFY(!text.isEmpty());
        QTRY_VERIFY(!QApplication::activeModalWidget());
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
        QCOMPARE(title, TextIn(language, "rp16::ConnectionTestCommand", "Test Connection"));
        if (answers) {
            QCOMPARE(text, TextIn(language, "link", RadioAnsweredText));
            QCOMPARE(icon, QMessageBox::Information);
        } else {
            // Only the start is compared, because the checklist follows the no-answer text in the
            // same box.
            QVERIFY2(text.startsWith(TextIn(language, "link", NoAnswerText)), qPrintable(text));
            QCOMPARE(icon, QMessageBox::Warning);
            QVERIFY2(!text.contains(QStringLiteral("rp16-cli")), qPrintable(text));
        }
    }

    // The command line keeps its commands where the desktop has buttons.
    void commandLineKeepsItsCommands()
    {
        RadioBehaviour silent;
        silent.neverAnswer = true;
        VirtualRadio radio({silent}, TestImage());
        QVERIFY(radio.Start());
        // The language is fixed to English, so the output can be compared with a literal.
        const Run run = RunCli({QStringLiteral("test"), radio.PortPath(), QStringLiteral("--lang"), QStringLiteral("en")});
        QCOMPARE(run.exitCode, 1);
        QVERIFY2(run.err.contains(QStringLiteral("rp16-cli ports lists the ports present.")), qPrintable(run.err));
    }

    // The line goes dead part-way through a read: the message names the
    // likely cause and what to try, and nothing changes.
    void droppedLineDuringAReadNamesTheCause_data() { AddLanguageRows(); }
    void droppedLineDuringAReadNamesTheCause()
    {
        QFETCH(int, language);
        RadioBehaviour dropping;
        // The line drops at block 40, after part of the memory has been transferred, so the final
        // comparison also covers blocks that had already arrived.
        dropping.dropLineBlock = 40;
        VirtualRadio radio({dropping}, TestImage());
        QVERIFY(radio.Start());
        Program program(language, radio.PortPath());
        QVERIFY(program.ok);
        program.app.Session().StoreGridInImage();  // as the read does first
        const MemoryImage before = program.app.Image();
        QString failure;
        ModalHandler handler([&](QWidget* modal) {
            if (auto* box = qobject_cast<QMessageBox*>(modal)) {
                failure = box->text();
                PressMnemonic(box, box->button(QMessageBox::Ok));

            } else if (auto* dialog = qobject_cast<TransferDialog*>(modal)) {
                QTest::mouseClick(dialog->OkButton(), Qt::LeftButton);
            }
        });
        QTest::keyClick(&program.Frame(), Qt::Key_R, Qt::ControlModifier);
        QTRY_VERIFY(!failure.isEmpty());
        QTRY_VERIFY(!BackgroundWorker::RadioLinkBusy());
        // Confirms that the read failed through the dropped line and not for some other reason.
        QVERIFY(radio.LineDropped());
        // The message has two parts, that the read failed and why; each is looked for on its own,
        // so text around them does not matter.
        QVERIFY2(failure.contains(TextIn(language, "link", ReadFailedText)), qPrintable(failure));
        QVERIFY2(failure.contains(TextIn(language, "link", LineDroppedText)), qPrintable(failure));
        QCOMPARE(program.app.Image(), before);
    }

    // What a backup's name tells, and what is no backup's name.
    void backupNamesAreRead_data()
    {
        // Where time is empty the test returns before it looks at port, read and number, so their
        // values in those rows are mere fillers.
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("time");  // empty: no backup's name
        QTest::addColumn<QString>("port");
        QTest::addColumn<bool>("read");
        QTest::addColumn<int>("number");
        // A name without a number at its end counts as number 1; the next row ends in -2 and gives
        // 2.
        QTest::newRow("read") << "20260314-090507-ttyUSB0-read.rp16" << "2026-03-14 09:05:07" << "ttyUSB0" << true << 1;
        QTest::newRow("before a write, second of its second")
            << "20260314-091210-ttyUSB0-before-write-2.rp16" << "2026-03-14 09:12:10" << "ttyUSB0" << false << 2;
        // The port itself contains dashes, so cutting the name at every dash would give the wrong
        // port. All that stands between the time and the kind must come back whole.
        QTest::newRow("a stable name with dashes")
            << "20261220-230000-usb-FTDI_FT232R-if00-port0-read.rp16" << "2026-12-20 23:00:00"
            << "usb-FTDI_FT232R-if00-port0" << true << 1;
        QTest::newRow("no time") << "club-read.rp16" << "" << "" << true << 1;
        QTest::newRow("no kind") << "20260314-090507-ttyUSB0.rp16" << "" << "" << true << 1;
        // The digits have the right form, but month 13 and day 40 do not exist, so the form alone
        // must not be enough.
        QTest::newRow("not a day") << "20261340-090507-ttyUSB0-read.rp16" << "" << "" << true << 1;
        QTest::newRow("another extension") << "20260314-090507-ttyUSB0-read.bin" << "" << "" << true << 1;
    }
    void backupNamesAreRead()
    {
        QFETCH(QString, name);
        QFETCH(QString, time);
        QFETCH(QString, port);
        QFETCH(bool, read);
        QFETCH(int, number);
        const auto parts = ParseBackupFileName(name);
        // A refused name must give no result at all, rather than one with some parts left blank.
        if (time.isEmpty()) {
            QVERIFY(!parts);
            return;
        }
        QVERIFY(parts);
        QCOMPARE(parts->time.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")), time);
        QCOMPARE(parts->port, port);
        QCOMPARE(parts->kind == BackupKind::Read, read);
        QCOMPARE(parts->number, number);
    }

    // Radio > Backups: one row per backup, newest first, with when, which
    // port and what, each in full in a column of its own; Down and Return
    // open the one below; Other File... goes to the file dialog there.
    void backupsWindowTellsBackupsApart_data() { AddLanguageRows(); }
    void backupsWindowTellsBackupsApart()
    {
        QFETCH(int, language);
        QTemporaryDir folder;
        const QByteArray oldBackups = qgetenv("RP16_BACKUP_DIR");
        // Set before the program starts, so that the list holds just the four files written here.
        // The guard puts the old folder back on every way out, including a failed check, for the
        // tests that follow.
        qputenv("RP16_BACKUP_DIR", QFile::encodeName(folder.path()));
        const auto restore = qScopeGuard([&] { qputenv("RP16_BACKUP_DIR", oldBackups); });
        // Oldest first, so the window must show them in reverse, from names[3] to names[0]. Two
        // share the second 09:15:00 and differ only in the -2, which has to rank as the newer.
        const QStringList names{
            QStringLiteral("20261219-080000-ttyUSB0-read.rp16"),
            QStringLiteral("20261220-091500-usb-Prolific_Technology_Inc._USB-Serial_Controller-if00-port0-before-write.rp16"),
            QStringLiteral("20261220-091500-usb-Prolific_Technology_Inc._USB-Serial_Controller-if00-port0-before-write-2.rp16"),
            QStringLiteral("20261220-101010-ttyACM0-read.rp16"),
        };
        for (int i = 0; i < names.size(); ++i) {
            MemoryImage image = DefaultImage();
            // The first byte carries the file's index, so the image itself shows later which file
            // was opened.
            image[0] = std::uint8_t(i);
            QVERIFY(WriteImageFile(QDir(folder.path()).filePath(names[i]), image).Ok());
        }
        Program program(language, QString());
        QVERIFY(program.ok);

        QList<QStringList> rows;
        // Once false it stays false, so one cell that does not fit in any row fails the test. The
        // text must be narrower than its column: 100 px of text need a column of at least 101.
        bool fits = true;
        auto handler = std::make_unique<ModalHandler>([&](QWidget* modal) {
            auto* dialog = qobject_cast<BackupsDialog*>(modal);
            if (!dialog)
                return;
            QTreeWidget* list = dialog->List();
            for (int i = 0; i < list->topLevelItemCount(); ++i) {
                QStringList row;
                // All four columns are recorded for the comparison, but only the first three are
                // measured; column 3 is the file name.
                for (int column = 0; column < 4; ++column) {
                    row.append(list->topLevelItem(i)->text(column));
                    // When, port and kind are read in full, side by side.
                    if (column < 3)
                        fits = fits
                               && list->fontMetrics().horizontalAdvance(row.last())
                                      < list->header()->sectionSize(column)
                               && list->header()->sectionViewportPosition(column) + list->header()->sectionSize(column)
                                      <= list->viewport()->width();
                }
                rows.append(row);
            }
            // The file name gives way in its middle: nothing to scroll to.
            fits = fits && list->horizontalScrollBar()->maximum() == 0;
            // Down moves from the first row, names[3], to the second, names[2], and Return opens
            // it. This shows that the keys act on the list as soon as the window is up.
            QTest::keyClick(list, Qt::Key_Down);
            QTest::keyClick(list, Qt::Key_Return);
        });
        QTest::keyClick(&program.Frame(), Qt::Key_B, Qt::ControlModifier | Qt::ShiftModifier);
        // Waits for the handler to have read all the rows; a window that never opens ends here as
        // a timeout.
        QTRY_COMPARE(rows.size(), 4);
        QVERIFY(fits);
        const char* context = "rp16::BackupsDialog";
        const QString read = TextIn(language, context, "Read from the radio");
        const QString before = TextIn(language, context, "Before a write");
        const QString byId = QStringLiteral("usb-Prolific_Technology_Inc._USB-Serial_Controller-if00-port0");
        QCOMPARE(rows, (QList<QStringList>{
                           {QStringLiteral("2026-12-20 10:10:10"), QStringLiteral("ttyACM0"), read, names[3]},
                           {QStringLiteral("2026-12-20 09:15:00"), byId, before, names[2]},
                           {QStringLiteral("2026-12-20 09:15:00"), byId, before, names[1]},
                           {QStringLiteral("2026-12-19 08:00:00"), QStringLiteral("ttyUSB0"), read, names[0]},
                       }));
        QTRY_COMPARE(program.app.Document().FileName(), QDir(folder.path()).filePath(names[2]));
        // Matches the index written into names[2], so the file's content was loaded and not just
        // its name taken over.
        QCOMPARE(program.app.Image()[0], 2);
        // Removed before the window is opened again. This handler would take the new window for
        // one it has not seen and press Down and Return in it, against the second handler.
        handler.reset();

        // A file the list does not hold: through the file dialog, in the folder.
        QString shownFolder;
        // Serves two windows in turn: the click on Other File opens the file dialog, which comes
        // back to this same handler as the next modal window.
        ModalHandler other([&](QWidget* modal) {
            if (auto* dialog = qobject_cast<BackupsDialog*>(modal)) {
                QTest::mouseClick(dialog->OtherFileButton(), Qt::LeftButton);
            } else if (auto* files = qobject_cast<QFileDialog*>(modal)) {
                shownFolder = files->directory().absolutePath();
                auto* name = files->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
                QVERIFY(name);
                // Only the bare name is typed, so the file is found only if the dialog stands in
                // the backup folder.
                QTest::keyClicks(name, names[0]);
                QTest::keyClick(name, Qt::Key_Return);
            }
        });
        // The window manager gives the focus back to the window once the
        // dialog is gone; the offscreen platform leaves that to the test.
        QApplication::setActiveWindow(&program.Frame());
        QTest::keyClick(&program.Frame(), Qt::Key_B, Qt::ControlModifier | Qt::ShiftModifier);
        // The document still has names[2] from the first half, so reaching names[0] shows that the
        // second file was really opened.
        QTRY_COMPARE(program.app.Document().FileName(), QDir(folder.path()).filePath(names[0]));
        QCOMPARE(shownFolder, QDir(folder.path()).absolutePath());
    }

private:
    // The memory given to the virtual radios here: the default image with four bytes set. For
    // example, offset 16 gets 0x40 + 2 = 0x42 and offset 944 gets 0x40 + 6 = 0x46.
    static MemoryImage TestImage()
    {
        MemoryImage image = DefaultImage();
        for (int offset : {0, 16, 17, 944})
            image[offset] = std::uint8_t(0x40 + offset % 7);
        return image;
    }
};

// The application object comes first, as widgets need it, and the name is set before TestHome is
// made. Locals are destroyed in reverse order, so the home outlives the test object and all its
// rows.
int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("rp16"));
    const TestHome home;
    qRegisterMetaType<RadioBehaviour>();
    TestMessages t;
    return QTest::qExec(&t, argc, argv);
}

#include "test_messages.moc"
