/*
 * Runs given inputs, or the modern seasons of a year, through the orbit calculation and returns
 * its fields as shown. A year's seasons are cut before they enter, so the model follows from the
 * displayed figures, while EpochModel keeps the uncut seasons beside it.
 */
#include "core/model/orbit/epochmodel.h"
#include "core/model/numbers/truncation.h"

namespace velkaris {

OrbitFieldValues OrbitModelOf(const OrbitInputs &inputs)
{
    OrbitValues values = OrbitValuesOf(inputs);
    const ShownFields shown = ComputeOrbitFields(inputs.mode, values);
    // ComputeOrbitFields records a failure instead of throwing; rethrowing here keeps half-filled
    // fields from the caller.
    if (shown.failedStep)
        throw OrbitStepError(*shown.failedStep);
    return shown.values;
}

OrbitInputs ShownSeasonInputs(const ModernSeasons &seasons)
{
    return {SeasonMode::Days,
            {TruncateForDisplay(seasons.spring), TruncateForDisplay(seasons.summer), TruncateForDisplay(seasons.year)}};
}

std::optional<EpochModel> EpochModelOf(int year)
{
    const std::optional<ModernSeasons> seasons = ModernSeasonsOf(year);
    if (!seasons)
        return std::nullopt;
    return EpochModel{year, *seasons, OrbitModelOf(ShownSeasonInputs(*seasons))};
}

void ForEachEpochModel(int first, int last, int step, const std::function<void(const EpochModel &)> &row)
{
    if (step <= 0 || !InSeasonsRange(first) || !InSeasonsRange(last))
        return;
    // Wider than int, so that year + STEP cannot overflow for a STEP near
    // the largest int.
    for (long long year = first; year <= last; year += step)
        row(*EpochModelOf(int(year)));
}

} // namespace velkaris
