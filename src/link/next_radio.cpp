#include "link/next_radio.h"

#include "link/transfer_exchange.h"

namespace rp16 {

bool RadioAnswers(const QString& portName, const PortOpener& openPort)
{
    PortOpenResult opened = openPort(portName);
    if (!opened.Ok())
        return false;
    opened.port->Configure();
    return ProbeForRadio(*opened.port);
}

bool WaitForNextRadio(const QString& portName, const PortOpener& openPort, const PauseOrStop& pauseOrStop,
                      bool goneFirst)
{
    bool goneOnce = !goneFirst;
    for (;;) {
        const bool answers = RadioAnswers(portName, openPort);
        if (answers && goneOnce)
            return true;
        if (!answers)
            goneOnce = true;
        if (pauseOrStop(NextRadioProbeIntervalMs))
            return false;
    }
}

}  // namespace rp16
