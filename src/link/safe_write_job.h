// A write that can be trusted: the radio's memory is read and kept as a
// backup first, then the image is written, then read back and compared.
// Each of the two safeguards can be left out.
#pragma once

#include "image/memory_image.h"
#include "link/radio_job.h"

#include <QString>

namespace rp16 {

// How long the read-back keeps asking, for a radio that restarts after a write.
inline constexpr int VerifyAnswerWindowMs = 5000;

struct SafeWriteRequest {
    QString portName;
    MemoryImage image;     // what is sent: bytes 0..991
    bool backup = true;    // read the radio and save its memory first
    bool verify = true;    // read it back afterwards and compare
    QString backupFolder;  // where the backup goes
};

// The blocks the whole job moves, for one progress bar over it.
int SafeWriteBlockCount(const SafeWriteRequest& request);

// Runs the job on one opening of the port: backup read (a whole normal
// read), write, read-back in a session of its own. The backup folder is
// checked before the port is opened, and a backup that cannot be saved stops
// the job before the write. Every failure after the backup names it; how to
// write it back is the caller's to say (a button, a command line).
JobOutcome RunSafeWrite(const SafeWriteRequest& request, const PortOpener& openPort, const JobProgress& progress = {});

// The sentence that tells where the radio's former memory is kept.
QString BackupKeptText(const QString& backupPath);

}  // namespace rp16
