#pragma once

#include <cmath>
#include <cstdint>

namespace velkaris {

// The factor by which shown results are cut: eleven decimals.
inline constexpr double kDisplayScale = 1e11;

// x without its fraction, toward zero: 2.9 -> 2, -2.9 -> -2. Whole numbers
// and non-finite values come back unchanged. Inline: the display cut calls
// it for every value that is written.
inline double TruncateTowardZero(double x)
{
    return std::trunc(x);
}

// TruncateTowardZero(x) as a 32-bit integer: 2147483647.5 -> 2147483647.
// Throws NumberError when the truncated value does not fit (2147483648, or a
// value that is not finite).
int32_t TruncateToInt32(double x);

// The same for 16 bits: 59.9999 -> 59, -0.7 -> 0, 32767.9 -> 32767;
// 32768 throws NumberError.
int16_t TruncateToInt16(double x);

// x cut toward zero after the eleventh decimal: the product x * 1e11 is
// rounded to a double, cut to a whole number and divided by 1e11 again.
//   93.14168377823408 -> 93.14168377823    -0.05233595624977125 -> -0.05233595624
//   0.3 -> 0.3 (the product rounds to 30000000000)    0.29 -> 0.28999999999
//   |x| < 1e-11 -> 0 (a negative one gives -0)
// Never fails. Where the product would overflow (|x| above about 1.8e297),
// x itself is returned, which is what the cut would give there anyway.
double TruncateForDisplay(double x);

} // namespace velkaris
