#pragma once

#include "core/model/time/calendar.h"

#include <QString>

namespace velkaris {

// velkaris-calc date: an instant in each of its forms. Prints to stdout and
// returns the exit status; a failure is written to stderr.

// `text`: an instant (instanttext.h), a date of the first form in
// `calendar`. KEY<TAB>TEXT lines:
//   jd          the Julian Day in UT, cut after the eleventh decimal
//   julian      Y-MM-DD HH:MM in UT, cut to the minute: 132-09-25 12:00
//   gregorian   the same in the Gregorian calendar; empty for the first
//               days after JD 0, before its year -4712
//   nabonassar  YEAR MONTH DAY Hh Mm after noon at Alexandria: 880 Athyr 7 2h 0m
//   philip      the same in Philip's era: 456 Athyr 7 2h 0m
// A text that is no instant fails as ReadInstantArgument says, naming TEXT.
int RunDate(const QString &text, Calendar calendar);

} // namespace velkaris
