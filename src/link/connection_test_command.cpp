/*
 * Asks the radio for an answer on the session's port and shows the result as a message.
 * TestConnection gathers the port and the log path, runs RunTest on a background worker behind a
 * busy window, and reads the TestOutcome that the job filled in. The worker claims the radio link
 * for the job, so a test and a transfer do not use the port together.
 */
#include "link/connection_test_command.h"

#include "editing/document_session.h"
#include "link/diagnosis_texts.h"
#include "link/protocol_log_text.h"
#include "link/traced_port.h"
#include "link/transfer_failure.h"
#include "program/reporter.h"
#include "work/background_worker.h"

#include <QAction>
#include <QKeySequence>
#include <QProgressDialog>


namespace rp16 {

namespace {

struct TestOutcome {
    bool answered = false;
    QString message;
};

// The whole test on the calling thread: log, open, ask, close.
TestOutcome RunTest(const QString& portName, const QString& logPath)
{
    TestOutcome outcome;
    ProtocolTrace trace(QStringLiteral("test"));
    // A log that cannot be started does not stop the test; its problem is kept and added below the
    // result.
    const QString logProblem = StartProtocolLog(trace, logPath);
    PortOpenResult opened = OpenTracedPort(portName, trace);
    if (!opened.Ok()) {
        outcome.message = PortOpenFailedMessage(opened.failure);
    } else {
        opened.port->Configure();
        const TransferResult result = TestConnection(*opened.port);
        outcome.answered = result == TransferResult::Succeeded;
        // The failure text is made from the port, which is therefore still open here.
        outcome.message = outcome.answered ? LinkText(RadioAnsweredText)
                                           : TransferFailureText(result, *opened.port, OwnPid());
        trace.Note(QStringLiteral("result: ") + outcome.message);
    }
    if (!logProblem.isEmpty())
        outcome.message += QStringLiteral("\n\n") + logProblem;
    return outcome;
}

}  // namespace

ConnectionTestCommand::ConnectionTestCommand(DocumentSession& session, QObject* parent)
    : QObject(parent), session_(session)
{
    action_ = new QAction(tr("&Test Connection"), this);
    action_->setObjectName(QStringLiteral("TestConnection"));
    action_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_T));
    action_->setStatusTip(tr("Check that the radio answers on the chosen port, without reading or writing"));
    connect(action_, &QAction::triggered, this, [this] { TestConnection(); });
}

bool ConnectionTestCommand::TestConnection()
{
    if (BackgroundWorker::RadioLinkBusy())
        return false;  // the port belongs to a transfer now
    const QString port = session_.PortName();
    // Port and log path are fetched from the session before the worker starts, so the job works on
    // its own copies and leaves the session alone.
    const QString logPath = NewProtocolLogPathIf(session_.KeepsProtocolLog(), QStringLiteral("test"));

    // A range of 0 to 0 shows a busy bar without a percentage, as the test has no steps to count.
    QProgressDialog busy(tr("Testing the connection on %1...").arg(port), QString(), 0, 0, session_.Window());
    busy.setObjectName(QStringLiteral("ConnectionTestBusy"));
    busy.setWindowTitle(tr("Test Connection"));
    busy.setWindowModality(Qt::ApplicationModal);
    busy.setMinimumDuration(0);
    busy.setCancelButton(nullptr);

    TestOutcome outcome;
    BackgroundWorker worker;
    busy.show();
    BackgroundWorker::StartResult started = BackgroundWorker::StartResult::Started;
    // The job writes to outcome by reference and the code below reads it without a lock, which
    // relies on Run returning only after the job has ended.
    worker.Run(
        [&outcome, port, logPath](WorkContext&) {
            outcome = RunTest(port, logPath);
            return outcome.answered;
        },
        BackgroundWorker::Claim::RadioLink, &started);
    busy.close();
    // The link can still be refused here although it was free at the check above. No test ran
    // then, so there is no result to show.
    if (started == BackgroundWorker::StartResult::Busy)
        return false;
    // The job never ran, so answered is still false and the message is shown as a warning.
    if (started == BackgroundWorker::StartResult::NoThread)
        outcome.message = tr("The test could not be started: the system has no room for another thread. "
                             "Close other programs and try again.");

    // An answer is good news, not a warning.
    session_.Messages().Show({outcome.message, tr("Test Connection"),
                              outcome.answered ? MessageKind::Information : MessageKind::Warning});
    return outcome.answered;
}

}  // namespace rp16
