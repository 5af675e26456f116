#pragma once

#include "core/model/numbers/numbererror.h"

#include <cstdint>

namespace velkaris {

// Days and instants, after J. Meeus, Astronomical Algorithms (2nd ed., 1998),
// chapter 7. A day is its Julian Day Number, the whole Julian Day at its
// noon (int64, exact); an instant is a Julian Day in UT (a double), whose
// day begins at midnight, half a day before its number. Years are
// astronomical: 0 is 1 BC, -4712 is 4713 BC.

// What is wrong with a date, an instant or a model's figure; the reader of a
// text names the argument from it.
enum class DateFault {
    YearOutOfRange,        // outside the years that hold an instant (kFirstCalendarYear..kLastCalendarYear)
    MonthOutOfRange,       // not 1..12, or an Egyptian month not 0..12
    DayOutOfRange,         // 0, or beyond the month's days
    EpagomenalDayBeyondFive,
    DayRemovedByReform,    // 1582 October 5 to 14 in the default calendar
    HoursOutOfRange,       // not 0 <= hours < 24
    InstantOutOfRange,     // outside kFirstJulianDay..kEndJulianDay, or not finite
};

class DateError : public NumberError
{
public:
    explicit DateError(DateFault why) : fault(why) {}
    const char *what() const noexcept override { return "not a valid date"; }
    DateFault fault;
};

enum class Calendar {
    Julian,    // proleptic: every fourth year a leap year
    Gregorian, // proleptic: not the centuries but every fourth of them
    Default,   // the Julian before 1582 October 15, the Gregorian from it
};

struct CalendarDate {
    int year = 0;  // astronomical
    int month = 1; // 1..12
    int day = 1;   // 1..31

    friend bool operator==(const CalendarDate &, const CalendarDate &) = default;
};

// The instants that Velkaris computes, in every calendar and every command:
// from JD -0.5, -4712 January 1 0h (Julian), to JD 2817152.5, 3001 January
// 1 0h (Gregorian), the end excluded.
inline constexpr double kFirstJulianDay = -0.5;
inline constexpr double kEndJulianDay = 2817152.5;

// Finite and kFirstJulianDay <= julianDay < kEndJulianDay.
bool InInstantRange(double julianDay);

// The years in which a date can fall within the instants, in some
// calendar: the Gregorian date of JD -0.5 is -4713 November 24. A date of
// these years is then checked against the range of the instants.
inline constexpr int kFirstCalendarYear = -4713;
inline constexpr int kLastCalendarYear = 3000;

// The first Gregorian day, 1582 October 15; the day before it is Julian
// 1582 October 4.
inline constexpr int64_t kGregorianReformDay = 2299161;

// The days of the instants: JD 0 is noon of the first, -4712 January 1
// (Julian); the last is 3000 December 31 (Gregorian).
inline constexpr int64_t kFirstInstantDay = 0;
inline constexpr int64_t kLastInstantDay = 2817152;

// Whether the year is a leap year of the calendar (of the Default one by
// its year: the Julian rule before 1582, the Gregorian from it).
//   Julian 1900 -> true, Gregorian 1900 -> false, Julian -4 -> true
bool IsLeapYear(int year, Calendar calendar);

// The days of the month: Gregorian 2000 February -> 29. The month is 1..12
// (a fault of the caller otherwise).
int DaysInMonth(int year, int month, Calendar calendar);

// The day number of the date (Meeus 7.1 in whole days).
//   1957 October 4, Default -> 2436116        333 January 27, Default -> 1842713
//   -4712 January 1, Julian -> 0              1582 October 15, Default -> 2299161
// Throws DateError: YearOutOfRange, MonthOutOfRange, DayOutOfRange,
// DayRemovedByReform for 1582 October 5..14 in the Default calendar, and
// InstantOutOfRange for a day outside kFirstInstantDay..kLastInstantDay
// (Julian 3000 December 31, Gregorian -4713 November 23).
int64_t DayNumberOf(CalendarDate date, Calendar calendar);

// The date of the day number, in the calendar: 2299160, Default -> 1582
// October 4; 2299160, Gregorian -> 1582 October 14.
// Throws DateError InstantOutOfRange outside kFirstInstantDay..kLastInstantDay.
CalendarDate DateOfDayNumber(int64_t dayNumber, Calendar calendar);

// A date with the hours after its midnight, 0 <= hours < 24.
struct CalendarInstant {
    CalendarDate date;
    double hours = 0;
};

// The Julian Day of the date at `hours` after midnight: day number - 0.5 + hours / 24.
//   1957 October 4, 19.44 h -> 2436116.31 (Meeus's example 7.a, 4.81 days)
//   333 January 27, 12 h -> 1842713.0 (example 7.b)
// Throws DateError as DayNumberOf, and HoursOutOfRange.
double JulianDayOf(CalendarDate date, double hours, Calendar calendar);

// The date and hours of the instant, in the calendar: 2436116.31 -> 1957
// October 4, 19.44 h (to the double's rounding).
// Throws DateError InstantOutOfRange when the instant is not in the range.
CalendarInstant CalendarInstantOf(double julianDay, Calendar calendar);

// The day number of the instant's day, floor(julianDay + 0.5). Throws
// DateError InstantOutOfRange when the instant is not in the range.
int64_t DayOfInstant(double julianDay);

} // namespace velkaris
