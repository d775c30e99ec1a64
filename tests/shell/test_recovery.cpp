// Unsaved changes outlive a crash: kept on disk a moment after an edit,
// offered back at the next start, and gone once saved, undone or given up.
// The real program's start and grid, with real keys.
#include "shell_test_support.h"
#include "test_language.h"

#include "channels/channel_view.h"
#include "image/image_file.h"
#include "channels/channel_grid.h"
#include "../channels/grid_cells.h"
#include "shell/application.h"
#include "shell/document_recovery.h"
#include "shell/main_frame.h"

#include <QDateTime>
#include <QDir>
#include <QScopeGuard>
#include <QLineEdit>
#include <QSemaphore>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <atomic>
#include <memory>

using namespace rp16;
using namespace rp16::testing;
using namespace rp16::test;

namespace {

class RestoreReporter : public RecordingReporter {
public:
    RestoreChoice AskToRestore(const QString& question) override
    {
        questions.append(question);
        return choice;
    }
    QStringList questions;
    RestoreChoice choice = RestoreChoice::Later;
};

ChannelView& ViewOf(Application& app)
{
    return *static_cast<ChannelView*>(app.Frame()->View());
}

// The running copy keeps its changes a few milliseconds after an edit
// rather than a second: the tests wait for the keep, not for its delay.
void KeepSoon(Application& app)
{
    DocumentRecovery* recovery = app.Frame()->findChild<DocumentRecovery*>();
    QVERIFY(recovery);
    recovery->SetKeepDelay(20);
}

QString Cell(Application& app, int row, int col)
{
    return CellText(ViewOf(app).Grid(), row, col);
}

// Types text into a frequency cell as a person does: click, type, Return.
void TypeFrequency(Application& app, int row, int col, const QString& text)
{
    ChannelGrid* grid = ViewOf(app).Grid();
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {},
                      grid->visualRect(grid->model()->index(row - 1, col - 1)).center());
    QLineEdit* editor = ViewOf(app).FrequencyEditor();
    QTRY_VERIFY(editor->hasFocus());
    editor->selectAll();
    QTest::keyClicks(editor, text);
    QTest::keyClick(editor, Qt::Key_Return);
}

}  // namespace

class TestRecovery : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;
    QString Folder() const { return dir_.filePath(QStringLiteral("recovery")); }
    QString File() const { return dir_.filePath(QStringLiteral("club.rp16")); }
    QStringList Args(const QStringList& more = {}) const
    {
        return QStringList{QStringLiteral("rp16"), QStringLiteral("--settings"), dir_.filePath(QStringLiteral("rp16.ini"))}
            + more;
    }
    QStringList Kept() const { return QDir(Folder()).entryList({QStringLiteral("*.rp16")}, QDir::Files); }

    // Edits channel 1 of the file in a running copy, waits until the change
    // is kept, and lets the copy go without its program end, as a crash does.
    void EditAndCrash()
    {
        RecordingReporter reporter;
        Application app(reporter);
        QVERIFY(app.Start(Args({File()})));
        KeepSoon(app);
        QVERIFY(QTest::qWaitForWindowExposed(app.Frame()));
        TypeFrequency(app, 1, 1, QStringLiteral("446.1"));
        QCOMPARE(Cell(app, 1, 1), QStringLiteral("446.10000"));
        QTRY_COMPARE(Kept().size(), 1);
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(dir_.isValid());
        qputenv("HOME", QFile::encodeName(dir_.filePath(QStringLiteral("home"))));
        qputenv("RP16_RECOVERY_DIR", QFile::encodeName(Folder()));
    }
    void cleanupTestCase() { qputenv("RP16_RECOVERY_DIR", QByteArray()); }
    void init()
    {
        QDir(Folder()).removeRecursively();
        QVERIFY(WriteImageFile(File(), DefaultImage()).Ok());
    }

    // Restore opens the file with the changes in it, unsaved, as one step
    // that Undo takes back; Discard removes them; Later asks again next time.
    void changesLeftByACrashAreOffered_data()
    {
        QTest::addColumn<int>("choice");
        QTest::newRow("Restore") << int(RestoreChoice::Restore);
        QTest::newRow("Discard") << int(RestoreChoice::Discard);
        QTest::newRow("Later") << int(RestoreChoice::Later);
    }
    void changesLeftByACrashAreOffered()
    {
        QFETCH(int, choice);
        EditAndCrash();
        if (QTest::currentTestFailed())
            return;
        const QByteArray fileBefore = ReadBytes(File());

        RestoreReporter reporter;
        reporter.choice = RestoreChoice(choice);
        Application app(reporter);
        QVERIFY(app.Start(Args()));
        QTRY_COMPARE(reporter.questions.size(), 1);
        QVERIFY2(reporter.questions.first().contains(File()), qPrintable(reporter.questions.first()));
        QCOMPARE(ReadBytes(File()), fileBefore);  // asking changes no file

        switch (RestoreChoice(choice)) {
        case RestoreChoice::Restore: {
            QCOMPARE(app.Document().FileName(), File());
            QVERIFY(app.Document().IsModified());
            QCOMPARE(Cell(app, 1, 1), QStringLiteral("446.10000"));
            QCOMPARE(Kept().size(), 1);  // now this copy's
            app.Frame()->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(app.Frame()));
            QTest::keyClick(app.Frame(), Qt::Key_Z, Qt::ControlModifier);
            QTRY_VERIFY(!app.Document().IsModified());
            QCOMPARE(Cell(app, 1, 1), QString());  // the file's channel 1 is empty
            QCOMPARE(Kept().size(), 0);
            break;
        }
        case RestoreChoice::Discard:
            QVERIFY(app.Document().FileName().isEmpty());
            QCOMPARE(Kept().size(), 0);
            break;
        case RestoreChoice::Later: {
            QCOMPARE(Kept().size(), 1);
            app.End();
            RestoreReporter again;
            Application next(again);
            QVERIFY(next.Start(Args()));
            QTRY_COMPARE(again.questions.size(), 1);
            break;
        }
        }
        app.End();
    }

    // A crash leaves no time of its own: the question gives the time the
    // changes were last kept and says that the program ended after it, in
    // the language of the next start.
    void questionSaysTheProgramEndedAfterTheLastKeep_data()
    {
        QTest::addColumn<int>("language");
        QTest::newRow("English") << 0;
        QTest::newRow("German") << 1;
        QTest::newRow("Chinese") << 2;
    }
    void questionSaysTheProgramEndedAfterTheLastKeep()
    {
        QFETCH(int, language);
        const QDateTime before = QDateTime::currentDateTime();
        EditAndCrash();
        if (QTest::currentTestFailed())
            return;
        const QDateTime after = QDateTime::currentDateTime();
        QVERIFY(WriteBytes(dir_.filePath(QStringLiteral("rp16.ini")),
                           "[Language]\nLanguage=" + Languages()[language].code.toLatin1() + "\n"));
        const auto restore = qScopeGuard([this] { QFile::remove(dir_.filePath(QStringLiteral("rp16.ini"))); });

        RestoreReporter reporter;
        Application app(reporter);
        QVERIFY(app.Start(Args()));
        QTRY_COMPARE(reporter.questions.size(), 1);
        const QString question = TextIn(language, "rp16::DocumentRecovery",
                                        "rp16 ended after %1 before the changes to %2 were saved. Restore them?");
        QStringList expected;  // the keep's minute, which the edit may have straddled
        for (const QDateTime& when : {before, after})
            expected.append(question.arg(when.toString(QStringLiteral("yyyy-MM-dd HH:mm")), QDir::toNativeSeparators(File())));
        QVERIFY2(expected.contains(reporter.questions.first()),
                 qPrintable(reporter.questions.first() + QStringLiteral("\nexpected\n") + expected.join(u'\n')));
        app.End();
    }

    // The look for left changes runs beside the window, not on its thread:
    // a folder of thousands of them must not hold the window up.
    void leftChangesAreLookedForOffTheWindowsThread()
    {
        EditAndCrash();
        if (QTest::currentTestFailed())
            return;
        RestoreReporter reporter;  // Later, each time
        Application app(reporter);
        QVERIFY(app.Start(Args()));
        QTRY_COMPARE(reporter.questions.size(), 1);

        // Another look, through a search that goes on only when let go.
        QSemaphore letGo;
        std::atomic<bool> started{false};
        std::atomic<bool> onWindowThread{true};
        DocumentRecovery recovery(app.Session(), Folder(), nullptr,
                                  [&](const QString& folder) {
                                      onWindowThread = QThread::currentThread() == app.Frame()->thread();
                                      started = true;
                                      letGo.tryAcquire(1, 10000);
                                      return FindLeftRecoveries(folder);
                                  });
        recovery.OfferLeftChanges(*app.Frame());
        QTRY_VERIFY(started);
        QVERIFY(!onWindowThread);
        QCOMPARE(reporter.questions.size(), 1);  // not asked before the look is done
        letGo.release();
        QTRY_COMPARE(reporter.questions.size(), 2);
        app.End();
    }

    // Saving drops the kept changes, and so does undoing back to the file;
    // the program's end drops those the person chose not to save.
    void savedChangesAreNotKept()
    {
        RecordingReporter reporter;
        Application app(reporter);
        QVERIFY(app.Start(Args({File()})));
        KeepSoon(app);
        QVERIFY(QTest::qWaitForWindowExposed(app.Frame()));
        TypeFrequency(app, 2, 1, QStringLiteral("446.2"));
        QTRY_COMPARE(Kept().size(), 1);
        app.Frame()->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(app.Frame()));
        QTest::keyClick(app.Frame(), Qt::Key_S, Qt::ControlModifier);
        QTRY_VERIFY(!app.Document().IsModified());
        QCOMPARE(Kept().size(), 0);

        TypeFrequency(app, 2, 1, QStringLiteral("446.3"));
        QTRY_COMPARE(Kept().size(), 1);
        app.Frame()->activateWindow();
        QTest::keyClick(app.Frame(), Qt::Key_Z, Qt::ControlModifier);
        QTRY_COMPARE(Kept().size(), 0);

        TypeFrequency(app, 2, 1, QStringLiteral("446.4"));
        QTRY_COMPARE(Kept().size(), 1);
        app.End();
        QCOMPARE(Kept().size(), 0);
    }
};

int RunRecoveryTests(int argc, char* argv[])
{
    TestRecovery t;
    return QTest::qExec(&t, argc, argv);
}

#include "test_recovery.moc"
