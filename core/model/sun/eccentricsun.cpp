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
    if (!std::isfinite(apogee) || !std::isfinite(eccentricity) || !std::isfinite(yearDays)
        || !std::isfinite(days))
        throw SunModelError(SunModelFault::NotFinite);
    if (!(eccentricity >= 0 && eccentricity < kRadius))
        throw SunModelError(SunModelFault::EccentricityOutOfRange);
    if (!(yearDays >= kShortestModelYear && yearDays <= kLongestModelYear))
        throw SunModelError(SunModelFault::YearOutOfRange);
    if (!(std::fabs(apogee) < kLargestApogee))
        throw SunModelError(SunModelFault::ApogeeTooLarge);
}

} // namespace

SunPlace SunPlaceOf(const EccentricSunModel &model, double days)
{
    SunPlace place;
    place.meanLongitude = ReduceLongitude(
        model.referenceMeanLongitude + model.meanMotion * (days - model.referenceDay));
    place.meanAnomaly = ReduceLongitude(place.meanLongitude - model.apogee);
    const double a = Radians(place.meanAnomaly);
    const double e = model.eccentricity;
    place.equation = Degrees(std::atan2(e * std::sin(a), kRadius + e * std::cos(a)));
    place.trueLongitude = ReduceLongitude(place.meanLongitude - place.equation);
    return place;
}

double MeanLongitudeForTrue(double apogee, double eccentricity, double trueLongitude)
{
    const double v = trueLongitude - apogee;
    const double equation = Degrees(std::asin(eccentricity * std::sin(Radians(v)) / kRadius));
    return ReduceLongitude(trueLongitude + equation);
}

double TrueLongitudeOfEvent(SolarEvent event)
{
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
    model.referenceDay = days;
    model.referenceMeanLongitude =
        MeanLongitudeForTrue(model.apogee, eccentricity, TrueLongitudeOfEvent(event));
    return model;
}

ApogeeAndEccentricity ApogeeAndEccentricityOf(double alfaA, double eks2)
{
    ApogeeAndEccentricity model;
    model.apogee = ReduceLongitude(eks2 < 0 ? alfaA + 180.0 : alfaA);
    model.eccentricity = std::fabs(eks2) * kRadius;
    return model;
}

} // namespace velkaris
