#pragma once

#include "core/model/seasons.h"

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

// The inverse problem: the arcs of mean motion between the equinox and
// solstice points (true longitudes 0, 90, 180, 270) of the model with the
// eccentricity Eks2 and the apsis longitude AlfaA. From the figure,
// sin(Alfa+) = O-E = Eks2 sin(AlfaA) and sin(Alfa-) = T-E = Eks2 cos(AlfaA);
// the arcs follow from Alfa+ and Alfa- as SeasonArcsOf gives them.
SeasonArcs SeasonArcsOfModel(double eks2, double alfaA);

} // namespace velkaris
