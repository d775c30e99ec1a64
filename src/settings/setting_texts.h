// The list entries of the twenty function options in the three languages:
// fixed texts from tables, numbers formatted here. Entry counts and order
// follow FunctionOptions(); only the texts differ between languages.
#pragma once

#include <QString>
#include <QStringList>

namespace rp16 {

// The step between the entries of option 1080.
inline constexpr double Option1080Step = 0.5;

// The entries of option id in languageIndex (0 English, 1 German,
// 2 Simplified Chinese; any other index gives English). Empty for an id that
// is no option.
QStringList OptionEntryTexts(int id, int languageIndex);

// The text of one entry, or the empty text for NoEntry or an entry out of
// range.
QString OptionEntryText(int id, int entry, int languageIndex);

}  // namespace rp16
