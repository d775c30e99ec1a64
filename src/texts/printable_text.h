// Texts from outside (a settings file, an image byte) shown to a person or
// printed on a terminal: control characters must neither cut the message
// off (a NUL) nor reach the terminal as commands.
#pragma once

#include <QString>

namespace rp16 {

// text with every control character written as \xHH and every backslash as
// \\, so that the escape cannot be mistaken for the character.
QString PrintableText(const QString& text);

// The most characters of a field from outside that a message quotes.
inline constexpr int MaxQuotedLength = 60;

// A field from outside (a CSV cell, a process name) as a message quotes it:
// printable, and cut to MaxQuotedLength characters with an ellipsis, so that
// a field of a megabyte does not become a message of a megabyte.
QString QuotedField(const QString& text);

}  // namespace rp16
