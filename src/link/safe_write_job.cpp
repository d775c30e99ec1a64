/*
 * Writes a memory image to the radio in up to three stages on one opened port: backup read, write,
 * and read-back with comparison. RunSafeWrite calls the stages in that order and returns at the
 * first that fails, so a failed backup means nothing is written. One JobOutcome passes through the
 * stages and collects the current stage, the message and the backup's path. One StageRunner
 * carries the block count from stage to stage, so that progress runs over the whole job.
 */
#include "link/safe_write_job.h"

#include "backup/backup_file.h"
#include "backup/backup_folder.h"
#include "link/link_texts.h"
#include "link/transfer_exchange.h"
#include "link/transfer_failure.h"
#include "link/write_verification.h"

#include <QCoreApplication>
#include <QDir>

namespace rp16 {

namespace {

// The macro only marks the text for translation; the lookup happens at each use, and must name the
// same "link" context to find it.
constexpr const char* kBackupFailedText = QT_TRANSLATE_NOOP("link",
    "Backing up failed, so nothing has been written: %1");
constexpr const char* kWriteFailedText = QT_TRANSLATE_NOOP("link", "Writing failed: %1");
constexpr const char* kVerifyFailedText = QT_TRANSLATE_NOOP("link", "Verifying failed: %1");
constexpr const char* kNoAnswerAfterWriteText = QT_TRANSLATE_NOOP("link",
    "the radio did not answer after the write.");
constexpr const char* kBackupKeptText = QT_TRANSLATE_NOOP("link",
    "The radio's memory from before the write is in the backup %1.");

QString ReadBackFailedText()
{
    return QCoreApplication::translate("link", "the radio stopped answering while it was read back.");
}

QString VerifyStoppedText()
{
    return QCoreApplication::translate("link", "Verifying was stopped on request.");
}

// After a read-back that did not come through: the write itself went well.
QString UnverifiedText()
{
    return QCoreApplication::translate("link", "The radio holds the new image, but it has not been checked.");
}

QString WriteStoppedText(int blocksDone)
{
    return QCoreApplication::translate("link",
                                       "Writing was stopped on request after %1 of %2 blocks: the radio is half written.")
        .arg(blocksDone)
        .arg(WriteBlockCount);
}

QString WriteAgainText()
{
    return QCoreApplication::translate("link", "Write an image to it again before you use it.");
}

// Runs one stage's transfer and reports its blocks on the job's scale.
class StageRunner {
public:
    StageRunner(SerialPort& port, const JobProgress& progress, int jobBlocks)
        : port_(port), progress_(progress), jobBlocks_(jobBlocks)
    {
    }

    // A stage reports its own count and the job's side by side. If a backup read of ReadBlockCount
    // blocks came first, block 3 of the write is reported as 3 for the stage and ReadBlockCount +
    // 3 for the job.
    TransferResult Run(JobStage stage, TransferDirection direction, MemoryImage& image, int requestWindowMs = 0)
    {
        const int stageBlocks = BlockCount(direction);
        // Held fixed during the transfer, because done counts from the stage's start. Adding it to
        // the running jobDone_ would give 1, then 3, after two blocks.
        const int before = jobDone_;
        // Cleared here so that a stage that ends before its first block does not show the previous
        // stage's count.
        stageDone_ = 0;
        // Reported before any block moves, so that a listener learns of the new stage while the
        // radio has yet to answer.
        if (progress_)
            progress_({stage, 0, stageBlocks, before, jobBlocks_, backupPath});
        const TransferResult result = RunTransfer(
            direction, port_, image,
            [&](int done, int count) {
                jobDone_ = before + done;
                stageDone_ = done;
                if (progress_)
                    progress_({stage, done, count, jobDone_, jobBlocks_, backupPath});
            },
            requestWindowMs);
        return result;
    }

    // The blocks the last stage completed.
    int StageDone() const { return stageDone_; }

    // Empty until BackUp has saved the file; every later progress report carries it.
    QString backupPath;

private:
    SerialPort& port_;
    const JobProgress& progress_;
    const int jobBlocks_;
    int jobDone_ = 0;
    int stageDone_ = 0;
};

QString WithBackupHint(const QString& message, const QString& backupPath)
{
    // The path is empty when the backup was left out, and then there is nothing to point to.
    if (backupPath.isEmpty())
        return message;
    return message + QLatin1Char('\n') + BackupKeptText(backupPath);
}

}  // namespace

int SafeWriteBlockCount(const SafeWriteRequest& request)
{
    // Must count the same stages that RunSafeWrite runs, or the job's progress ends short of its
    // total or beyond it. With the backup alone chosen it is ReadBlockCount + WriteBlockCount.
    return (request.backup ? ReadBlockCount : 0) + WriteBlockCount + (request.verify ? ReadBlockCount : 0);
}

QString BackupKeptText(const QString& backupPath)
{
    return QCoreApplication::translate("link", kBackupKeptText).arg(QDir::toNativeSeparators(backupPath));
}

namespace {

// Stage 1: the radio's memory read and saved as the backup. False, with
// outcome's message, when the write must not go on.
bool BackUp(const SafeWriteRequest& request, StageRunner& stages, const SerialPort& port, JobOutcome& outcome)
{
    // The read goes into a copy, so request.image remains what Write sends.
    MemoryImage previous = request.image;
    const TransferResult read = stages.Run(JobStage::BackingUp, TransferDirection::Read, previous);
    outcome.radioSilent = read == TransferResult::NoAnswer;
    if (read != TransferResult::Succeeded) {
        outcome.message =
            QCoreApplication::translate("link", kBackupFailedText).arg(TransferFailureText(read, port, OwnPid()));
        return false;
    }
    const BackupResult saved = SaveBackup(request.backupFolder, request.portName, BackupKind::BeforeWrite, previous);
    if (!saved.Ok()) {
        outcome.message = QCoreApplication::translate("link", kBackupFailedText).arg(saved.message);
        return false;
    }
    outcome.backupPath = saved.path;
    // Kept in two places: outcome serves the final messages, stages the progress reports.
    stages.backupPath = saved.path;
    return true;
}

// Stage 2: the image into the radio.
bool Write(const SafeWriteRequest& request, StageRunner& stages, const SerialPort& port, JobOutcome& outcome)
{
    outcome.stage = JobStage::Writing;
    MemoryImage sent = request.image;
    const TransferResult written = stages.Run(JobStage::Writing, TransferDirection::Write, sent);
    // Silence counts as a silent radio only at the first contact. After a backup the radio has
    // already answered once, so NoAnswer here is an ordinary write failure.
    outcome.radioSilent = !request.backup && written == TransferResult::NoAnswer;
    if (written == TransferResult::Succeeded)
        return true;
    if (written == TransferResult::Stopped) {
        QString stopped = WriteStoppedText(stages.StageDone());
        // Without a backup the only advice is to write again; with one, the hint added below names
        // the file instead.
        if (outcome.backupPath.isEmpty())
            stopped += QLatin1Char(' ') + WriteAgainText();
        outcome.message = WithBackupHint(stopped, outcome.backupPath);
        return false;
    }
    outcome.message = WithBackupHint(
        QCoreApplication::translate("link", kWriteFailedText).arg(TransferFailureText(written, port, OwnPid())),
        outcome.backupPath);
    return false;
}

// What the read-back says is wrong, or the empty text. The radio was just
// written: no reason given here may say that nothing has changed, as a
// plain read's failure would.
QString ReadBackProblem(TransferResult read, const MemoryImage& sent, const MemoryImage& readBack)
{
    const QString verifyFailed = QCoreApplication::translate("link", kVerifyFailedText);
    switch (read) {
    // Only a complete read goes on to the comparison; each other result returns its own text.
    case TransferResult::Succeeded: break;
    case TransferResult::Stopped: return VerifyStoppedText() + QLatin1Char(' ') + UnverifiedText();
    case TransferResult::NoAnswer:
        return verifyFailed.arg(QCoreApplication::translate("link", kNoAnswerAfterWriteText)) + QLatin1Char(' ')
            + UnverifiedText();
    case TransferResult::NotReady: return verifyFailed.arg(LinkText(NotReadyText)) + QLatin1Char(' ') + UnverifiedText();
    case TransferResult::ReadFailed:
    case TransferResult::WriteFailed: return verifyFailed.arg(ReadBackFailedText()) + QLatin1Char(' ') + UnverifiedText();
    }
    // No UnverifiedText here: the image was checked and found to differ.
    if (const WriteDifference difference = CompareWritten(sent, readBack); difference.Any())
        return verifyFailed.arg(WriteDifferenceText(difference, sent, readBack));
    return {};
}

// Stage 3: the radio read again and compared.
bool Verify(const SafeWriteRequest& request, StageRunner& stages, JobOutcome& outcome)
{
    outcome.stage = JobStage::Verifying;
    MemoryImage readBack = request.image;
    // The only stage that passes a request window; the others keep the default of 0.
    const TransferResult read = stages.Run(JobStage::Verifying, TransferDirection::Read, readBack, VerifyAnswerWindowMs);
    // readBack began as a copy of the sent image, so blocks never read would compare as equal. The
    // transfer's result is therefore judged before the contents.
    const QString problem = ReadBackProblem(read, request.image, readBack);
    if (problem.isEmpty())
        return true;
    outcome.message = WithBackupHint(problem, outcome.backupPath);
    return false;
}

}  // namespace

JobOutcome RunSafeWrite(const SafeWriteRequest& request, const PortOpener& openPort, const JobProgress& progress)
{
    JobOutcome outcome;
    // Set before anything can fail, so that an unusable folder or port is reported under the stage
    // the job would have begun with.
    outcome.stage = request.backup ? JobStage::BackingUp : JobStage::Writing;
    if (request.backup) {
        // An empty text means the folder can be used.
        outcome.message = PrepareBackupFolder(request.backupFolder);
        outcome.backupFolderUnusable = !outcome.message.isEmpty();
        if (outcome.backupFolderUnusable)
            return outcome;
    }
    // Owns the port until this function returns, so every return below closes it. It is declared
    // before stages, which refers to the port.
    PortOpenResult opened = openPort(request.portName);
    if (!opened.Ok()) {
        outcome.portUnusable = true;
        outcome.message = PortOpenFailedMessage(opened.failure);
        return outcome;
    }
    opened.port->Configure();
    StageRunner stages(*opened.port, progress, SafeWriteBlockCount(request));
    if (request.backup && !BackUp(request, stages, *opened.port, outcome))
        return outcome;
    if (!Write(request, stages, *opened.port, outcome))
        return outcome;
    if (request.verify && !Verify(request, stages, outcome))
        return outcome;
    outcome.succeeded = true;
    return outcome;
}

}  // namespace rp16
