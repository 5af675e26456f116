#pragma once

#include "core/model/sun/eccentricsun.h"
#include "core/model/sun/solartheory.h"
#include "core/model/time/instant.h"
#include "core/model/modern/modernsun.h"

#include <span>
#include <vector>

namespace velkaris {

// Models of the Sun side by side with the modern Sun at one instant.

struct ModelBesideModern {
    SunPlace place;           // by the model
    double apogee = 0;        // [0, 360)
    double daysSinceEra = 0;  // the theory's (TheoryPlace)
    double difference = 0;    // place.trueLongitude - the modern apparent longitude, (-180, 180]
};

struct SunsOnDate {
    double julianDay = 0;     // UT
    double daysSinceEpoch = 0; // since Ptolemy's epoch (DaysSincePtolemyEpoch of the instant)
    double deltaT = 0;        // seconds (DeltaTAt, the Default calendar's year)
    double julianEphemerisDay = 0;
    ModernSunPlace modern;
    std::vector<ModelBesideModern> models; // in the order of `models`
};

// Each model's place at the instant, the modern Sun's and their differences.
//   Ptolemy's model at Nabonassar 880 Athyr 7, 2 h (JD 1769539.00023148):
//   true 180;0,21, modern about 181.4, difference about -1.4
SunsOnDate SunsOn(const Instant &instant, std::span<const EccentricSunModel> models);

// One theory's place at the instant beside the modern apparent longitude
// there; throws NumberError as TheoryPlaceAt.
ModelBesideModern BesideModern(const SolarTheory &theory, const Instant &instant, double modernApparent);

// The same by solar theories, in their order; a theory of a fixed model
// gives what its model gives above.
SunsOnDate SunsOn(const Instant &instant, std::span<const SolarTheory> theories);

// The same into `suns`, whose list of models keeps its room from one call
// to the next: a writer of many instants allocates nothing for each.
void SunsOn(const Instant &instant, std::span<const SolarTheory> theories, SunsOnDate &suns);

} // namespace velkaris
