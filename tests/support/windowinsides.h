#pragma once

// What the tests read of the windows that the windows show nowhere a test
// can read it: the values that the design's windows hold, and the instant
// and model of "Солнце на дату". The windows name this their friend.

#include "ui/form1.h"
#include "ui/form3.h"
#include "ui/sunwindow.h"

namespace velkaris {

struct WindowInspector {
    // What the converter holds.
    static double converterValue(const Form1 &form) { return form.ConverterValue; }
    static double joinedValue(const Form1 &form) { return form.JoinedValue; }
    static const Sexagesimal &places(const Form1 &form) { return form.Places; }
    // The help text as Load composed it.
    static const QString &helpText(const Form3 &help) { return help.HelpText; }
    // The instant shown, a Julian Day in UT, and the model chosen.
    static double julianDay(const SunWindow &sun) { return sun.instant_.julianDay; }
    static std::optional<EccentricSunModel> chosenModel(const SunWindow &sun) { return sun.chosenModel_; }
};

} // namespace velkaris
