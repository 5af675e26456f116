#pragma once

#include "core/model/time/calendar.h"
#include "core/text/instanttext.h"

#include <QString>

#include <optional>

namespace velkaris {

// An instant given as an argument of velkaris-calc, read as instanttext.h
// reads it, with the message that names the argument when it is none.

// The range of the instants, as every message and the help say it: "the
// instants from JD -0.5 (-4712-01-01 00:00 Julian) to JD 2817152.5
// (3001-01-01 00:00 Gregorian), the end excluded".
QString InstantRangeText();

// Why the text is no instant, as the message puts it after NAME "TEXT":
//   NoInstant -> " is no instant: a date and time in UT (132-09-25 12:00), ..."
//   BadDate, DayOutOfRange of an Egyptian date -> " has no such day: an Egyptian month has 30 days"
QString WhyNoInstant(const InstantTextError &failure);

// The instant of the argument NAME, in `calendar` for a date of the first
// form; or nothing, with `problem` naming it and saying why:
//   TEXT "Nabonassar 880 Epagomenal 6 2h" is beyond the five epagomenal days
std::optional<InstantOfText> ReadInstantArgument(const char *name, const QString &text, Calendar calendar,
                                                 QString &problem);

} // namespace velkaris
