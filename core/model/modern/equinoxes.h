#pragma once

#include "core/model/modern/equinoxdata.h"

#include <optional>

namespace velkaris {

// The equinoxes and solstices of the years -1000 to 3000 by modern theory,
// after J. Meeus, Astronomical Algorithms (2nd ed., 1998), chapter 27, and
// the lengths of the seasons that they bound. Years are astronomical (0 is
// 1 BC, -1000 is 1001 BC); instants are Julian Ephemeris Days (JDE, in
// dynamical time); lengths are in days.
//
// The instant of an event of a year: the mean instant JDE0 from the
// polynomial of table 27.A (Y = year / 1000) for the years -1000 to 999, of
// table 27.B (Y = (year - 2000) / 1000) for 1000 to 3000, corrected by the
// 24 periodic terms of table 27.C:
//   T = (JDE0 - 2451545.0) / 36525,  W = 35999.373 T - 2.47 degrees,
//   dL = 1 + 0.0334 cos W + 0.0007 cos 2W,  S = sum of A cos(B + C T),
//   JDE = JDE0 + 0.00001 S / dL,
// each written sum and product evaluated from left to right (Y^2 = Y Y,
// Y^3 = Y^2 Y, Y^4 = Y^3 Y; S summed in the order of the table) and each
// angle turned into radians as (degrees * pi) / 180 with the double nearest
// to pi, not with the orbit's ten-digit kPi.
//
// Year 1000 is in the range of both tables; it is taken from 27.B so that
// each year belongs to one table and the two ranges do not overlap. The
// tables meet there: for 1000 they give the same mean March equinox, and
// mean solstices and September equinoxes 0.00001 day (under a second) apart.

// The range of the theory's years, both included. Outside it the functions
// below give no value; whoever asked says so with this range.
inline constexpr int kFirstSeasonsYear = -1000;
inline constexpr int kLastSeasonsYear = 3000;

// kFirstSeasonsYear <= year <= kLastSeasonsYear.
bool InSeasonsRange(int year);

// The instant of an event of the year, in JDE; no value outside the range.
//   1962, JuneSolstice -> 2437837.39245 (Meeus's example 27.a, to his five decimals)
//   2000, MarchEquinox -> 2451623.81699 (to five decimals)     3001 -> no value
std::optional<double> SolarEventJde(int year, SolarEvent event);

// The five instants that bound the seasons of a year, in JDE.
struct SeasonInstants {
    double march = 0;     // the March equinox of the year
    double june = 0;
    double september = 0;
    double december = 0;
    double nextMarch = 0; // the March equinox of the year after
};

// SolarEventJde of the four events of the year and the March equinox of
// the next year; no value outside the range. Year 3000's next March is
// year 3001 by table 27.B (Y = 1.001): one year past the table's end, on
// the same smooth polynomial, rather than no winter and no year for the
// last year of the range.
std::optional<SeasonInstants> SeasonInstantsOf(int year);

// The seasons of a year in days, and the year from its March equinox to
// the next.
struct ModernSeasons {
    double spring = 0; // March equinox -> June solstice: june - march
    double summer = 0; // June solstice -> September equinox
    double autumn = 0; // September equinox -> December solstice
    double winter = 0; // December solstice -> the next March equinox
    double year = 0;   // March equinox -> the next March equinox
};

// The differences of SeasonInstantsOf(year); no value outside the range.
//   2000 -> spring 92.7586, summer 93.6529, autumn 89.8402, winter 88.9954,
//           year 365.2469 (to four decimals)
std::optional<ModernSeasons> ModernSeasonsOf(int year);

} // namespace velkaris
