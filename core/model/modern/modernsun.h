#pragma once

namespace velkaris {

// The Sun's apparent longitude by modern theory, after J. Meeus,
// Astronomical Algorithms (2nd ed., 1998), chapter 25, the method of lower
// accuracy (about 0.01 degree): in Terrestrial Time, from the mean
// longitude L0, the mean anomaly M and the equation of the centre C to the
// true longitude, then nutation and aberration. Angles in degrees,
// longitudes in [0, 360).

struct ModernSunPlace {
    double centuries = 0;     // T, Julian centuries of 36525 days from J2000.0 (25.1)
    double meanLongitude = 0; // L0 (25.2)
    double meanAnomaly = 0;   // M (25.3)
    double centre = 0;        // C, the equation of the centre
    double trueLongitude = 0; // L0 + C
    double node = 0;          // Omega, the longitude of the Moon's node, for nutation
    double apparentLongitude = 0; // true - 0.00569 - 0.00478 sin Omega
};

// The Sun at the instant, a Julian Ephemeris Day (TT).
//   2448908.5 (1992 October 13.0 TD, Meeus's example 25.a) -> true
//   199.90988, apparent 199.90895 (as Meeus rounds them)
ModernSunPlace ModernSunAtJde(double julianEphemerisDay);

// The Sun at the instant, a Julian Day in UT, at JDE = JD + Delta T / 86400
// (deltat.h). Throws DateError as DeltaTAt.
ModernSunPlace ModernSunAtUt(double julianDay);

} // namespace velkaris
