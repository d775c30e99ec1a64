// rp16-cli write, one radio or, with --repeat, one image into a row of radios, one after another
// on one cable, until Ctrl+C; then a summary.
#pragma once

#include "cli/cli_common.h"
#include "cli/interrupt_watch.h"
#include "link/next_radio.h"
#include "link/safe_write_job.h"

namespace rp16 {
class RowReport;
}

namespace rp16::cli {

// One safe write with its progress on stderr, "Backup: PATH" once the
// backup is saved and "Verified." after a good read-back, on stdout. A first
// Ctrl+C while the radio is being written lets the write finish and stops
// the job after it, and says so at once; a second one stops it half-way
// (interrupt: the watch the command holds, if any).
JobOutcome RunWriteJob(const SafeWriteRequest& request, const PortOpener& openPort, CliContext& context,
                       InterruptWatch* interrupt = nullptr);

// Writes request.image to the radio on the port, then to each next radio
// that is connected and switched on, until the user presses Ctrl+C or the
// program gets SIGTERM or SIGHUP (taken between radios: a radio being
// written is finished first). Exit 0 when every radio was written, 1 when
// any failed. pauseOrStop makes the waits between radios instead of real
// ones that a signal ends (a test lets them pass). With a report, each radio
// tried gets its line in it, "Report: PATH" ends the output on stdout, and a
// report that could not be written fails the command (exit 1) too.
int RunRepeatedWrite(const SafeWriteRequest& request, const PortOpener& openPort, CliContext& context,
                     const PauseOrStop& pauseOrStop = {}, RowReport* report = nullptr);

}  // namespace rp16::cli
