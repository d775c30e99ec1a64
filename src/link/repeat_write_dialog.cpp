/*
 * Runs a row of radio writes from a modal dialog and shows how it goes. StartRow copies the public
 * settings into a request and gives the worker a job that calls WriteRowOfRadios. Its steps come
 * back through ShowProgress, which tells the stages of one radio's write from those of the row.
 * ShowRowEnded then takes the final counts from the result that the job and the dialog share.
 * While the row runs, a disabled Stop button also marks that a stop was asked for, and the status
 * texts depend on it.
 */
#include "link/repeat_write_dialog.h"

#include "link/protocol_log_text.h"
#include "link/protocol_trace.h"
#include "link/radio_job.h"
#include "link/row_of_radios.h"
#include "link/row_report.h"
#include "link/traced_port.h"
#include "work/background_worker.h"
#include "widgets/line_reading.h"
#include "widgets/progress_steps.h"

#include <QDateTime>
#include <QDesktopServices>
#include <QDialogButtonBox>
#include <QDir>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace rp16 {

RepeatWriteDialog::RepeatWriteDialog(QWidget* parent) : QDialog(parent), worker_(std::make_unique<BackgroundWorker>())
{
    setObjectName(QStringLiteral("RepeatWriteDialog"));
    setModal(true);
    setWindowTitle(tr("Write to Several Radios"));

    hintText_ = new QLabel(this);
    hintText_->setObjectName(QStringLiteral("HintText"));
    hintText_->setWordWrap(true);
    countText_ = new QLabel(this);
    countText_->setObjectName(QStringLiteral("CountText"));
    QFont bold = countText_->font();
    bold.setBold(true);
    countText_->setFont(bold);
    statusText_ = new QLabel(this);
    statusText_->setObjectName(QStringLiteral("StatusText"));
    statusText_->setWordWrap(true);
    // The port's name and the radios' messages, whatever they hold.
    for (QLabel* label : {hintText_, statusText_})
        label->setTextFormat(Qt::PlainText);
    stageText_ = new QLabel(this);
    stageText_->setObjectName(QStringLiteral("StageText"));
    stageText_->setAlignment(Qt::AlignCenter);
    progressBar_ = new QProgressBar(this);
    progressBar_->setObjectName(QStringLiteral("ProgressBar"));
    progressBar_->setFormat(QStringLiteral("%p %"));  // as the transfer dialog writes it
    // A placeholder until the first block brings the real total: a range of 0 to 0 would make Qt
    // show a busy bar instead of an empty one.
    progressBar_->setRange(0, 1);
    TellProgressInSteps(*progressBar_, 5);
    progressBar_->setValue(0);
    failureList_ = new QPlainTextEdit(this);
    failureList_->setObjectName(QStringLiteral("FailureList"));
    failureList_->setPlaceholderText(tr("Failures are listed here."));
    ReadLineByLine(*failureList_, tr("Failures"));
    failureList_->setMaximumHeight(110);

    labelEdit_ = new QLineEdit(this);
    labelEdit_->setObjectName(QStringLiteral("RowLabel"));
    labelEdit_->setPlaceholderText(tr("for instance: Scouts, spring camp"));
    labelEdit_->setAccessibleName(tr("Label for the report"));
    auto* labelCaption = new QLabel(tr("&Label for the report (optional):"), this);
    labelCaption->setBuddy(labelEdit_);
    reportText_ = new QLabel(this);
    reportText_->setObjectName(QStringLiteral("ReportText"));
    reportText_->setWordWrap(true);
    reportText_->setTextInteractionFlags(Qt::TextSelectableByMouse);

    auto* buttons = new QDialogButtonBox(this);
    // The role only makes the box emit accepted(), which nothing here connects, so pressing Start
    // leaves the dialog open.
    startButton_ = buttons->addButton(tr("&Start"), QDialogButtonBox::AcceptRole);
    startButton_->setObjectName(QStringLiteral("StartButton"));
    startButton_->setDefault(true);
    stopButton_ = buttons->addButton(tr("S&top"), QDialogButtonBox::ActionRole);
    stopButton_->setObjectName(QStringLiteral("StopButton"));
    stopButton_->setEnabled(false);
    openReportButton_ = buttons->addButton(tr("Open &Report"), QDialogButtonBox::ActionRole);
    openReportButton_->setObjectName(QStringLiteral("OpenReportButton"));
    openReportButton_->setEnabled(false);
    // Without this the button would become the default when it gets the focus, and Enter would
    // open the report instead of pressing Start.
    openReportButton_->setAutoDefault(false);
    closeButton_ = buttons->addButton(tr("Close"), QDialogButtonBox::RejectRole);
    closeButton_->setObjectName(QStringLiteral("CloseButton"));
    connect(startButton_, &QPushButton::clicked, this, &RepeatWriteDialog::StartRow);
    connect(stopButton_, &QPushButton::clicked, this, &RepeatWriteDialog::StopRow);
    connect(openReportButton_, &QPushButton::clicked, this, &RepeatWriteDialog::OpenReport);
    connect(closeButton_, &QPushButton::clicked, this, &RepeatWriteDialog::reject);
    startButton_->setFocus();  // where the dialog opens

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(hintText_);
    auto* labelRow = new QHBoxLayout;
    labelRow->addWidget(labelCaption);
    labelRow->addWidget(labelEdit_, 1);
    layout->addLayout(labelRow);
    layout->addSpacing(8);
    layout->addWidget(countText_);
    layout->addWidget(statusText_);
    layout->addWidget(stageText_);
    layout->addWidget(progressBar_);
    layout->addWidget(failureList_);
    layout->addWidget(reportText_);
    layout->addWidget(buttons);
    setMinimumWidth(460);
    ShowCount();
    connect(worker_.get(), &BackgroundWorker::Progressed, this, &RepeatWriteDialog::ShowProgress);
    connect(worker_.get(), &BackgroundWorker::Done, this, &RepeatWriteDialog::ShowRowEnded);
}

// Defined here, where BackgroundWorker, ProtocolTrace and RowReport are complete types: the header
// only declares them, and the unique_ptr members need the full types to delete what they hold.
RepeatWriteDialog::~RepeatWriteDialog() = default;

void RepeatWriteDialog::showEvent(QShowEvent* event)
{
    // Chosen at each showing and not in the constructor, because the caller sets PortName after
    // the dialog is built.
    hintText_->setText(PortName.isEmpty()
                           ? tr("No serial port is chosen. Close this and choose the radio's port in the Radio "
                                "menu first.")
                           : tr("Connect the first radio to %1 and switch it on, then press Start. Each radio gets "
                                "the channels and settings of this window. After each one, switch it off or "
                                "unplug it and connect the next: it is written as soon as it answers.")
                                 .arg(PortName));
    QDialog::showEvent(event);
    FitHeightToTexts();
}

void RepeatWriteDialog::SetStatus(const QString& text)
{
    statusText_->setText(text);
    FitHeightToTexts();
}

void RepeatWriteDialog::FitHeightToTexts()
{
    // A wrapped text needs the height that goes with the window's width,
    // and the window was sized before this text came (the hint, at the
    // window's showing; a failed radio's longer status): it grows to show
    // each in full, and does not shrink under the person's hands.
    layout()->activate();
    // The layout is activated first so that this height counts the new text. If the width of 460
    // needs 380 and the window is 350 high, it grows to 380; if it needs 340, nothing changes.
    const int needed = heightForWidth(width());
    if (needed > height())
        resize(width(), needed);
}

void RepeatWriteDialog::ShowCount()
{
    countText_->setText(tr("Written: %1    Failed: %2").arg(Written).arg(Failed));
}

void RepeatWriteDialog::SetRunning(bool running)
{
    running_ = running;
    // The focus goes along to the button that acts now rather than stay
    // with one disabled, where a screen reader has nothing to say.
    const QWidget* focus = focusWidget();
    // Found out before the buttons change, since disabling the focused one makes Qt move the focus
    // away. No focus at all counts as being on the buttons; a focus elsewhere, say in the failure
    // list, is not pulled over to them.
    const bool onButtons = !focus || focus == startButton_ || focus == stopButton_;
    startButton_->setEnabled(!running);
    stopButton_->setEnabled(running);
    closeButton_->setEnabled(!running);
    labelEdit_->setEnabled(!running);
    // running is tested first, so that report_ is not read here while the job may be adding lines
    // to it.
    openReportButton_->setEnabled(!running && !ReportPath().isEmpty());
    if (onButtons)
        (running ? stopButton_ : startButton_)->setFocus();
}

QString RepeatWriteDialog::ReportPath() const
{
    // Path() already gives the planned name before a file exists, so Written() decides. It turns
    // false again when a later write of the report fails, and the path is then empty too.
    return report_ && report_->Written() ? report_->Path() : QString();
}

void RepeatWriteDialog::ShowReportProblem(const QString& problem)
{
    // Shares the list with the failed radios but leaves Failed alone: a report that cannot be
    // written does not make the radio a failed one.
    failureList_->appendPlainText(problem);
}

void RepeatWriteDialog::OpenReport()
{
    const QString path = ReportPath();
    if (path.isEmpty())
        return;
    const QUrl url = QUrl::fromLocalFile(path);
    // If neither the hook nor the desktop opens the file, the text below names its path, so that
    // the person can still find it.
    const bool opened = OpenUrl ? OpenUrl(url) : QDesktopServices::openUrl(url);
    if (!opened) {
        reportText_->setText(tr("No program opened the report. It is in %1").arg(QDir::toNativeSeparators(path)));
        FitHeightToTexts();
    }
}

void RepeatWriteDialog::StartRow()
{
    // The slot is public and can be called without the button, so it guards itself against a
    // second row.
    if (running_)
        return;
    // The job captures this request by value: changes to the public fields after Start do not
    // reach a row that is running.
    SafeWriteRequest request;
    request.portName = PortName;
    request.image = Image;
    request.backup = Safety.backup;
    request.verify = Safety.verify;
    request.backupFolder = BackupFolder;
    Written = 0;
    Failed = 0;
    failureList_->clear();
    PortOpener openPort = OpenPort;
    // No log is kept when the function is not set or returns an empty path; the row then uses
    // OpenPort as it is.
    if (const QString logPath = NewProtocolLogPath ? NewProtocolLogPath() : QString(); !logPath.isEmpty()) {
        trace_ = std::make_unique<ProtocolTrace>(QStringLiteral("write-several"));
        if (const QString problem = StartProtocolLog(*trace_, logPath); !problem.isEmpty())
            failureList_->appendPlainText(problem);
        // The opener works on *trace_, so trace_ has to stay alive until the job is done;
        // ShowRowEnded drops it. A log that could not be started is listed above, and the row goes
        // on.
        openPort = TracingOpener(*trace_, OpenPort);
    }
    // Shared with the job rather than owned by the dialog, so the job has a valid place for its
    // result whatever becomes of row_.
    auto row = std::make_shared<RowOfRadiosResult>();
    // A report of its own for each row; a report that cannot be begun is
    // said, and the radios are written all the same.
    auto report = std::make_shared<RowReport>(
        RowReport::InFolder(ReportFolder.isEmpty() ? RowReportFolder() : ReportFolder,
                            RowReportFileName(QDateTime::currentDateTime(), PortName)));
    report->SetLabel(labelEdit_->text().trimmed());
    reportText_->clear();
    if (const QString problem = report->Check(); !problem.isEmpty())
        ShowReportProblem(problem);
    worker_->SetNap(Nap);
    const bool verify = request.verify;
    // The job runs on the worker's thread. It captures neither this nor a widget; what the dialog
    // shows has to come through the worker's signals or be read from row and report after the end.
    const auto started = worker_->Start(
        [request, openPort, row, report, verify](WorkContext& work) {
            *row = WriteRowOfRadios(request, openPort, work, [&](int radio, const JobOutcome& outcome) {
                return report->Add(RadioReportLineOf(radio, outcome, verify, report->Label()));
            });
            // True only for a row without failures; the details are in *row.
            return row->failures.isEmpty();
        },
        BackgroundWorker::Claim::RadioLink);
    // Nothing runs after a refused start, so the log is dropped at once and running_ stays false:
    // Start can be pressed again.
    if (started != BackgroundWorker::StartResult::Started) {
        trace_.reset();
        SetStatus(started == BackgroundWorker::StartResult::Busy
                                 ? tr("Another transfer with the radio is running.")
                                 : tr("The row could not be started: the system has no room for another thread. "
                                      "Close other programs and try again."));
        return;
    }
    // Taken over only once the job has started, so that a refused start leaves the last row's
    // report open to Open Report. ShowRowEnded uses row_ without testing it, so it must be set by
    // then.
    row_ = row;
    report_ = report;
    // No radio has the number 0, so the first step of radio 1 counts as a change even if the last
    // row ended on radio 1 in the same stage.
    shownRadio_ = 0;
    ShowCount();
    SetRunning(true);
    SetStatus(tr("Writing radio %1.").arg(1));
}

void RepeatWriteDialog::StopRow()
{
    if (!running_)
        return;
    worker_->RequestStop();
    // Besides preventing a second press, this is the mark that ShowStage, ShowRadioFinished and
    // ShowWaitingForRadio check, so that later steps do not overwrite the "Stopping..." text.
    // running_ stays true until the worker reports the end.
    stopButton_->setEnabled(false);
    SetStatus(tr("Stopping..."));
}

void RepeatWriteDialog::reject()
{
    // QDialog sends both Escape and the window's close event through reject(), so this one test
    // holds the dialog open for both.
    if (!running_)
        QDialog::reject();
}

void RepeatWriteDialog::ShowProgress(const WorkProgress& progress)
{
    if (!IsRowStage(progress.stage)) {
        // A stage sends many steps, so the texts are set only when the radio or the stage changes.
        if (progress.item != shownRadio_ || progress.stage != shownStage_)
            ShowStage(progress.item, progress.stage);
        // A step that has nothing done yet in its stage leaves the bar where it was.
        if (progress.stageDone > 0)
            ShowBlockDone(progress.done, progress.total);
        return;
    }
    // Forgets the radio so that its number can come again. If radio 2 stays silent, the next try
    // is radio 2 as well, perhaps in the same stage; without the reset ShowStage would be skipped
    // and the waiting text would stay during the write.
    shownRadio_ = 0;
    switch (RowStage(progress.stage)) {
    case RowStage::WaitingForRadio: ShowWaitingForRadio(); return;
    case RowStage::RadioWritten: ShowRadioFinished(progress.item, true, QString()); return;
    case RowStage::RadioFailed:
    case RowStage::PortUnusable: ShowRadioFinished(progress.item, false, progress.text); return;
    case RowStage::ReportNotWritten: ShowReportProblem(progress.text); return;
    }
}

void RepeatWriteDialog::ShowStage(int radio, int stage)
{
    shownRadio_ = radio;
    shownStage_ = stage;
    // After Stop the radio in hand may still go through further stages; these change the stage
    // text but not the status.
    if (stopButton_->isEnabled())
        SetStatus(tr("Writing radio %1.").arg(radio));
    stageText_->setText(JobStageText(JobStage(stage)));
    progressBar_->setAccessibleName(stageText_->text());
}

void RepeatWriteDialog::ShowBlockDone(int jobDone, int jobBlocks)
{
    // The range goes first, because QProgressBar ignores a value outside it: with the starting
    // range of 0 to 1, block 40 of 512 would not show.
    progressBar_->setRange(0, jobBlocks);
    progressBar_->setValue(jobDone);
}

void RepeatWriteDialog::ShowRadioFinished(int radio, bool succeeded, const QString& message)
{
    if (succeeded) {
        // Counted as the steps come in; ShowRowEnded later replaces both counters with those of
        // the row's result.
        ++Written;
    } else {
        ++Failed;
        failureList_->appendPlainText(tr("Radio %1: %2").arg(radio).arg(message));
    }
    ShowCount();
    stageText_->clear();
    if (!stopButton_->isEnabled())
        return;  // stopping: the summary follows
    SetStatus(succeeded ? tr("Radio %1 done. Connect the next radio and switch it on.").arg(radio)
                                   : tr("Radio %1 failed. Switch it off and on to try it again, or connect the "
                                        "next radio and switch it on.")
                                         .arg(radio));
}

void RepeatWriteDialog::ShowWaitingForRadio()
{
    stageText_->clear();
    // The silent try counts neither as written nor as failed, so only the bar goes back and the
    // counters stay.
    progressBar_->setValue(0);
    if (stopButton_->isEnabled())
        SetStatus(tr("No radio answers on %1 yet. Connect a radio and switch it on.").arg(PortName));
}

void RepeatWriteDialog::ShowRowEnded()
{
    // The job is done by now, so its result can be read here without a lock.
    const int written = row_->written;
    const int failed = int(row_->failures.size());
    Written = written;
    Failed = failed;
    ShowCount();
    SetRunning(false);
    stageText_->clear();
    SetStatus(tr("Ended: %1 written, %2 failed.").arg(written).arg(failed));
    if (const QString path = ReportPath(); !path.isEmpty()) {
        reportText_->setText(tr("The report is in %1").arg(QDir::toNativeSeparators(path)));
        FitHeightToTexts();
    }
    if (trace_) {
        // Notes the status line just set above, so it has to come after SetStatus and before the
        // log is let go.
        trace_->Note(QStringLiteral("result: ") + statusText_->text());
        trace_.reset();
    }
}

}  // namespace rp16
