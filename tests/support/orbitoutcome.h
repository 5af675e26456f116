#pragma once

// The orbit calculation as a function of the mode and its three input
// numbers, for a fresh window: the texts shown, in order, and whether the
// calculation failed after them. For the tests and the benchmarks.

#include "core/text/numbertext.h"
#include "core/model/orbit/orbit.h"

#include <QString>

#include <vector>

namespace velkaris {

struct OrbitOutcome {
    struct Shown {
        OrbitField field;
        QString text;
    };
    std::vector<Shown> shown;
    bool failed = false;
    OrbitField failedStep = OrbitField::SpringAngle; // when failed
};

inline OrbitOutcome CalculateOrbit(SeasonMode mode, double spring, double summer, double year)
{
    OrbitValues values = OrbitValuesOf({mode, {spring, summer, year}});

    OrbitOutcome outcome;
    try {
        ComputeOrbit(mode, values, [&outcome](OrbitField field, double shown) {
            outcome.shown.push_back({field, DoubleToText(shown)});
        });
    } catch (const OrbitStepError &error) {
        outcome.failed = true;
        outcome.failedStep = error.step;
    }
    return outcome;
}

} // namespace velkaris
