/*
 * Samples a solar model once a day at noon UT and condenses each year's differences from the
 * modern Sun into one row. Both public overloads pass the same loop a function from Julian Day to
 * true longitude. A theory with a simple eccentric goes through the model overload, so both give
 * the same figures.
 */
#include "core/model/sun/sundrift.h"

#include "core/model/time/calendar.h"
#include "core/model/time/egyptiancalendar.h"
#include "core/model/modern/modernsun.h"

#include <algorithm>

namespace velkaris {

namespace {

template <class TrueLongitudeAt>
std::vector<YearDrift> Drift(const TrueLongitudeAt &trueLongitudeAt, int first, int last)
{
    std::vector<YearDrift> drift;
    drift.reserve(std::size_t(std::max(0, last - first + 1)));
    for (int year = first; year <= last; ++year) {
        // Noon UT of January 1 and of the next January 1: the days between.
        const double start = JulianDayOf({year, 1, 1}, 12, Calendar::Default);
        const double end = JulianDayOf({year + 1, 1, 1}, 12, Calendar::Default);
        // The extremes start at the opposite ends of the difference's range, so the first day
        // replaces both.
        YearDrift row{year, 0, 180, -180};
        int days = 0;
        // Both bounds are noons, whole Julian Days, so steps of 1 are exact in a double. The count
        // is 365 or 366, but 355 for 1582, which lost ten days.
        for (double julianDay = start; julianDay < end; julianDay += 1, ++days) {
            const double modelLongitude = trueLongitudeAt(julianDay);
            const double difference =
                LongitudeDifference(modelLongitude, ModernSunAtUt(julianDay).apparentLongitude);
            row.mean += difference;
            row.least = std::min(row.least, difference);
            row.greatest = std::max(row.greatest, difference);
        }
        row.mean /= days;
        drift.push_back(row);
    }
    return drift;
}

} // namespace

std::vector<YearDrift> DriftByYear(const EccentricSunModel &model, int first, int last)
{
    return Drift([&](double julianDay) { return SunPlaceOf(model, DaysSincePtolemyEpoch(julianDay)).trueLongitude; },
                 first, last);
}

std::vector<YearDrift> DriftByYear(const SolarTheory &theory, int first, int last)
{
    if (const std::optional<EccentricSunModel> model = EccentricModelOf(theory))
        return DriftByYear(*model, first, last);
    return Drift([&](double julianDay) { return TheoryPlaceAt(theory, InstantAtJulianDay(julianDay)).place.trueLongitude; },
                 first, last);
}

} // namespace velkaris
