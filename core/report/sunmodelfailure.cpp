/*
 * Gives each fault of a Sun's model its argument, its figure's name and its two messages, from a
 * constant table indexed by the fault's number.
 */
#include "core/report/sunmodelfailure.h"

#include <QtGlobal>

namespace velkaris {

namespace {

// In the order of SunModelFault.
constexpr SunModelFailure kFailures[] = {
    {"", "", "the model's figures are not finite numbers",
     QT_TRANSLATE_NOOP("SunModelFailure", "Нет модели: расчёт дал бесконечные значения.")},
    {"E", "eccentricity", " is no eccentricity from 0 to below 60 parts",
     QT_TRANSLATE_NOOP("SunModelFailure", "Нет модели: эксцентриситет расчёта не меньше 60 частей.")},
    {"YEAR", "year", " is not a year of 1 to 10000 days",
     QT_TRANSLATE_NOOP("SunModelFailure", "Нет модели: год расчёта — не от 1 до 10000 дней.")},
    {"APOGEE", "apogee", " is not an apogee below 1000000 degrees in size",
     QT_TRANSLATE_NOOP("SunModelFailure", "Нет модели: апогей расчёта не меньше 1000000° по величине.")},
};
// Checks the number of rows but not their order: a new fault needs its row at the place it has in
// the enumeration.
static_assert(std::size(kFailures) == std::size_t(SunModelFault::ApogeeTooLarge) + 1);

} // namespace

// The reference is to a static table and stays valid throughout the program.
const SunModelFailure &FailureOf(SunModelFault fault)
{
    return kFailures[std::size_t(fault)];
}

} // namespace velkaris
