// Numbers in spreadsheet cells: a spreadsheet rewrites 462.56250 as
// 462.5625, 0.00000 as 0 and 67.0 as 67, and a German one writes a decimal
// comma. These read them exactly, whatever the user's locale.
#pragma once

#include <QString>

#include <optional>

namespace rp16 {

// The shortest form of a plain decimal number (blanks around it, digits with
// at most one '.' or ','): leading zeros and trailing fraction zeros
// dropped, '.' as the decimal point, "0" for zero. Nothing for any other text.
std::optional<QString> CanonicalDecimal(const QString& text);

}  // namespace rp16
