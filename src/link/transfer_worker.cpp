#include "link/transfer_worker.h"

#include "link/port_open_failure.h"

#include <utility>

namespace rp16 {

TransferWorker::TransferWorker(TransferDirection direction, QString portName, const MemoryImage& image,
                               int languageIndex, QObject* parent)
    : QThread(parent),
      direction_(direction),
      portName_(std::move(portName)),
      image_(image),
      languageIndex_(languageIndex)
{
}

void TransferWorker::run()
{
    PortOpenResult opened = OpenSerialPort(portName_);
    if (!opened.Ok()) {
        Q_EMIT Failed(PortOpenFailedMessage(opened.failure, languageIndex_));
        Q_EMIT CloseRequested(false, image_);
        TransferInProgress = false;
        return;
    }

    opened.port->Configure();
    const TransferResult result = RunTransfer(direction_, *opened.port, image_, [this](int done, int count) {
        Q_EMIT BlockDone(done, count);
    });
    if (result != TransferResult::Succeeded)
        Q_EMIT Failed(TransferResultText(result, languageIndex_));

    // Nothing of the dialog may be touched after this: it is destroyed as
    // soon as it has closed.
    Q_EMIT CloseRequested(result == TransferResult::Succeeded, image_);
    opened.port.reset();  // closes the port
    TransferInProgress = false;
}

}  // namespace rp16
