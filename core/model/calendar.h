#pragma once

#include "core/model/numbererror.h"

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
    YearOutOfRange,        // outside the calendar's years (kFirstCalendarYear..kLastCalendarYear)
    MonthOutOfRange,       // not 1..12, or an Egyptian month not 0..12
    DayOutOfRange,         // 0, or beyond the month's days
    EpagomenalDayBeyondFive,
    DayRemovedByReform,    // 1582 October 5 to 14 in the default calendar
    HoursOutOfRange,       // not 0 <= hours < 24
    InstantOutOfRange,     // a Julian Day before JD 0 or after the end of 3000, or not finite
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

// The years of every calendar, both included: from the year of JD 0 to 3000.
inline constexpr int kFirstCalendarYear = -4712;
inline constexpr int kLastCalendarYear = 3000;

// The first Gregorian day, 1582 October 15; the day before it is Julian
// 1582 October 4.
inline constexpr int64_t kGregorianReformDay = 2299161;

// The days of the instants: JD 0 is noon of its day, -4712 January 1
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
// Throws DateError: YearOutOfRange, MonthOutOfRange, DayOutOfRange, and
// DayRemovedByReform for 1582 October 5..14 in the Default calendar.
int64_t DayNumberOf(CalendarDate date, Calendar calendar);

// The date of the day number, in the calendar: 2299160, Default -> 1582
// October 4; 2299160, Gregorian -> 1582 October 14.
// Throws DateError YearOutOfRange when the date's year is not in the calendar's years.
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
// Throws DateError InstantOutOfRange when the instant is not finite or its
// day is outside kFirstInstantDay..kLastInstantDay, and YearOutOfRange when
// its date's year is outside the calendar's years (a Gregorian date of JD 0).
CalendarInstant CalendarInstantOf(double julianDay, Calendar calendar);

// The day number of the instant's day, floor(julianDay + 0.5), checked as CalendarInstantOf.
int64_t DayOfInstant(double julianDay);

} // namespace velkaris
