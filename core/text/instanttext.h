#pragma once

#include "core/model/time/calendar.h"
#include "core/model/time/egyptiancalendar.h"
#include "core/model/time/instant.h"
#include "core/model/numbers/numbererror.h"

#include <QString>

#include <optional>

namespace velkaris {

// The texts of instants: a Julian or Gregorian date with a time in UT, an
// Egyptian date with Ptolemy's hours after noon at Alexandria, or a Julian
// Day in UT. Words are parted by blanks; names are read in any case.
//
//   "132-09-25 12:00"              a date (astronomical year, an ASCII or
//   "-746-02-26 12:00:20"          typographic minus before it) and a time,
//                                  HH:MM or HH:MM:SS, in UT; the calendar
//                                  is the reader's (Default: Julian before
//                                  1582 October 15, Gregorian from it)
//   "Nabonassar 880 Athyr 7 2h"    an era (Nabonassar or Philip, or in
//   "Philip 456 Athyr 7 2h 30m"    Russian), its year, a month by any of
//   "Nabonassar 880 Атир 7 2,5h"   its names (egyptiannames.h: "Epagomenal"
//   "Nabonassar 880 3 7 2h"        for the five days), or by number 1..13 (13 the
//                                  five days), the day, the hours after
//                                  noon ("2h", a decimal number) and
//                                  optional minutes ("30m")
//   "JD 1769539.0"                 a Julian Day, a decimal number
//
// Whole numbers are digits, 0-9 or the locale's own; the hours, the
// minutes of an Egyptian time and the Julian Day are decimal numbers in the
// locale (numbertext.h: "2,5" in ru_RU, where "2.5" reads too, "2.5" in
// en_US).

enum class InstantForm {
    CalendarDate, // "132-09-25 12:00"
    EgyptianDate, // "Nabonassar 880 Athyr 7 2h"
    JulianDay,    // "JD 1769539.0"
};

// Why a text is no instant.
enum class InstantTextFault {
    NoInstant,         // none of the three forms
    UnknownMonth,      // a word for an Egyptian month that names none
    MinutesOutOfRange, // minutes or seconds of a time beyond 59
    NotANumber,        // hours, minutes or a Julian Day that is no number in the locale
    BadDate,           // in its form, but no date of it: `dateFault` says why
};

class InstantTextError : public NumberError
{
public:
    InstantTextError(InstantTextFault why, std::optional<InstantForm> in,
                     DateFault date = DateFault::YearOutOfRange)
        : fault(why), form(in), dateFault(date)
    {
    }
    const char *what() const noexcept override { return "not a valid instant"; }
    InstantTextFault fault;
    std::optional<InstantForm> form; // the form that the text is in; none for NoInstant
    DateFault dateFault;             // for BadDate
};

struct InstantOfText {
    InstantForm form = InstantForm::JulianDay;
    Instant instant; // a date's day and hours as typed
};

// The instant that the text writes, in `calendar` for a date of the first
// form.
//   "132-09-25 12:00" -> day 1769539, 12 h after midnight UT, JD 1769539.0
//   "JD 1769539,0" (ru_RU) -> JD 1769539.0
//   "Nabonassar 880 Athyr 7 2h" -> day 1769539, 2 h after noon at
//   Alexandria, JD 1769539.00023148 (12:00:20 UT)
//   "Philip 456 Athyr 7 2h" -> the same
// Throws InstantTextError: NoInstant ("132-09-25", "Nabonassar 880 Athyr 7"),
// UnknownMonth ("Nabonassar 880 Athyrr 7 2h"), MinutesOutOfRange
// ("132-09-25 12:60"), NotANumber ("JD 1,5e"), and BadDate with the
// DateError's fault of the model: "Nabonassar 880 Athyr 31 2h" DayOutOfRange,
// "Nabonassar 880 Epagomenal 6 2h" EpagomenalDayBeyondFive, "1582-10-10
// 12:00" DayRemovedByReform in the Default calendar, "5000-01-01 00:00"
// YearOutOfRange, "132-09-25 24:00" HoursOutOfRange, and InstantOutOfRange
// outside the range of calendar.h: "JD -1", "3001-01-01 00:00",
// "3000-12-31 00:00" in the Julian calendar.
InstantOfText ReadInstantText(const QString &text, Calendar calendar = Calendar::Default);

// The date and time of the instant in the calendar, cut to the minute:
// "Y-MM-DD HH:MM", the astronomical year with an ASCII minus, in ASCII.
//   JD 1769539.00023148, Julian -> "132-09-25 12:00"
//   JD 1448637.5, Julian -> "-746-02-26 00:00"
// A time within 0.6 ms before a minute, as a time typed to the minute can
// come back from a double, is written as that minute, on the next day
// where that minute is midnight.
QString CalendarInstantText(const Instant &instant, Calendar calendar);

// The Egyptian date and hours after noon at Alexandria of the instant in
// the era, cut to the minute, the month by its English name, in ASCII:
// "YEAR MONTH DAY Hh Mm", and an epagomenal day "YEAR, epagomenal day DAY,
// Hh Mm".
//   JD 1769539.00023148, Nabonassar -> "880 Athyr 7 2h 0m"; Philip -> "456 Athyr 7 2h 0m"
//   an epagomenal day -> "880, epagomenal day 3, 2h 0m"
// Read back after the era's name, it gives the instant to the minute.
QString EgyptianInstantText(const Instant &instant, EgyptianEra era);

} // namespace velkaris
