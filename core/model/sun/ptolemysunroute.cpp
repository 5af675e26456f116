/*
 * Works out the Sun's longitude in fixed sexagesimal arithmetic and records the same quantity in
 * doubles beside each step. ComputeSunRoute turns the instant into days and hours and runs the
 * steps in the order of Step; later steps read the already rounded values of earlier ones, so
 * rounding carries forward as in hand computation. The equation is found once by formula and once
 * through SunEquationTable and EquationFromTable. A thrown arithmetic error ends the route with
 * the current step named.
 */
#include "core/model/sun/ptolemysunroute.h"

#include "core/model/orbit/anomaly.h"
#include "core/model/time/egyptiancalendar.h"

#include <QtGlobal>

#include <cmath>
#include <iterator>

namespace velkaris {

namespace {

// Each step indexes kSteps and the route's two value arrays, so kStepCount must stay last.
enum Step {
    Days, Hours, DailyMotion, Motion, EpochLongitude, MeanLongitude, Apogee, Anomaly, Equation,
    TrueLongitude, TableEquation, TableTrueLongitude, kStepCount
};

constexpr PtolemyUnit kDegrees = PtolemyUnit::Degrees;
constexpr PtolemyUnit kDays = PtolemyUnit::Days;

// In the order of Step.
constexpr PtolemyStepInfo kSteps[] = {
    {"days", kDays},
    {"hours", kDays},
    {"daily_motion", kDegrees},
    {"motion", kDegrees},
    {"epoch_longitude", kDegrees},
    {"mean_longitude", kDegrees},
    {"apogee", kDegrees},
    {"anomaly", kDegrees},
    {"equation", kDegrees},
    {"true_longitude", kDegrees},
    {"table_equation", kDegrees},
    {"table_true_longitude", kDegrees},
};
static_assert(std::size(kSteps) == kStepCount);

// The daily motion is kept to all of its six places.
constexpr int kMotionPlaces = 6;

// `units` of `places` less whole circles, from 0 to 360.
FixedSexagesimal LessCircles(FixedSexagesimal value)
{
    const int64_t circle = 360 * UnitsPerWhole(value.places);
    int64_t units = value.units % circle;
    // The remainder keeps the sign of the dividend: at 1 place -60 units stay -60, and adding
    // 21600 gives 21540, or 359;0.
    if (units < 0)
        units += circle;
    return {units, value.places};
}

double LessCircles(double degrees)
{
    return ReduceLongitude(degrees);
}

} // namespace

std::vector<SunEquationRow> SunEquationTable(double eccentricity, int places, Rounding rule)
{
    std::vector<SunEquationRow> table;
    const double eks2 = eccentricity / 60;
    ForEachAnomalyArgument(std::nullopt, [&](double anomaly) {
        table.push_back({int(anomaly), FixedFromDouble(EquationOfCentre(eks2, anomaly), places, rule)});
        return true;
    });
    return table;
}

FixedSexagesimal EquationFromTable(std::span<const SunEquationRow> table, FixedSexagesimal anomaly, Rounding rule)
{
    const int places = anomaly.places;
    const int64_t unit = UnitsPerWhole(places);
    FixedSexagesimal a = LessCircles(anomaly);
    // Beyond 180 degrees the table is read by symmetry: 200 is looked up at 160 and the result
    // negated. Exactly 180 stays on the subtracted side.
    const bool added = a.units > 180 * unit;
    if (added)
        a.units = 360 * unit - a.units;
    // The row at or below the anomaly, from 0 at 0, and the one above it.
    FixedSexagesimal belowArgument = FixedFromWhole(0, places), belowEquation = FixedFromWhole(0, places);
    FixedSexagesimal result = belowEquation;
    for (const SunEquationRow &row : table) {
        // Units are compared directly below, so table and anomaly must have the same places.
        Q_ASSERT(row.equation.places == places);
        const FixedSexagesimal argument = FixedFromWhole(row.anomaly, places);
        // The first row not below the anomaly closes the interval: for 8 degrees row 6 is passed
        // and row 12 interpolated against it. Past the last row, or with an empty table, the
        // result stays 0.
        if (a.units <= argument.units) {
            result = FixedInterpolated(belowArgument, belowEquation, argument, row.equation, a, rule);
            break;
        }
        belowArgument = argument;
        belowEquation = row.equation;
    }
    if (added)
        result.units = -result.units;
    return result;
}

SunRoute ComputeSunRoute(const Instant &instant, const EccentricSunModel &model, int places, Rounding rule)
{
    if (places < kPtolemyMinPlaces || places > kPtolemyMaxPlaces)
        qFatal("the Sun's route is not kept to %d places", places);
    SunRoute route;
    // Set before the work of each step, so that an exception is charged to the step that raised
    // it. Converting the instant and taking the model's own place count under Days.
    Step running = Days;
    FixedSexagesimal v[kStepCount];
    double x[kStepCount] = {};
    const auto done = [&](Step step, FixedSexagesimal value, double exact) {
        v[step] = value;
        x[step] = exact;
        route.steps.push_back({kSteps[step], value, exact});
    };
    try {
        const PtolemyTime time = PtolemyTimeOf(instant);
        // The values in doubles are the model's own, as the Sun on a date has them.
        const SunPlace exact = SunPlaceAt(model, time);
        running = Days;
        done(Days, FixedFromWhole(time.days, places), double(time.days));
        running = Hours;
        done(Hours, FixedFromDouble(time.hours, places, Rounding::Nearest), time.hours);

        running = DailyMotion;
        done(DailyMotion, FixedFromDouble(model.meanMotion, kMotionPlaces, Rounding::Nearest), model.meanMotion);
        running = Motion;
        // daily * (days * 24 + hours) / 24, the hours in units of the places.
        const int64_t hourUnits = time.days * 24 * UnitsPerWhole(places) + v[Hours].units;
        done(Motion, LessCircles(FixedTimesRatio(v[DailyMotion], hourUnits, 24 * UnitsPerWhole(places), places, rule)),
             MeanMotionOver(model, time));

        running = EpochLongitude;
        const double epoch = LessCircles(model.referenceMeanLongitude - model.meanMotion * model.referenceDay);
        // Rounding can lift a value just below 360 to 360 itself, which the second reduction
        // brings back to 0.
        done(EpochLongitude, LessCircles(FixedFromDouble(epoch, places, Rounding::Nearest)), epoch);
        running = MeanLongitude;
        done(MeanLongitude, LessCircles(FixedSum(v[EpochLongitude], v[Motion])), exact.meanLongitude);
        running = Apogee;
        done(Apogee, FixedFromDouble(model.apogee, places, Rounding::Nearest), model.apogee);
        running = Anomaly;
        done(Anomaly, LessCircles(FixedDifference(v[MeanLongitude], v[Apogee])), exact.meanAnomaly);

        running = Equation;
        // Negative beyond 180 degrees of anomaly, where it is added.
        const double eks2 = model.eccentricity / 60;
        // The formula takes the rounded anomaly, so the result can differ from the exact one by
        // more than its own rounding.
        done(Equation, FixedFromDouble(EquationOfCentre(eks2, FixedToDouble(v[Anomaly])), places, rule),
             exact.equation);
        running = TrueLongitude;
        done(TrueLongitude, LessCircles(FixedDifference(v[MeanLongitude], v[Equation])), exact.trueLongitude);

        running = TableEquation;
        const std::vector<SunEquationRow> table = SunEquationTable(model.eccentricity, places, rule);
        done(TableEquation, EquationFromTable(table, v[Anomaly], rule), exact.equation);
        running = TableTrueLongitude;
        // Both ways to the equation share one exact true longitude.
        done(TableTrueLongitude, LessCircles(FixedDifference(v[MeanLongitude], v[TableEquation])),
             x[TrueLongitude]);
    } catch (const FixedError &error) {
        route.failure = PtolemyStepFailure{kSteps[running], error.failure == FixedFailure::DivisionByZero
                                                                ? PtolemyFailure::DivisionByZero
                                                                : PtolemyFailure::TooLarge};
    } catch (const NumberError &) {
        route.failure = PtolemyStepFailure{kSteps[running], PtolemyFailure::TooLarge};
    }
    return route;
}

} // namespace velkaris
