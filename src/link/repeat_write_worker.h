// The row of radios on a thread of its own: one safe write after another,
// with the wait for each next radio between them, until asked to stop.
#pragma once

#include "link/safe_write_job.h"

#include <QString>
#include <QThread>

#include <atomic>

namespace rp16 {

class RepeatWriteWorker : public QThread {
    Q_OBJECT
public:
    RepeatWriteWorker(SafeWriteRequest request, PortOpener openPort, QObject* parent = nullptr);

    // Ends the row: at once while waiting for a radio, after the radio in
    // hand while one is being written. Any thread.
    void RequestStop() { stop_ = true; }

Q_SIGNALS:
    void StageStarted(int radio, int stage);
    void BlockDone(int jobDone, int jobBlocks);
    void RadioFinished(int radio, bool succeeded, const QString& message);
    void WaitingForRadio();
    void RowEnded(int written, int failed);

protected:
    void run() override;

private:
    bool PauseOrStop(int ms) const;

    const SafeWriteRequest request_;
    const PortOpener openPort_;
    std::atomic<bool> stop_{false};
};

}  // namespace rp16
