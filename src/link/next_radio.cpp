/*
 * Probes a port again and again, pausing between tries, until a radio answers or the pause reports
 * a stop.
 */
#include "link/next_radio.h"

#include "link/transfer_exchange.h"

namespace rp16 {

bool RadioAnswers(const QString& portName, const PortOpener& openPort)
{
    PortOpenResult opened = openPort(portName);
    // A port that cannot be opened counts as silence, just like a radio that is off.
    if (!opened.Ok())
        return false;
    opened.port->Configure();
    return ProbeForRadio(*opened.port);
}

bool WaitForNextRadio(const QString& portName, const PortOpener& openPort, const PauseOrStop& pauseOrStop,
                      bool goneFirst)
{
    return WaitForNextRadio([&] { return RadioAnswers(portName, openPort); }, pauseOrStop, goneFirst);
}

bool WaitForNextRadio(const std::function<bool()>& radioAnswers, const PauseOrStop& pauseOrStop, bool goneFirst)
{
    bool gone = !goneFirst;
    int silentTries = 0;
    for (;;) {
        if (radioAnswers()) {
            if (gone)
                return true;
            // Only silent tries in a row count, so a single missed answer does not pass for a
            // changed radio.
            silentTries = 0;
        } else if (++silentTries >= RadioGoneAfterSilentTries) {
            gone = true;
        }
        if (pauseOrStop(NextRadioProbeIntervalMs))
            return false;
    }
}

}  // namespace rp16
