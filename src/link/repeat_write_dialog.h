// Radio > Write to Several Radios: one image into one radio after another on
// the same cable. Start writes the radio on the cable; after each radio the
// dialog waits for the next one to be connected and switched on. It counts
// the radios written and lists the failures; Stop ends the row. Each radio
// gets its line in the row's report (a CSV file in the data folder), which
// Open Report opens once the row has ended.
#pragma once

#include "image/memory_image.h"
#include "link/radio_job.h"
#include "link/write_safety.h"

#include <QDialog>
#include <QString>
#include <QUrl>

#include <chrono>
#include <functional>
#include <memory>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;

namespace rp16 {

class BackgroundWorker;
class ProtocolTrace;
class RowReport;
struct RowOfRadiosResult;
struct WorkProgress;

class RepeatWriteDialog : public QDialog {
    Q_OBJECT
public:
    explicit RepeatWriteDialog(QWidget* parent = nullptr);
    ~RepeatWriteDialog() override;

    // Set before the dialog opens.
    QString PortName;
    MemoryImage Image;
    WriteSafety Safety;
    QString BackupFolder;
    // How each job opens the port (a wrapper can watch the line).
    PortOpener OpenPort = OpenSerialPort;
    // A new protocol log's path for each Start, or empty for none.
    std::function<QString()> NewProtocolLogPath;
    // How the row naps while it waits for the next radio, Stop looked at
    // between naps; empty for real naps (a test lets the time pass at once).
    std::function<void(std::chrono::milliseconds)> Nap;
    // The folder of the rows' reports (RowReportFolder() unless set).
    QString ReportFolder;
    // How Open Report opens the report: the desktop's program for CSV files.
    std::function<bool(const QUrl&)> OpenUrl;

    // Radios written and failed so far.
    int Written = 0;
    int Failed = 0;

    QPushButton* StartButton() const { return startButton_; }
    QPushButton* StopButton() const { return stopButton_; }
    QPushButton* CloseButton() const { return closeButton_; }
    QLabel* CountText() const { return countText_; }
    QLabel* StatusText() const { return statusText_; }
    QLabel* StageText() const { return stageText_; }
    QProgressBar* ProgressBar() const { return progressBar_; }
    QPlainTextEdit* FailureList() const { return failureList_; }
    QLineEdit* LabelEdit() const { return labelEdit_; }
    QPushButton* OpenReportButton() const { return openReportButton_; }
    QLabel* ReportText() const { return reportText_; }
    // The report of the last row, once a line of it is written; else empty.
    QString ReportPath() const;

public Q_SLOTS:
    void StartRow();
    void StopRow();
    void OpenReport();
    // Escape and the close box do nothing while the row runs.
    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void ShowProgress(const WorkProgress& progress);
    void ShowStage(int radio, int stage);
    void ShowBlockDone(int jobDone, int jobBlocks);
    void ShowRadioFinished(int radio, bool succeeded, const QString& message);
    void ShowWaitingForRadio();
    void ShowRowEnded();
    void ShowCount();
    void SetRunning(bool running);
    void ShowReportProblem(const QString& problem);
    void SetStatus(const QString& text);
    void FitHeightToTexts();

    QLabel* hintText_ = nullptr;
    QLabel* countText_ = nullptr;
    QLabel* statusText_ = nullptr;
    QLabel* stageText_ = nullptr;
    QProgressBar* progressBar_ = nullptr;
    QPlainTextEdit* failureList_ = nullptr;
    QLineEdit* labelEdit_ = nullptr;
    QLabel* reportText_ = nullptr;
    QPushButton* openReportButton_ = nullptr;
    QPushButton* startButton_ = nullptr;
    QPushButton* stopButton_ = nullptr;
    QPushButton* closeButton_ = nullptr;
    std::unique_ptr<ProtocolTrace> trace_;  // the row's log, while it runs
    std::shared_ptr<RowOfRadiosResult> row_;  // written by the job, read once it is done
    std::shared_ptr<RowReport> report_;       // the same
    int shownRadio_ = 0;  // the radio and stage shown, 0 between radios
    int shownStage_ = 0;
    bool running_ = false;
    // Last, so that it goes first: a job still running (the dialog destroyed
    // from outside) is stopped before the log it writes to.
    std::unique_ptr<BackgroundWorker> worker_;
};

}  // namespace rp16
