// The progress dialog of a read from or a write to the radio. Its start
// command runs the transfer job on a background worker; from then on only
// the job's end closes it, so the port and the image are never left
// half-way by the user. A read may be cancelled while it runs (it stops
// between two blocks and changes nothing); a write may not, since a radio
// stopped half-way holds neither image. It shows the stage of the job
// (backing up, writing, verifying) and one bar over the whole job; failures
// go to the Reporter.
#pragma once

#include "image/memory_image.h"
#include "link/transfer_job.h"
#include "link/write_safety.h"
#include "work/work_context.h"

#include <QDialog>
#include <QString>
#include <QStringList>

#include <memory>

class QLabel;
class QProgressBar;
class QPushButton;

namespace rp16 {

class BackgroundWorker;
class Reporter;

// Percentage texts, the same in every language.
inline constexpr const char* ReadPercentFormat = "%1 %";
inline constexpr const char* WritePercentFormat = "%1 %";

class TransferDialog : public QDialog {
    Q_OBJECT
public:
    // Failures are shown through messages.
    explicit TransferDialog(Reporter& messages, QWidget* parent = nullptr);
    ~TransferDialog() override;

    // 1 once every block has been moved; set when the job has ended.
    int Succeeded = 0;
    // Set before the dialog opens: nonzero for a read, 0 for a write.
    int ReadFromRadio = 0;
    // Set before the dialog opens; becomes the title.
    QString Caption;
    QLabel* PercentText = nullptr;
    QProgressBar* ProgressBar = nullptr;

    // Set before the dialog opens: the port to use, the language of the
    // failure texts, and the image a write sends. After a successful read
    // Image holds the radio's memory.
    QString PortName;
    MemoryImage Image;
    // Set before the dialog opens when the write puts a backup back: the
    // backup's file, which the dialog names in its question.
    QString BackupToWrite;
    // Set before the dialog opens: the safeguards of a write, and the folder
    // the backups go to (a read keeps a backup there too).
    WriteSafety Safety;
    QString BackupFolder;
    // How the job opens the port (a wrapper can watch the line).
    PortOpener OpenPort = OpenSerialPort;
    // After the job: the backup it saved, if any; and the backup the user
    // asked to write back after a failed write, if they did.
    QString BackupPath;
    QString RestoreBackupPath;
    // After the job: the person cancelled the read while it ran.
    bool StoppedOnRequest = false;

    QLabel* StageText = nullptr;
    // Set before the dialog opens: the file for the protocol log, or empty.
    QString ProtocolLogPath;

    QPushButton* OkButton() const { return okButton_; }
    QPushButton* CancelButton() const { return cancelButton_; }

public Q_SLOTS:
    // The start command: runs the worker unless one is running already.
    void StartTransfer();
    // Escape and the close box stand for Cancel: nothing while it is
    // disabled; during a read, the read is asked to stop.
    void reject() override;

Q_SIGNALS:
    // Start was pressed and the worker runs.
    void Started();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void ShowProgress(const WorkProgress& progress);
    void FocusWhileRunning();
    void ShowStage(int stage);
    void ShowBlockDone(int jobDone);
    void ShowFailure(const QString& message, const QString& backupPath);
    void CloseAtTheEnd(bool succeeded);
    void PrepareOnce();
    static void FixSizeForTexts(QLabel* label, const QStringList& texts);
    TransferJob Job() const;
    QString SafeguardsHint() const;
    QString WriteHint() const;

    Reporter& messages_;
    BackgroundWorker* worker_ = nullptr;
    std::shared_ptr<TransferJobResult> result_;  // written by the job, read once it is done
    int shownStage_ = -1;
    int spokenPercent_ = 0;  // the percentage last named for a screen reader
    QLabel* hintText_ = nullptr;
    QPushButton* okButton_ = nullptr;
    QPushButton* cancelButton_ = nullptr;
    bool prepared_ = false;
    bool running_ = false;
};

}  // namespace rp16
