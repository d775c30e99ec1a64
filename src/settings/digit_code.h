// The digit code of row 59: up to sixteen characters stored as their own
// character codes from offset 944, 0xFF after the last one.
#pragma once

#include "image/memory_image.h"

#include <QChar>
#include <QString>

namespace rp16 {

// The characters up to the first 0xFF or zero byte; each byte becomes the
// character with that code.
QString ReadDigitCode(const MemoryImage& image);

// Sets all sixteen bytes to 0xFF, then stores the low 8 bits of the code of
// each of the first sixteen characters of text.
void WriteDigitCode(MemoryImage& image, const QString& text);

// The code with control characters and backslashes written as \xHH and
// \\, so that any byte a file or the radio left there can neither break a
// tab-separated line nor reach a terminal as a command.
QString PrintableDigitCode(const QString& text);

// True for the characters that may be typed into the digit code: "0".."9"
// and Backspace.
bool DigitCharPasses(QChar c);

}  // namespace rp16
