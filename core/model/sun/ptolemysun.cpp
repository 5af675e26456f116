/*
 * Fills the shared eccentric model with the header's constants and evaluates it at a Julian Day,
 * which is first turned into days since Ptolemy's epoch.
 */
#include "core/model/sun/ptolemysun.h"

#include "core/model/time/egyptiancalendar.h"

namespace velkaris {

EccentricSunModel PtolemySunModel()
{
    EccentricSunModel model;
    model.apogee = kPtolemyApogee;
    model.eccentricity = kPtolemyEccentricity;
    model.meanMotion = kPtolemyMeanMotion;
    model.meanMotionSixths = kPtolemyMeanMotionSixths;
    model.referenceDay = 0;
    model.referenceMeanLongitude = kPtolemyEpochMeanLongitude;
    return model;
}

SunPlace PtolemySunAt(double julianDay)
{
    return SunPlaceOf(PtolemySunModel(), DaysSincePtolemyEpoch(julianDay));
}

} // namespace velkaris
