#pragma once

#include "core/model/time/calendar.h"

#include <cstdint>

namespace velkaris {

// The Egyptian calendar of the Almagest (III.7): years of twelve months of
// 30 days and five epagomenal days, 365 days with no leap year, counted in
// the era of Nabonassar or of Philip. Ptolemy's day runs from noon to noon
// in the local mean time of Alexandria, and his times are hours after that
// noon, 0 <= hours < 24.

enum class EgyptianEra {
    Nabonassar, // year 1 Thoth 1 is the day of JD 1448638, -746 February 26 (Julian)
    Philip,     // Philip 1 Thoth 1 is Nabonassar 425 Thoth 1, JD 1603398
};

// The twelve months by index 0..11 and the epagomenal days as month 12.
inline constexpr int kEgyptianMonths = 13;
inline constexpr int kEpagomenalMonth = 12;
inline constexpr int kEpagomenalDays = 5;

// (Their names are the text layer's: core/text/egyptiannames.h.)

// The day of Nabonassar 1 Thoth 1 (Almagest III.7), and the era of Philip's
// years after it: Philip 1 is Nabonassar 425 (Almagest III.7, the 424
// Egyptian years from Nabonassar to the death of Alexander).
inline constexpr int64_t kNabonassarEpochDay = 1448638;
inline constexpr int kPhilipYearOffset = 424;

// The longitude of Alexandria, 29;55 degrees east of Greenwich, by which
// its local mean time runs ahead of UT: 29;55 / 360 of a day. No equation
// of time: Ptolemy's tables leave it to a later step.
inline constexpr double kAlexandriaLongitude = 29.0 + 55.0 / 60.0;
inline constexpr double kAlexandriaDayOffset = kAlexandriaLongitude / 360.0;

// The Nabonassar years whose days hold kFirstInstantDay..kLastInstantDay
// (calendar.h), both included; before year 1 come 0, -1, ...
inline constexpr int kFirstNabonassarYear = -3968;
inline constexpr int kLastNabonassarYear = 3750;

struct EgyptianDate {
    EgyptianEra era = EgyptianEra::Nabonassar;
    int year = 1;  // of the era
    int month = 0; // 0 Thoth .. 11 Mesore, 12 the epagomenal days
    int day = 1;   // 1..30, 1..5 in month 12

    friend bool operator==(const EgyptianDate &, const EgyptianDate &) = default;
};

// The Nabonassar year of a year of the era: Philip 456 -> 880.
int NabonassarYear(EgyptianEra era, int year);

// The days from Nabonassar 1 Thoth 1 to the date, counted at Alexandria
// from noon to noon: Nabonassar 880 Athyr 7 -> 879 * 365 + 66 = 320901.
// Throws DateError: YearOutOfRange, MonthOutOfRange, DayOutOfRange,
// EpagomenalDayBeyondFive.
int64_t EgyptianDaysSinceEpoch(EgyptianDate date);

// The date of the day `days` after Nabonassar 1 Thoth 1, in the era.
// Throws DateError YearOutOfRange outside the years.
EgyptianDate EgyptianDateOfDays(int64_t days, EgyptianEra era);

// A date with Ptolemy's hours after its noon at Alexandria, 0 <= hours < 24.
struct EgyptianInstant {
    EgyptianDate date;
    double hours = 0;
};

// The Julian Day in UT of the date at `hours` after its noon at Alexandria:
// kNabonassarEpochDay + days + hours / 24 - kAlexandriaDayOffset.
//   Nabonassar 880 Athyr 7, 2 h -> 1769539.00023148 (132 September 25,
//   Julian, 12:00:20 UT)
// Throws DateError as EgyptianDaysSinceEpoch, HoursOutOfRange, and
// InstantOutOfRange for an instant outside the range of calendar.h
// (the first and last of the years reach beyond them).
double JulianDayOfEgyptian(EgyptianDate date, double hours);

// The Egyptian date and hours after noon at Alexandria of the instant, in
// the era. Throws DateError InstantOutOfRange when it is not finite or
// outside the range of calendar.h.
EgyptianInstant EgyptianInstantOf(double julianDay, EgyptianEra era);

// Days since Ptolemy's epoch, noon of Nabonassar 1 Thoth 1 at Alexandria,
// as the Almagest's tables count them:
// t = julianDay + kAlexandriaDayOffset - kNabonassarEpochDay.
double DaysSincePtolemyEpoch(double julianDay);

} // namespace velkaris
