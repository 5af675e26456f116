#pragma once

#include "core/model/orbit/orbit.h"

#include <QString>

#include <functional>

namespace velkaris {

// The text of the field of an input, as the window or a table gives it.
using ReadField = std::function<QString(OrbitField)>;
// A text of an input that is no number: the i-th input of the mode (0, 1
// or 2, as InputFields orders them).
class OrbitInputError : public NumberError
{
public:
    explicit OrbitInputError(int failedInput) : input(failedInput) {}
    int input;
};

// Reads the three inputs of the mode through `read` with TextToDouble, and
// stores each in its slot as soon as it is read: days mode reads SpringDays,
// SummerDays, YearDays; angles mode SpringAngle, SummerAngle, YearDays.
// Throws OrbitInputError, a NumberError, at the first text that is no
// number; the inputs before it stay stored.
void ReadOrbitInputs(SeasonMode mode, Param &param, const ReadField &read);

} // namespace velkaris
