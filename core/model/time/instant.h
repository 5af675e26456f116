#pragma once

#include "core/model/time/calendar.h"
#include "core/model/time/egyptiancalendar.h"

#include <cstdint>

namespace velkaris {

// An instant as it was given: its day and the hours since that day began
// on the clock it was given on, beside its Julian Day in UT. The hours of a
// date come back as they were typed, and the Julian Day is exactly the
// typed one only where a Julian Day was typed; elsewhere it is computed
// from the day and the hours, rounded as a double of two million days is.

// Where a clock's day begins.
enum class DayStart {
    MidnightUT,     // a Julian or Gregorian date in UT
    NoonUT,         // a Julian Day
    NoonAlexandria, // Ptolemy's days, in the local mean time of Alexandria
};

struct Instant {
    DayStart start = DayStart::NoonUT;
    // The Julian Day Number of the day: the whole Julian Day of its noon in
    // UT, which on the clock of Alexandria falls in the day that began at
    // the previous noon there.
    int64_t day = 0;
    double hours = 0;     // since the day began, 0 <= hours < 24
    double julianDay = 0; // UT
};

// The instant of a Julian Day in UT: its day floor(julianDay) and hours.
// Throws DateError InstantOutOfRange outside the range of calendar.h.
Instant InstantAtJulianDay(double julianDay);

// The instant `hours` after the midnight (UT) that begins the date.
//   132 September 25, 12 h, Julian -> day 1769539, 12 h, JD 1769539.0
// Throws DateError as DayNumberOf, and HoursOutOfRange.
Instant InstantOfCalendarDate(CalendarDate date, double hours, Calendar calendar);

// The instant `hours` after the noon at Alexandria that begins the date.
//   Nabonassar 880 Athyr 7, 2 h -> day 1769539, 2 h, JD 1769539.00023148
// Throws DateError as EgyptianDaysSinceEpoch, HoursOutOfRange, and
// InstantOutOfRange before JD -0.5 or from JD 2817152.5.
Instant InstantOfEgyptianDate(EgyptianDate date, double hours);

// The day and the hours of the instant on a clock: exactly the instant's
// own where it is that clock's, 0 <= hours < 24.
struct ClockTime {
    int64_t day = 0; // as Instant::day
    double hours = 0;
};
ClockTime TimeOnClock(const Instant &instant, DayStart clock);

// The instant `days` later (or earlier), on its own clock: whole days move
// its day and keep its hours as they were given, so that FROM's hours come
// back in every row of a run; a fraction moves the hours. Throws DateError
// InstantOutOfRange where that leaves the range.
//   Nabonassar 880 Athyr 7, 2 h, 365 days later -> Nabonassar 881 Athyr 7, 2 h
Instant Advanced(const Instant &instant, double days);

// The time since Ptolemy's epoch, noon of Nabonassar 1 Thoth 1 at
// Alexandria: whole days and the hours after noon there, 0 <= hours < 24.
//   Nabonassar 880 Athyr 7, 2 h -> 320901 days, 2 h
struct PtolemyTime {
    int64_t days = 0;
    double hours = 0;
};
PtolemyTime PtolemyTimeOf(const Instant &instant);

// days + hours / 24 of PtolemyTimeOf, the time of the models of the Sun.
double DaysSincePtolemyEpoch(const Instant &instant);

} // namespace velkaris
