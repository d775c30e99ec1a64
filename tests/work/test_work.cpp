// The one worker type: what a job says arrives on the window's thread in
// order, a failure holds the job until it has been shown, the radio link is
// held by one job at a time and free again before that job's Done, and a
// worker destroyed under a waiting job neither hangs nor leaves it running.
#include "work/background_worker.h"

#include <QCoreApplication>
#include <QSignalSpy>
#include <QTest>
#include <QThread>

#include <atomic>

using namespace rp16;

class TestWork : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void stepsAndTheEndArriveOnTheWindowThreadInOrder_data()
    {
        QTest::addColumn<bool>("succeeds");
        QTest::newRow("succeeds") << true;
        QTest::newRow("fails") << false;
    }

    void stepsAndTheEndArriveOnTheWindowThreadInOrder()
    {
        QFETCH(bool, succeeds);
        BackgroundWorker worker;
        QStringList heard;
        bool allOnThisThread = true;
        connect(&worker, &BackgroundWorker::Progressed, this, [&](const WorkProgress& step) {
            allOnThisThread = allOnThisThread && QThread::currentThread() == thread();
            heard.append(QStringLiteral("step %1/%2 %3").arg(step.done).arg(step.total).arg(step.text));
        });
        connect(&worker, &BackgroundWorker::Done, this, [&](bool ok) {
            allOnThisThread = allOnThisThread && QThread::currentThread() == thread();
            heard.append(ok ? QStringLiteral("done") : QStringLiteral("failed"));
            QVERIFY(!worker.Running());
        });
        QCOMPARE(worker.Start([succeeds](WorkContext& work) {
            for (int i = 1; i <= 3; ++i)
                work.Progress({0, 0, i, 3, i, 3, QString::number(i * 10)});
            return succeeds;
        }),
                 BackgroundWorker::StartResult::Started);
        QVERIFY(worker.Running());
        QTRY_COMPARE(heard.size(), 4);
        QCOMPARE(heard, (QStringList{QStringLiteral("step 1/3 10"), QStringLiteral("step 2/3 20"),
                                     QStringLiteral("step 3/3 30"),
                                     succeeds ? QStringLiteral("done") : QStringLiteral("failed")}));
        QVERIFY(allOnThisThread);
    }

    void aFailureHoldsTheJobUntilItHasBeenShown()
    {
        BackgroundWorker worker;
        std::atomic<bool> jobWentOn{false};
        bool wentOnWhileShown = true;
        QString shown;
        connect(&worker, &BackgroundWorker::Failed, this, [&](const QString& message, const QString& detail) {
            shown = message + u'|' + detail;
            // The person reads the message; the job must not go on meanwhile.
            for (int i = 0; i < 5; ++i)
                QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
            wentOnWhileShown = jobWentOn;
        });
        QSignalSpy done(&worker, &BackgroundWorker::Done);
        worker.Start([&jobWentOn](WorkContext& work) {
            work.Fail(QStringLiteral("no answer"), QStringLiteral("backup.rp16"));
            jobWentOn = true;
            return false;
        });
        QVERIFY(done.wait());
        QCOMPARE(shown, QStringLiteral("no answer|backup.rp16"));
        QVERIFY(!wentOnWhileShown);
        QVERIFY(jobWentOn);
    }

    void theRadioLinkIsHeldByOneJobAndFreeBeforeItsEnd()
    {
        const auto untilStopped = [](WorkContext& work) {
            while (!work.PauseOrStop(10)) {
            }
            return true;
        };
        BackgroundWorker first;
        BackgroundWorker second;
        BackgroundWorker listing;
        QVERIFY(!BackgroundWorker::RadioLinkBusy());
        QCOMPARE(first.Start(untilStopped, BackgroundWorker::Claim::RadioLink), BackgroundWorker::StartResult::Started);
        QVERIFY(BackgroundWorker::RadioLinkBusy());
        QCOMPARE(second.Start(untilStopped, BackgroundWorker::Claim::RadioLink), BackgroundWorker::StartResult::Busy);
        QVERIFY(!second.Running());
        // A job without the radio runs beside it; a worker runs one job at a time.
        QCOMPARE(listing.Start(untilStopped), BackgroundWorker::StartResult::Started);
        QCOMPARE(listing.Start(untilStopped), BackgroundWorker::StartResult::Busy);
        {
            RadioLinkClaim claim;
            QVERIFY(!claim.Held());
        }
        QVERIFY(BackgroundWorker::RadioLinkBusy());  // a claim that was not held gives nothing back

        bool freeAtTheEnd = false;
        connect(&first, &BackgroundWorker::Done, this, [&] { freeAtTheEnd = !BackgroundWorker::RadioLinkBusy(); });
        QSignalSpy done(&first, &BackgroundWorker::Done);
        first.RequestStop();
        QVERIFY(done.wait());
        QVERIFY(freeAtTheEnd);
        QCOMPARE(second.Start(untilStopped, BackgroundWorker::Claim::RadioLink), BackgroundWorker::StartResult::Started);
        second.RequestStop();
        listing.RequestStop();
        QTRY_VERIFY(!second.Running() && !listing.Running());
        QVERIFY(!BackgroundWorker::RadioLinkBusy());
    }

    void aWorkerDestroyedUnderAWaitingJobEndsIt()
    {
        std::atomic<bool> failed{false};
        std::atomic<bool> ended{false};
        {
            BackgroundWorker worker;
            worker.Start(
                [&](WorkContext& work) {
                    failed = true;
                    work.Fail(QStringLiteral("nobody reads this"), QString());
                    ended = true;
                    return false;
                },
                BackgroundWorker::Claim::RadioLink);
            // The failure waits for this thread, which never returns to its loop.
            while (!failed)
                QThread::msleep(1);
        }
        QVERIFY(ended);
        QVERIFY(!BackgroundWorker::RadioLinkBusy());
    }
};

QTEST_GUILESS_MAIN(TestWork)
#include "test_work.moc"
