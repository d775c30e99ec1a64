/*
 * Reads the radio into a scratch copy, hands that to the caller only once the whole transfer has
 * succeeded, and then saves it as a backup if a folder was given. The order is fixed: check the
 * folder, open and configure the port, transfer, close the port, replace the image, save the
 * backup. Any failure up to the end of the transfer returns early with a message.
 */
#include "link/backed_up_read.h"

#include "backup/backup_file.h"
#include "backup/backup_folder.h"
#include "link/transfer_exchange.h"
#include "link/transfer_failure.h"

#include <QCoreApplication>

namespace rp16 {

namespace {

constexpr const char* kReadButNoBackupText = QT_TRANSLATE_NOOP("link",
    "The radio has been read, but its backup was not saved. %1");

}  // namespace

JobOutcome ReadRadioWithBackup(const BackedUpReadRequest& request, MemoryImage& image, const PortOpener& openPort,
                               const JobProgress& progress)
{
    JobOutcome outcome;
    const bool backup = !request.backupFolder.isEmpty();
    if (backup) {
        // An empty message means the folder can be used.
        outcome.message = PrepareBackupFolder(request.backupFolder);
        outcome.backupFolderUnusable = !outcome.message.isEmpty();
        if (outcome.backupFolderUnusable)
            return outcome;
    }
    PortOpenResult opened = openPort(request.portName);
    if (!opened.Ok()) {
        outcome.portUnusable = true;
        outcome.message = PortOpenFailedMessage(opened.failure);
        return outcome;
    }
    opened.port->Configure();
    if (progress)
        progress({JobStage::Reading, 0, ReadBlockCount, 0, ReadBlockCount, QString()});
    // The transfer fills this copy, so blocks received before a failure or a stop never reach the
    // caller's image.
    MemoryImage read = image;
    const TransferResult result = RunTransfer(TransferDirection::Read, *opened.port, read, [&](int done, int count) {
        if (progress)
            progress({JobStage::Reading, done, count, done, count, QString()});
    });
    if (result != TransferResult::Succeeded) {
        outcome.radioSilent = result == TransferResult::NoAnswer;
        // The failure text is made from the port, so the port must not be reset before this.
        outcome.message = result == TransferResult::Stopped
            ? QCoreApplication::translate("link",
                                          "Reading was stopped on request, between two blocks. The data received "
                                          "so far has been discarded; nothing has been changed.")
            : TransferFailureText(result, *opened.port, OwnPid());
        return outcome;
    }
    opened.port.reset();  // closed before the file work: the radio is free again
    image = read;
    outcome.succeeded = true;
    if (backup) {
        const BackupResult saved =
            SaveBackup(request.backupFolder, request.portName, BackupKind::Read, read);
        outcome.backupPath = saved.path;
        // The read stands even when its backup fails: succeeded stays true and the text goes into
        // warning, not message.
        if (!saved.Ok())
            outcome.warning = QCoreApplication::translate("link", kReadButNoBackupText).arg(saved.message);
    }
    return outcome;
}

}  // namespace rp16
