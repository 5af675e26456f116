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

} // namespace

std::optional<std::array<ModelSeasonsOfEvent, 4>> ModelSeasonsOfYear(int year, const EccentricSunModel &model,
                                                                     Calendar calendar)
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
        const double mean = MeanLongitudeForTrue(model.apogee, model.eccentricity, TrueLongitudeOfEvent(event));
        for (double julianDay : InstantsOfMeanLongitude(model, mean, civil))
            seasons[i].model.push_back({julianDay, (julianDay - modern) * 24});
    }
    return seasons;
}

} // namespace velkaris
