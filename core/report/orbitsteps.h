#pragma once

#include "core/model/orbit/orbit.h"

#include <QString>

#include <optional>
#include <vector>

namespace velkaris {

// The window's calculation step by step, as a reader follows it: the
// thirteen values in the order that the calculation reads and computes
// them, each with its name, its formula, the formula with the numbers put
// in, and the value exactly as its field shows it.

struct OrbitStep {
    OrbitField field;
    bool input = false; // read, not computed
    QString name;       // "Дуга весны 1-2, град"
    QString formula;    // "Alfa+ = (весна + лето − 180°) / 2"; "дано" for an input
    QString numbers;    // "(93,14168377823 + 91,17043121149 − 180) / 2"
    double value = 0;   // as the field shows it: DoubleToText(value) is its text
};

// It adds to ShownFields (orbit.h) each step's name and formula for a reader.
struct OrbitSteps {
    std::vector<OrbitStep> steps;
    // The step at which the calculation failed (a year of no days, an
    // overflow), after the steps above.
    std::optional<OrbitField> failedStep;
};

// The name of the step that computes or reads the field, translated:
// "Дуга весны 1-2, град".
QString OrbitStepName(OrbitField field);

// The steps of the calculation from its inputs, in the order of
// InputFields(inputs.mode), as a fresh window computes them. Names and
// formulas are translated in the context "OrbitSteps"; the numbers are
// written in the locale in use, as the fields write them, and the radians
// with the window's own Pi, 3,141592654.
OrbitSteps StepsOfOrbit(const OrbitInputs &inputs);

} // namespace velkaris
