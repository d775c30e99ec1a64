// The function settings as the printout's second page lists them: each of
// the twenty options with its list entry, then the DTMF code and the digit
// code, as the image holds them.
#pragma once

#include "image/memory_image.h"

#include <QList>
#include <QStringList>

namespace rp16 {

// One line per setting, a label and its value, in the translations in force:
// "Option 1081" and "5", …, "DTMF code" and "123A#", "Digit code" and "1234";
// an empty code or an option without an entry reads "(none)".
QList<QStringList> FunctionSettingsPrintRows(const MemoryImage& image);

}  // namespace rp16
