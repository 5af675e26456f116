#pragma once

#include "core/model/numbers/fixedplaces.h"
#include "core/model/orbit/orbit.h"

#include <optional>
#include <span>
#include <vector>

namespace velkaris {

// Ptolemy's own construction of the Sun's eccenter from the arcs of spring
// and summer (Almagest III.4), step by step in his arithmetic: every value a
// sexagesimal number kept to a fixed count of places, rounded after each
// step, every chord and arc taken from his table of chords (core/model/orbit/chordtable.h).
// Beside each value stands the same quantity in exact arithmetic.

// The places that the route keeps: minutes, as the Almagest mostly writes
// them, unless the user asks for more.
inline constexpr int kPtolemyMinPlaces = 1;
inline constexpr int kPtolemyMaxPlaces = 4;
inline constexpr int kPtolemyDefaultPlaces = 1;

enum class PtolemyUnit {
    Degrees,
    Parts, // of a radius of 60, or of a hypotenuse of 120 where the name says so
    Days,
};

// What a step computes: `key` is its name in machine-read output, which the
// report layer names (core/report/routetexts.h), and its unit.
struct PtolemyStepInfo {
    const char *key;
    PtolemyUnit unit;
};

// Every step of the route in its order:
//   spring_arc, summer_arc: 360 * days / year (in angles mode the inputs)
//   arc_sum, excess: their sum and its excess over 180
//   excess_chord, oe: the excess's chord and its half, O-E
//   alfa_plus: excess / 2
//   alfa_minus: spring_arc - 90 - alfa_plus
//   alfa_minus_double, alfa_minus_chord, te: its double, that one's chord
//     and the chord's half, T-E
//   eccentricity: sqrt(oe^2 + te^2), T-O
//   te_120: te * 120 / eccentricity, T-E on a hypotenuse of 120
//   apsis_arc, apsis_angle: te_120's arc and half that arc
//   apogee: the direction from T through O, in [0, 360): 90 - apsis_angle
//     while the excess is not negative, else 270 + apsis_angle; 360 is 0.
//     (The window's AlfaA is the line of apsides, in [0, 180): the apogee
//     or 180 less.)
//   autumn_arc, winter_arc: 90 - alfa_plus -+ alfa_minus
//   autumn_days, winter_days: arc * year / 360
//   eccentricity_120: twice the eccentricity, in parts of 120
//   max_equation_arc, max_equation: its arc and half that arc, the greatest
//     equation
//   max_equation_at: 90 + max_equation, the mean anomaly where it falls
std::span<const PtolemyStepInfo> PtolemySteps();

// One step done.
struct PtolemyStep {
    PtolemyStepInfo info;
    // At the route's places; none for the steps from te_120 to the apogee
    // where the eccentricity is 0 at those places (PtolemyRoute::concentric).
    std::optional<FixedSexagesimal> value;
    // The same construction in doubles from the inputs as given, with the
    // sine and arcsine (chord a = 120 sin(a/2)) and std::numbers::pi, cut
    // after the eleventh decimal (TruncateForDisplay). Empty where those
    // doubles give no number though the route has one: T-E on a hypotenuse
    // of 120 when the exact eccentricity is 0, say.
    std::optional<double> exact;
};

// Why a step gave no value.
enum class PtolemyFailure {
    ArcAbove180,    // an arc outside the table of chords
    ChordAbove120,  // a chord outside the table of chords
    DivisionByZero, // an eccentricity of 0, a year of 0 days
    TooLarge,       // a value too large for the arithmetic, or an input that is no number
    ArcNotPositive,  // a season's arc of 0 or less
    ArcOfHalfCircle, // an arc of 180 or more, which leaves the opposite season none
};

struct PtolemyFailureInfo {
    const char *key; // for machine-read output and for its words (routetexts.h): "arc_above_180"
};
PtolemyFailureInfo PtolemyFailureInfoOf(PtolemyFailure failure);

struct PtolemyStepFailure {
    PtolemyStepInfo step;
    PtolemyFailure failure;
};

// The steps done, in order, and where the route stopped if it did.
struct PtolemyRoute {
    std::vector<PtolemyStep> steps;
    std::optional<PtolemyStepFailure> failure;
    // The eccentricity is 0 at the route's places: the circle is concentric,
    // the steps from te_120 to the apogee have no value, and the greatest
    // equation is 0.
    bool concentric = false;
};

// The route from the three inputs of `mode` as read from the fields: in
// days mode the days of spring and summer, in angles mode their arcs, and in
// both the days of the year. `places` is kPtolemyMinPlaces to
// kPtolemyMaxPlaces (another count is a fault of the caller and ends the
// program); `rule` rounds every step.
//
// The inputs are first rounded to the nearest of their places whatever the
// rule: they stand for figures (91.18333333333334 for 91;11), and cutting a
// double that lies just below its figure would give the figure before it.
// The year is rounded where a step first needs it.
//
// Arcs 93;9 and 91;11 of a year of 365;15 days at one place, Nearest:
// 93;9, 91;11, 184;20, 4;20, 4;32, 2;16, 2;10, 0;59, 1;58, 2;4, 1;2, 2;29,
// 49;56, 49;11, 24;36, 65;24, 86;51, 88;49, 88;7, 90;7, 4;58, 4;45, 2;23,
// 92;23. The days 94.5 and 92.5 give a summer arc of 91;10.
//
// A step that fails ends the route: the steps before it stay in `steps`, and
// `failure` names it and why. Seasons that no eccentric gives end it at the
// arc that shows it, spring_arc or summer_arc: an arc of 0 or less
// (ArcNotPositive) or of 180 or more (ArcOfHalfCircle), since autumn's arc
// is 180 less spring's and winter's 180 less summer's; spring and summer of
// 360 or more are among these. A year of 0 days fails at spring_arc with DivisionByZero. Arcs
// of 90 and 90 give an eccentricity of 0: the route is concentric and goes
// on to the end.
PtolemyRoute ComputePtolemyRoute(const OrbitInputs &inputs, int places, Rounding rule);

} // namespace velkaris
