// One transfer job on a thread of its own: a read (kept as a backup too) or a
// safe write (backup, write, read-back check). It shares nothing with the
// user-interface thread: it works on its own copy of the image and talks
// through signals.
#pragma once

#include "image/memory_image.h"
#include "link/protocol_trace.h"
#include "link/radio_job.h"
#include "link/transfer_exchange.h"

#include <QString>
#include <QThread>

#include <atomic>
#include <memory>

namespace rp16 {

// Set while a worker runs, from the start command until the worker has
// closed the port; at most one worker at a time.
inline std::atomic<bool> TransferInProgress{false};

// Everything a job needs, fixed before it starts.
struct TransferJob {
    TransferDirection direction = TransferDirection::Read;
    QString portName;
    MemoryImage image;      // what a write sends; a read replaces it on success
    int languageIndex = 0;
    bool backup = true;     // a write: back up first; a read: keep what it read
    bool verify = true;     // a write: read back and compare
    QString backupFolder;
    PortOpener openPort = OpenSerialPort;
    QString protocolLogPath;  // the file for the protocol log, or empty for none
};

// The blocks the whole job moves, for one progress bar over it.
int TransferJobBlockCount(const TransferJob& job);

class TransferWorker : public QThread {
    Q_OBJECT
public:
    explicit TransferWorker(TransferJob job, QObject* parent = nullptr);

Q_SIGNALS:
    // A stage begins (a JobStage as int).
    void StageStarted(int stage);
    // After every block: blocks of the whole job done so far.
    void BlockDone(int jobDone, int jobBlocks);
    // A failure to show, and the backup of the radio's memory from before a
    // failed write (empty when there is none). Connected blocking, so the
    // worker waits, with the port still open, until the user has answered.
    void Failed(const QString& message, const QString& backupPath);
    // The worker's last word to the dialog: close now. For a successful read
    // image holds the radio's memory; backupPath names the backup saved.
    void CloseRequested(bool succeeded, const rp16::MemoryImage& image, const QString& backupPath);

protected:
    void run() override;

private:
    JobOutcome RunJob();
    PortOpenResult OpenAndHold(const QString& portName);

    TransferJob job_;
    // The port the job opened, held here so that it stays open until the
    // user has dismissed a failure; the job gets a stand-in that forwards.
    std::unique_ptr<SerialPort> heldPort_;
    ProtocolTrace* trace_ = nullptr;  // the job's protocol trace, while run() runs
};

}  // namespace rp16
