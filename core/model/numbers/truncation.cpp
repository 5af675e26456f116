/*
 * Cuts doubles toward zero, to a 32- or 16-bit integer with NumberError for what does not fit, or
 * to steps of 1 / kDisplayScale as a double.
 */
#include "core/model/numbers/truncation.h"

#include "core/model/numbers/numbererror.h"

#include <cmath>
#include <limits>

namespace velkaris {

namespace {

template <typename Int>
Int TruncateToInteger(double x)
{
    // Cut before the range test: 32767.9 still fits int16_t as 32767, 32768.0 throws.
    const double whole = TruncateTowardZero(x);
    // Written so that NaN fails too. Both bounds are exact doubles.
    if (!(whole >= double(std::numeric_limits<Int>::min())
          && whole <= double(std::numeric_limits<Int>::max())))
        throw NumberError();
    return static_cast<Int>(whole);
}

} // namespace

int32_t TruncateToInt32(double x)
{
    return TruncateToInteger<int32_t>(x);
}

int16_t TruncateToInt16(double x)
{
    return TruncateToInteger<int16_t>(x);
}

double TruncateForDisplay(double x)
{
    const double product = x * kDisplayScale;
    // An x whose product overflows comes back uncut, as do infinities and NaN.
    if (!std::isfinite(product))
        return x;
    return TruncateTowardZero(product) / kDisplayScale;
}

} // namespace velkaris
