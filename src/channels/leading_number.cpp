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

int SkipSpace(const QString& text)
{
    int i = 0;
    while (i < text.size() && IsSpace(text[i]))
        ++i;
    return i;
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
    int digits = 0;
    while (i < text.size() && IsDigit(text[i])) {
        number += static_cast<char>(text[i].unicode());
        ++i;
        ++digits;
    }
    if (i < text.size() && text[i] == u'.') {
        number += '.';
        ++i;
        while (i < text.size() && IsDigit(text[i])) {
            number += static_cast<char>(text[i].unicode());
            ++i;
            ++digits;
        }
    }
    if (digits == 0)
        return 0.0;
    // An exponent counts only when at least one digit follows it.
    if (i < text.size() && (text[i] == u'e' || text[i] == u'E')) {
        int j = i + 1;
        std::string exponent = "e";
        if (j < text.size() && (text[j] == u'+' || text[j] == u'-')) {
            if (text[j] == u'-')
                exponent += '-';
            ++j;
        }
        bool any = false;
        while (j < text.size() && IsDigit(text[j])) {
            exponent += static_cast<char>(text[j].unicode());
            ++j;
            any = true;
        }
        if (any)
            number += exponent;
    }
    double value = 0.0;
    const auto res = std::from_chars(number.data(), number.data() + number.size(), value);
    if (res.ec == std::errc::result_out_of_range) {
        // Overflow gives the largest magnitude, underflow zero, as strtod does.
        const bool negative = number.front() == '-';
        const bool tiny = number.find("e-") != std::string::npos;
        value = tiny ? 0.0 : std::numeric_limits<double>::infinity();
        if (negative)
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
