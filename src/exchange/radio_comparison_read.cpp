/*
 * Reads the radio on a background worker while a window-modal dialog shows the progress. The link
 * is looked at before the dialog exists and claimed when the worker starts, so either point can
 * end the call with a message. Data goes into a copy of the image, which replaces the caller's
 * only after success.
 */
#include "exchange/radio_comparison_read.h"

#include "backup/backup_folder.h"
#include "link/backed_up_read.h"
#include "work/background_worker.h"

#include <QProgressDialog>

namespace rp16 {

JobOutcome ReadRadioForComparison(QWidget* parent, const QString& portName, MemoryImage& image,
                                  const PortOpener& openPort)
{
    JobOutcome outcome;
    const QString busy = QObject::tr("Another transfer with the radio is running.");
    // One transfer at a time, as for Read and Write.
    if (BackgroundWorker::RadioLinkBusy()) {
        outcome.message = busy;
        return outcome;
    }
    QProgressDialog progress(QObject::tr("Reading the radio on %1 to compare…").arg(portName), QString(), 0, 1,
                             parent);
    progress.setObjectName(QStringLiteral("CompareReadProgress"));
    progress.setWindowModality(Qt::WindowModal);
    progress.setMinimumDuration(0);
    progress.setCancelButton(nullptr);
    progress.setValue(0);

    BackgroundWorker worker;
    QObject::connect(&worker, &BackgroundWorker::Progressed, &progress, [&progress](const WorkProgress& step) {
        // The range comes first: step 5 of 20 lies outside the initial 0 to 1.
        progress.setMaximum(step.total);
        progress.setValue(step.done);
    });
    MemoryImage read = image;
    const BackedUpReadRequest request{portName, BackupFolder()};
    BackgroundWorker::StartResult started = BackgroundWorker::StartResult::Started;
    // The job fills outcome and read by reference and both are used right below, so Run must not
    // return before the job has ended.
    worker.Run(
        [&](WorkContext& work) {
            outcome = ReadRadioWithBackup(request, read, openPort,
                                          [&work](const JobStep& step) { work.Progress(WorkProgressOf(step)); });
            return outcome.succeeded;
        },
        BackgroundWorker::Claim::RadioLink, &started);
    // The link can be taken after the check at the top, so the claim made by Run decides.
    if (started == BackgroundWorker::StartResult::Busy)
        outcome.message = busy;
    else if (started == BackgroundWorker::StartResult::NoThread)
        outcome.message = QObject::tr("The read could not be started: the system has no room for another thread. "
                                      "Close other programs and try again.");
    if (outcome.succeeded)
        image = read;
    return outcome;
}

}  // namespace rp16
