#include "link/transfer_worker.h"

#include "link/backed_up_read.h"
#include "link/protocol_log_text.h"
#include "link/safe_write_job.h"
#include "link/traced_port.h"

#include <utility>

namespace rp16 {

namespace {

SafeWriteRequest WriteRequestOf(const TransferJob& job)
{
    SafeWriteRequest request;
    request.portName = job.portName;
    request.image = job.image;
    request.backup = job.backup;
    request.verify = job.verify;
    request.backupFolder = job.backupFolder;
    request.languageIndex = job.languageIndex;
    return request;
}

// Forwards to a port that someone else owns and closes.
class BorrowedPort final : public SerialPort {
public:
    explicit BorrowedPort(SerialPort& port) : port_(port) {}
    void Configure() override { port_.Configure(); }
    void Purge() override { port_.Purge(); }
    int Write(const std::uint8_t* data, int count) override { return port_.Write(data, count); }
    int Read(std::uint8_t* buffer, int count) override { return port_.Read(buffer, count); }
    int BytesWaiting() override { return port_.BytesWaiting(); }
    void Pause(std::chrono::milliseconds duration) override { port_.Pause(duration); }
    const ProtocolTrace* Trace() const override { return port_.Trace(); }

private:
    SerialPort& port_;
};

}  // namespace

int TransferJobBlockCount(const TransferJob& job)
{
    if (job.direction == TransferDirection::Read)
        return ReadBlockCount;
    return SafeWriteBlockCount(WriteRequestOf(job));
}

TransferWorker::TransferWorker(TransferJob job, QObject* parent) : QThread(parent), job_(std::move(job)) {}

PortOpenResult TransferWorker::OpenAndHold(const QString& portName)
{
    // trace_ points to a local of run(), so this may be called only while run() is active.
    PortOpenResult opened = OpenTracedPort(portName, *trace_, job_.languageIndex, job_.openPort);
    if (!opened.Ok())
        return opened;
    heldPort_ = std::move(opened.port);
    opened.port = std::make_unique<BorrowedPort>(*heldPort_);
    return opened;
}

JobOutcome TransferWorker::RunJob()
{
    const PortOpener openPort = [this](const QString& portName) { return OpenAndHold(portName); };
    JobStage lastStage = JobStage::Reading;
    // lastStage has to start with some real stage. Without this flag a job whose first stage is
    // Reading would never announce it.
    bool started = false;
    const JobProgress progress = [&](const JobStep& step) {
        if (!started || step.stage != lastStage) {
            started = true;
            lastStage = step.stage;
            Q_EMIT StageStarted(int(step.stage));
        }
        // A step with nothing done yet only announces its stage; it does not move the progress
        // bar.
        if (step.stageDone > 0)
            Q_EMIT BlockDone(step.jobDone, step.jobBlocks);
    };
    if (job_.direction == TransferDirection::Read) {
        const BackedUpReadRequest request{job_.portName, job_.backup ? job_.backupFolder : QString(),
                                          job_.languageIndex};
        // The read fills the worker's own copy of the image, which run() later passes on with
        // CloseRequested.
        return ReadRadioWithBackup(request, job_.image, openPort, progress);
    }
    return RunSafeWrite(WriteRequestOf(job_), openPort, progress);
}

void TransferWorker::run()
{
    ProtocolTrace trace(job_.direction == TransferDirection::Read ? QStringLiteral("read") : QStringLiteral("write"));
    // Trouble with the log is shown to the user, but the job goes on without giving up the
    // transfer.
    if (const QString problem = StartProtocolLog(trace, job_.protocolLogPath, job_.languageIndex); !problem.isEmpty())
        Q_EMIT Failed(problem, QString());
    trace_ = &trace;
    const JobOutcome outcome = RunJob();
    trace.Note(QStringLiteral("result: ")
               + (outcome.succeeded ? TextFor(TransferSucceededText, job_.languageIndex) : outcome.message));
    // A successful job can still have a warning. It uses the same signal, with an empty backup
    // path, and CloseRequested then still reports success.
    if (!outcome.succeeded)
        Q_EMIT Failed(outcome.message, outcome.backupPath);
    else if (!outcome.warning.isEmpty())
        Q_EMIT Failed(outcome.warning, QString());

    // Nothing of the dialog may be touched after this: it is destroyed as
    // soon as it has closed.
    Q_EMIT CloseRequested(outcome.succeeded, job_.image, outcome.backupPath);
    heldPort_.reset();  // closes the port
    // Cleared last: whoever sees false may start another worker, which must not find the port
    // still held by this one.
    TransferInProgress = false;
}

}  // namespace rp16
