#include "link/transfer_dialog.h"

#include "link/transfer_worker.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace rp16 {

TransferDialog::TransferDialog(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TransferDialog"));
    setModal(true);

    hintText_ = new QLabel(this);
    hintText_->setObjectName(QStringLiteral("HintText"));
    hintText_->setWordWrap(true);

    StageText = new QLabel(this);
    StageText->setObjectName(QStringLiteral("StageText"));
    StageText->setAlignment(Qt::AlignCenter);

    ProgressBar = new QProgressBar(this);
    ProgressBar->setObjectName(QStringLiteral("ProgressBar"));
    ProgressBar->setProperty("controlId", 1003);
    ProgressBar->setTextVisible(false);  // PercentText says it
    ProgressBar->setRange(0, 0);

    PercentText = new QLabel(this);
    PercentText->setObjectName(QStringLiteral("PercentText"));
    PercentText->setProperty("controlId", 1005);
    PercentText->setAlignment(Qt::AlignCenter);

    auto* buttons = new QDialogButtonBox(this);
    okButton_ = buttons->addButton(tr("&Start"), QDialogButtonBox::AcceptRole);
    okButton_->setObjectName(QStringLiteral("OkButton"));
    okButton_->setProperty("controlId", 1);
    okButton_->setDefault(true);
    cancelButton_ = buttons->addButton(tr("Cancel"), QDialogButtonBox::RejectRole);
    cancelButton_->setObjectName(QStringLiteral("CancelButton"));
    cancelButton_->setProperty("controlId", 2);
    connect(okButton_, &QPushButton::clicked, this, &TransferDialog::StartTransfer);
    connect(cancelButton_, &QPushButton::clicked, this, &TransferDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(hintText_);
    layout->addSpacing(8);
    layout->addWidget(StageText);
    layout->addWidget(ProgressBar);
    layout->addWidget(PercentText);
    layout->addSpacing(8);
    layout->addWidget(buttons);
    setMinimumWidth(420);
}

TransferDialog::~TransferDialog() = default;

void TransferDialog::showEvent(QShowEvent* event)
{
    PrepareOnce();
    QDialog::showEvent(event);
}

void TransferDialog::PrepareOnce()
{
    if (prepared_)
        return;
    prepared_ = true;
    // One unit per block of the whole job.
    ProgressBar->setRange(0, TransferJobBlockCount(Job()));
    ProgressBar->setValue(0);
    setWindowTitle(Caption);
    if (PortName.isEmpty())
        hintText_->setText(tr("No serial port is chosen. Press Cancel and choose the radio's port "
                              "in the Radio menu first."));
    else
        hintText_->setText(ReadFromRadio != 0
                           ? tr("Connect the radio to %1 and switch it on, then press Start. "
                                "The channels and settings in this window will be replaced by the radio's.")
                                 .arg(PortName)
                           : tr("Connect the radio to %1 and switch it on, then press Start. "
                                "The radio's channels and settings will be replaced by the ones in this window.")
                                     .arg(PortName)
                                 + SafeguardsHint());
    // A wrapped text needs the height that goes with the dialog's width.
    resize(width(), heightForWidth(width()));
}

void TransferDialog::StartTransfer()
{
    PrepareOnce();
    bool idle = false;
    if (!TransferInProgress.compare_exchange_strong(idle, true))
        return;  // a worker runs, perhaps still closing its port

    Succeeded = 0;
    // Disabled at once rather than once the port is open, so that no Cancel
    // can close the dialog under a worker that has already started.
    okButton_->setEnabled(false);
    cancelButton_->setEnabled(false);

    auto* worker = new TransferWorker(Job());
    connect(worker, &TransferWorker::StageStarted, this, &TransferDialog::ShowStage, Qt::QueuedConnection);
    connect(worker, &TransferWorker::BlockDone, this, &TransferDialog::ShowBlockDone, Qt::QueuedConnection);
    connect(worker, &TransferWorker::Failed, this, &TransferDialog::ShowFailure, Qt::BlockingQueuedConnection);
    connect(worker, &TransferWorker::CloseRequested, this, &TransferDialog::CloseOnRequest, Qt::QueuedConnection);
    connect(worker, &QThread::finished, worker, &QObject::deleteLater);
    worker->start();
    if (!worker->isRunning() && !worker->isFinished()) {
        delete worker;
        TransferInProgress = false;
        okButton_->setEnabled(true);
        cancelButton_->setEnabled(true);
        ShowFailure(tr("The transfer could not be started: the system has no room for another thread. "
                       "Close other programs and try again."),
                    QString());
        return;
    }
    Q_EMIT Started();
}

void TransferDialog::reject()
{
    if (cancelButton_->isEnabled())
        QDialog::reject();
}

QString TransferDialog::SafeguardsHint() const
{
    QString hint;
    if (Safety.backup)
        hint += QLatin1Char(' ') + tr("First the radio's present memory is saved as a backup.");
    if (Safety.verify)
        hint += QLatin1Char(' ') + tr("Afterwards the radio is read back to check what it holds.");
    return hint;
}

TransferJob TransferDialog::Job() const
{
    TransferJob job;
    job.direction = ReadFromRadio != 0 ? TransferDirection::Read : TransferDirection::Write;
    job.portName = PortName;
    job.image = Image;
    job.languageIndex = LanguageIndex;
    // A read always keeps what it read; the two safeguards are the write's.
    job.backup = ReadFromRadio != 0 || Safety.backup;
    job.verify = ReadFromRadio == 0 && Safety.verify;
    job.backupFolder = BackupFolder;
    job.protocolLogPath = ProtocolLogPath;
    job.openPort = OpenPort;
    return job;
}

void TransferDialog::ShowStage(int stage)
{
    StageText->setText(JobStageText(JobStage(stage), LanguageIndex));
}

void TransferDialog::ShowBlockDone(int jobDone, int jobBlocks)
{
    Q_UNUSED(jobBlocks);
    const int n = ProgressBar->maximum();
    const int p = qMin(jobDone, n);
    // The text first, so that whoever watches the bar sees them agree.
    const char* format = ReadFromRadio != 0 ? ReadPercentFormat : WritePercentFormat;
    PercentText->setText(QString::fromLatin1(format).arg(p * 100 / n));
    ProgressBar->setValue(p);
}

void TransferDialog::ShowFailure(const QString& message, const QString& backupPath)
{
    QMessageBox box(QMessageBox::NoIcon, windowTitle(), message, QMessageBox::Ok, this);
    box.setObjectName(QStringLiteral("TransferFailureBox"));
    QPushButton* writeBack = nullptr;
    // After a failed write the radio may hold neither image: offer to put
    // back the one it held before.
    if (ReadFromRadio == 0 && !backupPath.isEmpty()) {
        writeBack = box.addButton(tr("Write the &Backup Back"), QMessageBox::AcceptRole);
        writeBack->setObjectName(QStringLiteral("WriteBackupBackButton"));
    }
    box.exec();
    if (writeBack && box.clickedButton() == writeBack)
        RestoreBackupPath = backupPath;
}

void TransferDialog::CloseOnRequest(bool succeeded, const MemoryImage& image, const QString& backupPath)
{
    Succeeded = succeeded ? 1 : 0;
    BackupPath = backupPath;
    if (succeeded && ReadFromRadio != 0)
        Image = image;
    QDialog::reject();  // the Cancel command, whatever the buttons' state
}

}  // namespace rp16
