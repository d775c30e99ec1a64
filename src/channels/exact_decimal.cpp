/*
 * Splits doubles into a decimal coefficient and exponent, multiplies such pairs as integers and
 * turns them back, so binary rounding stays out of the product. 145.5125 becomes 1455125 × 10^-4
 * and 100000 becomes 1 × 10^5; their product 1455125 × 10^1 is exactly 14551250. Infinities and
 * NaN carry only the cleared finite flag, and DecimalToDouble gives NaN for them.
 */
#include "channels/exact_decimal.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string>

namespace rp16 {

ExactDecimal DecimalFromDouble(double value)
{
    ExactDecimal d;
    if (!std::isfinite(value)) {
        d.finite = false;
        return d;
    }
    // Negative zero compares equal too, so it loses its sign here.
    if (value == 0.0)
        return d;
    // Scientific form with 14 digits after the point: exactly 15 significant
    // digits, correctly rounded, independent of the C locale.
    char buf[64];
    const auto res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific, 14);
    const char* p = buf;
    if (*p == '-') {
        d.negative = true;
        ++p;
    }
    int fractionDigits = 0;
    bool afterPoint = false;
    for (; p < res.ptr && *p != 'e'; ++p) {
        if (*p == '.') {
            afterPoint = true;
            continue;
        }
        d.coefficient = d.coefficient * 10 + static_cast<unsigned>(*p - '0');
        if (afterPoint)
            ++fractionDigits;
    }
    int exponent = 0;
    if (p < res.ptr && *p == 'e') {
        ++p;
        // from_chars accepts a minus sign but no plus sign, so the plus is stepped over.
        if (*p == '+')
            ++p;
        std::from_chars(p, res.ptr, exponent);
    }
    // 145.5125 is written 1.45512500000000e+02: coefficient 145512500000000, exponent 2 - 14 =
    // -12. Dropping eight zeros below leaves 1455125 and -4.
    d.exponent = exponent - fractionDigits;
    while (d.coefficient != 0 && d.coefficient % 10 == 0) {
        d.coefficient /= 10;
        ++d.exponent;
    }
    return d;
}

ExactDecimal DecimalMultiply(const ExactDecimal& a, const ExactDecimal& b)
{
    ExactDecimal p;
    if (!a.finite || !b.finite) {
        p.finite = false;
        return p;
    }
    p.negative = a.negative != b.negative;
    // Two factors of 15 digits stay below 10^30, and 128 bits hold about 3.4 × 10^38. A product
    // used as a factor again can exceed that.
    p.coefficient = a.coefficient * b.coefficient;
    p.exponent = a.exponent + b.exponent;
    if (p.coefficient == 0) {
        p.negative = false;
        p.exponent = 0;
    }
    return p;
}

double DecimalToDouble(const ExactDecimal& value)
{
    if (!value.finite)
        return std::nan("");
    if (value.coefficient == 0)
        return value.negative ? -0.0 : 0.0;
    // Built by hand because std::to_string has no 128-bit form; the last digit comes out first,
    // hence the insertion at the front.
    std::string digits;
    DecimalCoefficient c = value.coefficient;
    while (c != 0) {
        digits.insert(digits.begin(), static_cast<char>('0' + static_cast<int>(c % 10)));
        c /= 10;
    }
    std::string text = (value.negative ? "-" : "") + digits + 'e' + std::to_string(value.exponent);
    double result = 0.0;
    // from_chars rounds correctly and knows no locale; out of range keeps
    // result untouched, so give the limit the value tends to.
    const auto res = std::from_chars(text.data(), text.data() + text.size(), result);
    if (res.ec == std::errc::result_out_of_range) {
        // With a negative exponent even the largest coefficient is far below a double's upper
        // limit, so only underflow can have failed; otherwise the value is at least 1 and too
        // large.
        const bool tiny = value.exponent < 0;
        result = tiny ? 0.0 : HUGE_VAL;
        if (value.negative)
            result = -result;
    }
    return result;
}

}  // namespace rp16
