// Reading the number a text begins with, as the C library's strtod and atoi
// read it, but always with '.' as the decimal point: a German or Chinese
// locale must read "145.5125" exactly as an English one does.
#pragma once

#include <QString>

namespace rp16 {

// Leading white space, an optional sign, digits with at most one '.', and an
// optional exponent. A text that does not begin so reads as 0. (Hexadecimal,
// "inf" and "nan" forms are not read: no text of the program holds them.)
// A number too large for a double gives ±infinity, one too small ±0, as
// strtod gives them.
double LeadingNumber(const QString& text);

// Leading white space, an optional sign and digits; no digits read as 0.
// Values beyond the range of long long give its limit.
long long LeadingInteger(const QString& text);

}  // namespace rp16
