/*
 * Fills an eccentric model with Ptolemy's constants and evaluates it; the model's day 0 is his
 * epoch, so a Julian Day is first counted from there.
 */
#include "core/model/ptolemysun.h"

#include "core/model/egyptiancalendar.h"

namespace velkaris {

EccentricSunModel PtolemySunModel()
{
    EccentricSunModel model;
    model.apogee = kPtolemyApogee;
    model.eccentricity = kPtolemyEccentricity;
    model.meanMotion = kPtolemyMeanMotion;
    model.referenceDay = 0;
    model.referenceMeanLongitude = kPtolemyEpochMeanLongitude;
    return model;
}

SunPlace PtolemySunAt(double julianDay)
{
    return SunPlaceOf(PtolemySunModel(), DaysSincePtolemyEpoch(julianDay));
}

} // namespace velkaris
