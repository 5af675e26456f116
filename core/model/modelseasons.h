#pragma once

#include "core/model/eccentricsun.h"
#include "core/model/equinoxdata.h"

#include <array>
#include <optional>

namespace velkaris {

// The equinoxes and solstices of a year by a model of the Sun: the instants
// at which its true longitude is 0, 90, 180 and 270 degrees, beside the
// modern instants of the year (Meeus, chapter 27, in UT by ΔT).

struct ModelSeasonInstant {
    SolarEvent event = SolarEvent::MarchEquinox;
    double model = 0;  // Julian Day (UT) at which the model's true longitude is the event's
    double modern = 0; // Julian Day (UT) of the modern instant
    double differenceHours = 0; // model - modern
};

// The four events of the year (kFirstSeasonsYear to kLastSeasonsYear) by the
// model, each the model's instant nearest the modern one; nothing for a year
// outside that range. The model's instant is found to a millionth of a
// second or so: its true longitude there differs from the event's by less
// than 1e-9 degrees.
//   132, Ptolemy's tables: the September equinox at JD 1769538.9944..., about
//   8 minutes before Nabonassar 880 Athyr 7, 2 hours after noon
std::optional<std::array<ModelSeasonInstant, 4>> ModelSeasonsOfYear(int year, const EccentricSunModel &model);

// The Julian Day (UT) nearest `start` at which the model's true longitude is
// `longitude` degrees. Throws NumberError where there is none to find (a
// model whose numbers are not finite).
double InstantOfTrueLongitude(const EccentricSunModel &model, double longitude, double start);

} // namespace velkaris
