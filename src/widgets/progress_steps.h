// A progress bar that moves on every block of a transfer tells a screen
// reader of every step, dozens a second; the reader falls behind and drops
// what comes next, the transfer's result among it. Such a bar tells
// assistive technology of its value only when it reaches the next step of
// a few percent (and at its end); it is drawn on every step as before.
// Toolkit-wide: UI Automation on Windows is spared the flood as well.
#pragma once

class QProgressBar;

namespace rp16 {

// From now on bar's value changes reach a screen reader in steps of
// percentStep percent of its range.
void TellProgressInSteps(QProgressBar& bar, int percentStep);

}  // namespace rp16
