// One transfer job for the background worker: a read (kept as a backup too)
// or a safe write (backup, write, read-back check). It shares nothing with
// the window's thread: it works on its own copy of the image and reports
// through its WorkContext.
#pragma once

#include "image/memory_image.h"
#include "link/radio_job.h"
#include "link/transfer_exchange.h"
#include "work/work_context.h"

#include <QString>

namespace rp16 {

// Everything a job needs, fixed before it starts.
struct TransferJob {
    TransferDirection direction = TransferDirection::Read;
    QString portName;
    MemoryImage image;      // what a write sends; a read replaces it on success
    bool backup = true;     // a write: back up first; a read: keep what it read
    bool verify = true;     // a write: read back and compare
    QString backupFolder;
    PortOpener openPort = OpenSerialPort;
    QString protocolLogPath;  // the file for the protocol log, or empty for none
};

// The blocks the whole job moves, for one progress bar over it.
int TransferJobBlockCount(const TransferJob& job);

// What a job leaves behind: after a successful read the radio's memory, and
// the backup it saved, if any.
struct TransferJobResult {
    MemoryImage image;
    QString backupPath;
};

// Runs the job on the calling thread. Every step goes to work.Progress
// (stage: a JobStage); every failure, and the warning of a job that
// succeeded all the same, to work.Fail while the port is still open (detail:
// the backup of the radio's memory from before a failed write). True when
// every block was moved.
bool RunTransferJob(const TransferJob& job, WorkContext& work, TransferJobResult& result);

}  // namespace rp16
