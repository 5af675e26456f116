#pragma once

#include "core/model/sun/solartheory.h"

#include <span>
#include <string_view>

namespace velkaris {

// The solar theories built in, one row each, in a fixed order: ptolemy,
// maimonides. A row gives the era, the mean Sun and the apogee with their
// motions and the equation as its source prints them; a printed table of
// the equation is a shipped file (data/).
std::span<const SolarTheory> BuiltInTheories();

// The built-in theory of the key, or nullptr: "maimonides" -> Maimonides'.
const SolarTheory *FindBuiltInTheory(std::string_view key);

} // namespace velkaris
