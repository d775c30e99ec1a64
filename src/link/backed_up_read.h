// A read from the radio that also keeps what it read as a backup: the read
// every command uses (the Read command, rp16-cli read, a comparison with the
// radio).
#pragma once

#include "image/memory_image.h"
#include "link/radio_job.h"

#include <QString>

namespace rp16 {

struct BackedUpReadRequest {
    QString portName;
    QString backupFolder;  // empty: no backup
};

// On success image holds the radio's whole memory and backupPath names its
// backup; a backup that could not be saved after the read is a warning. The
// backup folder is checked before the port is opened: a folder that cannot
// take a backup stops the read before any byte is sent. On failure image is
// unchanged.
JobOutcome ReadRadioWithBackup(const BackedUpReadRequest& request, MemoryImage& image, const PortOpener& openPort,
                               const JobProgress& progress = {});

}  // namespace rp16
