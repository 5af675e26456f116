/*
 * Places the Sun on a simple eccentric circle and builds the models used for it. FixedSunModel
 * checks its figures and ties the mean longitude to an event by inverting the equation. SunPlaceOf
 * and SunPlaceAt carry that longitude to a time, and PlaceOfMean turns it into the anomaly,
 * equation and true longitude. No state outlives a call.
 */
#include "core/model/sun/eccentricsun.h"

#include "core/model/numbers/angles.h"

#include <cmath>
#include <numbers>

namespace velkaris {

namespace {

// The radius of the eccentre in the parts of the ancient tables.
constexpr double kRadius = 60;

void CheckModel(double apogee, double eccentricity, double yearDays, double days)
{
    // Tested first, since a NaN would also fail the range tests below and be reported as the wrong
    // fault.
    if (!std::isfinite(apogee) || !std::isfinite(eccentricity) || !std::isfinite(yearDays)
        || !std::isfinite(days))
        throw SunModelError(SunModelFault::NotFinite);
    // Below the radius, the arcsine in MeanLongitudeForTrue keeps its argument within -1 to 1.
    if (!(eccentricity >= 0 && eccentricity < kRadius))
        throw SunModelError(SunModelFault::EccentricityOutOfRange);
    if (!(yearDays >= kShortestModelYear && yearDays <= kLongestModelYear))
        throw SunModelError(SunModelFault::YearOutOfRange);
    if (!(std::fabs(apogee) < kLargestApogee))
        throw SunModelError(SunModelFault::ApogeeTooLarge);
}

} // namespace

namespace {

// The anomaly, equation and true longitude of a mean longitude.
SunPlace PlaceOfMean(const EccentricSunModel &model, double meanLongitude)
{
    SunPlace place;
    place.meanLongitude = meanLongitude;
    place.meanAnomaly = ReduceLongitude(place.meanLongitude - model.apogee);
    place.equation = EquationOfEccentricity(model.eccentricity, kRadius, place.meanAnomaly);
    // Subtracted because the anomaly runs from the apogee: mean 182.173 and apogee 65.5 give
    // anomaly 116.673, equation 2.173, true 180.
    place.trueLongitude = ReduceLongitude(place.meanLongitude - place.equation);
    return place;
}

// The integer sum counts from the epoch, so it serves only a model whose reference day is the
// epoch itself.
bool ExactOverWholeDays(const EccentricSunModel &model)
{
    return model.meanMotionSixths != 0 && model.referenceDay == 0;
}


} // namespace

double EquationOfEccentricity(double eccentricity, double radius, double anomaly)
{
    const double a = Radians(anomaly);
    return Degrees(std::atan2(eccentricity * std::sin(a), radius + eccentricity * std::cos(a)));
}

double WholeDaysOfSixths(int64_t sixthsPerDay, int64_t days)
{
    // The product of two 64-bit factors may need 128 bits; the remainder, below 1.68e13, fits a
    // double exactly.
    __int128 whole = __int128(sixthsPerDay) * days % kSixthsPerCircle;
    // The remainder takes the sign of the product: one degree a day over -1 day gives -1, then
    // 359.
    if (whole < 0)
        whole += kSixthsPerCircle;
    return double(int64_t(whole)) / double(kSixthsPerDegree);
}

SunPlace SunPlaceOf(const EccentricSunModel &model, double days)
{
    return PlaceOfMean(model, ReduceLongitude(model.referenceMeanLongitude
                                              + model.meanMotion * (days - model.referenceDay)));
}

double MeanMotionOver(const EccentricSunModel &model, PtolemyTime time)
{
    if (!ExactOverWholeDays(model))
        return ReduceLongitude(model.meanMotion * (double(time.days) + time.hours / 24));
    return ReduceLongitude(WholeDaysOfSixths(model.meanMotionSixths, time.days) + model.meanMotion * time.hours / 24);
}

SunPlace SunPlaceAt(const EccentricSunModel &model, PtolemyTime time)
{
    if (!ExactOverWholeDays(model))
        return SunPlaceOf(model, double(time.days) + time.hours / 24);
    return PlaceOfMean(model, ReduceLongitude(model.referenceMeanLongitude + MeanMotionOver(model, time)));
}

double MeanLongitudeForTrue(double apogee, double eccentricity, double trueLongitude)
{
    const double v = trueLongitude - apogee;
    // With apogee 65.5 and true longitude 180, v is 114.5 and the equation asin(2.5 * 0.90996 /
    // 60) = 2.173.
    const double equation = Degrees(std::asin(eccentricity * std::sin(Radians(v)) / kRadius));
    return ReduceLongitude(trueLongitude + equation);
}

double TrueLongitudeOfEvent(SolarEvent event)
{
    // Relies on the enumerators running from 0 to 3 in order of longitude.
    return 90.0 * static_cast<int>(event);
}

EccentricSunModel FixedSunModel(double apogee, double eccentricity, double yearDays,
                                SolarEvent event, double days)
{
    CheckModel(apogee, eccentricity, yearDays, days);
    EccentricSunModel model;
    model.apogee = ReduceLongitude(apogee);
    model.eccentricity = eccentricity;
    model.meanMotion = 360.0 / yearDays;
    // meanMotionSixths stays 0, so SunPlaceAt uses plain doubles for this model.
    model.referenceDay = days;
    model.referenceMeanLongitude =
        MeanLongitudeForTrue(model.apogee, eccentricity, TrueLongitudeOfEvent(event));
    return model;
}

ApogeeAndEccentricity ApogeeAndEccentricityOf(double alfaA, double eks2)
{
    ApogeeAndEccentricity model;
    // Turning the apogee by 180 degrees and dropping the sign leaves the circle's centre where it
    // was; zero keeps alfaA.
    model.apogee = ReduceLongitude(eks2 < 0 ? alfaA + 180.0 : alfaA);
    model.eccentricity = std::fabs(eks2) * kRadius;
    return model;
}

} // namespace velkaris
