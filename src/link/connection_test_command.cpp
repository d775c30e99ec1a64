#include "link/connection_test_command.h"

#include "link/diagnosis_texts.h"
#include "link/protocol_log_text.h"
#include "link/traced_port.h"
#include "link/transfer_failure.h"
#include "link/transfer_worker.h"

#include <QAction>
#include <QEventLoop>
#include <QKeySequence>
#include <QProgressDialog>
#include <QThread>

#include <memory>
#include <utility>

namespace rp16 {

namespace {

struct TestOutcome {
    bool answered = false;
    QString message;
};

// The whole test on the calling thread: log, open, ask, close.
TestOutcome RunTest(const QString& portName, const QString& logPath, int languageIndex)
{
    TestOutcome outcome;
    ProtocolTrace trace(QStringLiteral("test"));
    const QString logProblem = StartProtocolLog(trace, logPath, languageIndex);
    PortOpenResult opened = OpenTracedPort(portName, trace, languageIndex);
    if (!opened.Ok()) {
        outcome.message = PortOpenFailedMessage(opened.failure, languageIndex);
    } else {
        opened.port->Configure();
        const TransferResult result = TestConnection(*opened.port);
        outcome.answered = result == TransferResult::Succeeded;
        outcome.message = outcome.answered ? TextFor(RadioAnsweredText, languageIndex)
                                           : TransferFailureText(result, *opened.port, languageIndex, OwnPid());
        trace.Note(QStringLiteral("result: ") + outcome.message);
    }
    if (!logProblem.isEmpty())
        outcome.message += QStringLiteral("\n\n") + logProblem;
    return outcome;
}

}  // namespace

ConnectionTestCommand::ConnectionTestCommand(std::function<QString()> portName, int languageIndex,
                                             ConnectionTestHooks hooks, QObject* parent)
    : QObject(parent), portName_(std::move(portName)), languageIndex_(languageIndex), hooks_(std::move(hooks))
{
    action_ = new QAction(tr("&Test Connection"), this);
    action_->setObjectName(QStringLiteral("TestConnection"));
    action_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_T));
    action_->setStatusTip(tr("Check that the radio answers on the chosen port, without reading or writing"));
    connect(action_, &QAction::triggered, this, [this] { TestConnection(); });
}

bool ConnectionTestCommand::TestConnection()
{
    bool idle = false;
    if (!TransferInProgress.compare_exchange_strong(idle, true))
        return false;  // the port belongs to a transfer now
    const QString port = portName_ ? portName_() : QString();
    const QString logPath = hooks_.protocolLogPath ? hooks_.protocolLogPath(QStringLiteral("test")) : QString();

    QWidget* parent = hooks_.dialogParent ? hooks_.dialogParent() : nullptr;
    QProgressDialog busy(tr("Testing the connection on %1...").arg(port), QString(), 0, 0, parent);
    busy.setObjectName(QStringLiteral("ConnectionTestBusy"));
    busy.setWindowTitle(tr("Test Connection"));
    busy.setWindowModality(Qt::ApplicationModal);
    busy.setMinimumDuration(0);
    busy.setCancelButton(nullptr);

    auto outcome = std::make_shared<TestOutcome>();
    const int language = languageIndex_;
    std::unique_ptr<QThread> worker(
        QThread::create([outcome, port, logPath, language] { *outcome = RunTest(port, logPath, language); }));
    QEventLoop loop;
    connect(worker.get(), &QThread::finished, &loop, &QEventLoop::quit);
    worker->start();
    busy.show();
    loop.exec();
    worker->wait();
    busy.close();
    TransferInProgress = false;

    if (hooks_.showMessage)
        hooks_.showMessage(outcome->message);
    return outcome->answered;
}

}  // namespace rp16
