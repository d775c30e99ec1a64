/*
 * Keeps the cause of a stop request in one lock-free atomic, where it stays until
 * ClearTransferStop resets it.
 */
#include "link/transfer_stop.h"

#include <atomic>

namespace rp16 {

namespace {

std::atomic<int> stopCause{0};
static_assert(std::atomic<int>::is_always_lock_free, "a signal handler may only touch a lock-free atomic");

}  // namespace

void RequestTransferStop(int cause)
{
    // The exchange succeeds only from 0: after cause 2, a later 15 is ignored.
    int none = 0;
    stopCause.compare_exchange_strong(none, cause);
}

int TransferStopCause()
{
    return stopCause.load();
}

void ClearTransferStop()
{
    stopCause.store(0);
}

}  // namespace rp16
