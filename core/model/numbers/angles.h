#pragma once

#include "core/model/numbers/checked.h"

#include <cmath>
#include <numbers>

namespace velkaris {

// Degrees and radians, one way everywhere: (degrees × pi) / 180 and
// (radians × 180) / pi, in that order, with the double nearest to pi unless
// the caller gives another (the window's ten-digit kPi, orbit.h). The
// checked forms raise NumberError as checked.h does, each operation on its
// own.

inline double Radians(double degrees, double pi = std::numbers::pi)
{
    return degrees * pi / 180.0;
}

inline double Degrees(double radians, double pi = std::numbers::pi)
{
    return radians * 180.0 / pi;
}

inline double CheckedRadians(double degrees, double pi = std::numbers::pi)
{
    return Div(Mul(degrees, pi), 180.0);
}

inline double CheckedDegrees(double radians, double pi = std::numbers::pi)
{
    return Div(Mul(radians, 180.0), pi);
}

// The longitude reduced to [0, 360): -30 -> 330, 720 -> 0.
inline double ReduceLongitude(double degrees)
{
    // fmod's remainder is exact, and so is x - 360 q for a whole q where
    // |x| < 2^50: 360 q is a whole, a multiple of x's spacing, and so is the
    // difference, which is smaller than x. Within two turns of the circle
    // one subtraction of 360 gives it; beyond, q = trunc(x / 360), one off
    // at worst, mended by one more subtraction. Either is the very
    // remainder of fmod at a fraction of its cost. (fmod(-360, 360) is -0,
    // which the subtraction would not give: 360 itself takes fmod's road.)
    const double magnitude = std::fabs(degrees);
    double reduced = degrees;
    if (!(magnitude < 360.0)) {
        if (magnitude < 720.0 && magnitude != 360.0) {
            reduced = degrees > 0 ? degrees - 360.0 : degrees + 360.0;
        } else if (magnitude > 720.0 && magnitude < 0x1p50) {
            const double turn = std::copysign(360.0, degrees);
            reduced = degrees - std::trunc(degrees / 360.0) * 360.0;
            if (std::fabs(reduced) >= 360.0)
                reduced -= turn;
            else if (reduced != 0 && (reduced < 0) != (degrees < 0))
                reduced += turn;
            if (reduced == 0)
                reduced = std::copysign(0.0, degrees);
        } else {
            reduced = std::fmod(degrees, 360.0);
        }
    }
    if (reduced < 0)
        reduced += 360.0;
    // A tiny negative value rounds up to 360 when 360 is added.
    return reduced >= 360.0 ? 0.0 : reduced;
}

// The difference a - b reduced to (-180, 180]: 10 - 350 -> 20, 0 - 180 -> 180.
inline double LongitudeDifference(double a, double b)
{
    const double difference = ReduceLongitude(a - b);
    return difference > 180.0 ? difference - 360.0 : difference;
}

inline double SinOfDegrees(double degrees)
{
    return std::sin(Radians(degrees));
}

inline double CosOfDegrees(double degrees)
{
    return std::cos(Radians(degrees));
}

} // namespace velkaris
