#include "core/model/sun/sunondate.h"

#include "core/model/time/deltat.h"

namespace velkaris {

SunsOnDate SunsOn(const Instant &instant, std::span<const EccentricSunModel> models)
{
    SunsOnDate suns;
    suns.julianDay = instant.julianDay;
    suns.deltaT = DeltaTAt(instant.julianDay);
    suns.julianEphemerisDay = instant.julianDay + suns.deltaT / 86400;
    suns.daysSinceEpoch = DaysSincePtolemyEpoch(instant);
    suns.modern = ModernSunAtJde(suns.julianEphemerisDay);
    for (const EccentricSunModel &model : models) {
        ModelBesideModern beside;
        beside.place = SunPlaceAt(model, PtolemyTimeOf(instant));
        beside.difference =
            LongitudeDifference(beside.place.trueLongitude, suns.modern.apparentLongitude);
        suns.models.push_back(beside);
    }
    return suns;
}

} // namespace velkaris
