#include "core/model/modern/modernsun.h"

#include "core/model/time/deltat.h"

#include "core/model/numbers/angles.h"

#include <cmath>
#include <numbers>

namespace velkaris {

namespace {

// J2000.0, JDE 2451545.0, and the Julian century (Meeus 25.1).
constexpr double kJ2000 = 2451545.0;
constexpr double kDaysOfCentury = 36525;
constexpr double kSecondsOfDay = 86400;


} // namespace

ModernSunPlace ModernSunAtJde(double jde)
{
    ModernSunPlace sun;
    const double t = (jde - kJ2000) / kDaysOfCentury;
    const double t2 = t * t;
    sun.centuries = t;
    // Meeus 25.2 and 25.3.
    sun.meanLongitude = ReduceLongitude(280.46646 + 36000.76983 * t + 0.0003032 * t2);
    sun.meanAnomaly = ReduceLongitude(357.52911 + 35999.05029 * t - 0.0001537 * t2);
    // The equation of the centre (Meeus, chapter 25, after 25.4).
    const double m = sun.meanAnomaly;
    sun.centre = (1.914602 - 0.004817 * t - 0.000014 * t2) * SinOfDegrees(m)
        + (0.019993 - 0.000101 * t) * SinOfDegrees(2 * m) + 0.000289 * SinOfDegrees(3 * m);
    sun.trueLongitude = ReduceLongitude(sun.meanLongitude + sun.centre);
    // Nutation and aberration (Meeus, chapter 25, the apparent longitude).
    sun.node = ReduceLongitude(125.04 - 1934.136 * t);
    sun.apparentLongitude =
        ReduceLongitude(sun.trueLongitude - 0.00569 - 0.00478 * SinOfDegrees(sun.node));
    return sun;
}

ModernSunPlace ModernSunAtUt(double julianDay)
{
    return ModernSunAtJde(julianDay + DeltaTAt(julianDay) / kSecondsOfDay);
}

} // namespace velkaris
