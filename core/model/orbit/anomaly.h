#pragma once

#include "core/model/orbit/seasons.h"

#include <optional>

namespace velkaris {

// The Sun's anomaly in the simple-eccentric model: the Earth at T, the
// eccenter's centre O at the distance Eks2 (the radius is 1) toward the
// apsis A. For the mean anomaly a, counted at O from A, the Sun is seen from
// T at the true anomaly v, and the equation (the correction) is
//   q = a - v = atan(Eks2 sin a / (1 + Eks2 cos a)).
// Angles are in degrees. The anomaly is a function of the angle alone: the
// angle is reduced into its quadrant and turned into radians with pi itself,
// so that the equation is exactly 0 at 0 and 180 degrees, as in the model.
// The seasons of a model, the inverse of the window's calculation, use the
// window's ten-digit Pi (kPi). Every operation is checked: NumberError.

// The sine and cosine of an angle in degrees, from the angle reduced into
// its quadrant: sin 180 is 0 exactly, and so is the equation there, while
// the sine of 180 degrees turned into radians is 1.2e-16. NumberError for
// an angle that is not finite.
struct SinCos {
    double sin, cos;
};
SinCos SinCosOfDegrees(double degrees);

// True when Eks2 describes a model: 0 <= Eks2 < 1 (the Earth inside the
// eccenter). The functions below take such an Eks2.
bool IsModelEccentricity(double eks2);

// q for the mean anomaly a: 0 at a = 0 and 180 exactly, for every Eks2 below
// 1, and greatest near 90 + asin(Eks2).
//   Eks2 0.041666666666666664 (2;30 parts of 60), a = 90 -> 2.38594403...
double EquationOfCentre(double eks2, double meanAnomaly);

// The inverse: the mean anomaly of the true anomaly v, from
// sin(a - v) = Eks2 sin v, so a = v + asin(Eks2 sin v).
double MeanAnomalyOf(double eks2, double trueAnomaly);

// The greatest equation, asin(Eks2), and the mean anomaly where it falls,
// 90 + asin(Eks2).
struct GreatestEquation {
    double equation = 0;
    double at = 0;
};
GreatestEquation GreatestEquationOf(double eks2);

// The table of the anomaly: one row for each mean anomaly, the ancient
// layout (6, 12, ... 90, then 93, 96, ... 180 degrees, 45 rows) or, for a
// step S, 0, S, 2S, ... up to 180.

// The most rows that a step may ask for: a table beyond it is no table to
// read, and would take long to write.
inline constexpr int kMostAnomalyRows = 10000000;

// What is wrong with a step, if anything: it must be above 0 and at most
// 180, and give at most kMostAnomalyRows rows (180 / S + 1).
//   90 -> None, 0 -> OutOfRange, 1.8e-5 -> TooManyRows
enum class AnomalyStepFault { None, OutOfRange, TooManyRows };
AnomalyStepFault CheckAnomalyStep(double step);

// A row: the mean anomaly a, 360 - a, and the equation at a.
struct AnomalyRow {
    double argument = 0;
    double argumentFrom360 = 0;
    double equation = 0;
};

// The row of a model's Eks2 at the mean anomaly a; NumberError as
// EquationOfCentre.
//   Eks2 1/24, a = 90 -> {90, 270, 2.38594403...}
AnomalyRow AnomalyRowAt(double eks2, double meanAnomaly);

// Hands each mean anomaly of the table, in order, to `visit`: the ancient
// layout without a step, 0, S, 2S, ... up to 180 with a step S that
// CheckAnomalyStep passes. Stops early, and returns false, when `visit`
// returns false. The arguments are made one at a time, so that a table of
// any length takes no memory.
//   ForEachAnomalyArgument(90.0, f) -> f(0), f(90), f(180)
template <typename Visit>
bool ForEachAnomalyArgument(std::optional<double> step, Visit visit)
{
    if (step) {
        for (int i = 0; i * *step <= 180; ++i)
            if (!visit(i * *step))
                return false;
        return true;
    }
    for (int a = 6; a <= 90; a += 6)
        if (!visit(double(a)))
            return false;
    for (int a = 93; a <= 180; a += 3)
        if (!visit(double(a)))
            return false;
    return true;
}

// The inverse problem: the arcs of mean motion between the equinox and
// solstice points (true longitudes 0, 90, 180, 270) of the model with the
// eccentricity Eks2 and the apsis longitude AlfaA. From the figure,
// sin(Alfa+) = O-E = Eks2 sin(AlfaA) and sin(Alfa-) = T-E = Eks2 cos(AlfaA);
// the arcs follow from Alfa+ and Alfa- as SeasonArcsOf gives them.
SeasonArcs SeasonArcsOfModel(double eks2, double alfaA);

} // namespace velkaris
