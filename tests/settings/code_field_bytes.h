// The sixteen bytes of a code field, for the settings tests: built, read out
// of an image and put into one.
#pragma once

#include "image/memory_image.h"

#include <QByteArray>

#include <cstdint>
#include <initializer_list>

namespace rp16::test {

// Sixteen code bytes: the given ones, then 0xFF.
inline QByteArray Code(std::initializer_list<int> bytes)
{
    QByteArray code(CodeFieldLength, char(0xFF));
    int i = 0;
    for (int b : bytes)
        code[i++] = char(b);
    return code;
}

inline QByteArray Field(const MemoryImage& image, int offset)
{
    return QByteArray(reinterpret_cast<const char*>(image.bytes.data()) + offset, CodeFieldLength);
}

inline void SetField(MemoryImage& image, int offset, const QByteArray& bytes)
{
    for (int i = 0; i < CodeFieldLength; ++i)
        image[offset + i] = static_cast<std::uint8_t>(bytes[i]);
}

}  // namespace rp16::test
