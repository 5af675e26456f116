/*
 * Converts between calendar dates, whole day numbers and Julian Days. Dates go through integer
 * arithmetic with the leap rule as a flag, and the Default calendar picks that flag by the reform
 * day. The hours are added or split off only afterwards, in doubles. Input outside the range of
 * dates or instants ends in a DateError.
 */
#include "core/model/time/calendar.h"

#include <QtGlobal>

#include <algorithm>
#include <cmath>

namespace velkaris {

namespace {

// The year of the reform in the Default calendar's leap rule.
constexpr int kReformYear = 1582;

// Floor division for a positive divisor.
int64_t FloorDiv(int64_t a, int64_t b)
{
    // Division in C++ truncates towards zero, so a negative quotient with a remainder needs one
    // less: -1 / 4 gives 0, its floor is -1.
    const int64_t q = a / b;
    return (a % b != 0 && a < 0) ? q - 1 : q;
}

bool InYears(int year)
{
    return year >= kFirstCalendarYear && year <= kLastCalendarYear;
}

// The days of the proleptic calendar, counted in years from March of
// year + 4800 so that every divisor sees a positive number (Meeus 7.1 in
// integers, the form of the Explanatory Supplement).
int64_t ProlepticDayNumber(CalendarDate date, bool gregorian)
{
    // This is 1 for January and February, which then count as months 10 and 11 of the year before.
    // The leap day so falls at the end of a counted year and shifts no later month.
    const int64_t a = (14 - date.month) / 12;
    const int64_t y = int64_t(date.year) + 4800 - a;
    const int64_t m = date.month + 12 * a - 3;
    // (153 * m + 2) / 5 is the number of days before month m counted from March: 0, 31, 61, 92 and
    // so on. For 1582 October 15, Gregorian: 15 + 214 + 2329430 + 1595 - 63 + 15 - 32045 =
    // 2299161.
    const int64_t days = date.day + (153 * m + 2) / 5 + 365 * y + FloorDiv(y, 4);
    return gregorian ? days - FloorDiv(y, 100) + FloorDiv(y, 400) - 32045 : days - 32083;
}

CalendarDate ProlepticDate(int64_t dayNumber, bool gregorian)
{
    int64_t b = 0;
    int64_t c = 0;
    if (gregorian) {
        const int64_t a = dayNumber + 32044;
        b = FloorDiv(4 * a + 3, 146097);
        c = a - FloorDiv(146097 * b, 4);
    } else {
        c = dayNumber + 32082;
    }
    // Years are taken off in cycles of 1461 days, four Julian years; the Gregorian branch has
    // already removed its centuries. Day 2299160, Julian: c = 2331242, d = 6382, e = 217, m = 7,
    // which is 1582 October 4.
    const int64_t d = FloorDiv(4 * c + 3, 1461);
    const int64_t e = c - FloorDiv(1461 * d, 4);
    const int64_t m = (5 * e + 2) / 153;
    CalendarDate date;
    date.day = int(e - (153 * m + 2) / 5 + 1);
    date.month = int(m + 3 - 12 * (m / 10));
    date.year = int(100 * b + d - 4800 + m / 10);
    return date;
}

// Compares the date's fields, because its day number is not known until the leap rule is chosen.
// The removed days October 5 to 14 count as before the reform; DayNumberOf refuses them.
bool BeforeReform(CalendarDate date)
{
    if (date.year != kReformYear)
        return date.year < kReformYear;
    if (date.month != 10)
        return date.month < 10;
    return date.day < 15;
}

} // namespace

bool IsLeapYear(int year, Calendar calendar)
{
    const bool gregorian = calendar == Calendar::Gregorian
        || (calendar == Calendar::Default && year >= kReformYear);
    // Works for negative years too, since only a remainder of 0 is tested.
    if (year % 4 != 0)
        return false;
    return !gregorian || year % 100 != 0 || year % 400 == 0;
}

int DaysInMonth(int year, int month, Calendar calendar)
{
    Q_ASSERT(month >= 1 && month <= 12);
    static constexpr int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && IsLeapYear(year, calendar) ? 29 : kDays[month - 1];
}

int64_t DayNumberOf(CalendarDate date, Calendar calendar)
{
    // The order matters: DaysInMonth indexes a table by the month, so the month must be checked
    // before the day.
    if (!InYears(date.year))
        throw DateError(DateFault::YearOutOfRange);
    if (date.month < 1 || date.month > 12)
        throw DateError(DateFault::MonthOutOfRange);
    if (date.day < 1 || date.day > DaysInMonth(date.year, date.month, calendar))
        throw DateError(DateFault::DayOutOfRange);
    int64_t day = 0;
    if (calendar != Calendar::Default) {
        day = ProlepticDayNumber(date, calendar == Calendar::Gregorian);
    } else if (!BeforeReform(date)) {
        day = ProlepticDayNumber(date, true);
    } else {
        day = ProlepticDayNumber(date, false);
        // Julian October 5 would be 2299161, the number of Gregorian October 15, so a Julian
        // result from there on is a removed day.
        if (day >= kGregorianReformDay)
            throw DateError(DateFault::DayRemovedByReform);
    }
    if (day < kFirstInstantDay || day > kLastInstantDay)
        throw DateError(DateFault::InstantOutOfRange);
    return day;
}

CalendarDate DateOfDayNumber(int64_t dayNumber, Calendar calendar)
{
    const bool gregorian = calendar == Calendar::Gregorian
        || (calendar == Calendar::Default && dayNumber >= kGregorianReformDay);
    if (dayNumber < kFirstInstantDay || dayNumber > kLastInstantDay)
        throw DateError(DateFault::InstantOutOfRange);
    return ProlepticDate(dayNumber, gregorian);
}

double JulianDayOf(CalendarDate date, double hours, Calendar calendar)
{
    const int64_t day = DayNumberOf(date, calendar);
    // Written as a negation so that NaN is refused as well.
    if (!(hours >= 0 && hours < 24))
        throw DateError(DateFault::HoursOutOfRange);
    return double(day) - 0.5 + hours / 24;
}

bool InInstantRange(double julianDay)
{
    return julianDay >= kFirstJulianDay && julianDay < kEndJulianDay; // false for NaN
}

int64_t DayOfInstant(double julianDay)
{
    if (!InInstantRange(julianDay))
        throw DateError(DateFault::InstantOutOfRange);
    // The range check comes first, so the value cast is finite and fits.
    return int64_t(std::floor(julianDay + 0.5));
}

CalendarInstant CalendarInstantOf(double julianDay, Calendar calendar)
{
    const int64_t day = DayOfInstant(julianDay);
    CalendarInstant instant;
    instant.date = DateOfDayNumber(day, calendar);
    // The product can round up to 24 in the last bit of a day.
    instant.hours = std::min((julianDay + 0.5 - double(day)) * 24, std::nextafter(24.0, 0.0));
    return instant;
}

} // namespace velkaris
