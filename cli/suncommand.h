#pragma once

#include "core/model/time/calendar.h"
#include "core/model/sun/eccentricsun.h"
#include "core/model/sun/solartheory.h"
#include "core/model/sun/sunondate.h"
#include "core/model/time/instant.h"

#include <QString>

#include <array>
#include <initializer_list>
#include <optional>
#include <vector>

namespace velkaris {

struct CommandLine;

// What each of the Sun's commands reads, in two steps, each of which
// reports its failure on stderr and gives nothing (the command returns
// kFailure): the instants of its arguments, each named by NAME at its word,
// in the calendar of the line; then, after the command's own arguments,
// the models, Ptolemy's tables first.
//   ReadSunInstants(line, {{"FROM", 0}, {"TO", 1}})
struct InstantWord {
    const char *name; // "TEXT"
    int word;         // its index in line.words
};
std::optional<std::vector<Instant>> ReadSunInstants(const CommandLine &line, std::initializer_list<InstantWord> words);

// A theory of the run. Ptolemy's built-in theory and the model of --model
// write the lines they always wrote, PREFIX_mean, _anomaly, _equation,
// _true and _minus_modern; every other theory writes
// KEY_days_since_era, _mean, _apogee, _anomaly, _equation, _true and
// _minus_modern.
struct RunTheory {
    SolarTheory theory;
    bool plainLines = false;
};

// The theories of --theory in their order, or Ptolemy's tables without
// one, then the model of --model fixed by --equinox where there is one.
std::optional<std::vector<RunTheory>> ReadSunTheories(const CommandLine &line);
std::vector<SolarTheory> TheoriesOf(const std::vector<RunTheory> &theories);

// One value of a theory's lines: the key after the prefix, and whether it
// is an angle (which --notation writes in the notation too).
struct TheoryValue {
    const char *suffix = ""; // "_mean"
    double value = 0;
    bool angle = true;
};
// At most seven, held in place: suns writes them for every row.
struct TheoryValueList {
    std::array<TheoryValue, 7> values;
    std::size_t count = 0;
    const TheoryValue *begin() const { return values.data(); }
    const TheoryValue *end() const { return values.data() + count; }
};
TheoryValueList TheoryValues(const RunTheory &theory, const ModelBesideModern &place);

// The theory of --theory's KEY or FILE, or nothing with `problem` saying why.
std::optional<SolarTheory> ReadTheoryArgument(const QString &text, QString &problem);

// velkaris-calc sun: the Sun at an instant by Ptolemy's tables, by modern
// theory, and by a model of --model fixed by the instant of --equinox.
// Prints to stdout and returns the exit status; a failure is written to
// stderr.
//
// KEY<TAB>TEXT lines, each value cut after the eleventh decimal, the
// angles in degrees, with <TAB>NOTATION after each angle with --notation:
//   jd_ut, delta_t (seconds, TT - UT), jd_tt, days_since_epoch (since noon
//   of Nabonassar 1 Thoth 1 at Alexandria), ptolemy_mean, ptolemy_anomaly,
//   ptolemy_equation, ptolemy_true, modern_apparent, ptolemy_minus_modern,
//   and with --model model_mean, model_anomaly, model_equation, model_true,
//   model_minus_modern.
//   sun "Nabonassar 880 Athyr 7 2h" -> ptolemy_mean 182;10,43, ptolemy_true 180;0,21 (to the second)
//
// The model: from --model days|angles SPRING SUMMER YEAR or dataset KEY,
// AlfaA and Eks2 of the window's calculation (OrbitModelOf) made an apogee
// in [0, 360) and an eccentricity in parts (ApogeeAndEccentricityOf), with
// the year of the calculation; from --model eccentric E APOGEE YEAR, E in
// parts of 60, the apogee in degrees, the year in days, each a number as
// days reads it. The instant of --equinox KIND TEXT puts its true Sun at 0,
// 90, 180 or 270 degrees for spring, summer, autumn, winter (FixedSunModel).
// A TEXT, a number, a KEY or a model that is none fails, naming it.
int RunSun(const CommandLine &line);

} // namespace velkaris
