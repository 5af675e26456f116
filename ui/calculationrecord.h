#pragma once

#include "core/model/orbit/orbit.h"

#include <array>
#include <optional>

namespace velkaris {

// What a calculation of the main window read and computed: its mode, the
// inputs as they were read, and each value as its field showed it, in the
// order of OrbitField. After a failure, only what it reached. It adds to
// ShownFields (orbit.h) what the windows that follow the calculation need:
// the mode, and the inputs even where the calculation failed before any
// step.
struct CalculationRecord {
    SeasonMode mode = SeasonMode::Days;
    OrbitFieldArray<std::optional<double>> values;
};

} // namespace velkaris
