// The list entries of the twenty function options: fixed texts from the
// translation files, numbers formatted here. Entry counts and order follow
// FunctionOptions(); only the texts differ between languages.
#pragma once

#include <QString>
#include <QStringList>

namespace rp16 {

// The step between the entries of option 1080.
inline constexpr double Option1080Step = 0.5;

// The entries of option id in the translations in force. Empty for an id
// that is no option.
QStringList OptionEntryTexts(int id);

// The text of one entry, or the empty text for NoEntry or an entry out of
// range.
QString OptionEntryText(int id, int entry);

}  // namespace rp16
