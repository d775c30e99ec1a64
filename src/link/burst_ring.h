// The last bursts a port moved, kept for the diagnosis of a failure: a ring
// of fixed size filled without an allocation, turned into a list only when
// a failure asks for it.
#pragma once

#include <QByteArray>
#include <QList>

#include <array>
#include <cstdint>

namespace rp16 {

struct TraceBurst {
    bool sent = false;  // to the radio; else received from it
    QByteArray bytes;
};

class BurstRing {
public:
    static constexpr int Capacity = 64;
    // Of a longer burst the first bytes are kept; the exchange's longest
    // (a read reply) has 12.
    static constexpr int BytesKept = 32;

    void Add(bool sent, const std::uint8_t* data, int count);
    // Oldest first, at most Capacity.
    QList<TraceBurst> Bursts() const;

private:
    struct Entry {
        bool sent = false;
        std::uint8_t length = 0;
        std::array<std::uint8_t, BytesKept> bytes{};
    };
    std::array<Entry, Capacity> entries_{};
    int next_ = 0;  // where the next burst goes
    int size_ = 0;
};

}  // namespace rp16
