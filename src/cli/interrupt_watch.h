// Ctrl+C (SIGINT), SIGTERM and SIGHUP while rp16-cli uses the radio: caught
// instead of ending the program on the spot, which would leave the port at
// the radio's line settings and, on a pseudo-terminal, in exclusive mode. A
// transfer in progress then ends at its next block boundary and the port is
// closed as at every other end; the command says what became of the radio
// and ends with 128 + the signal's number (130 for Ctrl+C, 143 for SIGTERM).
// While the radio is being written, a first Ctrl+C lets the write finish
// (stopped, it would leave the radio half written) and says so; a second
// one stops it all the same. Between the radios of --repeat a signal only
// ends the wait. A signal that was ignored when the program started (a job
// in the background, nohup) stays ignored.
#pragma once

#include <QByteArray>
#include <QList>

namespace rp16::cli {

class InterruptWatch {
public:
    enum class Transfers { Stop, FinishFirst };

    // From now until the watch ends. Stop: a transfer in progress ends at its
    // next block boundary. FinishFirst: it runs to its end.
    explicit InterruptWatch(Transfers transfers = Transfers::Stop);
    ~InterruptWatch();  // the signals as they were handled before
    InterruptWatch(const InterruptWatch&) = delete;
    InterruptWatch& operator=(const InterruptWatch&) = delete;

    // The first signal caught, 0 while none was.
    int Caught() const;
    // Waits up to ms; true once a signal has been caught (and every later call too).
    bool WaitFor(int ms) const;
    // status, or 128 + the signal once one was caught.
    int ExitStatus(int status) const;

    // From now on a first Ctrl+C does not stop the transfer: it prints notice
    // on stderr at once, and the stop waits for ReleaseInterrupt. A second
    // Ctrl+C, SIGTERM and SIGHUP stop it as ever.
    void HoldInterrupt(const QByteArray& notice);
    // The end of that: a Ctrl+C held back stops the transfer now.
    void ReleaseInterrupt();

private:
    QList<QByteArray> notices_;  // kept while a handler may still be reading one
};

}  // namespace rp16::cli
