#include "channels/leading_number.h"

#include <charconv>
#include <limits>
#include <string>

namespace rp16 {

namespace {

bool IsSpace(QChar c)
{
    const char16_t u = c.unicode();
    return u == u' ' || (u >= u'\t' && u <= u'\r');
}

bool IsDigit(QChar c)
{
    return c.unicode() >= u'0' && c.unicode() <= u'9';
}

// Exponents are read up to this size; a double's range ends near 10^±324.
constexpr long long kExponentLimit = 1'000'000'000'000LL;

int SkipSpace(const QString& text)
{
    int i = 0;
    while (i < text.size() && IsSpace(text[i]))
        ++i;
    return i;
}

// Digits with at most one '.', from i on, appended to number. magnitude
// becomes m where the number is 0.d1d2... × 10^m with d1 its first non-zero
// digit: that tells a number too small for a double from one too large.
// False when there is no digit.
bool ScanDigits(const QString& text, int& i, std::string& number, long long& magnitude)
{
    bool nonZeroSeen = false;
    int digits = 0;
    while (i < text.size() && IsDigit(text[i])) {
        nonZeroSeen = nonZeroSeen || text[i] != u'0';
        if (nonZeroSeen)
            ++magnitude;
        number += static_cast<char>(text[i++].unicode());
        ++digits;
    }
    if (i < text.size() && text[i] == u'.') {
        number += '.';
        ++i;
        while (i < text.size() && IsDigit(text[i])) {
            if (!nonZeroSeen && text[i] == u'0')
                --magnitude;
            nonZeroSeen = nonZeroSeen || text[i] != u'0';
            number += static_cast<char>(text[i++].unicode());
            ++digits;
        }
    }
    return digits > 0;
}

// An exponent counts only when at least one digit follows it; it is appended
// to number and added to magnitude.
void ScanExponent(const QString& text, int i, std::string& number, long long& magnitude)
{
    if (i >= text.size() || (text[i] != u'e' && text[i] != u'E'))
        return;
    ++i;
    std::string exponentText = "e";
    const bool negative = i < text.size() && text[i] == u'-';
    if (i < text.size() && (text[i] == u'+' || negative)) {
        if (negative)
            exponentText += '-';
        ++i;
    }
    long long exponent = 0;
    while (i < text.size() && IsDigit(text[i])) {
        // Far beyond any double's range already: more digits change nothing.
        if (exponent < kExponentLimit)
            exponent = exponent * 10 + (text[i].unicode() - u'0');
        exponentText += static_cast<char>(text[i++].unicode());
    }
    if (exponentText.size() == (negative ? 2u : 1u))
        return;
    number += exponentText;
    magnitude += negative ? -exponent : exponent;
}

}  // namespace

double LeadingNumber(const QString& text)
{
    int i = SkipSpace(text);
    std::string number;
    if (i < text.size() && (text[i] == u'+' || text[i] == u'-')) {
        if (text[i] == u'-')
            number += '-';
        ++i;
    }
    long long magnitude = 0;
    if (!ScanDigits(text, i, number, magnitude))
        return 0.0;
    ScanExponent(text, i, number, magnitude);
    double value = 0.0;
    const auto res = std::from_chars(number.data(), number.data() + number.size(), value);
    if (res.ec == std::errc::result_out_of_range) {
        // Overflow gives infinity, underflow zero, as strtod does; a number
        // below 1 (magnitude 0 or less) can only have failed by being tiny.
        value = magnitude <= 0 ? 0.0 : std::numeric_limits<double>::infinity();
        if (number.front() == '-')
            value = -value;
    }
    return value;
}

long long LeadingInteger(const QString& text)
{
    int i = SkipSpace(text);
    bool negative = false;
    if (i < text.size() && (text[i] == u'+' || text[i] == u'-')) {
        negative = text[i] == u'-';
        ++i;
    }
    constexpr long long kMax = std::numeric_limits<long long>::max();
    long long value = 0;
    bool overflow = false;
    while (i < text.size() && IsDigit(text[i])) {
        const int digit = text[i].unicode() - u'0';
        if (value > (kMax - digit) / 10)
            overflow = true;
        else
            value = value * 10 + digit;
        ++i;
    }
    if (overflow)
        return negative ? std::numeric_limits<long long>::min() : kMax;
    return negative ? -value : value;
}

}  // namespace rp16
