#pragma once

namespace velkaris {

// The four seasons of the simple-eccentric model, as arcs of the Sun's mean
// motion in degrees and as days of the year.

// The arcs between the equinox and solstice points (1-2, 2-3, 3-4, 4-1).
struct SeasonArcs {
    double spring = 0;
    double summer = 0;
    double autumn = 0;
    double winter = 0;
};

// The arcs from Alfa+ (arc 1-C) and Alfa- (arc d-2), in degrees:
//   spring = (90 + Alfa+) + Alfa-     summer = (90 + Alfa+) - Alfa-
//   autumn = (90 - Alfa+) - Alfa-     winter = (90 - Alfa+) + Alfa-
// each operation checked. Alfa+ 2.15605749486..., Alfa- 0.98562628336...
// (the classical 94,5 and 92,5 days) give an autumn of 86.858... degrees.
// Throws NumberError on overflow.
SeasonArcs SeasonArcsOf(double alfaPlus, double alfaMinus);

// The days of an arc in a year of `yearDays`: (yearDays * arc) / 360,
// checked, as the window turns arcs into days.
double DaysOfArc(double arc, double yearDays);

} // namespace velkaris
