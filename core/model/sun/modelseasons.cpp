#include "core/model/sun/modelseasons.h"

#include "core/model/time/deltat.h"
#include "core/model/time/egyptiancalendar.h"
#include "core/model/modern/equinoxes.h"

#include <algorithm>
#include <cmath>

namespace velkaris {

namespace {

// January 1, 0h UT, of the year and of the next, within the range of the instants.
struct CivilYear {
    double start = 0;
    double end = 0; // excluded
};

CivilYear CivilYearOf(int year, Calendar calendar)
{
    const double start = JulianDayOf({year, 1, 1}, 0, calendar);
    int days = IsLeapYear(year, calendar) ? 366 : 365;
    if (calendar == Calendar::Default && year == 1582)
        days -= 10; // October 5 to 14
    return {start, std::min(start + days, kEndJulianDay)};
}

// The instants in [start, end) at which the model's mean longitude is
// `mean`: mean = referenceMeanLongitude + meanMotion (t - referenceDay) less
// whole circles, t in days since Ptolemy's epoch.
std::vector<double> InstantsOfMeanLongitude(const EccentricSunModel &model, double mean, CivilYear year)
{
    const auto daysOf = [](double julianDay) { return DaysSincePtolemyEpoch(julianDay); };
    const auto julianDayOf = [](double days) {
        return days - kAlexandriaDayOffset + double(kNabonassarEpochDay);
    };
    const auto instantOfTurn = [&](double turns) {
        return julianDayOf(model.referenceDay + (mean - model.referenceMeanLongitude + 360 * turns) / model.meanMotion);
    };
    const double turnsAtStart =
        (model.referenceMeanLongitude + model.meanMotion * (daysOf(year.start) - model.referenceDay) - mean) / 360;
    std::vector<double> instants;
    for (double turns = std::ceil(turnsAtStart) - 1;; turns += 1) {
        const double julianDay = instantOfTurn(turns);
        if (julianDay >= year.end)
            break;
        if (julianDay >= year.start)
            instants.push_back(julianDay);
    }
    return instants;
}

// The true longitude less the event's, in (-180, 180], at a Julian Day.
double PastEvent(const SolarTheory &theory, double julianDay, double longitude)
{
    return LongitudeDifference(TheoryPlaceAt(theory, InstantAtJulianDay(julianDay)).place.trueLongitude, longitude);
}

// A step from below the event's longitude to it or past it, and not the
// jump from 180 past it to 180 before it.
bool Reaches(double before, double after)
{
    return before < 0 && after >= 0 && after - before < 180;
}

// The instants of the civil year at which the theory's true longitude
// reaches `longitude`.
std::vector<double> InstantsOfTrueLongitude(const SolarTheory &theory, double longitude, CivilYear year)
{
    std::vector<double> instants;
    const auto at = [&](double julianDay) { return PastEvent(theory, julianDay, longitude); };
    if (theory.wholeDays) {
        // Each day of the era's count holds one place: the day's start is
        // the instant, and the day is read at its middle.
        const double era = theory.era.julianDay;
        const double first = std::floor(year.start - era) - 1, last = std::ceil(year.end - era);
        std::optional<double> before;
        for (double k = first; k <= last; k += 1) {
            const double start = era + k, middle = start + 0.5;
            if (!InInstantRange(middle)) {
                before.reset();
                continue;
            }
            const double value = at(middle);
            if (before && Reaches(*before, value) && start >= year.start && start < year.end)
                instants.push_back(start);
            before = value;
        }
        return instants;
    }
    // A quarter of a day between samples: the Sun moves a quarter of a
    // degree, and any theory's true longitude rises through it.
    constexpr double kSample = 0.25;
    double t0 = year.start, f0 = at(t0);
    for (double k = 1;; k += 1) {
        const double t1 = std::min(year.start + k * kSample, std::nextafter(year.end, 0.0));
        const double f1 = at(t1);
        if (Reaches(f0, f1)) {
            double low = t0, high = t1;
            for (int i = 0; i < 64 && std::nextafter(low, high) < high; ++i) {
                const double middle = low + (high - low) / 2;
                (at(middle) >= 0 ? high : low) = middle;
            }
            instants.push_back(high);
        }
        if (t1 >= std::nextafter(year.end, 0.0))
            break;
        t0 = t1;
        f0 = f1;
    }
    return instants;
}

template <class Instants>
std::optional<std::array<ModelSeasonsOfEvent, 4>> SeasonsOfYear(int year, Calendar calendar, const Instants &instantsOf)
{
    if (!InSeasonsRange(year))
        return std::nullopt;
    const CivilYear civil = CivilYearOf(year, calendar);
    std::array<ModelSeasonsOfEvent, 4> seasons;
    for (std::size_t i = 0; i < kSolarEvents.size(); ++i) {
        const SolarEvent event = kSolarEvents[i];
        const double jde = *SolarEventJde(year, event);
        // ΔT at the instant in UT: close enough taken at the instant in TT,
        // ΔT changing by far less than a second in a day.
        const double modern = jde - DeltaTAt(jde) / 86400;
        seasons[i] = {event, modern, {}};
        for (double julianDay : instantsOf(event, civil))
            seasons[i].model.push_back({julianDay, (julianDay - modern) * 24});
    }
    return seasons;
}

} // namespace

std::optional<std::array<ModelSeasonsOfEvent, 4>> ModelSeasonsOfYear(int year, const EccentricSunModel &model,
                                                                     Calendar calendar)
{
    return SeasonsOfYear(year, calendar, [&](SolarEvent event, CivilYear civil) {
        const double mean = MeanLongitudeForTrue(model.apogee, model.eccentricity, TrueLongitudeOfEvent(event));
        return InstantsOfMeanLongitude(model, mean, civil);
    });
}

std::optional<std::array<ModelSeasonsOfEvent, 4>> ModelSeasonsOfYear(int year, const SolarTheory &theory,
                                                                     Calendar calendar)
{
    if (const std::optional<EccentricSunModel> model = EccentricModelOf(theory))
        return ModelSeasonsOfYear(year, *model, calendar);
    return SeasonsOfYear(year, calendar, [&](SolarEvent event, CivilYear civil) {
        return InstantsOfTrueLongitude(theory, TrueLongitudeOfEvent(event), civil);
    });
}

} // namespace velkaris
