#pragma once

#include "core/model/modern/equinoxes.h"
#include "core/model/orbit/orbit.h"

#include <array>
#include <functional>
#include <optional>

namespace velkaris {

// The model that the window computes from seasons in days, and the models
// of the modern seasons of the years -1000 to 3000 (equinoxes.h), from
// which a plot follows the apsis and the eccentricity across the epochs.

// Every field of the calculation by OrbitField: the three inputs as read
// (not cut), every result as its field shows it (cut after the eleventh
// decimal; TgAlfaA 0 when there is no quotient).
using OrbitFieldValues = OrbitFieldArray<double>;

// The window's calculation (ComputeOrbit) on the inputs: what its fields
// show after "Рассчитать параметры для".
//   days 94.5, 92.5, 365.25 -> AlfaA 65.42878366868, Eks2 0.04136744582
// Throws OrbitStepError as ComputeOrbit does (a year of 0 days).
OrbitFieldValues OrbitModelOf(const OrbitInputs &inputs);

// The spring, summer and year of the modern seasons as the window's fields
// show them when a year fills them: each cut after the eleventh decimal, as
// the fields write every value.
//   2000 -> days 92.75855365721, 93.65285758394, 365.24694329686
OrbitInputs ShownSeasonInputs(const ModernSeasons &seasons);

// The modern seasons of a year and the model computed from their spring,
// summer and year as the fields show them (ShownSeasonInputs), which is what
// the window computes when they fill its fields.
struct EpochModel {
    int year = 0;
    ModernSeasons seasons;
    OrbitFieldValues fields{};

    double alfaA() const { return fields[std::size_t(OrbitField::AlfaA)]; }
    double eks2() const { return fields[std::size_t(OrbitField::Eks2)]; }
};

// The model of the year; no value outside kFirstSeasonsYear..kLastSeasonsYear.
//   2000 -> spring 92.75855365721..., summer 93.65285758394..., year
//           365.24694329686...; AlfaA 103.28599434098, Eks2 0.03347123482
//           (twice the Earth's eccentricity of about 0.0167)
std::optional<EpochModel> EpochModelOf(int year);

// The years of the plot of the model across the epochs: every tenth.
inline constexpr int kEpochPlotStep = 10;

// Hands the model of FIRST, FIRST + STEP, FIRST + 2 STEP, ... up to LAST to
// `row`, one year at a time, as each is computed. Nothing for years outside
// the range of the modern seasons: the caller checks that both ends lie in
// it, that FIRST <= LAST and that STEP > 0.
//   -1000, 3000, kEpochPlotStep -> 401 models, -1000 to 3000
//   1000, 1010, 7 -> 1000, 1007
void ForEachEpochModel(int first, int last, int step, const std::function<void(const EpochModel &)> &row);

} // namespace velkaris
