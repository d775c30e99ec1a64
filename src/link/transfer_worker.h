// One transfer on a thread of its own: opens the port, runs the exchange and
// tells the dialog how it goes. It shares nothing with the user-interface
// thread: it works on its own copy of the image and talks through signals.
#pragma once

#include "image/memory_image.h"
#include "link/transfer_exchange.h"

#include <QString>
#include <QThread>

#include <atomic>

namespace rp16 {

// Set while a worker runs, from the start command until the worker has
// closed the port; at most one worker at a time.
inline std::atomic<bool> TransferInProgress{false};

class TransferWorker : public QThread {
    Q_OBJECT
public:
    // image: what a write sends; a read starts from it and replaces it
    // whole on success.
    TransferWorker(TransferDirection direction, QString portName, const MemoryImage& image,
                   int languageIndex, QObject* parent = nullptr);

Q_SIGNALS:
    // After every block: blocks done so far (1..blockCount).
    void BlockDone(int blocksDone, int blockCount);
    // A failure to show. Connected blocking, so the worker waits, with the
    // port still open, until the user has dismissed the message.
    void Failed(const QString& message);
    // The worker's last word to the dialog: close now. For a successful read
    // image holds the radio's memory.
    void CloseRequested(bool succeeded, const rp16::MemoryImage& image);

protected:
    void run() override;

private:
    const TransferDirection direction_;
    const QString portName_;
    MemoryImage image_;
    const int languageIndex_;
};

}  // namespace rp16
