// Texts from outside (a settings file, an image byte) shown to a person or
// printed on a terminal: control characters must neither cut the message
// off (a NUL) nor reach the terminal as commands.
#pragma once

#include <QString>

namespace rp16 {

// text with every control character written as \xHH and every backslash as
// \\, so that the escape cannot be mistaken for the character.
QString PrintableText(const QString& text);

}  // namespace rp16
