// The DTMF code of row 61: up to sixteen DTMF characters, one 4-bit code per
// byte from offset 976, 0xFF after the last one. Also the key rule of the
// field that edits it.
#pragma once

#include "image/memory_image.h"

#include <QChar>
#include <QString>

#include <cstdint>
#include <optional>

namespace rp16 {

// "0".."9" -> 0..9, "A".."D" -> 10..13, "*" -> 14, "#" -> 15; every other
// character (lower-case letters included) -> 0xFF.
std::uint8_t DtmfCharToCode(QChar c);

// The character of code 0..15; no character for 16..255.
std::optional<QChar> DtmfCodeToChar(std::uint8_t code);

// The characters of the code up to the first byte that gives no character.
QString ReadDtmfCode(const MemoryImage& image);

// Sets all sixteen bytes to 0xFF, then stores the code of each of the first
// sixteen characters of text in turn. A character outside the set stores
// 0xFF in its position, which ends the code the next time it is read.
void WriteDtmfCode(MemoryImage& image, const QString& text);

// True when a key press may reach the code field; false when it is dropped
// without effect. key is a Qt::Key value. Keys pressed with Alt held are
// never filtered; Tab and Shift+Tab pass so that the focus can leave.
bool CodeKeyPasses(int key, Qt::KeyboardModifiers modifiers);

}  // namespace rp16
