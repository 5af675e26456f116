#pragma once

#include "core/model/orbit/tablefit.h"
#include "core/model/sun/eccentricsun.h"
#include "core/model/time/instant.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace velkaris {

// A solar theory as an author's tables give it: an era, the mean Sun and
// the apogee at the era and their motions, and the equation of anomaly by
// the eccentricity or from a printed table. Ptolemy's tables, Maimonides'
// rules and whatever a historian types from his source are each one.

// The periods of the sums of a motion: 1, 10, 100, 1000 and 10000 days.
inline constexpr int kPeriodCount = 5;
inline constexpr std::array<int64_t, kPeriodCount> kPeriodDays = {1, 10, 100, 1000, 10000};

// How a longitude moves: by a rate a day, or by the period sums that the
// source prints and its user added, a count of days taken digit by digit,
// largest period first (12345 days = 10000 + 2 x 1000 + 3 x 100 + 4 x 10 +
// 5 x 1), each sum less whole circles. A sum the source does not give adds
// nothing: Maimonides gives none for the apogee in one day.
struct LongitudeMotion {
    double perDay = 0;
    // The rate exactly, in sixths (60^-6 degrees) a day, where the source
    // gives it to six places (Ptolemy's 0;59,8,17,13,12,31); 0 otherwise.
    int64_t perDaySixths = 0;
    bool bySums = false;
    std::array<std::optional<double>, kPeriodCount> sums; // degrees in kPeriodDays[i] days
    // The sums exactly, in sixths, where the source gives every one of
    // them to six places or fewer (exactSums).
    std::array<int64_t, kPeriodCount> sumSixths{};
    bool exactSums = false;

    // False for a longitude that stands still: a fixed apogee.
    bool moves() const { return bySums || perDay != 0; }
};

// The motion over `days` whole days and `hours` of a day more (0 <= hours
// < 24), less whole circles, in [0, 360). By the sums, the hours move by
// the one-day sum's share, or by nothing where there is none; a negative
// count of days takes the sums backward.
//   Maimonides' mean Sun, 12345 days: 136;28,20 + 2 x 265;38,50 +
//   3 x 98;33,53 + 4 x 9;51,23 + 5 x 0;59,8, less whole circles
double MotionOver(const LongitudeMotion &motion, int64_t days, double hours);

// The terms of a motion by the sums over whole days, as its user wrote
// them down, largest period first: the period, how many of it, and their
// motion less whole circles (negative counts before the era). Periods with
// no count or no sum give none.
//   Maimonides' mean Sun, 12345 days: 10000 x 1 -> 136;28,20, 1000 x 2 ->
//   171;17,40, 100 x 3 -> 295;41,39, 10 x 4 -> 39;25,32, 1 x 5 -> 4;55,40
struct PeriodTerm {
    int64_t period = 0;
    int64_t count = 0;
    double degrees = 0;
};
std::vector<PeriodTerm> PeriodTerms(const LongitudeMotion &motion, int64_t days);

// How the argument of a printed table is taken.
enum class EquationArgument {
    Interpolated, // the anomaly as it is, linearly between the rows
    WholeDegree,  // rounded to a whole degree first, 30 minutes or more counting as one
};

struct TheoryEquation {
    // By the eccentricity: arctan(e sin a / (R + e cos a)), e in parts of
    // a radius R.
    double eccentricity = 0;
    double radius = 60;
    // From a printed table where it has rows, in order of the argument. A
    // table that stops at 180 degrees or before is the half that the
    // equation is subtracted in; above 180 it is taken at 360 less the
    // anomaly and added. From 0 at 0 and at the half's end (180, or 360
    // for a whole table) where the table starts or stops short of them.
    std::vector<TableEntry> table;
    EquationArgument argument = EquationArgument::Interpolated;

    bool byTable() const { return !table.empty(); }
};

struct SolarTheory {
    std::string key;    // the outputs' prefix: "ptolemy", "maimonides"
    // UTF-8. A built-in theory's are Russian and marked for translation in
    // the context "SolarTheories"; a file's stand as typed.
    std::string name;
    std::string source;
    bool builtIn = false;

    // The start of the era's day, on the clock it is given on (instant.h),
    // the days since it counted on that clock: for Ptolemy's, noon at
    // Alexandria of Nabonassar 1 Thoth 1; for Maimonides', 18:00 at
    // Jerusalem, 15:39 UT.
    Instant era;
    bool wholeDays = false; // days since the era counted whole, as Maimonides does
    double meanAtEra = 0;
    LongitudeMotion meanMotion;
    double apogeeAtEra = 0;
    LongitudeMotion apogeeMotion; // none: a fixed apogee
    TheoryEquation equation;
    // The figures at the era exactly, in sixths, where the source gives
    // them to six places or fewer. With them and exact motions, a theory
    // whose equation is a printed table over whole days takes its mean,
    // apogee and anomaly in whole sixths, so that a course of exactly n;30
    // is n;30 when it is rounded to a whole degree, not a hair below it.
    std::optional<int64_t> meanAtEraSixths;
    std::optional<int64_t> apogeeAtEraSixths;

    // The model of the window's calculation, fixed by an event
    // (FixedSunModel), where this theory is that model; its era is then
    // Ptolemy's epoch and the figures above are not used.
    std::optional<EccentricSunModel> fixedModel;
};

// The time since the era: whole days and the hours beyond them on the era's
// clock; hours 0 for a theory that counts whole days.
struct TheoryTime {
    int64_t days = 0;
    double hours = 0;
};
TheoryTime TimeSinceEra(const SolarTheory &theory, const Instant &instant);

// The Sun by a theory at one instant.
struct TheoryPlace {
    double daysSinceEra = 0;  // days + hours / 24
    SunPlace place;           // mean, anomaly, equation (true = mean - equation), true
    double apogee = 0;        // [0, 360)
    // For a printed table: the argument as taken (WholeDegree: rounded).
    double tableArgument = 0;
};

//   Maimonides, 100 days after his era: mean 105;37,25, apogee 86;45,23,
//   anomaly 18;52,2 taken as 19, equation 0;38, true 104;59,25
// Throws NumberError where the arithmetic gives no finite number.
TheoryPlace TheoryPlaceAt(const SolarTheory &theory, const Instant &instant);

// The equation of a printed table at the anomaly (degrees, [0, 360)), by
// the table's rule, with the rows it lies between.
struct TableLookup {
    double taken = 0;    // the argument as taken: rounded for WholeDegree, in [0, 360)
    double argument = 0; // where the table is read: 360 - taken above 180 for a half table
    TableEntry low;      // the rows at or below and above it (0 at 0 and at the end where
    TableEntry high;     // the table stops short); low == high at a row
    double sign = 1;     // -1 where the equation is added
    double equation = 0; // sign x the entry interpolated
};
TableLookup LookUpEquation(const TheoryEquation &equation, double anomaly);
double EquationFromTableAt(const TheoryEquation &equation, double anomaly, double *taken = nullptr);

// The simple eccentric that gives the theory's places to the last digit,
// where there is one: a rate a day, a fixed apogee, the equation by the
// eccentricity, days with their fraction and Ptolemy's epoch for its era
// (the time of eccentricsun.h). Ptolemy's theory gives PtolemySunModel().
std::optional<EccentricSunModel> EccentricModelOf(const SolarTheory &theory);

// The theory of a fixed model, as the window's list and the command line
// carry it beside the others: key "model".
SolarTheory TheoryOfFixedModel(const EccentricSunModel &model, std::string key, std::string name);

} // namespace velkaris
