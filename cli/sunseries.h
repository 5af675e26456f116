#pragma once

namespace velkaris {

struct CommandLine;

// velkaris-calc suns FROM TO STEP: the Sun at FROM, FROM + STEP, ... up to
// TO (instants in any form of sun's TEXT, STEP in days, above 0), as a
// tab-separated table under a header line whose columns are sun's keys
// (jd_ut, delta_t, jd_tt, days_since_epoch, ptolemy_mean, ...,
// modern_apparent, ptolemy_minus_modern, and with --model the model_
// columns), with --notation a KEY_notation column after each angle. Each
// row is written as it is computed, in memory that does not grow with the
// rows. Returns the exit status.
int RunSuns(const CommandLine &line);

// velkaris-calc equinoxes YEAR: the instants at which Ptolemy's tables, and
// the model of --model fixed by --equinox, put the true Sun at 0, 90, 180
// and 270 degrees in YEAR (-1000 to 3000), beside the modern instants in
// UT, as KEY<TAB>JD<TAB>DATE lines (DATE as date's julian or gregorian, in
// the default calendar or --calendar's) and KEY<TAB>HOURS lines for the
// differences:
//   modern_march_equinox, ptolemy_march_equinox,
//   ptolemy_minus_modern_march_equinox (hours), [model_march_equinox,
//   model_minus_modern_march_equinox], then june_solstice,
//   september_equinox and december_solstice.
// Returns the exit status.
int RunEquinoxes(const CommandLine &line);

// compare TEXT: the Sun at the instant by each theory, a line a theory.
int RunCompare(const CommandLine &line);

} // namespace velkaris
