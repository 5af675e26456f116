#pragma once

#include "core/model/numbers/numbererror.h"

#include <array>
#include <cstddef>
#include <iterator>
#include <functional>
#include <optional>
#include <vector>

namespace velkaris {

// The simple-eccentric model of the Sun's yearly motion from the lengths of
// spring and summer (Hipparchus's method). Angles are in degrees, seasons and
// the year in days; the eccenter's radius is the unit of length.

// The ten-digit value that every conversion between degrees and radians
// uses. It is not the double nearest to pi: it exceeds pi by about 4.1e-10,
// and the shown results depend on that.
inline constexpr double kPi = 3.141592654;

enum class SeasonMode {
    Days,   // spring and summer in days, with the year: the arcs are computed
    Angles, // spring and summer arcs in degrees, with the year: the days are computed
};

// Every field that the calculation reads or shows.
enum class OrbitField {
    SpringDays, SummerDays, YearDays, SpringAngle, SummerAngle,
    AlfaPlus, AlfaMinus, SinAlfaPlus, SinAlfaMinus, TgAlfaA, AlfaA, Eks2, Eks,
};

inline constexpr std::size_t kOrbitFieldCount = std::size_t(OrbitField::Eks) + 1;

// A row of a table indexed by OrbitField that names its field, so that the
// table's order is checked where it is compiled:
//   static_assert(InFieldOrder(kNames), "in the order of OrbitField");
template <class T>
struct FieldRow {
    OrbitField field;
    T value;
};

template <class T, std::size_t N>
constexpr bool InFieldOrder(const FieldRow<T> (&rows)[N])
{
    if (N != kOrbitFieldCount)
        return false;
    for (std::size_t i = 0; i < N; ++i) {
        if (rows[i].field != OrbitField(i))
            return false;
    }
    return true;
}

// The values of such a table, indexed by std::size_t(OrbitField).
template <class T, std::size_t N>
constexpr std::array<T, N> FieldValues(const FieldRow<T> (&rows)[N])
{
    std::array<T, N> values{};
    for (std::size_t i = 0; i < N; ++i)
        values[i] = rows[i].value;
    return values;
}

// The key of each field in machine-read output: "spring_days", "tg_alfa_a", ...
inline constexpr FieldRow<const char *> kOrbitFieldKeyRows[] = {
    {OrbitField::SpringDays, "spring_days"},     {OrbitField::SummerDays, "summer_days"},
    {OrbitField::YearDays, "year_days"},         {OrbitField::SpringAngle, "spring_angle"},
    {OrbitField::SummerAngle, "summer_angle"},   {OrbitField::AlfaPlus, "alfa_plus"},
    {OrbitField::AlfaMinus, "alfa_minus"},       {OrbitField::SinAlfaPlus, "sin_alfa_plus"},
    {OrbitField::SinAlfaMinus, "sin_alfa_minus"}, {OrbitField::TgAlfaA, "tg_alfa_a"},
    {OrbitField::AlfaA, "alfa_a"},               {OrbitField::Eks2, "eks2"},
    {OrbitField::Eks, "eks"},
};
static_assert(InFieldOrder(kOrbitFieldKeyRows), "a key for every field, in the order of OrbitField");
inline constexpr std::array<const char *, kOrbitFieldCount> kOrbitFieldKeys = FieldValues(kOrbitFieldKeyRows);

inline const char *OrbitFieldKey(OrbitField field)
{
    return kOrbitFieldKeys[int(field)];
}

// One T for each field, indexed by std::size_t(OrbitField).
template <class T>
using OrbitFieldArray = std::array<T, kOrbitFieldCount>;

// The seven slots of the seasons and arcs.
struct Param {
    double SpringAngle = 0; // arc 1-2
    double SummerAngle = 0; // arc 2-3
    double AlfaPlus = 0;    // arc 1-C
    double AlfaMinus = 0;   // arc d-2
    double SpringDays = 0;
    double SummerDays = 0;
    double YearDays = 0;
};

// The values of one calculation, kept between calculations by whoever runs
// them (the main window, velkaris-calc). The calculation converts degrees
// with kPi and cuts with kDisplayScale (truncation.h).
struct OrbitValues {
    Param param;
    double AlfaA = 0;        // longitude of the apsis A, the angle 1TA
    double Eks2 = 0;         // eccentricity of the eccenter, T-O
    double SinAlfaPlus = 0;  // O-E
    double SinAlfaMinus = 0; // T-E
    double TgAlfaA = 0;
};

// The three inputs of a calculation and its mode, which says what they are.
// In the order of InputFields(mode): the two seasons (in days in days mode,
// their arcs in degrees in angles mode), then the year in days.
//   {SeasonMode::Days, {94.5, 92.5, 365.25}}: Hipparchus's seasons
struct OrbitInputs {
    SeasonMode mode = SeasonMode::Days;
    std::array<double, 3> values{};

    double spring() const { return values[0]; }
    double summer() const { return values[1]; }
    double year() const { return values[2]; }
    bool operator==(const OrbitInputs &) const = default;
};

// A failed step of the calculation, and the field that it computes.
class OrbitStepError : public NumberError
{
public:
    explicit OrbitStepError(OrbitField failedStep) : step(failedStep) {}
    OrbitField step;
};

// The three inputs of a mode, in the order they are read: the two seasons of
// the mode (SpringDays, SummerDays in days mode; SpringAngle, SummerAngle in
// angles mode), then YearDays.
std::array<OrbitField, 3> InputFields(SeasonMode mode);

// The slot of `param` that holds the i-th input of the mode (0, 1 or 2).
double &InputSlot(SeasonMode mode, Param &param, int i);

// The inputs of the mode as `param` holds them.
OrbitInputs InputsOf(SeasonMode mode, const Param &param);

// Fresh values of a calculation with the inputs in their slots and nothing
// computed: what a calculation of a fresh window starts from.
OrbitValues OrbitValuesOf(const OrbitInputs &inputs);

// A result as its field shows it; the field's text is DoubleToText(shown).
using ShowField = std::function<void(OrbitField, double shown)>;


// The calculation proper, on the inputs stored in values.param. Each result
// is handed to `show`, cut after the eleventh decimal, as soon as its step
// is done, in this order: the two computed seasons (SpringAngle,
// SummerAngle in days mode; SpringDays, SummerDays in angles mode), then
// AlfaPlus, AlfaMinus, SinAlfaPlus, SinAlfaMinus, TgAlfaA ("0" first, and the
// quotient when it exists), AlfaA, Eks2, Eks.
// Throws OrbitStepError, a NumberError, at a step that divides by zero or
// overflows (a year of zero days in days mode, say), naming the field that
// the step computes; what was shown before stays shown.
void ComputeOrbit(SeasonMode mode, OrbitValues &values, const ShowField &show);

// What ComputeOrbit shows, gathered: the fields in the order that it first
// shows them, each with its last value (the tangent's "0" gives way to its
// quotient when there is one), and the step at which it failed, if it did.
// The one shape of a calculation's result in numbers; the others add to
// it: OrbitSteps (report) the names and formulas of the steps,
// CalculationRecord (ui) what a window kept of it, none where a field was
// not reached, and OrbitReport (cli) velkaris-calc's keys and the extras of
// its options, with the message of a failure.
struct ShownFields {
    std::vector<OrbitField> order;
    OrbitFieldArray<double> values{}; // the inputs as stored
    std::optional<OrbitField> failedStep;
};
ShownFields ComputeOrbitFields(SeasonMode mode, OrbitValues &values);

// The eccentricity in parts of a radius of 60, as the ancient tables give
// it: Eks2 * 60, checked. 0.04136744582 -> 2.4820467492 (2;28,55,22,5,52).
double EccentricityInParts(double eks2);

} // namespace velkaris
