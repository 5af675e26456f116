#pragma once

#include "core/model/numbers/numbererror.h"

#include <array>
#include <cstdint>
#include <string>

namespace velkaris {

// Exact sexagesimal arithmetic to a fixed count of places after the
// semicolon. A value is a whole number of units of its last place, 60^-places
// of a degree (or of a part, or of a day): at two places 93;9,0 is 335340
// units. Every operation gives the exact result rounded once by a rule;
// sums and differences are exact.
//
// Units stay within +-INT64_MAX (never INT64_MIN), so that a value can
// always be negated; a value made by hand must keep to that too. Every operation of two values wants them at the same
// count of places.

inline constexpr int kFixedMinPlaces = 1;
inline constexpr int kFixedMaxPlaces = 6;

// How an exact result becomes a whole number of units.
enum class Rounding {
    Nearest, // the nearest, a half away from zero: 2.5 -> 3, -2.5 -> -3
    Cut,     // toward zero: 2.9 -> 2, -2.9 -> -2
};

// A sexagesimal number kept to a fixed count of places: `units` of its last
// place, 60^-places of the whole. 93;9,0 at two places is {335340, 2}.
struct FixedSexagesimal {
    int64_t units = 0;
    int places = 1; // kFixedMinPlaces to kFixedMaxPlaces

    friend bool operator==(const FixedSexagesimal &, const FixedSexagesimal &) = default;
};

// Why an operation gave no value.
enum class FixedFailure {
    TooLarge,       // the result does not fit the units
    NotFinite,      // a double that is infinite or NaN
    DivisionByZero,
    NegativeRoot,   // the square root of a negative value
};

class FixedError : public NumberError
{
public:
    explicit FixedError(FixedFailure why) : failure(why) {}
    FixedFailure failure;
};

// The units of a whole (a degree, a part, a day) at `places`: 60, 3600, ..., 777600000. A count of
// places outside 1..5 is a fault of the caller and ends the program.
// Inline: every sexagesimal value written asks for it.
[[noreturn]] void FailUnkeptPlaces(int places);
inline int64_t UnitsPerWhole(int places)
{
    static constexpr int64_t kUnits[] = {60, 3600, 216000, 12960000, 777600000, 46656000000};
    if (places < kFixedMinPlaces || places > kFixedMaxPlaces)
        FailUnkeptPlaces(places);
    return kUnits[places - 1];
}

// x exactly, rounded once to `places` by `rule`; no product x * 60^places
// is formed in doubles:
//   93.175 at 1 -> 93;10: the double lies below 93;10,30, though
//     93.175 * 60 in doubles is 5590.5
//   0.125 at 1 -> 0;8 (Nearest: 7.5 minutes exactly), 0;7 (Cut)
//   -0.125 at 1 -> -0;8 (Nearest), -0;7 (Cut)
//   1e-300 at 5 -> 0, and -0.0 -> 0
// Throws FixedError: NotFinite for an infinity or NaN, TooLarge when the
// result does not fit (1e18 at 1).
FixedSexagesimal FixedFromDouble(double x, int places, Rounding rule);

// The fraction numerator / denominator, rounded once to `places`:
// 1 / 3 at 1 -> 0;20, 2 / 7 at 1 -> 0;17 (17.14.. minutes), -1 / 120 at 1 ->
// -0;1 (Nearest: half a minute), 0;0 (Cut). Throws FixedError DivisionByZero
// when the denominator is 0, TooLarge when the result does not fit.
FixedSexagesimal FixedFromRatio(int64_t numerator, int64_t denominator, int places, Rounding rule);

// A whole number: 90 at 1 -> 90;0. Throws FixedError TooLarge if it does not fit.
FixedSexagesimal FixedFromWhole(int64_t whole, int places);

// The double nearest to the value while |units| <= 2^53; beyond, the
// units' double divided by 60^places. 93;9 -> 93.15 (the double nearest to
// 93.15), -0;0,0,1 -> -1/216000.
double FixedToDouble(FixedSexagesimal value);

// a + b and a - b, exact. Throw FixedError TooLarge if the result does not fit.
FixedSexagesimal FixedSum(FixedSexagesimal a, FixedSexagesimal b);
FixedSexagesimal FixedDifference(FixedSexagesimal a, FixedSexagesimal b);

// a * b, rounded once: 2;16 * 2;16 = 5;8,16 -> 5;8 at 1.
// Throws FixedError TooLarge.
FixedSexagesimal FixedProduct(FixedSexagesimal a, FixedSexagesimal b, Rounding rule);

// a / b, rounded once: 1;0 / 0;7 = 8;34,17.. -> 8;34 at 1.
// Throws FixedError DivisionByZero when b is 0, TooLarge when the result does
// not fit.
FixedSexagesimal FixedQuotient(FixedSexagesimal a, FixedSexagesimal b, Rounding rule);

// a * b / c, with one rounding at the end: 360 * 94;30 / 365;15 =
// 93;8,30,.. -> 93;9 at 1 (Nearest). Throws as FixedQuotient.
FixedSexagesimal FixedProductQuotient(FixedSexagesimal a, FixedSexagesimal b, FixedSexagesimal c, Rounding rule);

// a * numerator / denominator for whole numbers, rounded once: the half of
// 4;21 is 2;10,30 -> 2;11 (Nearest), 2;10 (Cut). Throws as FixedQuotient.
FixedSexagesimal FixedScaled(FixedSexagesimal a, int64_t numerator, int64_t denominator, Rounding rule);

// a * numerator / denominator kept to `places`, which may differ from a's,
// rounded once: a daily motion of six places over a time of days and hours
// of two. Throws FixedError as the other operations.
//   0;59,8,17,13,12,31 (6) * 49 / 24 at 1 -> 2;0,43,.. -> 2;1 (Nearest)
FixedSexagesimal FixedTimesRatio(FixedSexagesimal a, int64_t numerator, int64_t denominator, int places,
                                 Rounding rule);

// The value at x of the line through (x0, y0) and (x1, y1), rounded once:
// (y0 (x1 - x0) + (x - x0) (y1 - y0)) / (x1 - x0), as a reader of a table
// interpolates between two rows. All five at the same places.
//   rows 114 -> 2;17 and 117 -> 2;14, at 116;40 -> 2;14,20 -> 2;14 (1 place)
FixedSexagesimal FixedInterpolated(FixedSexagesimal x0, FixedSexagesimal y0, FixedSexagesimal x1, FixedSexagesimal y1,
                                   FixedSexagesimal x, Rounding rule);

// The square root of a value that is not negative, rounded once: the root of
// 2;0 at 1 is 1;24,51,.. -> 1;25 (Nearest), 1;24 (Cut). Nearest is the whole
// number of units nearest to the exact root (which is never a half), Cut the
// largest one not above it. Throws FixedError NegativeRoot for a negative
// value.
FixedSexagesimal FixedSquareRoot(FixedSexagesimal a, Rounding rule);

// sqrt(a * a + b * b), with one rounding at the end, as FixedSquareRoot:
// 2;16 and 1;2 -> sqrt(22340) minutes = 149.46.. -> 2;29. Throws FixedError
// TooLarge when the root does not fit (both near the largest units).
FixedSexagesimal FixedHypotenuse(FixedSexagesimal a, FixedSexagesimal b, Rounding rule);

// The value's whole part and places, unsigned, with its sign apart:
// -0;59 at 1 -> negative, whole 0, places {59}. Only the first `places`
// entries of `digits` are used. A value of 0 units is not negative.
struct FixedPlaceDigits {
    bool negative = false;
    int64_t whole = 0;
    std::array<int, kFixedMaxPlaces> digits{};
    int places = 1;
};
FixedPlaceDigits FixedDigitsOf(FixedSexagesimal value);

// What the text of a value does with zero places at its end.
enum class TrailingZeros {
    Kept,    // exactly the value's places: 93;9,0 at 2 places
    Dropped, // down to the first place: 93;9 at 2, 94;0 at 5
};

// The historians' notation with the value's places, in ASCII: 93;9,0 (2
// places), 184;20 (1), -0;59 (1), 0;0,0,21 (3); with the trailing zeros
// dropped, 93;9 and 0;0,0,21.
std::string FixedText(FixedSexagesimal value, TrailingZeros zeros = TrailingZeros::Kept);

// The same text at the end of `out`, for writers of UTF-8.
void AppendFixedText(std::string &out, FixedSexagesimal value, TrailingZeros zeros = TrailingZeros::Kept);

} // namespace velkaris
