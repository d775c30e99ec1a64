#include "link/transfer_dialog.h"

#include "backup/backup_list.h"
#include "link/transfer_stop.h"
#include "program/reporter.h"
#include "work/background_worker.h"
#include "widgets/progress_steps.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace rp16 {

namespace {

// What asks the exchange to stop when the person cancels a read (a signal's
// number stands there in rp16-cli).
constexpr int kCancelPressed = -1;

}  // namespace

TransferDialog::TransferDialog(Reporter& messages, QWidget* parent)
    : QDialog(parent), messages_(messages), worker_(new BackgroundWorker(this))
{
    setObjectName(QStringLiteral("TransferDialog"));
    setModal(true);

    hintText_ = new QLabel(this);
    hintText_->setObjectName(QStringLiteral("HintText"));
    hintText_->setWordWrap(true);
    hintText_->setTextFormat(Qt::PlainText);  // the port's name, whatever it holds

    StageText = new QLabel(this);
    StageText->setObjectName(QStringLiteral("StageText"));
    StageText->setAlignment(Qt::AlignCenter);

    ProgressBar = new QProgressBar(this);
    ProgressBar->setObjectName(QStringLiteral("ProgressBar"));
    ProgressBar->setProperty("controlId", 1003);
    ProgressBar->setTextVisible(false);  // PercentText says it
    ProgressBar->setRange(0, 0);
    TellProgressInSteps(*ProgressBar, 5);

    PercentText = new QLabel(this);
    PercentText->setObjectName(QStringLiteral("PercentText"));
    PercentText->setProperty("controlId", 1005);
    PercentText->setAlignment(Qt::AlignCenter);

    auto* buttons = new QDialogButtonBox(this);
    okButton_ = buttons->addButton(tr("&Start"), QDialogButtonBox::AcceptRole);
    okButton_->setObjectName(QStringLiteral("OkButton"));
    okButton_->setProperty("controlId", 1);
    okButton_->setDefault(true);
    cancelButton_ = buttons->addButton(tr("&Cancel"), QDialogButtonBox::RejectRole);
    cancelButton_->setObjectName(QStringLiteral("CancelButton"));
    cancelButton_->setProperty("controlId", 2);
    connect(okButton_, &QPushButton::clicked, this, &TransferDialog::StartTransfer);
    connect(cancelButton_, &QPushButton::clicked, this, &TransferDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(hintText_);
    layout->addSpacing(8);
    layout->addWidget(StageText, 0, Qt::AlignHCenter);
    layout->addWidget(ProgressBar);
    layout->addWidget(PercentText, 0, Qt::AlignHCenter);
    layout->addSpacing(8);
    layout->addWidget(buttons);
    setMinimumWidth(420);

    connect(worker_, &BackgroundWorker::Progressed, this, &TransferDialog::ShowProgress);
    connect(worker_, &BackgroundWorker::Failed, this, &TransferDialog::ShowFailure);
    connect(worker_, &BackgroundWorker::Done, this, &TransferDialog::CloseAtTheEnd);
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
    ProgressBar->setAccessibleName(Caption);  // until the first stage names it
    if (PortName.isEmpty())
        hintText_->setText(tr("No serial port is chosen. Press Cancel and choose the radio's port "
                              "in the Radio menu first."));
    else
        hintText_->setText(ReadFromRadio != 0
                           ? tr("Connect the radio to %1 and switch it on, then press Start. "
                                "The channels and settings in this window will be replaced by the radio's.")
                                 .arg(PortName)
                           : WriteHint());
    FixSizeForTexts(StageText, QStringList{JobStageText(JobStage::Reading), JobStageText(JobStage::BackingUp),
                                           JobStageText(JobStage::Writing), JobStageText(JobStage::Verifying)});
    FixSizeForTexts(PercentText,
                    QStringList{QString::fromLatin1(ReadFromRadio != 0 ? ReadPercentFormat : WritePercentFormat).arg(100)});
    if (ReadFromRadio == 0 && !BackupToWrite.isEmpty())
        okButton_->setText(tr("&Write"));
    // A wrapped text needs the height that goes with the dialog's width.
    resize(width(), heightForWidth(width()));
}

void TransferDialog::FixSizeForTexts(QLabel* label, const QStringList& texts)
{
    // A label of a fixed size takes a new text without a new layout of the
    // dialog, whose wrapped hint makes one costly: the percentage changes
    // with nearly every block.
    QSize size;
    for (const QString& text : texts) {
        label->setText(text);
        size = size.expandedTo(label->sizeHint());
    }
    label->clear();
    label->setFixedSize(size);
}

void TransferDialog::StartTransfer()
{
    PrepareOnce();
    Succeeded = 0;
    auto result = std::make_shared<TransferJobResult>();
    const TransferJob job = Job();
    const auto started = worker_->Start(
        [job, result](WorkContext& work) { return RunTransferJob(job, work, *result); },
        BackgroundWorker::Claim::RadioLink);
    if (started == BackgroundWorker::StartResult::Busy)
        return;  // a job runs, perhaps still closing its port
    if (started == BackgroundWorker::StartResult::NoThread) {
        ShowFailure(tr("The transfer could not be started: the system has no room for another thread. "
                       "Close other programs and try again."),
                    QString());
        return;
    }
    result_ = result;
    running_ = true;
    ClearTransferStop();
    // Disabled before the window's next event, so that no Cancel can close
    // the dialog under a job that has started; a read's Cancel stays, and
    // asks it to stop.
    okButton_->setEnabled(false);
    cancelButton_->setEnabled(ReadFromRadio != 0);
    FocusWhileRunning();
    Q_EMIT Started();
}

void TransferDialog::FocusWhileRunning()
{
    // Not on a disabled button, where a screen reader has nothing to say:
    // on Cancel while it can stop the job, else on the stage, which says
    // each new stage as it comes. The bar, named after the stage, moves too
    // often to be spoken at every block.
    if (cancelButton_->isEnabled()) {
        cancelButton_->setFocus();
        return;
    }
    StageText->setFocusPolicy(Qt::TabFocus);
    StageText->setFocus();
}

void TransferDialog::reject()
{
    if (!cancelButton_->isEnabled())
        return;
    if (!running_) {
        QDialog::reject();
        return;
    }
    // The read stops between two blocks and keeps nothing; the job's end
    // closes the dialog as always.
    StoppedOnRequest = true;
    cancelButton_->setEnabled(false);
    FocusWhileRunning();
    RequestTransferStop(kCancelPressed);
}

QString TransferDialog::WriteHint() const
{
    if (BackupToWrite.isEmpty())
        return tr("Connect the radio to %1 and switch it on, then press Start. "
                  "The radio's channels and settings will be replaced by the ones in this window.")
                   .arg(PortName)
            + SafeguardsHint();
    // What goes to the radio is the backup, not this window's image.
    return tr("Connect the radio to %1 and switch it on.").arg(PortName) + SafeguardsHint() + QStringLiteral("\n\n")
        + tr("The radio's memory will be replaced by the backup %1, saved %2. Write it?")
              .arg(QDir::toNativeSeparators(BackupToWrite),
                   BackupTime(BackupToWrite).toString(QStringLiteral("yyyy-MM-dd HH:mm")));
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
    // A read always keeps what it read; the two safeguards are the write's.
    job.backup = ReadFromRadio != 0 || Safety.backup;
    job.verify = ReadFromRadio == 0 && Safety.verify;
    job.backupFolder = BackupFolder;
    job.protocolLogPath = ProtocolLogPath;
    job.openPort = OpenPort;
    return job;
}

void TransferDialog::ShowProgress(const WorkProgress& progress)
{
    if (progress.stage != shownStage_)
        ShowStage(progress.stage);
    if (progress.stageDone > 0)
        ShowBlockDone(progress.done);
}

void TransferDialog::ShowStage(int stage)
{
    shownStage_ = stage;
    StageText->setText(JobStageText(JobStage(stage)));
    ProgressBar->setAccessibleName(StageText->text());
}

void TransferDialog::ShowBlockDone(int jobDone)
{
    const int n = ProgressBar->maximum();
    const int p = qMin(jobDone, n);
    // The text first, so that whoever watches the bar sees them agree.
    const char* format = ReadFromRadio != 0 ? ReadPercentFormat : WritePercentFormat;
    const int percent = p * 100 / n;
    // A screen reader hears the percentage from the bar; told of the text
    // beside it on every block as well, it falls so far behind that it
    // drops what comes next (the result). The text is named in tens.
    if (PercentText->accessibleName().isEmpty() || percent / 10 != spokenPercent_ / 10) {
        spokenPercent_ = percent;
        PercentText->setAccessibleName(QString::fromLatin1(format).arg(percent / 10 * 10));
    }
    PercentText->setText(QString::fromLatin1(format).arg(percent));
    // The bar would paint itself at once on every step it can show; held
    // back, it is drawn with the percentage in the window's next paint.
    ProgressBar->setUpdatesEnabled(false);
    ProgressBar->setValue(p);
    ProgressBar->setUpdatesEnabled(true);
}

void TransferDialog::ShowFailure(const QString& message, const QString& backupPath)
{
    // Cancelled by the person: nothing to tell them but that nothing changed.
    if (StoppedOnRequest)
        return;
    // After a failed write the radio may hold neither image: offer to put
    // back the one it held before.
    QList<MessageChoice> choices;
    if (ReadFromRadio == 0 && !backupPath.isEmpty())
        choices.append({tr("Write the &Backup Back"), QStringLiteral("WriteBackupBackButton")});
    if (messages_.Choose({message, windowTitle(), MessageKind::Plain}, choices) == 0)
        RestoreBackupPath = backupPath;
}

void TransferDialog::CloseAtTheEnd(bool succeeded)
{
    running_ = false;
    ClearTransferStop();
    Succeeded = succeeded ? 1 : 0;
    if (result_) {
        BackupPath = result_->backupPath;
        if (succeeded && ReadFromRadio != 0)
            Image = result_->image;
    }
    QDialog::reject();  // the Cancel command, whatever the buttons' state
}

}  // namespace rp16
