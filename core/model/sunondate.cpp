/*
 * Places the modern Sun and each given model at one instant and takes their differences in
 * longitude; the models count days from Ptolemy's epoch, the modern Sun goes by the ephemeris day.
 */
#include "core/model/sunondate.h"

#include "core/model/deltat.h"
#include "core/model/egyptiancalendar.h"

namespace velkaris {

SunsOnDate SunsOn(double julianDay, std::span<const EccentricSunModel> models)
{
    SunsOnDate suns;
    suns.julianDay = julianDay;
    suns.deltaT = DeltaTAt(julianDay);
    // deltaT is in seconds, so 8640 would add 0.1 day.
    suns.julianEphemerisDay = julianDay + suns.deltaT / 86400;
    suns.daysSinceEpoch = DaysSincePtolemyEpoch(julianDay);
    suns.modern = ModernSunAtJde(suns.julianEphemerisDay);
    for (const EccentricSunModel &model : models) {
        ModelBesideModern beside;
        beside.place = SunPlaceOf(model, suns.daysSinceEpoch);
        beside.difference =
            LongitudeDifference(beside.place.trueLongitude, suns.modern.apparentLongitude);
        suns.models.push_back(beside);
    }
    return suns;
}

} // namespace velkaris
