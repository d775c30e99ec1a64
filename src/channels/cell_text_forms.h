// Cell texts as they come from outside the grid: a spreadsheet rewrites
// 462.56250 as 462.5625, 0.00000 as 0 and 67.0 as 67, a German one writes a
// decimal comma, and people write d023i or on in any letter case. Import and
// paste read them through here into the form the cell shows, whatever the
// user's locale.
#pragma once

#include <QString>

#include <optional>

namespace rp16 {

// The shortest form of a plain decimal number (blanks around it, digits with
// at most one '.' or ','): leading zeros and trailing fraction zeros
// dropped, '.' as the decimal point, "0" for zero. Nothing for any other text.
std::optional<QString> CanonicalDecimal(const QString& text);

// The ToneTable entry a tone cell's text stands for: any language's tone-off
// text (as languageIndex's), a DCS text in any letter case, or a number equal
// to a CTCSS tone of the list (67, 88,5). Blanks around are ignored.
std::optional<QString> ToneListText(const QString& text, int languageIndex);

// The text of option 0..2 that text stands for, in languageIndex's words:
// either of its two texts in any language and any letter case.
std::optional<QString> OptionListText(int option, const QString& text, int languageIndex);

// The text that grid column 1..7 takes for a field written elsewhere: its
// list entry or number in the cell's own form where it is one, otherwise the
// field without the blanks around it (which the commit rules then judge).
QString CellTextOfField(int column, const QString& field, int languageIndex);

}  // namespace rp16
