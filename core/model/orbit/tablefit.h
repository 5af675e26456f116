#pragma once

#include "core/model/numbers/numbererror.h"

#include <cstddef>
#include <span>
#include <vector>

namespace velkaris {

// The analysis of a historical table of the equation of anomaly, as a zij
// prints one: the eccentricity that it was computed with, found by least
// squares, and the entries that do not fit it, which a scribe may have
// miscopied. The inverse of the table of the anomaly (anomaly.h).
//
// An entry is the equation at an argument, the mean anomaly from the apogee,
// both in degrees. The table's curve is s q(x), where s, the table's sign,
// is +1 where its entries below 180 degrees are positive (as Maimonides
// writes his, to be subtracted) and -1 where they are negative, and
//   q(x) = atan(e sin u / (R + e cos u)) + c   (the simple eccentric, or the
//          simple epicycle, which gives the same equation)
//   q(x) = asin(e sin u / R) + c               (the sine variant)
// with u = x + d. e is the eccentricity in parts of the radius R (60 parts
// unless chosen), d a displacement of the argument and c one of the
// entries, as in displaced tables; both are held at 0 unless fitted. A
// table over the whole circle changes its sign past 180 degrees, as q does.
//
// The fit is Levenberg and Marquardt's damped Gauss-Newton on e and the
// displacements fitted, from e0 = R sin(the greatest |entry|), d = c = 0,
// with e kept from 0 to below R. Residues are the entry less the fitted
// curve's exact value, in units of the table's last place.

enum class EquationForm {
    Eccentric, // atan(e sin u / (R + e cos u))
    Sine,      // asin(e sin u / R)
};

// What is fitted, and how.
struct TableFitChoice {
    EquationForm form = EquationForm::Eccentric;
    double radius = 60;       // R, in parts; above 0
    bool fitArgument = false; // d
    bool fitEntries = false;  // c

    // e, and the displacements fitted: 1 to 3.
    int parameterCount() const { return 1 + int(fitArgument) + int(fitEntries); }
};

// A residue above this many units of the last place is a scribal error, or
// a sign that the table is no such curve's.
inline constexpr double kFlaggedResidue = 1.5;

struct TableEntry {
    double argument = 0; // degrees, 0 to 360
    double entry = 0;    // the equation as printed, in degrees, with its sign
};

struct EquationParameters {
    double e = 0; // parts of R
    double d = 0; // degrees
    double c = 0; // degrees
};

// s q(x) for the parameters: the table's curve at the argument, in degrees.
// NumberError for an argument that is not finite.
//   Eccentric, R 60, e 2;30, s +1, x 90 -> 2.38594403... (EquationOfCentre)
double TableCurveAt(const TableFitChoice &choice, const EquationParameters &parameters, int sign, double argument);

// The greatest equation of the model, asin(e / R), and the argument of the
// table where it falls: 90 + asin(e / R) - d for the simple eccentric,
// 90 - d for the sine variant.
struct TableGreatestEquation {
    double equation = 0;
    double argument = 0;
};
TableGreatestEquation GreatestEquationOfTable(const TableFitChoice &choice, const EquationParameters &parameters);

// The table's sign: +1 where the sum of its entries, each times the sine of
// its argument, is 0 or above (positive below 180 degrees, negative past
// it), -1 otherwise.
int SignOfTable(std::span<const TableEntry> entries);

// One step of the fit that lowered the sum of squares, or the start.
struct FitIteration {
    EquationParameters parameters;
    double sumOfSquares = 0; // of the residues, in units of the last place squared
};

// One least-squares fit to some of the entries.
struct EquationFit {
    std::vector<FitIteration> iterations; // the start first, then each step taken
    EquationParameters parameters;        // the last
    EquationParameters errors;            // standard errors; 0 for what is held
    double sumOfSquares = 0;              // units squared
    std::size_t entries = 0;              // fitted
};

// An entry left out of the fit, with its residue against the fit that it
// was left out of.
struct LeftOutEntry {
    std::size_t entry = 0; // its place among the entries given
    double residue = 0;    // units
};

// The whole analysis. The entries with a residue above kFlaggedResidue are
// left out one at a time, the largest first, and the fit repeated, until
// none is above it or a third of the entries are out (or one more would
// leave no more entries than parameters).
struct TableAnalysis {
    int sign = 1;
    double unit = 0; // of the last place, degrees
    // The fits in order: the first with every entry, then one after each
    // entry left out, each starting where the one before ended.
    std::vector<EquationFit> fits;
    const EquationFit &first() const { return fits.front(); }
    const EquationFit &final() const { return fits.back(); } // without the flagged entries
    std::vector<LeftOutEntry> flagged; // in the order left out, one before each fit after the first
    std::vector<double> residues;       // of each entry given against the final fit, units
    double rms = 0;     // of the residues of the final fit's entries, units
    double largest = 0; // the largest of them in size, units
    // The final fit's entries still have a residue above kFlaggedResidue:
    // the table is no such curve's at any e, or not over its span.
    bool residuesRemain = false;
    double span = 0; // the greatest argument less the least
    // Arguments over less than 90 degrees, where e is poorly determined.
    bool shortSpan = false;
};

inline constexpr double kShortestGoodSpan = 90;

// Why a table cannot be analysed.
enum class TableFitFault {
    TooFewEntries, // fewer than the parameters plus one
    Undetermined,  // the entries determine not every parameter (all at one argument)
};

class TableFitError : public NumberError
{
public:
    explicit TableFitError(TableFitFault why) : fault(why) {}
    TableFitFault fault;
};

// Analyses the entries (arguments 0 to 360, finite entries) of a table whose
// last place is `unit` degrees (1/60 for a table in minutes). Throws
// TableFitError for fewer entries than choice.parameterCount() + 1, or
// entries that do not determine the parameters; NumberError where the
// arithmetic fails.
//   Maimonides's 17 entries in minutes -> e 2.07955709906 (2;4,46), no
//   entry flagged, RMS 0.32 units
TableAnalysis AnalyseEquationTable(std::span<const TableEntry> entries, double unit, const TableFitChoice &choice);

// The residues of the entries against the curve of `parameters`, in units:
// (entry - TableCurveAt) / unit.
std::vector<double> ResiduesOf(std::span<const TableEntry> entries, double unit, const TableFitChoice &choice,
                               const EquationParameters &parameters, int sign);

// The root mean square of the residues whose entries are not flagged.
double RootMeanSquareOf(std::span<const double> residues, std::span<const LeftOutEntry> flagged);

} // namespace velkaris
