#include "link/safe_write_job.h"

#include "backup/backup_file.h"
#include "backup/backup_folder.h"
#include "link/transfer_exchange.h"
#include "link/transfer_failure.h"
#include "link/write_verification.h"

#include <QDir>

namespace rp16 {

namespace {

constexpr Texts3 kBackupFailedText{
    "Backing up failed, so nothing has been written: %1",
    "Das Sichern ist fehlgeschlagen, daher wurde nichts geschrieben: %1",
    "备份失败，因此没有写入任何内容：%1",
};
constexpr Texts3 kWriteFailedText{
    "Writing failed: %1",
    "Das Schreiben ist fehlgeschlagen: %1",
    "写入失败：%1",
};
constexpr Texts3 kVerifyFailedText{
    "Verifying failed: %1",
    "Die Prüfung ist fehlgeschlagen: %1",
    "校验失败：%1",
};
constexpr Texts3 kNoAnswerAfterWriteText{
    "the radio did not answer after the write.",
    "das Funkgerät hat nach dem Schreiben nicht geantwortet.",
    "写入后电台没有应答。",
};
constexpr Texts3 kWriteBackText{
    "The radio's memory from before the write is in the backup %1. To write it back: rp16-cli write %2 %1",
    "Der Speicher des Funkgeräts von vor dem Schreiben steht in der Sicherung %1. So schreiben Sie ihn "
    "zurück: rp16-cli write %2 %1",
    "写入前的电台存储内容保存在备份 %1 中。写回方法：rp16-cli write %2 %1",
};

// Runs one stage's transfer and reports its blocks on the job's scale.
class StageRunner {
public:
    StageRunner(SerialPort& port, const JobProgress& progress, int jobBlocks)
        : port_(port), progress_(progress), jobBlocks_(jobBlocks)
    {
    }

    TransferResult Run(JobStage stage, TransferDirection direction, MemoryImage& image, int requestWindowMs = 0)
    {
        const int stageBlocks = BlockCount(direction);
        const int before = jobDone_;
        if (progress_)
            progress_({stage, 0, stageBlocks, before, jobBlocks_, backupPath});
        const TransferResult result = RunTransfer(
            direction, port_, image,
            [&](int done, int count) {
                jobDone_ = before + done;
                if (progress_)
                    progress_({stage, done, count, jobDone_, jobBlocks_, backupPath});
            },
            requestWindowMs);
        return result;
    }

    QString backupPath;

private:
    SerialPort& port_;
    const JobProgress& progress_;
    const int jobBlocks_;
    int jobDone_ = 0;
};

QString WithBackupHint(const QString& message, const SafeWriteRequest& request, const QString& backupPath)
{
    if (backupPath.isEmpty())
        return message;
    return message + QLatin1Char('\n') + WriteBackupBackText(backupPath, request.portName, request.languageIndex);
}

}  // namespace

int SafeWriteBlockCount(const SafeWriteRequest& request)
{
    return (request.backup ? ReadBlockCount : 0) + WriteBlockCount + (request.verify ? ReadBlockCount : 0);
}

QString WriteBackupBackText(const QString& backupPath, const QString& portName, int languageIndex)
{
    return TextFor(kWriteBackText, languageIndex).arg(QDir::toNativeSeparators(backupPath), portName);
}

JobOutcome RunSafeWrite(const SafeWriteRequest& request, const PortOpener& openPort, const JobProgress& progress)
{
    const int lang = request.languageIndex;
    JobOutcome outcome;
    outcome.stage = request.backup ? JobStage::BackingUp : JobStage::Writing;
    if (request.backup) {
        outcome.message = PrepareBackupFolder(request.backupFolder);
        if (!outcome.message.isEmpty())
            return outcome;
    }
    PortOpenResult opened = openPort(request.portName);
    if (!opened.Ok()) {
        outcome.portUnusable = true;
        outcome.message = PortOpenFailedMessage(opened.failure, lang);
        return outcome;
    }
    opened.port->Configure();
    StageRunner stages(*opened.port, progress, SafeWriteBlockCount(request));

    if (request.backup) {
        MemoryImage previous = request.image;
        const TransferResult read = stages.Run(JobStage::BackingUp, TransferDirection::Read, previous);
        outcome.radioSilent = read == TransferResult::NoAnswer;
        if (read != TransferResult::Succeeded) {
            outcome.message = TextFor(kBackupFailedText, lang).arg(TransferFailureText(read, *opened.port, lang, OwnPid()));
            return outcome;
        }
        const BackupResult saved =
            SaveBackup(request.backupFolder, request.portName, BackupKind::BeforeWrite, previous);
        if (!saved.Ok()) {
            outcome.message = TextFor(kBackupFailedText, lang).arg(saved.message);
            return outcome;
        }
        outcome.backupPath = saved.path;
        stages.backupPath = saved.path;
    }

    outcome.stage = JobStage::Writing;
    MemoryImage sent = request.image;
    const TransferResult written = stages.Run(JobStage::Writing, TransferDirection::Write, sent);
    outcome.radioSilent = !request.backup && written == TransferResult::NoAnswer;
    if (written != TransferResult::Succeeded) {
        outcome.message =
            WithBackupHint(TextFor(kWriteFailedText, lang).arg(TransferFailureText(written, *opened.port, lang, OwnPid())),
                           request, outcome.backupPath);
        return outcome;
    }

    if (request.verify) {
        outcome.stage = JobStage::Verifying;
        MemoryImage readBack = request.image;
        const TransferResult read =
            stages.Run(JobStage::Verifying, TransferDirection::Read, readBack, VerifyAnswerWindowMs);
        QString problem;
        if (read == TransferResult::NoAnswer)
            problem = TextFor(kNoAnswerAfterWriteText, lang);
        else if (read != TransferResult::Succeeded)
            problem = TransferResultText(read, lang);
        else if (const WriteDifference difference = CompareWritten(request.image, readBack); difference.Any())
            problem = WriteDifferenceText(difference, request.image, readBack, lang);
        if (!problem.isEmpty()) {
            outcome.message = WithBackupHint(TextFor(kVerifyFailedText, lang).arg(problem), request, outcome.backupPath);
            return outcome;
        }
    }
    outcome.succeeded = true;
    return outcome;
}

}  // namespace rp16
