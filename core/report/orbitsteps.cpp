/*
 * Turns the three inputs of a solar orbit calculation into a list of explained steps, each with a
 * translated name, a formula, the numbers put into it and the value. The inputs come first, then
 * the computed fields in the order that ComputeOrbitFields returns. That function supplies the
 * values; the code here only words them, choosing each formula by the field and by the zero and
 * sign cases of the values.
 */
#include "core/report/orbitsteps.h"

#include "core/text/numbertext.h"

#include <QCoreApplication>

namespace velkaris {

namespace {

// The names and formulas, translated in the context "OrbitSteps"; lupdate
// finds the texts written as Text::tr("...").
struct Text {
    // The context must stay the one named in the QT_TRANSLATE_NOOP rows, or tr would not find
    // their translations and would return the Russian source text.
    Q_DECLARE_TR_FUNCTIONS(OrbitSteps)
};

// The name of each field's value, in the order of OrbitField; OrbitStepName
// translates it.
constexpr FieldRow<const char *> kNames[] = {
    {OrbitField::SpringDays, QT_TRANSLATE_NOOP("OrbitSteps", "Весна, дни")},
    {OrbitField::SummerDays, QT_TRANSLATE_NOOP("OrbitSteps", "Лето, дни")},
    {OrbitField::YearDays, QT_TRANSLATE_NOOP("OrbitSteps", "Длина года, дни")},
    {OrbitField::SpringAngle, QT_TRANSLATE_NOOP("OrbitSteps", "Дуга весны 1-2, град")},
    {OrbitField::SummerAngle, QT_TRANSLATE_NOOP("OrbitSteps", "Дуга лета 2-3, град")},
    {OrbitField::AlfaPlus, QT_TRANSLATE_NOOP("OrbitSteps", "Alfa+ = дуга 1C, град")},
    {OrbitField::AlfaMinus, QT_TRANSLATE_NOOP("OrbitSteps", "Alfa- = дуга d2, град")},
    {OrbitField::SinAlfaPlus, QT_TRANSLATE_NOOP("OrbitSteps", "sin(Alfa+) = 1K = O-E")},
    {OrbitField::SinAlfaMinus, QT_TRANSLATE_NOOP("OrbitSteps", "sin(Alfa-) = 2N = T-E")},
    {OrbitField::TgAlfaA, QT_TRANSLATE_NOOP("OrbitSteps", "tg(AlfaA)")},
    {OrbitField::AlfaA, QT_TRANSLATE_NOOP("OrbitSteps", "AlfaA = угол 1TA, град")},
    {OrbitField::Eks2, QT_TRANSLATE_NOOP("OrbitSteps", "Eks2 = эксцентриситет T-O")},
    {OrbitField::Eks, QT_TRANSLATE_NOOP("OrbitSteps", "Eks = половина Eks2")},
};
// OrbitStepName indexes the table by the number of the field, so a row out of place would label a
// value with another field's name.
static_assert(InFieldOrder(kNames), "a name for every field, in the order of OrbitField");

// The formula and the numbers put in of a computed value, from the values
// of the steps before it as their fields show them.
struct Formula {
    QString formula, numbers;
};

Formula FormulaOf(OrbitField field, const OrbitValues &v, const OrbitFieldArray<double> &shown)
{
    using F = OrbitField;
    // Reads `shown`, not `v`, so that an operand is the same number as the value listed for its
    // own computed step.
    const auto n = [&shown](F f) { return DoubleToText(shown[std::size_t(f)]); };
    const QString pi = DoubleToText(kPi);
    switch (field) {
    // With 94.5 days of spring in a year of 365.25, 94.5 × 360 / 365.25 gives about 93.1417
    // degrees. SpringDays below is the inverse.
    case F::SpringAngle:
        return {Text::tr("весна° = весна × 360° / год"), QStringLiteral("%1 × 360 / %2").arg(n(F::SpringDays), n(F::YearDays))};
    case F::SummerAngle:
        return {Text::tr("лето° = лето × 360° / год"), QStringLiteral("%1 × 360 / %2").arg(n(F::SummerDays), n(F::YearDays))};
    case F::SpringDays:
        return {Text::tr("весна = год × весна° / 360°"), QStringLiteral("%1 × %2 / 360").arg(n(F::YearDays), n(F::SpringAngle))};
    case F::SummerDays:
        return {Text::tr("лето = год × лето° / 360°"), QStringLiteral("%1 × %2 / 360").arg(n(F::YearDays), n(F::SummerAngle))};
    // Spring 93.1417 and summer 91.1704 degrees give Alfa+ = 4.3121 / 2 = 2.1561, and then Alfa- =
    // 3.1417 − 2.1561 = 0.9856.
    case F::AlfaPlus:
        return {Text::tr("Alfa+ = (весна + лето − 180°) / 2"),
                QStringLiteral("(%1 + %2 − 180) / 2").arg(n(F::SpringAngle), n(F::SummerAngle))};
    case F::AlfaMinus:
        return {Text::tr("Alfa- = весна − 90° − Alfa+"),
                QStringLiteral("%1 − 90 − %2").arg(n(F::SpringAngle), n(F::AlfaPlus))};
    case F::SinAlfaPlus:
        return {Text::tr("O-E = sin(Alfa+ × Pi / 180°)"), QStringLiteral("sin(%1 × %2 / 180)").arg(n(F::AlfaPlus), pi)};
    case F::SinAlfaMinus:
        return {Text::tr("T-E = sin(Alfa- × Pi / 180°)"), QStringLiteral("sin(%1 × %2 / 180)").arg(n(F::AlfaMinus), pi)};
    case F::TgAlfaA:
        if (v.SinAlfaMinus == 0)
            return {Text::tr("T-E = 0: деление на нуль, в поле 0"), QString()};
        return {Text::tr("tg(AlfaA) = O-E / T-E"), QStringLiteral("%1 / %2").arg(n(F::SinAlfaPlus), n(F::SinAlfaMinus))};
    case F::AlfaA:
        if (v.SinAlfaMinus == 0)
            return {Text::tr("T-E = 0: линия апсид на линии солнцестояний, AlfaA = 90°"), QString()};
        // The arctangent has the sign of its argument, so testing the tangent is enough to know
        // when 180 is added: a tangent of -1 gives -45, then 135 degrees.
        return {Text::tr("AlfaA = arctg(tg AlfaA) × 180° / Pi, плюс 180°, если результат отрицателен"),
                Text::tr("arctg(%1) × 180 / %2").arg(n(F::TgAlfaA), pi)
                    + (v.TgAlfaA < 0 ? QStringLiteral(" + 180") : QString())};
    case F::Eks2:
        if (v.SinAlfaMinus == 0)
            return {Text::tr("T-E = 0: Eks2 = O-E"), n(F::SinAlfaPlus)};
        // Here AlfaA is 0 and the general formula would divide zero by sin(0). T-E = 0 is tested
        // first, so when both are zero the text is that of O-E.
        if (v.SinAlfaPlus == 0)
            return {Text::tr("O-E = 0: Eks2 = T-E"), n(F::SinAlfaMinus)};
        return {Text::tr("Eks2 = O-E / sin(AlfaA × Pi / 180°)"),
                QStringLiteral("%1 / sin(%2 × %3 / 180)").arg(n(F::SinAlfaPlus), n(F::AlfaA), pi)};
    case F::Eks:
        return {Text::tr("Eks = Eks2 / 2"), QStringLiteral("%1 / 2").arg(n(F::Eks2))};
    default: // the year is always read
        return {};
    }
}

} // namespace

OrbitSteps StepsOfOrbit(const OrbitInputs &inputs)
{
    OrbitValues values = OrbitValuesOf(inputs);
    OrbitSteps result;
    const std::array<OrbitField, 3> inputFields = InputFields(inputs.mode);
    // The values of the inputs are paired by position with the fields that the mode names.
    for (int i = 0; i < 3; ++i) {
        const OrbitField field = inputFields[std::size_t(i)];
        result.steps.push_back({field, true, OrbitStepName(field), Text::tr("дано"), QString(), inputs.values[std::size_t(i)]});
    }
    // Must precede the loop below, which takes its order and its numbers from the result.
    const ShownFields fields = ComputeOrbitFields(inputs.mode, values);
    const OrbitFieldArray<double> &shown = fields.values;
    result.failedStep = fields.failedStep;
    for (OrbitField field : fields.order) {
        const Formula formula = FormulaOf(field, values, shown);
        result.steps.push_back({field, false, OrbitStepName(field), formula.formula, formula.numbers,
                                shown[std::size_t(field)]});
    }
    return result;
}

QString OrbitStepName(OrbitField field)
{
    return Text::tr(kNames[int(field)].value);
}

} // namespace velkaris
