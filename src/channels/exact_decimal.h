// An exact decimal number: an integer coefficient times a power of ten. It
// lets text-to-count conversions multiply without the binary rounding that
// would lose a 10 Hz step (145.5125 × 100000 as doubles lands just below
// 14551250).
#pragma once

#include <cstdint>

namespace rp16 {

__extension__ typedef unsigned __int128 DecimalCoefficient;

struct ExactDecimal {
    bool negative = false;
    DecimalCoefficient coefficient = 0;  // the value is ±coefficient × 10^exponent
    int exponent = 0;
    bool finite = true;  // false for infinities and NaN, which stay doubles
};

// The double rounded to 15 significant decimal digits.
ExactDecimal DecimalFromDouble(double value);

// The exact product; both coefficients hold at most 15 digits, so their
// product fits the 128-bit coefficient.
ExactDecimal DecimalMultiply(const ExactDecimal& a, const ExactDecimal& b);

// The double nearest to the decimal value.
double DecimalToDouble(const ExactDecimal& value);

}  // namespace rp16
