/*
 * Fits a curve of the equation to a table's entries by damped least squares, and fits again as
 * entries that lie too far from it are left out one at a time. AnalyseEquationTable settles the
 * sign and a starting e, then a Fitter solves for e and, where chosen, d and c; the residues after
 * each fit decide whether another entry goes. Fitting and residues go through the same curve
 * function, so both measure against the same values. Sums and residues are in units of the last
 * place.
 */
#include "core/model/orbit/tablefit.h"

#include "core/model/numbers/angles.h"
#include "core/model/numbers/checked.h"
#include "core/model/orbit/anomaly.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace velkaris {

namespace {

// Counts the steps taken, not the dampings tried for each; a fit that reaches the limit returns
// the parameters it has by then.
constexpr int kMostIterations = 100;
// Past this the damping has made the step vanish: the fit is at its least.
constexpr double kMostDamping = 1e20;
// How much a sum of squares of doubles may differ by its rounding alone.
constexpr double kFlatSum = 1e-12;

// The eccentricity is kept below the radius, where the Earth stays inside
// the eccentre and the sine variant's arcsine is defined.
double LargestE(const TableFitChoice &choice)
{
    // For a radius of 60 this is 59.99999994.
    return choice.radius * (1 - 1e-9);
}

// The curve at one argument and its derivatives by e, d and c.
struct CurvePoint {
    double value = 0;
    std::array<double, 3> slope{};
};

// With u = argument + d the value is sign * (q + c), where q is the angle of the point (r + e cos
// u, e sin u) in the eccentric form and asin(e sin u / r) in the other: e 30, r 60 and u 90 give
// 26.565 and 30 degrees. The slope by e is converted from radians; the slope by d is not, since q
// and d are both in degrees.
CurvePoint CurveWithSlopes(const TableFitChoice &choice, const EquationParameters &p, int sign, double argument)
{
    const SinCos u = SinCosOfDegrees(argument + p.d);
    const double r = choice.radius;
    double q = 0, byE = 0, byU = 0;
    if (choice.form == EquationForm::Eccentric) {
        const double along = r + p.e * u.cos, across = p.e * u.sin;
        const double square = along * along + across * across;
        q = Degrees(std::atan2(across, along));
        byE = Degrees(r * u.sin / square);
        byU = p.e * (p.e + r * u.cos) / square;
    } else {
        const double t = p.e * u.sin / r;
        // With e no larger than LargestE, t stays below 1 in size and root is at least about
        // 4.5e-5, so the slopes below stay finite.
        const double root = std::sqrt(1 - t * t);
        q = Degrees(std::asin(t));
        byE = Degrees(u.sin / (r * root));
        byU = p.e * u.cos / (r * root);
    }
    return {Checked(sign * (q + p.c)), {sign * byE, sign * byU, double(sign)}};
}

// The fit's parameters as a vector: e, then d and c where they are fitted.
class Parameters
{
public:
    // The chosen parameters are packed to the front, so the first count() rows of a matrix belong
    // to them: fitting c but not d gives the slots 0, 2.
    explicit Parameters(const TableFitChoice &choice)
    {
        slots_[count_++] = 0;
        if (choice.fitArgument)
            slots_[count_++] = 1;
        if (choice.fitEntries)
            slots_[count_++] = 2;
    }
    int count() const { return count_; }
    // Which of e, d, c the i-th is: 0, 1, 2.
    int slot(int i) const { return slots_[std::size_t(i)]; }

    // Returns a reference into p, so the same call reads a parameter, adds a step to it or stores
    // its error.
    static double &Of(EquationParameters &p, int slot) { return slot == 0 ? p.e : slot == 1 ? p.d : p.c; }

private:
    std::array<int, 3> slots_{};
    int count_ = 0;
};

using Matrix = std::array<std::array<double, 3>, 3>;
using Vector = std::array<double, 3>;

// Solves m x = b by Cholesky's factoring; false where m is not positive
// definite: a parameter that the entries do not determine.
bool SolveSymmetric(Matrix m, Vector b, int n, Vector &x)
{
    // The factor overwrites the lower triangle of the local copy, column by column; the upper
    // triangle is not read.
    for (int j = 0; j < n; ++j) {
        double diagonal = m[j][j];
        for (int k = 0; k < j; ++k)
            diagonal -= m[j][k] * m[j][k];
        // A pivot that keeps no more than 1e-14 of its diagonal is rounding residue: its column
        // depends on the earlier ones. The negated comparison also refuses a NaN.
        if (!(diagonal > 1e-14 * std::max(std::abs(m[j][j]), 1e-300)))
            return false;
        m[j][j] = std::sqrt(diagonal);
        for (int i = j + 1; i < n; ++i) {
            double sum = m[i][j];
            for (int k = 0; k < j; ++k)
                sum -= m[i][k] * m[j][k];
            m[i][j] = sum / m[j][j];
        }
    }
    // Forward substitution leaves the intermediate solution in b.
    for (int i = 0; i < n; ++i) {
        double sum = b[i];
        for (int k = 0; k < i; ++k)
            sum -= m[i][k] * b[k];
        b[i] = sum / m[i][i];
    }
    // Back substitution uses the factor's transpose, hence m[k][i] rather than m[i][k].
    for (int i = n - 1; i >= 0; --i) {
        double sum = b[i];
        for (int k = i + 1; k < n; ++k)
            sum -= m[k][i] * x[k];
        x[i] = sum / m[i][i];
    }
    return true;
}

class Fitter
{
public:
    Fitter(std::span<const TableEntry> entries, double unit, const TableFitChoice &choice, int sign)
        : entries_(entries), unit_(unit), choice_(choice), sign_(sign), parameters_(choice)
    {
    }

    // The least squares of the entries marked in `used`, from `start`.
    EquationFit fit(const std::vector<bool> &used, EquationParameters start) const
    {
        EquationFit fit;
        fit.entries = std::size_t(std::count(used.begin(), used.end(), true));
        EquationParameters at = start;
        double sum = sumOfSquares(used, at);
        fit.iterations.push_back({at, sum});
        // Carried from one step to the next: divided by 10 after a step taken, multiplied by 10
        // after one refused.
        double damping = 1e-3;
        for (int iteration = 0; iteration < kMostIterations; ++iteration) {
            Matrix normal{};
            Vector gradient{};
            normalEquations(used, at, normal, gradient);
            EquationParameters trial;
            double trialSum = 0;
            bool lower = false;
            while (!lower && damping < kMostDamping) {
                // Each diagonal element grows by a share of itself, so the damping does not depend
                // on the scales of e, d and c. A small share gives nearly the full least-squares
                // step, a large one a short step that lowers the sum more surely.
                Matrix damped = normal;
                for (int i = 0; i < parameters_.count(); ++i)
                    damped[i][i] += damping * normal[i][i];
                Vector step{};
                if (SolveSymmetric(damped, gradient, parameters_.count(), step)) {
                    trial = at;
                    for (int i = 0; i < parameters_.count(); ++i)
                        Parameters::Of(trial, parameters_.slot(i)) += step[i];
                    // A negative e draws the same q as a positive one with d turned by 180
                    // degrees, so nothing is lost by stopping at 0.
                    trial.e = std::clamp(trial.e, 0.0, LargestE(choice_));
                    trialSum = sumOfSquares(used, trial);
                    // Near its least the sum is flat below its own rounding,
                    // while the step still moves e's last digits: a step
                    // that leaves the sum within that rounding is taken.
                    lower = trialSum <= sum * (1 + kFlatSum);
                }
                // Reached both by a step that raised the sum and by a matrix that could not be
                // solved. From 1e-3, about 23 refusals in a row end the search.
                if (!lower)
                    damping *= 10;
            }
            // No damping gave an acceptable step, so the last accepted parameters stand.
            if (!lower)
                break;
            bool moved = false;
            for (int i = 0; i < parameters_.count(); ++i) {
                const int slot = parameters_.slot(i);
                const double before = Parameters::Of(at, slot), after = Parameters::Of(trial, slot);
                // The 1 makes the test absolute for parameters near 0 and relative for large ones.
                moved = moved || std::abs(after - before) > 1e-13 * (1 + std::abs(after));
            }
            if (!moved)
                break;
            at = trial;
            sum = trialSum;
            fit.iterations.push_back({at, sum});
            damping = std::max(damping / 10, 1e-12);
        }
        fit.parameters = at;
        fit.sumOfSquares = sum;
        fit.errors = errorsAt(used, at, sum, fit.entries);
        return fit;
    }

private:
    double sumOfSquares(const std::vector<bool> &used, const EquationParameters &at) const
    {
        double sum = 0;
        for (std::size_t i = 0; i < entries_.size(); ++i) {
            if (!used[i])
                continue;
            const double residue = (entries_[i].entry - TableCurveAt(choice_, at, sign_, entries_[i].argument)) / unit_;
            sum += residue * residue;
        }
        return Checked(sum);
    }

    // The normal equations of the step, in units of the last place: the
    // products of the slopes, and of the slopes and the residues.
    void normalEquations(const std::vector<bool> &used, const EquationParameters &at, Matrix &normal,
                         Vector &gradient) const
    {
        const int n = parameters_.count();
        for (std::size_t e = 0; e < entries_.size(); ++e) {
            if (!used[e])
                continue;
            const CurvePoint point = CurveWithSlopes(choice_, at, sign_, entries_[e].argument);
            // Entry minus curve, so the solved step is added to the parameters; the opposite order
            // would need it subtracted.
            const double residue = (entries_[e].entry - point.value) / unit_;
            Vector slope{};
            for (int i = 0; i < n; ++i)
                slope[i] = point.slope[std::size_t(parameters_.slot(i))] / unit_;
            for (int i = 0; i < n; ++i) {
                gradient[i] += slope[i] * residue;
                for (int j = 0; j <= i; ++j)
                    normal[i][j] += slope[i] * slope[j];
            }
        }
        for (int i = 0; i < n; ++i)
            for (int j = i + 1; j < n; ++j)
                normal[i][j] = normal[j][i];
    }

    // The standard errors from the inverse of the normal matrix, scaled by
    // the residues' variance.
    EquationParameters errorsAt(const std::vector<bool> &used, const EquationParameters &at, double sum,
                                std::size_t count) const
    {
        const int n = parameters_.count();
        Matrix normal{};
        Vector gradient{};
        normalEquations(used, at, normal, gradient);
        // Needs more entries than fitted parameters, or the unsigned difference is 0 or wraps
        // round; AnalyseEquationTable keeps at least one more.
        const double variance = sum / double(count - std::size_t(n));
        EquationParameters errors;
        for (int i = 0; i < n; ++i) {
            Vector unitVector{};
            unitVector[i] = 1;
            Vector column{};
            // Solving for a unit vector gives one column of the inverse, of which only the
            // diagonal element is used. The matrix is undamped here, so a parameter without
            // influence shows itself: at e = 0 the slope by d is 0 everywhere, and a fitted d is
            // Undetermined.
            if (!SolveSymmetric(normal, unitVector, n, column))
                throw TableFitError(TableFitFault::Undetermined);
            Parameters::Of(errors, parameters_.slot(i)) = Checked(std::sqrt(variance * column[i]));
        }
        return errors;
    }

    std::span<const TableEntry> entries_;
    double unit_;
    TableFitChoice choice_;
    int sign_;
    Parameters parameters_;
};

} // namespace

double TableCurveAt(const TableFitChoice &choice, const EquationParameters &parameters, int sign, double argument)
{
    return CurveWithSlopes(choice, parameters, sign, argument).value;
}

// Both forms reach asin(e / r), but the eccentric one where cos u = -e / r: e 30 and r 60 give 30
// degrees at u = 120, against u = 90 for the sine. Taking d away turns u back into the table's
// argument; c and the sign are not applied.
TableGreatestEquation GreatestEquationOfTable(const TableFitChoice &choice, const EquationParameters &parameters)
{
    const GreatestEquation greatest = GreatestEquationOf(parameters.e / choice.radius);
    const double at = choice.form == EquationForm::Eccentric ? greatest.at : 90;
    return {greatest.equation, at - parameters.d};
}

// Weighs each entry by the sine of its argument, so entries that are negative from 0 to 180 and
// positive beyond give -1. A sum of 0 counts as positive.
int SignOfTable(std::span<const TableEntry> entries)
{
    double sum = 0;
    for (const TableEntry &entry : entries)
        sum += entry.entry * SinCosOfDegrees(entry.argument).sin;
    return sum >= 0 ? 1 : -1;
}

// Covers the entries left out of the fit too, so that indices match those of `entries`.
std::vector<double> ResiduesOf(std::span<const TableEntry> entries, double unit, const TableFitChoice &choice,
                               const EquationParameters &parameters, int sign)
{
    std::vector<double> residues;
    residues.reserve(entries.size());
    for (const TableEntry &entry : entries)
        residues.push_back(Checked((entry.entry - TableCurveAt(choice, parameters, sign, entry.argument)) / unit));
    return residues;
}

// Divides by the number of entries kept, not by the degrees of freedom as the variance of the
// standard errors does; with none kept it is 0.
double RootMeanSquareOf(std::span<const double> residues, std::span<const LeftOutEntry> flagged)
{
    double sum = 0;
    std::size_t count = 0;
    for (std::size_t i = 0; i < residues.size(); ++i) {
        if (std::any_of(flagged.begin(), flagged.end(), [i](const LeftOutEntry &out) { return out.entry == i; }))
            continue;
        sum += residues[i] * residues[i];
        ++count;
    }
    return count ? std::sqrt(sum / double(count)) : 0;
}

TableAnalysis AnalyseEquationTable(std::span<const TableEntry> entries, double unit, const TableFitChoice &choice)
{
    const std::size_t parameters = std::size_t(choice.parameterCount());
    // One entry more than parameters leaves the variance a divisor of at least 1, and makes the
    // minimum and maximum below exist.
    if (entries.size() < parameters + 1)
        throw TableFitError(TableFitFault::TooFewEntries);
    TableAnalysis analysis;
    analysis.unit = unit;
    analysis.sign = SignOfTable(entries);
    const auto [least, greatest] = std::minmax_element(
        entries.begin(), entries.end(), [](const TableEntry &a, const TableEntry &b) { return a.argument < b.argument; });
    analysis.span = greatest->argument - least->argument;
    analysis.shortSpan = analysis.span < kShortestGoodSpan;

    double largestEntry = 0;
    for (const TableEntry &entry : entries)
        largestEntry = std::max(largestEntry, std::abs(entry.entry));
    // An entry of 90 degrees or more is no equation of e below R; the start
    // stays below R all the same.
    EquationParameters start;
    // Inverts the greatest equation, asin(e / R): a largest entry of 30 degrees with R 60 starts
    // at e = 30.
    start.e = std::min(choice.radius * SinCosOfDegrees(std::min(largestEntry, 90.0)).sin, LargestE(choice));

    const Fitter fitter(entries, unit, choice, analysis.sign);
    std::vector<bool> used(entries.size(), true);
    analysis.fits.push_back(fitter.fit(used, start));
    for (;;) {
        analysis.residues = ResiduesOf(entries, unit, choice, analysis.final().parameters, analysis.sign);
        std::size_t worst = entries.size();
        for (std::size_t i = 0; i < entries.size(); ++i) {
            const double size = std::abs(analysis.residues[i]);
            // The comparison is strict, so of equal residues the earliest entry is chosen; worst
            // == entries.size() means none.
            if (used[i] && size > kFlaggedResidue && (worst == entries.size() || size > std::abs(analysis.residues[worst])))
                worst = i;
        }
        const std::size_t out = analysis.flagged.size() + 1;
        // At most a third of the entries, rounded down, may go: 3 of 10. Only one goes per fit,
        // because a bad entry bends the curve and can enlarge the residues of good ones.
        if (worst == entries.size() || out > entries.size() / 3 || entries.size() - out < parameters + 1)
            break;
        // Keeps the residue that caused the removal; analysis.residues is computed anew after the
        // next fit.
        analysis.flagged.push_back({worst, analysis.residues[worst]});
        used[worst] = false;
        // Each later fit starts where the one before ended.
        analysis.fits.push_back(fitter.fit(used, analysis.final().parameters));
    }
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (!used[i])
            continue;
        analysis.largest = std::max(analysis.largest, std::abs(analysis.residues[i]));
    }
    analysis.rms = RootMeanSquareOf(analysis.residues, analysis.flagged);
    // True exactly when the loop stopped at one of its limits while an entry still in use was
    // beyond kFlaggedResidue.
    analysis.residuesRemain = analysis.largest > kFlaggedResidue;
    return analysis;
}

} // namespace velkaris
