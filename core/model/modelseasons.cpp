#include "core/model/modelseasons.h"

#include "core/model/deltat.h"
#include "core/model/egyptiancalendar.h"
#include "core/model/equinoxes.h"

#include <cmath>

namespace velkaris {

double InstantOfTrueLongitude(const EccentricSunModel &model, double longitude, double start)
{
    // The true motion stays within a few hundredths of the mean motion, so
    // that stepping by the mean motion closes in on the instant at once.
    double julianDay = start;
    for (int i = 0; i < 60; ++i) {
        const double reached = SunPlaceOf(model, DaysSincePtolemyEpoch(julianDay)).trueLongitude;
        const double behind = LongitudeDifference(longitude, reached);
        if (!std::isfinite(behind) || !std::isfinite(julianDay))
            throw NumberError();
        if (std::abs(behind) < 1e-9)
            break;
        julianDay += behind / model.meanMotion;
    }
    return julianDay;
}

std::optional<std::array<ModelSeasonInstant, 4>> ModelSeasonsOfYear(int year, const EccentricSunModel &model)
{
    if (!InSeasonsRange(year))
        return std::nullopt;
    std::array<ModelSeasonInstant, 4> instants;
    for (std::size_t i = 0; i < kSolarEvents.size(); ++i) {
        const SolarEvent event = kSolarEvents[i];
        const double jde = *SolarEventJde(year, event);
        // ΔT at the instant in UT: close enough taken at the instant in TT,
        // ΔT changing by far less than a second in a day.
        const double modern = jde - DeltaTAt(jde) / 86400;
        const double found = InstantOfTrueLongitude(model, TrueLongitudeOfEvent(event), modern);
        instants[i] = {event, found, modern, (found - modern) * 24};
    }
    return instants;
}

} // namespace velkaris
