/*
 * Computes the eccentric model from two seasons and the year, given as days or as angles. The
 * inputs are placed in the Param slots of their mode, ComputeOrbit fills the remaining slots step
 * by step, and a callback receives each result as it is ready. Stored values keep full precision
 * for later steps; the cut applies to what is shown. A failed step surfaces as OrbitStepError,
 * which ComputeOrbitFields turns into a recorded step beside the fields already shown.
 */
#include "core/model/orbit/orbit.h"

#include "core/model/numbers/checked.h"
#include "core/model/numbers/numbererror.h"
#include "core/model/orbit/seasons.h"
#include "core/model/numbers/truncation.h"

#include "core/model/numbers/angles.h"

#include <cmath>

namespace velkaris {

std::array<OrbitField, 3> InputFields(SeasonMode mode)
{
    if (mode == SeasonMode::Days)
        return {OrbitField::SpringDays, OrbitField::SummerDays, OrbitField::YearDays};
    return {OrbitField::SpringAngle, OrbitField::SummerAngle, OrbitField::YearDays};
}

// Returns a reference into `param`, so the same mapping serves reading and writing. The order must
// match InputFields, since ComputeOrbitFields pairs the two by index.
double &InputSlot(SeasonMode mode, Param &param, int i)
{
    const bool days = mode == SeasonMode::Days;
    switch (i) {
    case 0: return days ? param.SpringDays : param.SpringAngle;
    case 1: return days ? param.SummerDays : param.SummerAngle;
    default: return param.YearDays;
    }
}

namespace {

double CheckedSinOfDegrees(double degrees, double pi)
{
    return Checked(std::sin(CheckedRadians(degrees, pi)));
}

} // namespace

OrbitInputs InputsOf(SeasonMode mode, const Param &param)
{
    // InputSlot takes a mutable Param, hence the copy.
    Param copy = param;
    return {mode, {InputSlot(mode, copy, 0), InputSlot(mode, copy, 1), InputSlot(mode, copy, 2)}};
}

OrbitValues OrbitValuesOf(const OrbitInputs &inputs)
{
    OrbitValues values;
    for (int i = 0; i < 3; ++i)
        InputSlot(inputs.mode, values.param, i) = inputs.values[std::size_t(i)];
    return values;
}

// Works in place on `v`: a throw leaves the slots written so far changed and their fields already
// shown. With days 94.5, 92.5 and 365.25 the angles are about 93.1417 and 91.1704, so AlfaPlus is
// (184.3121 - 180) / 2 = 2.1561 and AlfaMinus is 93.1417 - 90 - 2.1561 = 0.9856.
void ComputeOrbit(SeasonMode mode, OrbitValues &v, const ShowField &show)
{
    Param &p = v.param;
    // The field whose step is running, to tell where a failure happened.
    OrbitField step = OrbitField::SpringAngle;
    const auto showValue = [&show](OrbitField field, double value) {
        show(field, TruncateForDisplay(value));
    };
    // One step that stores and shows a value: named before it computes, so
    // that a failure names it.
    const auto run = [&](OrbitField field, double &slot, const auto &compute) {
        step = field;
        slot = compute();
        showValue(field, slot);
    };

    try {
        if (mode == SeasonMode::Days) {
            run(OrbitField::SpringAngle, p.SpringAngle,
                [&] { return Div(Mul(p.SpringDays, 360.0), p.YearDays); });
            run(OrbitField::SummerAngle, p.SummerAngle,
                [&] { return Div(Mul(p.SummerDays, 360.0), p.YearDays); });
        }
        if (mode == SeasonMode::Angles) {
            run(OrbitField::SpringDays, p.SpringDays,
                [&] { return DaysOfArc(p.SpringAngle, p.YearDays); });
            run(OrbitField::SummerDays, p.SummerDays,
                [&] { return DaysOfArc(p.SummerAngle, p.YearDays); });
        }

        run(OrbitField::AlfaPlus, p.AlfaPlus,
            [&] { return Div(Sub(Add(p.SummerAngle, p.SpringAngle), 180.0), 2.0); });
        run(OrbitField::AlfaMinus, p.AlfaMinus,
            [&] { return Sub(Sub(p.SpringAngle, 90.0), p.AlfaPlus); });

        run(OrbitField::SinAlfaPlus, v.SinAlfaPlus, [&] { return CheckedSinOfDegrees(p.AlfaPlus, kPi); });
        run(OrbitField::SinAlfaMinus, v.SinAlfaMinus, [&] { return CheckedSinOfDegrees(p.AlfaMinus, kPi); });

        show(OrbitField::TgAlfaA, 0); // "0": zero's text is the same as Int16ToText(0)'s

        // With T-E zero the line of apsides stands on the solstice line.
        v.AlfaA = 90;
        v.Eks2 = v.SinAlfaPlus;
        // A zero divisor would make the quotient fail, so the values set above stand in that case.
        if (v.SinAlfaMinus != 0) {
            run(OrbitField::TgAlfaA, v.TgAlfaA,
                [&] { return Div(v.SinAlfaPlus, v.SinAlfaMinus); });
            // Set by hand because AlfaA may still be shifted and is shown only after Eks2 is
            // known; a failure in Eks2 therefore leaves both unshown.
            step = OrbitField::AlfaA;
            const double t = CheckedDegrees(Checked(std::atan(v.TgAlfaA)), kPi);
            v.AlfaA = t;
            // atan gives -90 to 90, and the shift moves negative angles into the second quadrant:
            // a tangent of -1 gives -45, then 135. The sine of AlfaA is then not negative, so a
            // negative O-E passes its sign to Eks2.
            if (t < 0)
                v.AlfaA = Add(t, 180.0);
            // With O-E zero (arcs adding up to 180 degrees) the line of apsides
            // lies on the equinox line and T-O is T-E; dividing by sin(AlfaA)
            // would be 0 / 0 there.
            step = OrbitField::Eks2;
            if (v.SinAlfaPlus == 0)
                v.Eks2 = v.SinAlfaMinus;
            else
                v.Eks2 = Div(v.SinAlfaPlus, CheckedSinOfDegrees(v.AlfaA, kPi));
        }
        showValue(OrbitField::AlfaA, v.AlfaA);
        showValue(OrbitField::Eks2, v.Eks2);

        step = OrbitField::Eks;
        // Halved before the cut, so the uncut Eks2 is what counts: 0.04136744582 gives 2068372291
        // after truncation and 0.02068372291 at the end.
        const double eks =
            Div(TruncateTowardZero(Div(Mul(v.Eks2, kDisplayScale), 2.0)), kDisplayScale);
        // Already cut, so it bypasses showValue; a second cut could lose a unit in the last
        // decimal, as 0.29 becomes 0.28999999999.
        show(OrbitField::Eks, eks);
    } catch (const NumberError &) {
        throw OrbitStepError(step);
    }
}

ShownFields ComputeOrbitFields(SeasonMode mode, OrbitValues &values)
{
    ShownFields shown;
    shown.order.reserve(kOrbitFieldCount); // one allocation, not one for each doubling
    // Inputs go in uncut and stay out of `order`, which lists computed fields.
    for (int i = 0; i < 3; ++i)
        shown.values[std::size_t(InputFields(mode)[std::size_t(i)])] = InputSlot(mode, values.param, i);
    try {
        ComputeOrbit(mode, values, [&shown](OrbitField field, double value) {
            shown.values[std::size_t(field)] = value;
            // TgAlfaA is shown twice in a row when there is a quotient, first as 0; the later
            // value wins and the field is listed once.
            if (shown.order.empty() || shown.order.back() != field)
                shown.order.push_back(field);
        });
    } catch (const OrbitStepError &failure) {
        shown.failedStep = failure.step;
    }
    return shown;
}

double EccentricityInParts(double eks2)
{
    return Mul(eks2, 60.0);
}

} // namespace velkaris
