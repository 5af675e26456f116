#include "core/model/orbit/ptolemyroute.h"

#include "core/model/orbit/chordtable.h"
#include "core/model/numbers/truncation.h"

#include "core/model/numbers/angles.h"

#include <QtGlobal>

#include <cmath>
#include <iterator>
#include <numbers>

namespace velkaris {

namespace {

enum Step {
    SpringArc, SummerArc, ArcSum, Excess, ExcessChord, Oe, AlfaPlus, AlfaMinus,
    AlfaMinusDouble, AlfaMinusChord, Te, Eccentricity, Te120, ApsisArc, ApsisAngle, Apogee,
    AutumnArc, WinterArc, AutumnDays, WinterDays, Eccentricity120, MaxEquationArc,
    MaxEquation, MaxEquationAt, kStepCount
};

constexpr PtolemyUnit kDegrees = PtolemyUnit::Degrees;
constexpr PtolemyUnit kParts = PtolemyUnit::Parts;
constexpr PtolemyUnit kDays = PtolemyUnit::Days;

// In the order of Step.
constexpr PtolemyStepInfo kSteps[] = {
    {"spring_arc", kDegrees},
    {"summer_arc", kDegrees},
    {"arc_sum", kDegrees},
    {"excess", kDegrees},
    {"excess_chord", kParts},
    {"oe", kParts},
    {"alfa_plus", kDegrees},
    {"alfa_minus", kDegrees},
    {"alfa_minus_double", kDegrees},
    {"alfa_minus_chord", kParts},
    {"te", kParts},
    {"eccentricity", kParts},
    {"te_120", kParts},
    {"apsis_arc", kDegrees},
    {"apsis_angle", kDegrees},
    {"apogee", kDegrees},
    {"autumn_arc", kDegrees},
    {"winter_arc", kDegrees},
    {"autumn_days", kDays},
    {"winter_days", kDays},
    {"eccentricity_120", kParts},
    {"max_equation_arc", kDegrees},
    {"max_equation", kDegrees},
    {"max_equation_at", kDegrees},
};
static_assert(std::size(kSteps) == kStepCount);

// In the order of PtolemyFailure.
constexpr PtolemyFailureInfo kFailures[] = {
    {"arc_above_180"},
    {"chord_above_120"},
    {"division_by_zero"},
    {"too_large"},
    {"arc_not_positive"},
    {"arc_of_half_circle"},
};

// The chord and the arc of exact arithmetic, in parts of 120 and degrees.
double ExactChord(double arc)
{
    return 120 * std::sin(Radians(arc) / 2); // arc pi / 360: halving is exact
}

double ExactArc(double chord)
{
    return Degrees(std::asin(chord / 120)) * 2; // asin 360 / pi: doubling is exact
}

// The route's state: each step's value in Ptolemy's arithmetic and in
// doubles, and the step that is running, for a failure to name.
class Route
{
public:
    Route(const OrbitInputs &inputs, int places, Rounding rule)
        : days_(inputs.mode == SeasonMode::Days), inputs_{inputs.values[0], inputs.values[1], inputs.values[2]},
          places_(places), rule_(rule)
    {
    }

    // Runs the steps in order; a failing step throws FixedError or ChordError.
    void Run();
    // Records that the running step failed.
    void Fail(PtolemyFailure why) { result.failure = PtolemyStepFailure{kSteps[running_], why}; }

    PtolemyRoute result;

private:
    // Computes one step: ptolemy() in his arithmetic, exact() in doubles.
    template <typename Ptolemy, typename Exact>
    void Do(Step step, const Ptolemy &ptolemy, const Exact &exact)
    {
        running_ = step;
        ptolemy_[step] = ptolemy();
        exact_[step] = exact();
        result.steps.push_back({kSteps[step], ptolemy_[step], ExactAsShown(exact_[step])});
    }

    // A step that has no value in his arithmetic, the circle being
    // concentric at the route's places; exact() in doubles all the same.
    template <typename Exact>
    void Undefined(Step step, const Exact &exact)
    {
        running_ = step;
        exact_[step] = exact();
        result.steps.push_back({kSteps[step], std::nullopt, ExactAsShown(exact_[step])});
    }

    // Ends the route at a step done whose value no eccentric gives.
    void Refuse(Step step, PtolemyFailure why) { result.failure = PtolemyStepFailure{kSteps[step], why}; }

    // The exact value cut as the fields show theirs; none where it is not
    // finite (the step divides by zero).
    static std::optional<double> ExactAsShown(double exact)
    {
        if (!std::isfinite(exact))
            return std::nullopt;
        return TruncateForDisplay(exact);
    }

    FixedSexagesimal Input(int i) const { return FixedFromDouble(inputs_[i], places_, Rounding::Nearest); }
    FixedSexagesimal Whole(int64_t n) const { return FixedFromWhole(n, places_); }
    FixedSexagesimal Half(FixedSexagesimal a) const { return FixedScaled(a, 1, 2, rule_); }
    FixedSexagesimal Chord(FixedSexagesimal arc) const { return ChordOfArc(arc, rule_); }
    FixedSexagesimal Arc(FixedSexagesimal chord) const { return ArcOfChord(chord, rule_); }

    const bool days_;
    const double inputs_[3]; // spring, summer, year
    const int places_;
    const Rounding rule_;
    Step running_ = SpringArc;
    FixedSexagesimal ptolemy_[kStepCount];
    double exact_[kStepCount]; // uncut
};

void Route::Run()
{
    const FixedSexagesimal *const v = ptolemy_; // the values of the steps done
    const double *const x = exact_;
    const double spring = inputs_[0], summer = inputs_[1], year = inputs_[2];
    const auto arcOfSeason = [this](int i) {
        return [this, i] {
            return days_ ? FixedProductQuotient(Whole(360), Input(i), Input(2), rule_) : Input(i);
        };
    };
    // Every season of an eccentric has an arc, and autumn's is 180 less
    // spring's, winter's 180 less summer's: an arc of 0 or less, or of 180
    // or more, is a season that no eccentric gives (T on the eccentre or
    // outside it), and so are spring and summer of 360 or more.
    const auto refused = [&](Step arc) {
        if (v[arc].units <= 0)
            return Refuse(arc, PtolemyFailure::ArcNotPositive), true;
        if (FixedDifference(v[arc], Whole(180)).units >= 0)
            return Refuse(arc, PtolemyFailure::ArcOfHalfCircle), true;
        return false;
    };
    Do(SpringArc, arcOfSeason(0), [&] { return days_ ? 360 * spring / year : spring; });
    if (refused(SpringArc))
        return;
    Do(SummerArc, arcOfSeason(1), [&] { return days_ ? 360 * summer / year : summer; });
    if (refused(SummerArc))
        return;
    Do(ArcSum, [&] { return FixedSum(v[SpringArc], v[SummerArc]); },
       [&] { return x[SpringArc] + x[SummerArc]; });
    Do(Excess, [&] { return FixedDifference(v[ArcSum], Whole(180)); },
       [&] { return x[ArcSum] - 180; });
    Do(ExcessChord, [&] { return Chord(v[Excess]); }, [&] { return ExactChord(x[Excess]); });
    Do(Oe, [&] { return Half(v[ExcessChord]); }, [&] { return x[ExcessChord] / 2; });
    Do(AlfaPlus, [&] { return Half(v[Excess]); }, [&] { return x[Excess] / 2; });
    Do(AlfaMinus,
       [&] { return FixedDifference(FixedDifference(v[SpringArc], Whole(90)), v[AlfaPlus]); },
       [&] { return x[SpringArc] - 90 - x[AlfaPlus]; });
    Do(AlfaMinusDouble, [&] { return FixedScaled(v[AlfaMinus], 2, 1, rule_); },
       [&] { return 2 * x[AlfaMinus]; });
    Do(AlfaMinusChord, [&] { return Chord(v[AlfaMinusDouble]); },
       [&] { return ExactChord(x[AlfaMinusDouble]); });
    Do(Te, [&] { return Half(v[AlfaMinusChord]); }, [&] { return x[AlfaMinusChord] / 2; });
    Do(Eccentricity, [&] { return FixedHypotenuse(v[Oe], v[Te], rule_); },
       [&] { return std::sqrt(x[Oe] * x[Oe] + x[Te] * x[Te]); });
    // In doubles as 120 * (te / eccentricity): the quotient never exceeds 1
    // in size, so its arc always exists.
    const auto te120 = [&] { return 120 * (x[Te] / x[Eccentricity]); };
    const auto apsisArc = [&] { return ExactArc(x[Te120]); };
    const auto apsisAngle = [&] { return x[ApsisArc] / 2; };
    // The apogee is the direction from T through O. The angle TOE is O's
    // angle from the solstice line, seen from T: on the side of the summer
    // solstice (O-E, the excess, not negative) the apogee is 90 less it, on
    // the side of the winter solstice 270 plus it; 360 is 0.
    const auto exactApogee = [&] {
        const double apogee = x[Excess] < 0 ? 270 + x[ApsisAngle] : 90 - x[ApsisAngle];
        return apogee >= 360 ? apogee - 360 : apogee;
    };
    if (v[Eccentricity].units == 0) {
        result.concentric = true;
        Undefined(Te120, te120);
        Undefined(ApsisArc, apsisArc);
        Undefined(ApsisAngle, apsisAngle);
        Undefined(Apogee, exactApogee);
    } else {
        Do(Te120, [&] { return FixedProductQuotient(v[Te], Whole(120), v[Eccentricity], rule_); }, te120);
        Do(ApsisArc, [&] { return Arc(v[Te120]); }, apsisArc);
        Do(ApsisAngle, [&] { return Half(v[ApsisArc]); }, apsisAngle);
        Do(Apogee,
           [&] {
               const FixedSexagesimal apogee = v[Excess].units < 0 ? FixedSum(Whole(270), v[ApsisAngle])
                                                                   : FixedDifference(Whole(90), v[ApsisAngle]);
               return apogee == Whole(360) ? Whole(0) : apogee;
           },
           exactApogee);
    }
    Do(AutumnArc,
       [&] { return FixedDifference(FixedDifference(Whole(90), v[AlfaPlus]), v[AlfaMinus]); },
       [&] { return 90 - x[AlfaPlus] - x[AlfaMinus]; });
    Do(WinterArc, [&] { return FixedSum(FixedDifference(Whole(90), v[AlfaPlus]), v[AlfaMinus]); },
       [&] { return 90 - x[AlfaPlus] + x[AlfaMinus]; });
    const auto daysOf = [&](Step days, Step arc) {
        Do(days, [&] { return FixedProductQuotient(v[arc], Input(2), Whole(360), rule_); },
           [&] { return x[arc] * year / 360; });
    };
    daysOf(AutumnDays, AutumnArc);
    daysOf(WinterDays, WinterArc);
    Do(Eccentricity120, [&] { return FixedScaled(v[Eccentricity], 2, 1, rule_); },
       [&] { return 2 * x[Eccentricity]; });
    Do(MaxEquationArc, [&] { return Arc(v[Eccentricity120]); },
       [&] { return ExactArc(x[Eccentricity120]); });
    Do(MaxEquation, [&] { return Half(v[MaxEquationArc]); }, [&] { return x[MaxEquationArc] / 2; });
    Do(MaxEquationAt, [&] { return FixedSum(Whole(90), v[MaxEquation]); },
       [&] { return 90 + x[MaxEquation]; });
}

PtolemyFailure FailureOf(FixedFailure failure)
{
    return failure == FixedFailure::DivisionByZero ? PtolemyFailure::DivisionByZero
                                                   : PtolemyFailure::TooLarge;
}

PtolemyFailure FailureOf(ChordFailure failure)
{
    return failure == ChordFailure::ArcAbove180 ? PtolemyFailure::ArcAbove180
                                                : PtolemyFailure::ChordAbove120;
}

} // namespace

std::span<const PtolemyStepInfo> PtolemySteps()
{
    return kSteps;
}

PtolemyFailureInfo PtolemyFailureInfoOf(PtolemyFailure failure)
{
    return kFailures[int(failure)];
}

PtolemyRoute ComputePtolemyRoute(const OrbitInputs &inputs, int places, Rounding rule)
{
    if (places < kPtolemyMinPlaces || places > kPtolemyMaxPlaces)
        qFatal("Ptolemy's route is not kept to %d places", places);
    Route route(inputs, places, rule);
    try {
        route.Run();
    } catch (const FixedError &error) {
        route.Fail(FailureOf(error.failure));
    } catch (const ChordError &error) {
        route.Fail(FailureOf(error.failure));
    }
    return std::move(route.result);
}

} // namespace velkaris
