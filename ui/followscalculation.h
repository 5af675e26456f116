#pragma once

#include "ui/calculationrecord.h"

#include <optional>

namespace velkaris {

// A window that shows something of the main window's last calculation: the
// window menu hands it each calculation as it is done (or brought back),
// and the last one when the window is made.
class FollowsCalculation
{
public:
    virtual ~FollowsCalculation() = default;
    // The last calculation, or none before the first.
    virtual void follow(const std::optional<CalculationRecord> &calculation) = 0;
};

} // namespace velkaris
