#include "core/model/time/instant.h"

#include <algorithm>
#include <cmath>

namespace velkaris {

namespace {

// When a clock's day begins, in days after the noon (UT) of its day number.
double StartOfDay(DayStart clock)
{
    switch (clock) {
    case DayStart::MidnightUT: return -0.5;
    case DayStart::NoonUT: return 0;
    case DayStart::NoonAlexandria: return -kAlexandriaDayOffset;
    }
    return 0;
}

// The fraction of a day as hours, below 24: the product can round up to 24
// in the last bit of a day.
double HoursOfFraction(double fraction)
{
    return std::min(fraction * 24, std::nextafter(24.0, 0.0));
}

} // namespace

Instant InstantAtJulianDay(double julianDay)
{
    if (!InInstantRange(julianDay))
        throw DateError(DateFault::InstantOutOfRange);
    const double day = std::floor(julianDay);
    return {DayStart::NoonUT, int64_t(day), HoursOfFraction(julianDay - day), julianDay};
}

Instant InstantOfCalendarDate(CalendarDate date, double hours, Calendar calendar)
{
    const double julianDay = JulianDayOf(date, hours, calendar); // its checks
    return {DayStart::MidnightUT, DayNumberOf(date, calendar), hours, julianDay};
}

Instant InstantOfEgyptianDate(EgyptianDate date, double hours)
{
    const double julianDay = JulianDayOfEgyptian(date, hours); // its checks
    return {DayStart::NoonAlexandria, kNabonassarEpochDay + EgyptianDaysSinceEpoch(date), hours, julianDay};
}

Instant Advanced(const Instant &instant, double days)
{
    if (days == 0)
        return instant;
    if (instant.start == DayStart::NoonUT)
        return InstantAtJulianDay(instant.julianDay + days);
    const double whole = std::floor(days);
    Instant later = instant;
    later.day += int64_t(whole);
    later.hours += (days - whole) * 24;
    if (later.hours >= 24) {
        later.hours -= 24;
        later.day += 1;
    }
    // As the readers of a date compute it, so that a date typed and the same
    // date reached by steps are one Julian Day.
    later.julianDay = later.start == DayStart::MidnightUT ? double(later.day) - 0.5 + later.hours / 24
                                                           : double(later.day) + later.hours / 24 - kAlexandriaDayOffset;
    if (!InInstantRange(later.julianDay))
        throw DateError(DateFault::InstantOutOfRange);
    return later;
}

ClockTime TimeOnClock(const Instant &instant, DayStart clock)
{
    if (clock == instant.start)
        return {instant.day, instant.hours};
    // The fraction of the Julian Day is exact; the hours of a date stand for
    // their fraction.
    const double sinceItsStart = instant.start == DayStart::NoonUT ? instant.julianDay - double(instant.day)
                                                                    : instant.hours / 24;
    const double fraction = StartOfDay(instant.start) - StartOfDay(clock) + sinceItsStart;
    const double whole = std::floor(fraction);
    return {instant.day + int64_t(whole), HoursOfFraction(fraction - whole)};
}

PtolemyTime PtolemyTimeOf(const Instant &instant)
{
    const ClockTime local = TimeOnClock(instant, DayStart::NoonAlexandria);
    return {local.day - kNabonassarEpochDay, local.hours};
}

double DaysSincePtolemyEpoch(const Instant &instant)
{
    const PtolemyTime time = PtolemyTimeOf(instant);
    return double(time.days) + time.hours / 24;
}

} // namespace velkaris
