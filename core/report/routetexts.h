#pragma once

#include "core/model/orbit/ptolemyroute.h"

#include <QString>

#include <string_view>

namespace velkaris {

// The words of Ptolemy's route and of the Sun's: the name of each step by
// its key, Russian and translated in the contexts "PtolemyRoute" and
// "SunRoute", and why a step gave no value. The model has the keys alone.
//   RouteStepName("te_120") -> "T-E при T-O = 120"

// The source text of the name, or nullptr for a key that is no step.
const char *RouteStepSource(std::string_view key);
const char *SunStepSource(std::string_view key);
const char *FailureSource(std::string_view key);

// The name translated; a key that is no step is a fault of the caller.
QString RouteStepName(std::string_view key);
QString SunStepName(std::string_view key);
QString FailureText(PtolemyFailure failure);

} // namespace velkaris
