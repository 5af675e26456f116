/*
 * Puts solar models or theories beside the modern Sun at one instant. The modern part is filled
 * first, because each row's difference is measured from its apparent longitude. Fixed models are
 * wrapped as theories, so they take the same path through TheoryPlaceAt.
 */
#include "core/model/sun/sunondate.h"

#include "core/model/time/deltat.h"

namespace velkaris {

namespace {

void FillModernSun(const Instant &instant, SunsOnDate &suns)
{
    suns.julianDay = instant.julianDay;
    suns.deltaT = DeltaTAt(instant.julianDay);
    // Delta T is in seconds, a Julian Day in days: 63.86 s adds about 0.00074 day.
    suns.julianEphemerisDay = instant.julianDay + suns.deltaT / 86400;
    suns.daysSinceEpoch = DaysSincePtolemyEpoch(instant);
    suns.modern = ModernSunAtJde(suns.julianEphemerisDay);
}

SunsOnDate ModernSunOn(const Instant &instant)
{
    SunsOnDate suns;
    FillModernSun(instant, suns);
    return suns;
}

} // namespace

ModelBesideModern BesideModern(const SolarTheory &theory, const Instant &instant, double modernApparent)
{
    const TheoryPlace at = TheoryPlaceAt(theory, instant);
    return {at.place, at.apogee, at.daysSinceEra, LongitudeDifference(at.place.trueLongitude, modernApparent)};
}

SunsOnDate SunsOn(const Instant &instant, std::span<const EccentricSunModel> models)
{
    SunsOnDate suns = ModernSunOn(instant);
    for (const EccentricSunModel &model : models)
        suns.models.push_back(BesideModern(TheoryOfFixedModel(model, "model", {}), instant, suns.modern.apparentLongitude));
    return suns;
}

SunsOnDate SunsOn(const Instant &instant, std::span<const SolarTheory> theories)
{
    SunsOnDate suns;
    SunsOn(instant, theories, suns);
    return suns;
}

void SunsOn(const Instant &instant, std::span<const SolarTheory> theories, SunsOnDate &suns)
{
    FillModernSun(instant, suns);
    // Rows left from an earlier call are reused and overwritten below. If a theory throws, the
    // modern part is already new while the later rows are not yet filled.
    suns.models.resize(theories.size());
    // Filled in place, as suns does for every row.
    for (std::size_t i = 0; i < theories.size(); ++i) {
        const TheoryPlace at = TheoryPlaceAt(theories[i], instant);
        ModelBesideModern &beside = suns.models[i];
        beside = {at.place, at.apogee, at.daysSinceEra, 0};
        // Replaces the 0 set just above.
        beside.difference = LongitudeDifference(at.place.trueLongitude, suns.modern.apparentLongitude);
    }
}

} // namespace velkaris
