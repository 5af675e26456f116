/*
 * Computes the Sun's place by a theory. TheoryPlaceAt counts the time since the era with
 * TimeSinceEra, moves the mean longitude and the apogee over it, and subtracts the equation taken
 * at their difference, by formula or from a printed table. Motions run in doubles through
 * MotionOver or, for table theories over whole days with exact figures, in integer sixths through
 * ExactMotionOver. A fixed model bypasses all of this and goes to the eccentric model's own code.
 * EccentricModelOf and TheoryOfFixedModel convert between the two forms.
 */
#include "core/model/sun/solartheory.h"

#include "core/model/numbers/angles.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>

namespace velkaris {

namespace {

// Turns infinity or NaN into NumberError, so that an overflow fails instead of passing on as a
// longitude.
double Finite(double value)
{
    if (!std::isfinite(value))
        throw NumberError();
    return value;
}

// The points of a table between which its equation is interpolated, with
// 0 at 0 and at the half's end where the table stops short of them.
std::vector<TableEntry> PointsOf(const std::vector<TableEntry> &table, double end)
{
    // The table must have a row. Rows from 10 to 170 with an end of 180 gain (0, 0) and (180, 0);
    // a row already at either end keeps its own entry.
    std::vector<TableEntry> points;
    if (table.front().argument > 0)
        points.push_back({0, 0});
    points.insert(points.end(), table.begin(), table.end());
    if (table.back().argument < end)
        points.push_back({end, 0});
    return points;
}

// The circle's sixths of a count of sixths: [0, kSixthsPerCircle).
int64_t OnCircle(__int128 sixths)
{
    __int128 reduced = sixths % kSixthsPerCircle;
    if (reduced < 0)
        reduced += kSixthsPerCircle;
    return int64_t(reduced);
}

// The motion over whole days exactly in sixths, where it is exact.
std::optional<int64_t> ExactMotionOver(const LongitudeMotion &motion, int64_t days)
{
    if (!motion.bySums) {
        // The product needs 128 bits: Ptolemy's rate overflows 64 bits past about 200 million
        // days.
        if (motion.perDaySixths != 0)
            return OnCircle(__int128(motion.perDaySixths) * days);
        // Without a rate in sixths, standing still is exactly 0, but another rate has no exact
        // motion and sends the caller to doubles.
        return motion.perDay == 0 ? std::optional<int64_t>(0) : std::nullopt;
    }
    if (!motion.exactSums)
        return std::nullopt;
    const bool backward = days < 0;
    // Unsigned subtraction gives the size of the count even for the lowest int64_t, whose negation
    // would overflow.
    uint64_t left = backward ? uint64_t(0) - uint64_t(days) : uint64_t(days);
    __int128 total = 0;
    for (int i = kPeriodCount - 1; i >= 0; --i) {
        const uint64_t period = uint64_t(kPeriodDays[std::size_t(i)]);
        if (motion.sums[std::size_t(i)])
            total += __int128(motion.sumSixths[std::size_t(i)]) * __int128(left / period);
        // The days of a period are used up even where it has no sum, so they do not pass to
        // smaller periods.
        left %= period;
    }
    return OnCircle(backward ? -total : total);
}

double DegreesOfSixths(int64_t sixths)
{
    return double(sixths) / double(kSixthsPerDegree);
}

} // namespace

double MotionOver(const LongitudeMotion &motion, int64_t days, double hours)
{
    if (!motion.bySums) {
        if (motion.perDaySixths == 0)
            return ReduceLongitude(motion.perDay * (double(days) + hours / 24));
        return ReduceLongitude(WholeDaysOfSixths(motion.perDaySixths, days) + motion.perDay * hours / 24);
    }
    double total = 0;
    for (const PeriodTerm &term : PeriodTerms(motion, days))
        total = ReduceLongitude(total + term.degrees);
    // Hours run forward even before the era: -1 day and 18 hours takes one day's sum back and adds
    // three quarters of it.
    if (motion.sums[0])
        total = ReduceLongitude(total + *motion.sums[0] * hours / 24);
    return total;
}

std::vector<PeriodTerm> PeriodTerms(const LongitudeMotion &motion, int64_t days)
{
    // Digit by digit, largest period first, as a user of the tables added
    // them; backward for a time before the era.
    const bool backward = days < 0;
    uint64_t left = backward ? uint64_t(0) - uint64_t(days) : uint64_t(days);
    std::vector<PeriodTerm> terms;
    // Only the 10000-day count can exceed 9: 123456 days give 12, 3, 4, 5 and 6.
    for (int i = kPeriodCount - 1; i >= 0; --i) {
        const uint64_t period = uint64_t(kPeriodDays[std::size_t(i)]);
        const uint64_t count = left / period;
        left %= period;
        const std::optional<double> &sum = motion.sums[std::size_t(i)];
        if (!sum || count == 0)
            continue;
        const double degrees = ReduceLongitude(*sum * double(count));
        // Before the era the count is negative and the motion is its complement: one day of 0;59,8
        // backward is 359;0,52.
        terms.push_back({int64_t(period), backward ? -int64_t(count) : int64_t(count),
                         backward ? ReduceLongitude(-degrees) : degrees});
    }
    return terms;
}

TableLookup LookUpEquation(const TheoryEquation &equation, double anomaly)
{
    TableLookup lookup;
    double argument = anomaly;
    if (equation.argument == EquationArgument::WholeDegree)
        argument = std::floor(argument + 0.5);
    // Rounding to a whole degree turns 359;30 and above into 360, which is 0 again.
    if (argument >= 360)
        argument -= 360;
    lookup.taken = argument;
    // The last argument decides the kind of table: at most 180 means a half, so that 200 is read
    // at 160 with sign -1.
    const bool half = equation.table.back().argument <= 180;
    if (half && argument > 180) {
        argument = 360 - argument;
        lookup.sign = -1;
    }
    lookup.argument = argument;
    const std::vector<TableEntry> points = PointsOf(equation.table, half ? 180 : 360);
    // Finds the first point strictly above the argument, so the one before it is at or below. On a
    // point, or past the last, high equals low, and the test before the interpolation then avoids
    // a division by zero.
    const auto above = std::upper_bound(points.begin(), points.end(), argument,
                                        [](double a, const TableEntry &row) { return a < row.argument; });
    lookup.low = above == points.begin() ? points.front() : *(above - 1);
    lookup.high = above == points.end() || lookup.low.argument == argument ? lookup.low : *above;
    double entry = lookup.low.entry;
    if (lookup.high.argument != lookup.low.argument) {
        entry += (lookup.high.entry - lookup.low.entry) * (argument - lookup.low.argument)
            / (lookup.high.argument - lookup.low.argument);
    }
    lookup.equation = lookup.sign * entry;
    return lookup;
}

double EquationFromTableAt(const TheoryEquation &equation, double anomaly, double *taken)
{
    const TableLookup lookup = LookUpEquation(equation, anomaly);
    if (taken)
        *taken = lookup.taken;
    return lookup.equation;
}

TheoryTime TimeSinceEra(const SolarTheory &theory, const Instant &instant)
{
    if (theory.fixedModel) {
        const PtolemyTime time = PtolemyTimeOf(instant);
        return {time.days, time.hours};
    }
    const ClockTime local = TimeOnClock(instant, theory.era.start);
    TheoryTime time{local.day - theory.era.day, local.hours - theory.era.hours};
    // 5 days and -3 hours become 4 days and 21 hours. This must come before the hours are dropped,
    // or a theory of whole days would count one day too many.
    if (time.hours < 0) {
        time.days -= 1;
        time.hours += 24;
    }
    if (theory.wholeDays)
        time.hours = 0;
    return time;
}

TheoryPlace TheoryPlaceAt(const SolarTheory &theory, const Instant &instant)
{
    const TheoryTime time = TimeSinceEra(theory, instant);
    TheoryPlace at;
    at.daysSinceEra = double(time.days) + time.hours / 24;
    if (theory.fixedModel) {
        at.place = SunPlaceAt(*theory.fixedModel, PtolemyTime{time.days, time.hours});
        at.apogee = theory.fixedModel->apogee;
        return at;
    }
    SunPlace &place = at.place;
    const TheoryEquation &equation = theory.equation;
    // Only where a table is read at a rounded argument does the exactness
    // matter; elsewhere the doubles' road, which Ptolemy's tables take.
    const bool exactFigures = equation.byTable() && time.hours == 0 && theory.meanAtEraSixths && theory.apogeeAtEraSixths;
    const std::optional<int64_t> meanSixths =
        exactFigures ? ExactMotionOver(theory.meanMotion, time.days) : std::nullopt;
    const std::optional<int64_t> apogeeSixths =
        exactFigures ? ExactMotionOver(theory.apogeeMotion, time.days) : std::nullopt;
    // Sixths are used only if both motions are exact; otherwise mean and apogee both fall back to
    // doubles.
    if (meanSixths && apogeeSixths) {
        const int64_t mean = OnCircle(__int128(*theory.meanAtEraSixths) + *meanSixths);
        const int64_t apogee = OnCircle(__int128(*theory.apogeeAtEraSixths) + *apogeeSixths);
        place.meanLongitude = DegreesOfSixths(mean);
        at.apogee = DegreesOfSixths(apogee);
        // The difference can be negative: at Maimonides' era 7;3,32 - 86;45,8 is -79;41,36, which
        // becomes 280;18,24.
        place.meanAnomaly = DegreesOfSixths(OnCircle(__int128(mean) - apogee));
    } else {
        place.meanLongitude =
            Finite(ReduceLongitude(theory.meanAtEra + MotionOver(theory.meanMotion, time.days, time.hours)));
        at.apogee = Finite(ReduceLongitude(theory.apogeeAtEra + MotionOver(theory.apogeeMotion, time.days, time.hours)));
        place.meanAnomaly = ReduceLongitude(place.meanLongitude - at.apogee);
    }
    if (equation.byTable()) {
        place.equation = Finite(EquationFromTableAt(equation, place.meanAnomaly, &at.tableArgument));
    } else {
        place.equation = Finite(EquationOfEccentricity(equation.eccentricity, equation.radius, place.meanAnomaly));
    }
    place.trueLongitude = ReduceLongitude(place.meanLongitude - place.equation);
    return at;
}

std::optional<EccentricSunModel> EccentricModelOf(const SolarTheory &theory)
{
    if (theory.fixedModel)
        return theory.fixedModel;
    if (theory.meanMotion.bySums || theory.apogeeMotion.moves()
        || theory.equation.byTable() || theory.wholeDays)
        return std::nullopt;
    EccentricSunModel model;
    model.apogee = ReduceLongitude(theory.apogeeAtEra);
    // The model counts in parts of 60: 5 parts of 120 become 2.5. With a radius of 60 the figure
    // passes unchanged, free of rounding.
    model.eccentricity = theory.equation.radius == 60 ? theory.equation.eccentricity
                                                      : theory.equation.eccentricity * 60 / theory.equation.radius;
    model.meanMotion = theory.meanMotion.perDay;
    model.referenceMeanLongitude = theory.meanAtEra;
    // Its time is counted from Ptolemy's epoch: from another era the
    // model's double arithmetic would differ from the theory's in the last
    // digits.
    const Instant &era = theory.era;
    if (era.start != DayStart::NoonAlexandria || era.day != kNabonassarEpochDay || era.hours != 0)
        return std::nullopt;
    model.meanMotionSixths = theory.meanMotion.perDaySixths;
    return model;
}

// TimeSinceEra, TheoryPlaceAt and EccentricModelOf test fixedModel first, so the era and the mean
// motion can stay at their defaults.
SolarTheory TheoryOfFixedModel(const EccentricSunModel &model, std::string key, std::string name)
{
    SolarTheory theory;
    theory.key = std::move(key);
    theory.name = std::move(name);
    theory.fixedModel = model;
    theory.apogeeAtEra = model.apogee;
    theory.equation.eccentricity = model.eccentricity;
    return theory;
}

} // namespace velkaris
