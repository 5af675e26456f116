/*
 * Computes the eccentricity and the direction of the line of apsides from a year and two seasons,
 * given as days or as arcs. LoadOrbitConstants and ReadOrbitInputs fill an OrbitValues first;
 * ComputeOrbit then works through it in place, each step reading what earlier ones stored there.
 * Stored values keep full precision, while the show callback gets cut copies for the fields. A
 * NumberError in a step leaves as an OrbitStepError that carries the step's field.
 */
#include "core/orbit.h"

#include "core/checked.h"
#include "core/numbererror.h"
#include "core/numbertext.h"
#include "core/seasons.h"
#include "core/truncation.h"

#include <cmath>

// ComputeOrbit divides by both values, so they must be set before it runs.
void LoadOrbitConstants(OrbitValues &values)
{
    values.Pi = kPi;
    values.DisplayScale = kDisplayScale;
}

// The position in this array is the index that InputSlot takes; the two orders must change
// together.
std::array<OrbitField, 3> InputFields(SeasonMode mode)
{
    if (mode == SeasonMode::Days)
        return {OrbitField::SpringDays, OrbitField::SummerDays, OrbitField::YearDays};
    return {OrbitField::SpringAngle, OrbitField::SummerAngle, OrbitField::YearDays};
}

// The reference points into param, so assigning to it stores the input. An i other than 0 or 1
// means the year.
double &InputSlot(SeasonMode mode, Param &param, int i)
{
    const bool days = mode == SeasonMode::Days;
    switch (i) {
    case 0: return days ? param.SpringDays : param.SpringAngle;
    case 1: return days ? param.SummerDays : param.SummerAngle;
    default: return param.YearDays;
    }
}

// Each slot is assigned as soon as its text is read: when the second text throws, the first slot
// already holds its new value and the other two keep their old ones.
void ReadOrbitInputs(SeasonMode mode, Param &param, const ReadField &read)
{
    const std::array<OrbitField, 3> fields = InputFields(mode);
    for (int i = 0; i < 3; ++i)
        InputSlot(mode, param, i) = TextToDouble(read(fields[i]));
}

namespace {

double SinOfDegrees(double degrees, double pi)
{
    return Checked(std::sin(Div(Mul(degrees, pi), 180.0)));
}

} // namespace

void ComputeOrbit(SeasonMode mode, OrbitValues &v, const ShowField &show)
{
    Param &p = v.param;
    // The field whose step is running, to tell where a failure happened.
    OrbitField step = OrbitField::SpringAngle;
    const auto showValue = [&show](OrbitField field, double value) {
        show(field, TruncateForDisplay(value));
    };

    try {
        if (mode == SeasonMode::Days) {
            step = OrbitField::SpringAngle;
            p.SpringAngle = Div(Mul(p.SpringDays, 360.0), p.YearDays);
            showValue(OrbitField::SpringAngle, p.SpringAngle);
            step = OrbitField::SummerAngle;
            p.SummerAngle = Div(Mul(p.SummerDays, 360.0), p.YearDays);
            showValue(OrbitField::SummerAngle, p.SummerAngle);
        }
        if (mode == SeasonMode::Angles) {
            step = OrbitField::SpringDays;
            p.SpringDays = DaysOfArc(p.SpringAngle, p.YearDays);
            showValue(OrbitField::SpringDays, p.SpringDays);
            step = OrbitField::SummerDays;
            p.SummerDays = DaysOfArc(p.SummerAngle, p.YearDays);
            showValue(OrbitField::SummerDays, p.SummerDays);
        }

        step = OrbitField::AlfaPlus;
        // For 94.5 and 92.5 days in a year of 365.25: (91.17043 + 93.14168 - 180) / 2 = 2.15606.
        p.AlfaPlus = Div(Sub(Add(p.SummerAngle, p.SpringAngle), 180.0), 2.0);
        showValue(OrbitField::AlfaPlus, p.AlfaPlus);
        step = OrbitField::AlfaMinus;
        p.AlfaMinus = Sub(Sub(p.SpringAngle, 90.0), p.AlfaPlus);
        showValue(OrbitField::AlfaMinus, p.AlfaMinus);

        step = OrbitField::SinAlfaPlus;
        v.SinAlfaPlus = SinOfDegrees(p.AlfaPlus, v.Pi);
        showValue(OrbitField::SinAlfaPlus, v.SinAlfaPlus);
        step = OrbitField::SinAlfaMinus;
        v.SinAlfaMinus = SinOfDegrees(p.AlfaMinus, v.Pi);
        showValue(OrbitField::SinAlfaMinus, v.SinAlfaMinus);

        // When T-E is not zero the same field is shown again below with the quotient, so show must
        // accept a field twice.
        show(OrbitField::TgAlfaA, 0); // the text of Int16ToText(0)

        // With T-E zero the line of apsides stands on the solstice line.
        v.AlfaA = 90;
        v.Eks2 = v.SinAlfaPlus;
        if (v.SinAlfaMinus != 0) {
            step = OrbitField::TgAlfaA;
            v.TgAlfaA = Div(v.SinAlfaPlus, v.SinAlfaMinus);
            showValue(OrbitField::TgAlfaA, v.TgAlfaA);
            step = OrbitField::AlfaA;
            const double t = Div(Mul(Checked(std::atan(v.TgAlfaA)), 180.0), v.Pi);
            v.AlfaA = t;
            // atan gives -90 to 90 degrees; raising the negative half puts AlfaA between 0 and
            // 180, so a tangent of -1 gives -45, then 135. The sine of AlfaA is then not negative,
            // and Eks2 keeps the sign of O-E.
            if (t < 0)
                v.AlfaA = Add(t, 180.0);
            // With O-E zero (arcs adding up to 180 degrees) the line of apsides
            // lies on the equinox line and T-O is T-E; dividing by sin(AlfaA)
            // would be 0 / 0 there.
            step = OrbitField::Eks2;
            if (v.SinAlfaPlus == 0)
                v.Eks2 = v.SinAlfaMinus;
            else
                v.Eks2 = Div(v.SinAlfaPlus, SinOfDegrees(v.AlfaA, v.Pi));
        }
        showValue(OrbitField::AlfaA, v.AlfaA);
        showValue(OrbitField::Eks2, v.Eks2);

        step = OrbitField::Eks;
        // The half is cut while still multiplied by DisplayScale and then scaled back. It goes to
        // show only and is not stored in v.
        const double eks =
            Div(TruncateTowardZero(Div(Mul(v.Eks2, v.DisplayScale), 2.0)), v.DisplayScale);
        show(OrbitField::Eks, eks);
    } catch (const NumberError &) {
        throw OrbitStepError(step);
    }
}

// Eks2 takes the radius as 1; here the radius has 60 parts, so 0.04 becomes 2.4.
double EccentricityInParts(double eks2)
{
    return Mul(eks2, 60.0);
}
