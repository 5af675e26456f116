#pragma once

#include "core/model/sun/eccentricsun.h"

namespace velkaris {

// Ptolemy's solar tables (Almagest III.1-III.7), computed exactly in
// doubles rather than read from the tables: the mean motion, the epoch and
// the simple eccentric of Hipparchus.

// The mean motion in longitude, 0;59,8,17,13,12,31 degrees a day (Almagest III.1).
// In sixths of a degree, exactly:
inline constexpr int64_t kPtolemyMeanMotionSixths =
    ((((59LL * 60 + 8) * 60 + 17) * 60 + 13) * 60 + 12) * 60 + 31;
inline constexpr double kPtolemyMeanMotion =
    ((((31.0 / 60 + 12) / 60 + 13) / 60 + 17) / 60 + 8) / 60 / 60 + 59.0 / 60;
// The mean longitude at the epoch, noon of Nabonassar 1 Thoth 1 at
// Alexandria: Pisces 0;45, 330;45 degrees (Almagest III.7).
inline constexpr double kPtolemyEpochMeanLongitude = 330.0 + 45.0 / 60;
// The apogee, Gemini 5;30, 65;30 degrees, and fixed (Almagest III.4).
inline constexpr double kPtolemyApogee = 65.0 + 30.0 / 60;
// The eccentricity, 2;30 parts of a radius of 60 (Almagest III.4).
inline constexpr double kPtolemyEccentricity = 2.5;

// Ptolemy's model: his apogee, eccentricity and mean motion, with the mean
// longitude 330;45 at day 0.
EccentricSunModel PtolemySunModel();

// The Sun by Ptolemy's tables at the instant, a Julian Day in UT.
//   Nabonassar 880 Athyr 7, 2 h after noon (JD 1769539.00023148)
//   -> mean longitude 182;10,43, anomaly 116;40,43, equation 2;10,22, true 180;0,21
SunPlace PtolemySunAt(double julianDay);

} // namespace velkaris
