// What every fuzz target shares: the entry point that libFuzzer (or the
// replay driver) calls, a check that stops at the first broken property, and
// a reader that turns the raw input into the values a target needs.
#pragma once

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace rp16::fuzz {

// Prints what broke (and, under the replay driver, saves the input), then
// aborts, so that libFuzzer and ctest both count it as a finding.
[[noreturn]] void Fail(const char* file, int line, const char* condition, const QString& detail);

// The replay driver tells the check which input runs, to save it on failure.
void SetCurrentInput(const std::uint8_t* data, std::size_t size, const char* targetName);

// The input, taken from the front: fixed-size values first, texts last.
class FuzzInput {
public:
    FuzzInput(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}

    bool Empty() const { return position_ >= size_; }
    std::size_t Left() const { return size_ - position_; }
    // 0 once the input is used up.
    std::uint8_t Byte();
    // A value 0..count-1 (count at most 65536).
    int Below(int count);
    QByteArray Bytes(std::size_t count);
    // The bytes up to the next '\n' (which is dropped), as UTF-8.
    QString Line();
    // Everything not taken yet.
    QByteArray Rest();

private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t position_ = 0;
};

}  // namespace rp16::fuzz

// A property of the code under test; detail says what was seen.
#define FUZZ_REQUIRE(condition, detail)                                         \
    do {                                                                        \
        if (!(condition))                                                       \
            ::rp16::fuzz::Fail(__FILE__, __LINE__, #condition, (detail));       \
    } while (false)
