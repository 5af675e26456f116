#pragma once

#include <cstdint>

namespace velkaris {

// A value in six sexagesimal places, from the largest to the smallest, and
// the arithmetic of splitting and joining them. No texts here. Each place
// carries the unit of the value: degrees for an arc, days for a season.
// The record is not normalised: places beyond 0..59 and of mixed signs are
// kept as they are.
struct Sexagesimal {
    int32_t Parts = 0;   // 1
    int16_t Minutes = 0; // 1/60
    int16_t Seconds = 0; // 1/3600
    int16_t Thirds = 0;  // 1/216000
    int16_t Fourths = 0; // 1/12960000
    int16_t Fifths = 0;  // 1/777600000
};

enum class SexagesimalPlace { Parts, Minutes, Seconds, Thirds, Fourths, Fifths };

// Splits `value` into the places of `record`, each cut toward zero. The
// running remainder is kept in `value` itself: afterwards it holds the last
// product, the remainder counted in fifths (about 17.76 for 1.0000001).
//   94.5 -> 94, 30, 0, 0, 0, 0      -0.0001 -> 0, 0, 0, -21, -35, -59
//   12.5125 -> 12, 30, 44, 59, 59, 59 (the double lies just below 12.5125)
// Throws NumberError when the whole part does not fit 32 bits
// (2147483648), before anything is stored.
void SplitPlaces(double &value, Sexagesimal &record);

// Parts + Minutes/60 + Seconds/3600 + ... + Fifths/777600000, summed in a
// fixed order from Seconds outward; the rounding is that order's:
//   0, 59, 9, 35, 59, 59 -> 0.9859999987139917
//   0, 75, 0, 0, 0, 0 -> 1.25      1, -30, 0, 0, 0, 0 -> 0.5
// Never fails: for any places the result stays below 2147484204 in magnitude.
double JoinSexagesimal(const Sexagesimal &record);

// The same sum of places given as doubles, which may carry fractions, in the
// same order and with the same rounding; JoinSexagesimal is this of its
// record. Throws NumberError only if the sum overflows.
double JoinPlaces(double parts, double minutes, double seconds, double thirds = 0,
                  double fourths = 0, double fifths = 0);

} // namespace velkaris
