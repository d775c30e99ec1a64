// The desktop program's Radio menu: Test Connection and Keep a Protocol Log,
// clicked as a person clicks them, against the virtual radio, with the
// diagnosis the person then reads.
#include "test_language.h"

#include "link_fixtures.h"
#include "../shell/shell_test_support.h"

#include "link/diagnosis_texts.h"
#include "link/link_texts.h"
#include "link/repeat_write_dialog.h"
#include "link/transfer_dialog.h"
#include "work/background_worker.h"
#include "shell/application.h"
#include "shell/main_frame.h"
#include "shell/protocol_log_command.h"
#include "sim/virtual_radio.h"

#include <QAction>
#include <QDir>
#include <QMenu>
#include <QPushButton>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace rp16;
using namespace rp16::test;

// Needed here as well, because this file has data tables with a RadioBehaviour column of its own.
Q_DECLARE_METATYPE(rp16::RadioBehaviour)

namespace {

// Looks for the object name and not the text on the menu, which changes with the language.
// Submenus are not searched, and the result is null when no action has the name.
QAction* ActionNamed(QMenu* menu, const QString& name)
{
    for (QAction* a : menu->actions())
        if (a->objectName() == name)
            return a;
    return nullptr;
}

// The names of the logs, sorted. A folder that does not exist gives an empty list, which is the
// state init() leaves behind.
QStringList LogFiles()
{
    const QDir logs(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/rp16/logs"));
    return logs.entryList(QDir::Files, QDir::Name);
}

// The program with a settings file of its own, on the radio's port.
struct Program {
    // The settings file has to be written before Start() is given its path. The frame is used only
    // after a good start, so a test checks ok before it touches the frame.
    explicit Program(const QString& portName, const QByteArray& settingsText = "[Language]\nLanguage=en\n")
    {
        settings = dir.filePath(QStringLiteral("rp16.ini"));
        WriteFile(settings, settingsText);
        ok = app.Start({QStringLiteral("rp16"), QStringLiteral("--settings"), settings});
        if (ok)
            app.Frame()->SelectPortName(portName);
    }
    // Declared first and so destroyed last: the folder with the settings file outlasts the
    // application that uses it.
    QTemporaryDir dir;
    QString settings;
    // Must stay above app, which is built with a reference to it. It collects the messages for the
    // tests to read.
    RecordingReporter reporter;
    Application app{reporter};
    bool ok = false;
};

}  // namespace

class TestConnectionMenu : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Qt Test calls this before every test function and every row of a table. The logs lie in a
    // folder that all tests here share, so leftovers would spoil the counts of files.
    void init()
    {
        // Each test starts without logs.
        QDir(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/rp16/logs"))
            .removeRecursively();
    }

    void testConnectionFromTheMenu_data()
    {
        QTest::addColumn<RadioBehaviour>("behaviour");
        QTest::addColumn<QByteArray>("language");
        QTest::addColumn<QStringList>("lines");
        RadioBehaviour silent;
        silent.neverAnswer = true;
        RadioBehaviour noisy;
        noisy.noisyRequestAnswers = 4;
        QTest::newRow("answering") << RadioBehaviour() << QByteArray("en") << QStringList{TextIn(0, "link", RadioAnsweredText)};
        QTest::newRow("silent, German") << silent << QByteArray("de")
                                        << QStringList{TextIn(1, "link", NoAnswerText), TextIn(1, "link", NoAnswerChecklistText)};
        // The mark %1 is put back in place of the port, as the path is known only once the radio
        // has started; the test fills it in. The first line of a row is compared as it stands and
        // must not hold the mark.
        QTest::newRow("noise") << noisy << QByteArray("en")
                               << QStringList{TextIn(0, "link", NoAnswerText),
                                              TextIn(0, "link", ForeignAnswerText).arg(QStringLiteral("%1"), QStringLiteral("3F 3F 3F 3F"))};
    }

    void testConnectionFromTheMenu()
    {
        QFETCH(RadioBehaviour, behaviour);
        QFETCH(QByteArray, language);
        QFETCH(QStringList, lines);

        // The radio is made before the program and so goes away after it, which keeps the port
        // there for as long as the program may use it.
        VirtualRadioOptions options;
        options.behaviour = behaviour;
        VirtualRadio radio(options);
        QVERIFY(radio.Start());
        Program program(radio.PortPath(), "[Language]\nLanguage=" + language + "\n");
        QVERIFY(program.ok);
        MainFrame* frame = program.app.Frame();
        // The clicks need a window that is really on the screen.
        QVERIFY(QTest::qWaitForWindowExposed(frame));
        QAction* test = ActionNamed(frame->RadioMenu(), QStringLiteral("TestConnection"));
        QVERIFY(test);
        QCOMPARE(test->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_T));

        ClickMenuAction(frame->RadioMenu(), test);
        // The click can return before the radio has answered or the attempts have run out, so the
        // test waits for the message while events go on being handled.
        QTRY_COMPARE(program.reporter.messages.size(), 1);
        const QString message = program.reporter.messages.first();
        QVERIFY2(message.startsWith(lines.first()), qPrintable(message));
        for (const QString& line : lines)
            QVERIFY2(message.contains(line.contains(QLatin1String("%1")) ? line.arg(radio.PortPath()) : line),
                     qPrintable(message));
        // Checked without waiting: by the time the person reads the message, the link must be free
        // for the next job.
        QVERIFY(!BackgroundWorker::RadioLinkBusy());
        // Nothing but the request and, for a radio that answers, the inquiry.
        const QByteArray request(reinterpret_cast<const char*>(ProgrammingRequest.data()), 8);
        // Silence and noise both use up the four attempts, 32 bytes, and no inquiry follows. This
        // fits a radio that spoils all four; one with fewer noisy answers would need another
        // expected value.
        QCOMPARE(radio.Received(), behaviour.neverAnswer || behaviour.noisyRequestAnswers
                                       ? request.repeated(4)
                                       : request + Bytes({0x02, 0x06}));
        QVERIFY(LogFiles().isEmpty());  // no log unless asked for
        QVERIFY(OpenSerialPort(radio.PortPath()).Ok());
    }

    // A read from a port that is not there: the message lists the ports
    // there are and how a USB cable is named.
    void failedReadCarriesTheDiagnosis()
    {
        // No radio is started here; the program is simply set to a port that does not exist.
        Program program(QStringLiteral("/dev/ttyUSB96"));
        QVERIFY(program.ok);
        // Set up before the click, because a modal dialog holds up the code that opened it until
        // someone closes it. A modal of another kind is left alone.
        OnNextModal([](QWidget* modal) {
            if (auto* dialog = qobject_cast<TransferDialog*>(modal))
                QTest::mouseClick(dialog->OkButton(), Qt::LeftButton);
        });
        MainFrame* frame = program.app.Frame();
        QVERIFY(QTest::qWaitForWindowExposed(frame));
        ClickMenuAction(frame->RadioMenu(), ActionNamed(frame->RadioMenu(), QStringLiteral("ReadRadio")));
        QTRY_VERIFY(!program.reporter.messages.isEmpty());
        const QString shown = program.reporter.messages.first();
        QVERIFY2(shown.contains(TextIn(0, "link", NoSuchPortText).arg(QStringLiteral("/dev/ttyUSB96"))), qPrintable(shown));
        QVERIFY2(shown.contains(TextIn(0, "link", UsbCableNamesText)), qPrintable(shown));
        // Waits for the job to end before the program is destroyed at the end of the test.
        QTRY_VERIFY(!BackgroundWorker::RadioLinkBusy());
    }

    // Keep a Protocol Log: clicked on, it is kept in the settings file, and
    // every test and transfer from then on leaves a log of its bytes.
    void protocolLogFromTheMenu()
    {
        VirtualRadio radio;
        QVERIFY(radio.Start());
        // Lies outside the block because the settings file vanishes with the first program's
        // temporary folder.
        QByteArray settingsAfter;
        {
            Program program(radio.PortPath());
            QVERIFY(program.ok);
            MainFrame* frame = program.app.Frame();
            QVERIFY(QTest::qWaitForWindowExposed(frame));
            QAction* keep = ActionNamed(frame->RadioMenu(), QStringLiteral("KeepProtocolLog"));
            QVERIFY(keep);
            // The default settings text says nothing about logs, so this is also the check that
            // none are kept unless asked for.
            QVERIFY(!keep->isChecked());
            ClickMenuAction(frame->RadioMenu(), keep);
            QTRY_VERIFY(keep->isChecked());
            // Read from the file by a separate object while the program is still running: the
            // choice is saved at the click and not only when the program ends.
            QCOMPARE(QSettings(program.settings, QSettings::IniFormat).value(QStringLiteral("Link/ProtocolLog")).toString(),
                     QStringLiteral("1"));

            ClickMenuAction(frame->RadioMenu(), ActionNamed(frame->RadioMenu(), QStringLiteral("TestConnection")));
            // The whole list is compared, so neither switching the log on nor writing it may add a
            // message of its own.
            QTRY_COMPARE(program.reporter.messages, QStringList{TextIn(0, "link", RadioAnsweredText)});
            QTRY_COMPARE(LogFiles().size(), 1);
            QVERIFY2(LogFiles().first().endsWith(QLatin1String("-test.log")), qPrintable(LogFiles().first()));

            OnNextModal([](QWidget* modal) {
                if (auto* dialog = qobject_cast<TransferDialog*>(modal))
                    QTest::mouseClick(dialog->OkButton(), Qt::LeftButton);
            });
            ClickMenuAction(frame->RadioMenu(), ActionNamed(frame->RadioMenu(), QStringLiteral("ReadRadio")));
            // The read is over when the link is no longer busy. The count of files is then
            // compared at once, so its log must be there by that time.
            QTRY_VERIFY(!BackgroundWorker::RadioLinkBusy());
            QCOMPARE(LogFiles().size(), 2);
            // value(0) gives an empty string when nothing matches, where first() on an empty list
            // would not be allowed.
            const QString readLog = LogFiles().filter(QStringLiteral("-read")).value(0);
            QVERIFY2(!readLog.isEmpty(), qPrintable(LogFiles().join(QLatin1Char(' '))));
            const QByteArray text = FileBytes(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)
                                              + QStringLiteral("/rp16/logs/") + readLog);
            QVERIFY(text.contains("# port " + radio.PortPath().toUtf8()));
            QVERIFY(text.contains("# result: "));
            // One line per block command of the read, at least.
            QVERIFY(text.count("\n>") >= ReadBlockCount);

            // Write to Several Radios: one log for the whole row.
            OnNextModal([](QWidget* modal) {
                auto* dialog = qobject_cast<RepeatWriteDialog*>(modal);
                if (!dialog)
                    return;
                // One radio is written and then the row is stopped, as it would otherwise go on to
                // the next. Close can be clicked only once it is enabled, hence the second wait.
                // Both waits allow 20 seconds, since a backup, a write and a check read can take
                // longer than the usual five.
                QTest::mouseClick(dialog->StartButton(), Qt::LeftButton);
                QTRY_COMPARE_WITH_TIMEOUT(dialog->Written, 1, 20000);
                QTest::mouseClick(dialog->StopButton(), Qt::LeftButton);
                QTRY_VERIFY_WITH_TIMEOUT(dialog->CloseButton()->isEnabled(), 20000);
                QTest::mouseClick(dialog->CloseButton(), Qt::LeftButton);
            });
            ClickMenuAction(frame->RadioMenu(), ActionNamed(frame->RadioMenu(), QStringLiteral("WriteSeveralRadios")));
            // Two logs from before and one for the row, though the row consists of several
            // transfers.
            QTRY_COMPARE(LogFiles().size(), 3);
            const QString rowLog = LogFiles().filter(QStringLiteral("-write-several")).value(0);
            QVERIFY2(!rowLog.isEmpty(), qPrintable(LogFiles().join(QLatin1Char(' '))));
            const QByteArray row = FileBytes(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)
                                             + QStringLiteral("/rp16/logs/") + rowLog);
            QVERIFY(row.contains("# port " + radio.PortPath().toUtf8()));
            // The count agrees with the one radio waited for above. If the line is missing, the
            // last 200 bytes of the log are shown, where the result belongs.
            QVERIFY2(row.contains("# result: Ended: 1 written, 0 failed."), row.right(200).constData());
            // The backup, the write and the check read, block by block.
            QVERIFY(row.count("\n>") >= 2 * ReadBlockCount + WriteBlockCount);
            // The program is ended before its settings are copied, so the copy is what the next
            // start would find.
            program.app.End();
            settingsAfter = FileBytes(program.settings);
        }
        // The choice holds at the next start.
        Program again(radio.PortPath(), settingsAfter);
        QVERIFY(again.ok);
        // Nothing was clicked in this second program, so the check mark can come only from the
        // settings text it was given.
        QVERIFY(ActionNamed(again.app.Frame()->RadioMenu(), QStringLiteral("KeepProtocolLog"))->isChecked());
    }
};

// Lets a caller run these tests in its own process. The result is that of qExec, 0 when every test
// passed.
int RunConnectionMenuTests(int argc, char* argv[])
{
    qRegisterMetaType<RadioBehaviour>();
    TestConnectionMenu t;
    return QTest::qExec(&t, argc, argv);
}

#include "test_connection_menu.moc"
