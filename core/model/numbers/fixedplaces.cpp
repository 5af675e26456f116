#include "core/model/numbers/fixedplaces.h"

#include <QtGlobal>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>

namespace velkaris {

namespace {

using Wide = __int128;
using UWide = unsigned __int128;

constexpr int64_t kLargestUnits = std::numeric_limits<int64_t>::max();

void CheckSamePlaces(FixedSexagesimal a, FixedSexagesimal b)
{
    if (a.places != b.places)
        qFatal("FixedSexagesimal values of %d and %d places mixed", a.places, b.places);
}

FixedSexagesimal Fitted(Wide units, int places)
{
    if (units > kLargestUnits || units < -kLargestUnits)
        throw FixedError(FixedFailure::TooLarge);
    return {int64_t(units), places};
}

UWide Magnitude(Wide x)
{
    return x < 0 ? UWide(-x) : UWide(x);
}

// n / d for d > 0, rounded by the rule. The remainder is compared with what
// the divisor lacks of it, so that nothing near 2^128 overflows.
UWide RoundedQuotient(UWide n, UWide d, Rounding rule)
{
    const UWide quotient = n / d;
    const UWide remainder = n % d;
    if (rule == Rounding::Nearest && remainder >= d - remainder)
        return quotient + 1;
    return quotient;
}

// n / d rounded by the rule: a negative quotient is the negative of its mirror.
FixedSexagesimal Divided(Wide n, Wide d, int places, Rounding rule)
{
    if (d == 0)
        throw FixedError(FixedFailure::DivisionByZero);
    const UWide magnitude = RoundedQuotient(Magnitude(n), Magnitude(d), rule);
    if (magnitude > UWide(kLargestUnits))
        throw FixedError(FixedFailure::TooLarge);
    const bool negative = (n < 0) != (d < 0);
    return {negative ? -int64_t(magnitude) : int64_t(magnitude), places};
}

// The largest s with s * s <= r, digit by digit in base 4.
UWide IntegerSquareRoot(UWide r)
{
    UWide root = 0;
    UWide bit = UWide(1) << 126;
    while (bit > r)
        bit >>= 2;
    while (bit != 0) {
        if (r >= root + bit) {
            r -= root + bit;
            root = (root >> 1) + bit;
        } else {
            root >>= 1;
        }
        bit >>= 2;
    }
    return root;
}

// The root of r units squared, rounded by the rule: the exact root lies
// above s + 1/2 exactly when r - s * s > s.
FixedSexagesimal RoundedRoot(UWide r, int places, Rounding rule)
{
    UWide root = IntegerSquareRoot(r);
    if (rule == Rounding::Nearest && r - root * root > root)
        ++root;
    if (root > UWide(kLargestUnits))
        throw FixedError(FixedFailure::TooLarge);
    return {int64_t(root), places};
}

} // namespace

void FailUnkeptPlaces(int places)
{
    qFatal("FixedSexagesimal values of %d places are not kept", places);
}

FixedSexagesimal FixedFromDouble(double x, int places, Rounding rule)
{
    const int64_t perWhole = UnitsPerWhole(places);
    if (!std::isfinite(x))
        throw FixedError(FixedFailure::NotFinite);
    if (x == 0)
        return {0, places};
    // |x| = mantissa * 2^shift with a whole mantissa of 53 bits at most,
    // read from the double's bits (a subnormal has no hidden bit).
    const auto bits = std::bit_cast<uint64_t>(x);
    const int biased = int((bits >> 52) & 0x7ff);
    const uint64_t stored = bits & ((uint64_t(1) << 52) - 1);
    const UWide mantissa = biased == 0 ? stored : stored | (uint64_t(1) << 52);
    const int shift = (biased == 0 ? 1 : biased) - 1075;
    const UWide scaled = mantissa * UWide(perWhole); // below 2^89
    UWide magnitude = 0;
    if (shift >= 0) {
        // The mantissa is at least 2^52: a shift of 6 overflows already, and
        // one above 38 would overflow the wide type too.
        if (shift > 38)
            throw FixedError(FixedFailure::TooLarge);
        magnitude = scaled << shift;
    } else if (-shift < 120) {
        // The quotient by 2^-shift, by shifts: rounded up from a half.
        const int right = -shift;
        magnitude = scaled >> right;
        const UWide remainder = scaled & ((UWide(1) << right) - 1);
        if (rule == Rounding::Nearest && remainder >= UWide(1) << (right - 1))
            ++magnitude;
    } // else below 2^-37 units: 0 by either rule
    if (magnitude > UWide(kLargestUnits))
        throw FixedError(FixedFailure::TooLarge);
    return {x < 0 ? -int64_t(magnitude) : int64_t(magnitude), places};
}

FixedSexagesimal FixedFromRatio(int64_t numerator, int64_t denominator, int places, Rounding rule)
{
    return Divided(Wide(numerator) * UnitsPerWhole(places), denominator, places, rule);
}

FixedSexagesimal FixedFromWhole(int64_t whole, int places)
{
    return Fitted(Wide(whole) * UnitsPerWhole(places), places);
}

double FixedToDouble(FixedSexagesimal value)
{
    return double(value.units) / double(UnitsPerWhole(value.places));
}

FixedSexagesimal FixedSum(FixedSexagesimal a, FixedSexagesimal b)
{
    CheckSamePlaces(a, b);
    return Fitted(Wide(a.units) + b.units, a.places);
}

FixedSexagesimal FixedDifference(FixedSexagesimal a, FixedSexagesimal b)
{
    CheckSamePlaces(a, b);
    return Fitted(Wide(a.units) - b.units, a.places);
}

FixedSexagesimal FixedProduct(FixedSexagesimal a, FixedSexagesimal b, Rounding rule)
{
    CheckSamePlaces(a, b);
    return Divided(Wide(a.units) * b.units, UnitsPerWhole(a.places), a.places, rule);
}

FixedSexagesimal FixedQuotient(FixedSexagesimal a, FixedSexagesimal b, Rounding rule)
{
    CheckSamePlaces(a, b);
    return Divided(Wide(a.units) * UnitsPerWhole(a.places), b.units, a.places, rule);
}

FixedSexagesimal FixedProductQuotient(FixedSexagesimal a, FixedSexagesimal b, FixedSexagesimal c, Rounding rule)
{
    CheckSamePlaces(a, b);
    CheckSamePlaces(a, c);
    return Divided(Wide(a.units) * b.units, c.units, a.places, rule);
}

FixedSexagesimal FixedScaled(FixedSexagesimal a, int64_t numerator, int64_t denominator, Rounding rule)
{
    return Divided(Wide(a.units) * numerator, denominator, a.places, rule);
}

FixedSexagesimal FixedTimesRatio(FixedSexagesimal a, int64_t numerator, int64_t denominator, int places,
                                 Rounding rule)
{
    Wide product = 0;
    if (__builtin_mul_overflow(Wide(a.units), Wide(numerator), &product)
        || __builtin_mul_overflow(product, Wide(UnitsPerWhole(places)), &product))
        throw FixedError(FixedFailure::TooLarge);
    return Divided(product, Wide(denominator) * UnitsPerWhole(a.places), places, rule);
}

FixedSexagesimal FixedInterpolated(FixedSexagesimal x0, FixedSexagesimal y0, FixedSexagesimal x1, FixedSexagesimal y1,
                                   FixedSexagesimal x, Rounding rule)
{
    for (const FixedSexagesimal other : {y0, x1, y1, x})
        CheckSamePlaces(x0, other);
    const Wide span = Wide(x1.units) - x0.units;
    const Wide n = Wide(y0.units) * span + (Wide(x.units) - x0.units) * (Wide(y1.units) - y0.units);
    return Divided(n, span, x0.places, rule);
}

FixedSexagesimal FixedSquareRoot(FixedSexagesimal a, Rounding rule)
{
    if (a.units < 0)
        throw FixedError(FixedFailure::NegativeRoot);
    return RoundedRoot(UWide(a.units) * UWide(UnitsPerWhole(a.places)), a.places, rule);
}

FixedSexagesimal FixedHypotenuse(FixedSexagesimal a, FixedSexagesimal b, Rounding rule)
{
    CheckSamePlaces(a, b);
    const UWide ma = Magnitude(a.units);
    const UWide mb = Magnitude(b.units);
    return RoundedRoot(ma * ma + mb * mb, a.places, rule);
}

FixedPlaceDigits FixedDigitsOf(FixedSexagesimal value)
{
    const auto perWhole = uint64_t(UnitsPerWhole(value.places)); // checks the count of places
    FixedPlaceDigits split;
    split.negative = value.units < 0;
    split.places = value.places;
    const uint64_t units = value.units < 0 ? 0 - uint64_t(value.units) : uint64_t(value.units);
    // One wide division by the units of a whole; the places of the rest,
    // by narrow ones once it fits 32 bits: at once below six places.
    split.whole = int64_t(units / perWhole);
    uint64_t rest = units % perWhole;
    for (int i = value.places - 1; i >= 0; --i) {
        if (rest <= UINT32_MAX) {
            auto narrow = uint32_t(rest);
            for (; i >= 0; --i) {
                split.digits[std::size_t(i)] = int(narrow % 60);
                narrow /= 60;
            }
            break;
        }
        split.digits[std::size_t(i)] = int(rest % 60);
        rest /= 60;
    }
    return split;
}

void AppendFixedText(std::string &out, FixedSexagesimal value, TrailingZeros zeros)
{
    FixedPlaceDigits split = FixedDigitsOf(value);
    if (zeros == TrailingZeros::Dropped) {
        while (split.places > 1 && split.digits[std::size_t(split.places - 1)] == 0)
            --split.places;
    }
    // A minus, 19 digits and six places of ",59": 38 characters at most.
    char buffer[40];
    char *end = buffer;
    if (split.negative)
        *end++ = '-';
    end = std::to_chars(end, buffer + sizeof buffer, split.whole).ptr;
    for (int i = 0; i < split.places; ++i) {
        *end++ = i == 0 ? ';' : ',';
        // A place is below 60: one or two digits, without to_chars's search.
        static constexpr char kPlaceDigits[] = "000102030405060708091011121314151617181920212223242526272829"
                                               "303132333435363738394041424344454647484950515253545556575859";
        const int place = split.digits[std::size_t(i)];
        if (place >= 10) {
            std::memcpy(end, kPlaceDigits + 2 * place, 2);
            end += 2;
        } else {
            *end++ = char('0' + place);
        }
    }
    out.append(buffer, end);
}

std::string FixedText(FixedSexagesimal value, TrailingZeros zeros)
{
    std::string text;
    AppendFixedText(text, value, zeros);
    return text;
}

} // namespace velkaris
