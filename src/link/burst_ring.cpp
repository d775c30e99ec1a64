/*
 * Keeps the latest 64 bursts in a fixed array, where a new one overwrites the oldest once it is
 * full.
 */
#include "link/burst_ring.h"

#include <algorithm>

namespace rp16 {

void BurstRing::Add(bool sent, const std::uint8_t* data, int count)
{
    if (count <= 0)
        return;
    Entry& entry = entries_[std::size_t(next_)];
    entry.sent = sent;
    entry.length = std::uint8_t(std::min(count, BytesKept));
    std::copy_n(data, entry.length, entry.bytes.begin());
    next_ = (next_ + 1) % Capacity;
    size_ = std::min(size_ + 1, Capacity);
}

QList<TraceBurst> BurstRing::Bursts() const
{
    QList<TraceBurst> bursts;
    bursts.reserve(size_);
    for (int i = 0; i < size_; ++i) {
        // Adding Capacity keeps the index from going negative: with next_ 2 and size_ 5, i = 0
        // gives 61, the oldest.
        const Entry& entry = entries_[std::size_t((next_ - size_ + i + Capacity) % Capacity)];
        bursts.append({entry.sent, QByteArray(reinterpret_cast<const char*>(entry.bytes.data()), entry.length)});
    }
    return bursts;
}

}  // namespace rp16
