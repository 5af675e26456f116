#pragma once

#include "core/model/time/calendar.h"
#include "core/model/sun/eccentricsun.h"
#include "core/model/sun/solartheory.h"
#include "core/model/modern/equinoxdata.h"

#include <array>
#include <optional>
#include <vector>

namespace velkaris {

// The equinoxes and solstices of a year by a model of the Sun: the instants
// of the civil year at which its true longitude is 0, 90, 180 and 270
// degrees, beside the modern instants of the year (Meeus, chapter 27, in UT
// by ΔT).

struct ModelSeasonInstant {
    double julianDay = 0;       // UT
    double differenceHours = 0; // less the modern instant of the event
};

struct ModelSeasonsOfEvent {
    SolarEvent event = SolarEvent::MarchEquinox;
    double modern = 0; // Julian Day (UT) of the modern instant
    // Each instant of the civil year at which the model's true longitude is
    // the event's, in time order: none where the model's year is longer
    // than the civil year and passes it by, two or more where it is shorter.
    std::vector<ModelSeasonInstant> model;
};

// The four events of the year (kFirstSeasonsYear to kLastSeasonsYear) by the
// model, in the civil year of `calendar` from its January 1, 0h UT, to the
// next, within the range of the instants; nothing for a year outside that
// range. The model's instants are exact to the doubles' rounding: where its
// mean longitude is the one that puts the true Sun at the event's longitude
// (MeanLongitudeForTrue).
//   132, Ptolemy's tables: the September equinox at JD 1769538.9944..., about
//   8 minutes before Nabonassar 880 Athyr 7, 2 hours after noon
std::optional<std::array<ModelSeasonsOfEvent, 4>> ModelSeasonsOfYear(int year, const EccentricSunModel &model,
                                                                     Calendar calendar = Calendar::Default);

// The same by a solar theory: by its simple eccentric where it has one
// (EccentricModelOf), in closed form; otherwise found: the instant at which
// its true longitude reaches the event's, to the doubles' rounding, and for
// a theory that counts whole days, the start of the first day (on the era's
// clock) on which it has reached it.
std::optional<std::array<ModelSeasonsOfEvent, 4>> ModelSeasonsOfYear(int year, const SolarTheory &theory,
                                                                     Calendar calendar = Calendar::Default);

} // namespace velkaris
