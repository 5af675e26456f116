#pragma once

#include "core/model/sun/eccentricsun.h"
#include "core/model/numbers/fixedplaces.h"
#include "core/model/time/instant.h"
#include "core/model/orbit/ptolemyroute.h"

#include <optional>
#include <span>
#include <vector>

namespace velkaris {

// The Sun on a date in Ptolemy's arithmetic, as a user of the Almagest's
// solar tables took it (III.2 to III.6): the time since the epoch in whole
// days and hours, the mean motion over it from the daily motion of six
// places, then the mean longitude, the anomaly, the equation of anomaly and
// the true longitude, each kept to the route's places and rounded (or
// truncated) once. The equation is taken two ways: by its formula, and from
// the table of the equation in the Almagest's layout for the model's
// eccentricity, interpolated linearly. Beside each value stands the same
// quantity in doubles (SunPlaceOf).

// Every step of the Sun's route in its order:
//   days: the whole days since Ptolemy's epoch (noon of Nabonassar 1 Thoth 1
//     at Alexandria), floor(t)
//   hours: the hours after noon beyond them, 0 to 24, as the instant gives
//     them, rounded to the nearest at the route's places whatever the rule
//     (they stand for a figure)
//   daily_motion: the mean motion a day, to six places: 0;59,8,17,13,12,31
//     for Ptolemy's tables
//   motion: daily_motion * (days + hours / 24), less whole circles
//   epoch_longitude: the mean longitude at the epoch (330;45 for Ptolemy's)
//   mean_longitude: epoch_longitude + motion, less a whole circle
//   apogee: the model's apogee
//   anomaly: mean_longitude - apogee, from 0 to 360
//   equation: by its formula, arctan(e sin a / (60 + e cos a)), positive
//     where it is subtracted (an anomaly of 0 to 180)
//   true_longitude: mean_longitude - equation, from 0 to 360
//   table_equation: the same equation from the table (SunEquationTable),
//     between its rows linearly
//   table_true_longitude: mean_longitude - table_equation

struct SunRouteStep {
    PtolemyStepInfo info;
    FixedSexagesimal value; // at the route's places; daily_motion at six
    double exact = 0;       // in doubles; days and hours as the route has them; the
                            // mean, anomaly, equation and true longitude SunPlaceOf's
};

struct SunRoute {
    std::vector<SunRouteStep> steps;
    // Where a step gave no value (a date so far from the epoch that the
    // arithmetic overflows): the steps before it stay.
    std::optional<PtolemyStepFailure> failure;
};

// The Sun's route at the instant by the model, at `places`
// (kPtolemyMinPlaces to kPtolemyMaxPlaces; another count is a fault of the
// caller) with `rule`.
//   Nabonassar 880 Athyr 7, 2 hours after noon, Ptolemy's tables, 1 place,
//   Nearest: days 320901, hours 2;0, motion 211;26, mean 182;11, anomaly
//   116;41, equation 2;10, true 180;1 (exactly 211;25,43, 182;10,43,
//   116;40,43, 2;10,22, 180;0,21)
SunRoute ComputeSunRoute(const Instant &instant, const EccentricSunModel &model, int places, Rounding rule);

// One row of the table of the equation: the anomaly (6, 12, ... 90, then
// 93, 96, ... 180) and the equation there at the table's places.
struct SunEquationRow {
    int anomaly = 0;
    FixedSexagesimal equation;
};

// The table of the equation for an eccentricity of `eccentricity` parts of
// 60, in the Almagest's layout (III.6), each entry at `places` by `rule`.
//   2;30 at 1 place: 6 -> 0;14, 90 -> 2;23, 180 -> 0;0
std::vector<SunEquationRow> SunEquationTable(double eccentricity, int places, Rounding rule);

// The equation at the anomaly from the table, linearly between the rows at
// or below and above it (from 0 at 0), rounded once; for an anomaly above
// 180 the entry of 360 less it, negative (the equation is added there).
FixedSexagesimal EquationFromTable(std::span<const SunEquationRow> table, FixedSexagesimal anomaly, Rounding rule);

} // namespace velkaris
