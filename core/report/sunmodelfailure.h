#pragma once

#include "core/model/sun/eccentricsun.h"

namespace velkaris {

// Why the figures of a Sun's model make no model, said once for velkaris-calc
// and for the window: the argument that gives the figure wrong ("" where it
// is the figures together) or the figure's name where no argument gave it
// (a calculation's, a data set's), what velkaris-calc says after it in English,
// and what the window says, Russian and marked for translation in the
// context "SunModelFailure".
//   EccentricityOutOfRange -> "E", " is no eccentricity from 0 to below 60
//   parts", "Нет модели: эксцентриситет расчёта не меньше 60 частей."
struct SunModelFailure {
    const char *argument;
    const char *figure; // the figure where no argument gave it: "eccentricity"
    const char *reason;
    const char *windowText;
};

const SunModelFailure &FailureOf(SunModelFault fault);

} // namespace velkaris
