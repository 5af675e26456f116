/*
 * Relates mean and true anomaly through the equation of centre, tabulates that equation and turns
 * a model back into season arcs. Sines and cosines of an anomaly pass through the quadrant
 * reduction first, then through checked arithmetic that ends in NumberError. The season arcs skip
 * the reduction and use kPi both into radians and back to degrees.
 */
#include "core/model/orbit/anomaly.h"

#include "core/model/numbers/checked.h"
#include "core/model/orbit/orbit.h"

#include "core/model/numbers/angles.h"

#include <cmath>
#include <numbers>

namespace velkaris {

namespace {

// The table of the anomaly is a function of the angle alone and takes pi
// itself, so that it vanishes at 180 degrees; the seasons of a model invert
// the window's arithmetic and take its ten-digit Pi.
constexpr double kTruePi = std::numbers::pi;

double AsinDegrees(double x, double pi = kTruePi)
{
    // Written as a negation so that NaN, which fails both comparisons, is rejected too.
    if (!(x >= -1 && x <= 1))
        throw NumberError();
    return CheckedDegrees(Checked(std::asin(x)), pi);
}

} // namespace

SinCos SinCosOfDegrees(double degrees)
{
    if (!std::isfinite(degrees))
        throw NumberError();
    double turn = std::fmod(degrees, 360.0); // exact
    if (turn < 0)
        turn = turn + 360.0;
    // A tiny negative remainder such as -1e-20 plus 360 rounds to 360 itself, which would make
    // quadrant 4 and land in the default case.
    if (turn >= 360.0)
        turn = 0;
    const int quadrant = int(turn / 90.0);
    const double rest = CheckedRadians(turn - 90.0 * quadrant); // the subtraction is exact
    const double s = Checked(std::sin(rest)), c = Checked(std::cos(rest));
    switch (quadrant) {
    case 0: return {s, c};
    case 1: return {c, -s};
    case 2: return {-s, -c};
    default: return {-c, s};
    }
}

bool IsModelEccentricity(double eks2)
{
    return eks2 >= 0 && eks2 < 1;
}

double EquationOfCentre(double eks2, double meanAnomaly)
{
    const SinCos a = SinCosOfDegrees(meanAnomaly);
    const double numerator = Mul(eks2, a.sin);
    const double denominator = Add(1.0, Mul(eks2, a.cos));
    // A plain atan is enough: with Eks2 below 1 the denominator stays above 0, so the equation
    // lies between -90 and 90.
    return CheckedDegrees(Checked(std::atan(Div(numerator, denominator))));
}

double MeanAnomalyOf(double eks2, double trueAnomaly)
{
    return Add(trueAnomaly, AsinDegrees(Mul(eks2, SinCosOfDegrees(trueAnomaly).sin)));
}

GreatestEquation GreatestEquationOf(double eks2)
{
    GreatestEquation greatest;
    greatest.equation = AsinDegrees(eks2);
    // At this mean anomaly the true anomaly is 90, where Eks2 sin v peaks.
    greatest.at = Add(90.0, greatest.equation);
    return greatest;
}

AnomalyStepFault CheckAnomalyStep(double step)
{
    if (!(step > 0 && step <= 180))
        return AnomalyStepFault::OutOfRange;
    if (180 / step + 1 > kMostAnomalyRows)
        return AnomalyStepFault::TooManyRows;
    return AnomalyStepFault::None;
}

AnomalyRow AnomalyRowAt(double eks2, double meanAnomaly)
{
    return {meanAnomaly, 360 - meanAnomaly, EquationOfCentre(eks2, meanAnomaly)};
}

SeasonArcs SeasonArcsOfModel(double eks2, double alfaA)
{
    const double a = CheckedRadians(alfaA, kPi);
    const double alfaPlus = AsinDegrees(Mul(eks2, Checked(std::sin(a))), kPi);
    const double alfaMinus = AsinDegrees(Mul(eks2, Checked(std::cos(a))), kPi);
    return SeasonArcsOf(alfaPlus, alfaMinus);
}

} // namespace velkaris
