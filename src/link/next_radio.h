// Between the radios of a row written one after another on one cable: wait
// for the radio just written to go (switched off or unplugged), then for the
// next one to answer, trying the programming request quietly about once a
// second. Without the first wait, the radio still on the cable would be
// written again at once.
#pragma once

#include "link/radio_job.h"

#include <QString>

#include <functional>

namespace rp16 {

inline constexpr int NextRadioProbeIntervalMs = 1000;

// Waits about ms; true when the whole wait is to end (the user stopped it).
using PauseOrStop = std::function<bool(int ms)>;

// Tries in a row without an answer before the radio on the cable counts as
// gone: one reply that a busy machine took too late for must not make the
// same radio the next one.
inline constexpr int RadioGoneAfterSilentTries = 2;

// True once a radio answers after RadioGoneAfterSilentTries tries in a row
// with no answer (or at once, when goneFirst is false); false when
// pauseOrStop said stop. A port that cannot be opened counts as no answer,
// since a cable being replugged comes and goes.
bool WaitForNextRadio(const QString& portName, const PortOpener& openPort, const PauseOrStop& pauseOrStop,
                      bool goneFirst = true);
// The same, with each try made by radioAnswers.
bool WaitForNextRadio(const std::function<bool()>& radioAnswers, const PauseOrStop& pauseOrStop, bool goneFirst);

// One quiet try: opens the port, sends the request once, closes it.
bool RadioAnswers(const QString& portName, const PortOpener& openPort);

}  // namespace rp16
