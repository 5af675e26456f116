/*
 * Converts between Egyptian dates, counted from noon at Alexandria, and Julian Days in UT. Dates
 * become whole days since the epoch through a year of fixed length, and the Alexandria offset is
 * applied only where an instant is made or read. Both eras share one count, in Nabonassar years.
 */
#include "core/model/time/egyptiancalendar.h"

#include <algorithm>
#include <cmath>

namespace velkaris {

namespace {

// Twelve months of 30 days and 5 epagomenal days, with no leap day, so plain division is enough
// both ways.
constexpr int kDaysOfYear = 365;
constexpr int kDaysOfMonth = 30;

int64_t FloorDiv(int64_t a, int64_t b)
{
    const int64_t q = a / b;
    return (a % b != 0 && a < 0) ? q - 1 : q;
}

} // namespace

int NabonassarYear(EgyptianEra era, int year)
{
    return era == EgyptianEra::Philip ? year + kPhilipYearOffset : year;
}

int64_t EgyptianDaysSinceEpoch(EgyptianDate date)
{
    // Checked before the offset so that no sum overflows.
    if (date.year < kFirstNabonassarYear - kPhilipYearOffset || date.year > kLastNabonassarYear)
        throw DateError(DateFault::YearOutOfRange);
    const int year = NabonassarYear(date.era, date.year);
    // The first check admits years of either era; this one applies the real limits to the
    // converted year.
    if (year < kFirstNabonassarYear || year > kLastNabonassarYear)
        throw DateError(DateFault::YearOutOfRange);
    if (date.month < 0 || date.month > kEpagomenalMonth)
        throw DateError(DateFault::MonthOutOfRange);
    if (date.day < 1 || date.day > kDaysOfMonth)
        throw DateError(DateFault::DayOutOfRange);
    if (date.month == kEpagomenalMonth && date.day > kEpagomenalDays)
        throw DateError(DateFault::EpagomenalDayBeyondFive);
    // Months count from 0, years and days from 1. Year 880, month 2, day 7 gives 879 · 365 + 60 +
    // 6 = 320901.
    return int64_t(year - 1) * kDaysOfYear + date.month * kDaysOfMonth + (date.day - 1);
}

EgyptianDate EgyptianDateOfDays(int64_t days, EgyptianEra era)
{
    // Floor division puts days before the epoch in earlier years: -1 falls in year 0 with day of
    // the year 364, so month 12, day 5.
    const int64_t year = FloorDiv(days, kDaysOfYear) + 1;
    if (year < kFirstNabonassarYear || year > kLastNabonassarYear)
        throw DateError(DateFault::YearOutOfRange);
    const int dayOfYear = int(days - (year - 1) * kDaysOfYear);
    EgyptianDate date;
    date.era = era;
    date.year = int(era == EgyptianEra::Philip ? year - kPhilipYearOffset : year);
    date.month = dayOfYear / kDaysOfMonth;
    date.day = dayOfYear % kDaysOfMonth + 1;
    return date;
}

double JulianDayOfEgyptian(EgyptianDate date, double hours)
{
    const int64_t days = EgyptianDaysSinceEpoch(date);
    if (!(hours >= 0 && hours < 24))
        throw DateError(DateFault::HoursOutOfRange);
    // A whole Julian Day is a noon, so no half day is taken off here as in JulianDayOf.
    // Subtracting the offset turns Alexandria's time into UT.
    const double julianDay = double(kNabonassarEpochDay + days) + hours / 24 - kAlexandriaDayOffset;
    DayOfInstant(julianDay); // the range of the instants
    return julianDay;
}

EgyptianInstant EgyptianInstantOf(double julianDay, EgyptianEra era)
{
    // Called only for its exception, and before the cast below, which needs a finite value.
    DayOfInstant(julianDay); // the range of the instants
    const double local = julianDay + kAlexandriaDayOffset;
    const double day = std::floor(local);
    EgyptianInstant instant;
    instant.date = EgyptianDateOfDays(int64_t(day) - kNabonassarEpochDay, era);
    // The product can round up to 24 in the last bit of a day.
    instant.hours = std::min((local - day) * 24, std::nextafter(24.0, 0.0));
    return instant;
}

double DaysSincePtolemyEpoch(double julianDay)
{
    // Keeps the fraction of the day and checks no range.
    return julianDay + kAlexandriaDayOffset - double(kNabonassarEpochDay);
}

} // namespace velkaris
