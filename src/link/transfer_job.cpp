#include "link/transfer_job.h"

#include "link/backed_up_read.h"
#include "link/protocol_log_text.h"
#include "link/safe_write_job.h"
#include "link/traced_port.h"

#include <memory>
#include <utility>

namespace rp16 {

namespace {

// TransferJobBlockCount and TransferRun::Run both build their request here, so the total of the
// progress bar and the write itself follow the same settings.
SafeWriteRequest WriteRequestOf(const TransferJob& job)
{
    SafeWriteRequest request;
    request.portName = job.portName;
    request.image = job.image;
    request.backup = job.backup;
    request.verify = job.verify;
    request.backupFolder = job.backupFolder;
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
    std::chrono::steady_clock::time_point Now() const override { return port_.Now(); }
    const ProtocolTrace* Trace() const override { return port_.Trace(); }

private:
    SerialPort& port_;
};

// The job's run: the port it opens is held here, so that it stays open
// until a failure has been dismissed; the job itself gets a stand-in.
class TransferRun {
public:
    TransferRun(const TransferJob& job, WorkContext& work, ProtocolTrace& trace)
        : job_(job), work_(work), trace_(trace)
    {
    }

    JobOutcome Run(MemoryImage& image)
    {
        const PortOpener openPort = [this](const QString& portName) { return OpenAndHold(portName); };
        const JobProgress progress = [this](const JobStep& step) { work_.Progress(WorkProgressOf(step)); };
        if (job_.direction == TransferDirection::Read) {
            // With backup off the request carries an empty folder, whatever folder the job names.
            const BackedUpReadRequest request{job_.portName, job_.backup ? job_.backupFolder : QString()};
            return ReadRadioWithBackup(request, image, openPort, progress);
        }
        return RunSafeWrite(WriteRequestOf(job_), openPort, progress);
    }

private:
    PortOpenResult OpenAndHold(const QString& portName)
    {
        PortOpenResult opened = OpenTracedPort(portName, trace_, job_.openPort);
        if (!opened.Ok())
            return opened;
        heldPort_ = std::move(opened.port);
        opened.port = std::make_unique<BorrowedPort>(*heldPort_);
        return opened;
    }

    const TransferJob& job_;
    WorkContext& work_;
    ProtocolTrace& trace_;
    std::unique_ptr<SerialPort> heldPort_;
};

}  // namespace

int TransferJobBlockCount(const TransferJob& job)
{
    if (job.direction == TransferDirection::Read)
        return ReadBlockCount;
    return SafeWriteBlockCount(WriteRequestOf(job));
}

bool RunTransferJob(const TransferJob& job, WorkContext& work, TransferJobResult& result)
{
    ProtocolTrace trace(job.direction == TransferDirection::Read ? QStringLiteral("read") : QStringLiteral("write"));
    // A log that cannot be started is reported, but the transfer still runs.
    if (const QString problem = StartProtocolLog(trace, job.protocolLogPath); !problem.isEmpty())
        work.Fail(problem, QString());
    // Declared after trace and so destroyed before it: the held port goes while the trace it was
    // opened with still exists.
    TransferRun run(job, work, trace);
    MemoryImage image = job.image;
    const JobOutcome outcome = run.Run(image);
    trace.Note(QStringLiteral("result: ")
               + (outcome.succeeded ? QCoreApplication::translate("link", TransferSucceededText) : outcome.message));
    if (!outcome.succeeded)
        work.Fail(outcome.message, outcome.backupPath);
    else if (!outcome.warning.isEmpty())
        work.Fail(outcome.warning, QString());
    result.backupPath = outcome.backupPath;
    // Set on success only, while the backup path is handed over after a failure too. After a write
    // this equals the job's image, because the write works on the copy in its request.
    if (outcome.succeeded)
        result.image = image;
    return outcome.succeeded;
}

}  // namespace rp16
