#pragma once

#include "core/model/checked.h"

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

inline double SinOfDegrees(double degrees)
{
    return std::sin(Radians(degrees));
}

inline double CosOfDegrees(double degrees)
{
    return std::cos(Radians(degrees));
}

} // namespace velkaris
