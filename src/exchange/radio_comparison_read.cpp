#include "exchange/radio_comparison_read.h"

#include "backup/backup_folder.h"
#include "link/backed_up_read.h"
#include "link/transfer_worker.h"

#include <QEventLoop>
#include <QPointer>
#include <QProgressDialog>
#include <QThread>

namespace rp16 {

JobOutcome ReadRadioForComparison(QWidget* parent, const QString& portName, int languageIndex, MemoryImage& image,
                                  const PortOpener& openPort)
{
    // One transfer at a time, as for Read and Write.
    if (TransferInProgress.exchange(true)) {
        JobOutcome busy;
        busy.message = QObject::tr("Another transfer with the radio is running.");
        return busy;
    }
    QProgressDialog progress(QObject::tr("Reading the radio on %1 to compare…").arg(portName), QString(), 0, 1,
                             parent);
    progress.setObjectName(QStringLiteral("CompareReadProgress"));
    progress.setWindowModality(Qt::WindowModal);
    progress.setMinimumDuration(0);
    progress.setCancelButton(nullptr);
    progress.setValue(0);
    QPointer<QProgressDialog> shown(&progress);

    MemoryImage read = image;
    JobOutcome outcome;
    const BackedUpReadRequest request{portName, BackupFolder(), languageIndex};
    QThread* worker = QThread::create([&] {
        outcome = ReadRadioWithBackup(request, read, openPort, [shown](const JobStep& step) {
            QMetaObject::invokeMethod(
                shown, [shown, step] {
                    if (shown) {
                        shown->setMaximum(step.jobBlocks);
                        shown->setValue(step.jobDone);
                    }
                },
                Qt::QueuedConnection);
        });
    });
    QEventLoop loop;
    QObject::connect(worker, &QThread::finished, &loop, &QEventLoop::quit);
    worker->start();
    loop.exec();
    worker->wait();
    delete worker;
    TransferInProgress = false;
    if (outcome.succeeded)
        image = read;
    return outcome;
}

}  // namespace rp16
