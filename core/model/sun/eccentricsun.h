#pragma once

#include "core/model/numbers/angles.h"
#include "core/model/modern/equinoxdata.h"
#include "core/model/numbers/numbererror.h"
#include "core/model/time/instant.h"

#include <cstdint>

namespace velkaris {

// A simple-eccentric model of the Sun on a date: the Sun moves uniformly on
// a circle of radius 60 whose centre lies `eccentricity` parts from the
// Earth toward the apogee. Angles in degrees, longitudes in [0, 360); time
// in days since Ptolemy's epoch (DaysSincePtolemyEpoch, egyptiancalendar.h).

// Why a model's figures make no model.
enum class SunModelFault {
    NotFinite,
    EccentricityOutOfRange, // not 0 <= e < 60 parts
    YearOutOfRange,         // not kShortestModelYear..kLongestModelYear days
    ApogeeTooLarge,         // |apogee| >= kLargestApogee degrees
};

// The years of a model, in days: below a day the mean motion is no yearly
// motion, and beyond ten thousand days no Sun's.
inline constexpr double kShortestModelYear = 1;
inline constexpr double kLongestModelYear = 1e4;
// An apogee in degrees must be below this in size, so that its reduction
// to [0, 360) keeps the places of its fraction that the results show.
inline constexpr double kLargestApogee = 1e6;

class SunModelError : public NumberError
{
public:
    explicit SunModelError(SunModelFault why) : fault(why) {}
    const char *what() const noexcept override { return "not a valid model of the Sun"; }
    SunModelFault fault;
};

struct EccentricSunModel {
    double apogee = 0;       // longitude of the apogee, [0, 360)
    double eccentricity = 0; // in parts of a radius of 60
    double meanMotion = 0;   // degrees a day
    double referenceDay = 0; // days since Ptolemy's epoch at which
    double referenceMeanLongitude = 0; // the mean longitude is this
    // The mean motion exactly, in sixths (60^-6 degrees) a day, where a
    // source gives it so (Ptolemy's 0;59,8,17,13,12,31); 0 where it is
    // meanMotion alone. With it the motion over the whole days of a time is
    // summed in integers, and only the hours' part is a double.
    int64_t meanMotionSixths = 0;
};

// The Sun's place by a model at one instant.
struct SunPlace {
    double meanLongitude = 0; // [0, 360)
    double meanAnomaly = 0;   // from the apogee, [0, 360)
    double equation = 0;      // equation of anomaly, positive for an anomaly of 0 to 180
    double trueLongitude = 0; // mean - equation, [0, 360)
};

// The place `days` after Ptolemy's epoch: the mean longitude
// referenceMeanLongitude + meanMotion (days - referenceDay), the anomaly
// mean - apogee, the equation arctan(e sin a / (60 + e cos a)).
SunPlace SunPlaceOf(const EccentricSunModel &model, double days);

// The same at a time of whole days and hours since the epoch: for a model
// with meanMotionSixths and referenceDay 0, the motion over the whole days
// exactly, less whole circles, then the hours' part; SunPlaceOf of days +
// hours / 24 otherwise.
//   Ptolemy's tables, 320901 days 2 h -> mean 182.1786236585559
//   (182;10,43,2,42,37), where days + hours / 24 as one double gives
//   182.178623658547
SunPlace SunPlaceAt(const EccentricSunModel &model, PtolemyTime time);

// The mean motion of the model over the time, less whole circles, in [0, 360).
double MeanMotionOver(const EccentricSunModel &model, PtolemyTime time);

// The equation of anomaly arctan(e sin a / (R + e cos a)), in degrees, for
// an eccentricity of e parts of a radius R, at the anomaly a in degrees.
//   2.5, 60, 116;40,43 -> 2;10,22
double EquationOfEccentricity(double eccentricity, double radius, double anomaly);

// Sixths (60^-6 degrees), in which a source's figures of up to six places
// are exact.
inline constexpr int64_t kSixthsPerDegree = int64_t(60) * 60 * 60 * 60 * 60 * 60;
inline constexpr int64_t kSixthsPerCircle = 360 * kSixthsPerDegree;

// The motion over whole days at a rate in sixths (60^-6 degrees) a day,
// exactly, less whole circles, in degrees [0, 360).
double WholeDaysOfSixths(int64_t sixthsPerDay, int64_t days);

// The mean longitude that puts the true Sun at `trueLongitude`: for the
// true anomaly v = trueLongitude - apogee, the mean anomaly is
// v + arcsin(e sin v / 60). 2;30 parts, apogee 65;30, true 180 -> 182;10,22.
double MeanLongitudeForTrue(double apogee, double eccentricity, double trueLongitude);

// The true longitude of the Sun at an event: 0, 90, 180 or 270.
double TrueLongitudeOfEvent(SolarEvent event);

// The model of the apogee, the eccentricity in parts and the year in days,
// fixed by the instant of an equinox or solstice, `days` after Ptolemy's
// epoch: its mean motion 360 / year, its mean longitude at that instant
// MeanLongitudeForTrue of the event's true longitude.
//   2;30, 65;30, 365;14,48, the autumn equinox at Nabonassar 880 Athyr 7 2 h
//   -> mean longitude 182;10,22 there and 330;44,39 at the epoch.
// Throws SunModelError: NotFinite, EccentricityOutOfRange (not 0 <= e < 60),
// YearOutOfRange, ApogeeTooLarge.
EccentricSunModel FixedSunModel(double apogee, double eccentricity, double yearDays,
                                SolarEvent event, double days);

// The apogee and the eccentricity of the window's calculation: AlfaA, the
// longitude of the apsis, and Eks2, the eccentricity as a fraction of the
// radius, which is negative when the apogee lies opposite AlfaA.
struct ApogeeAndEccentricity {
    double apogee = 0;       // [0, 360)
    double eccentricity = 0; // in parts of 60, not negative
};
//   65.42878366868, 0.04136744582 -> 65.42878366868, 2.4820467492
//   -30, -0.05 -> 150, 3
ApogeeAndEccentricity ApogeeAndEccentricityOf(double alfaA, double eks2);


} // namespace velkaris
