#include "core/model/sun/sunondate.h"

#include "core/model/time/deltat.h"

namespace velkaris {

namespace {

SunsOnDate ModernSunOn(const Instant &instant)
{
    SunsOnDate suns;
    suns.julianDay = instant.julianDay;
    suns.deltaT = DeltaTAt(instant.julianDay);
    suns.julianEphemerisDay = instant.julianDay + suns.deltaT / 86400;
    suns.daysSinceEpoch = DaysSincePtolemyEpoch(instant);
    suns.modern = ModernSunAtJde(suns.julianEphemerisDay);
    return suns;
}

} // namespace

SunsOnDate SunsOn(const Instant &instant, std::span<const EccentricSunModel> models)
{
    SunsOnDate suns = ModernSunOn(instant);
    for (const EccentricSunModel &model : models) {
        ModelBesideModern beside;
        beside.place = SunPlaceAt(model, PtolemyTimeOf(instant));
        beside.apogee = model.apogee;
        beside.daysSinceEra = suns.daysSinceEpoch;
        beside.difference =
            LongitudeDifference(beside.place.trueLongitude, suns.modern.apparentLongitude);
        suns.models.push_back(beside);
    }
    return suns;
}

SunsOnDate SunsOn(const Instant &instant, std::span<const SolarTheory> theories)
{
    SunsOnDate suns = ModernSunOn(instant);
    for (const SolarTheory &theory : theories) {
        const TheoryPlace at = TheoryPlaceAt(theory, instant);
        ModelBesideModern beside{at.place, at.apogee, at.daysSinceEra, 0};
        beside.difference = LongitudeDifference(at.place.trueLongitude, suns.modern.apparentLongitude);
        suns.models.push_back(beside);
    }
    return suns;
}

} // namespace velkaris
