/*
 * Turns three calculations into tables of ready texts: the program's own steps, Ptolemy's route
 * and the Sun's route. Each builder names the columns, runs the calculation, adds a row for each
 * step it returned, and then, if the calculation stopped, fills the failure fields beside the
 * rows. Cells go in by position, so columns, titles and the cells of each row must change
 * together. InputsLine stands apart from the tables and writes the inputs as one line, in the
 * user's own notation where that still fits the value.
 */
#include "core/report/steptables.h"

#include "core/report/routetexts.h"

#include "core/model/orbit/datasets.h"
#include "core/model/numbers/numbererror.h"
#include "core/text/fieldtext.h"
#include "core/text/notation.h"
#include "core/text/numbertext.h"
#include "core/report/orbitsteps.h"
#include "core/model/orbit/ptolemyroute.h"
#include "core/model/sun/ptolemysunroute.h"

#include <QCoreApplication>

#include <string_view>

namespace velkaris {

namespace {

// The texts, translated in the context "StepTables"; lupdate finds them
// written as Text::tr("...").
struct Text {
    Q_DECLARE_TR_FUNCTIONS(StepTables)
};

// The year is blamed only where an arc is computed from days: mode Days, year() of 0, and the
// failure at SpringAngle or SummerAngle. A failure at a later step, or with angles given, gets the
// general text whatever the year is.
QString ProgramFailure(OrbitField step, const OrbitInputs &inputs)
{
    const bool arcOfDays = step == OrbitField::SpringAngle || step == OrbitField::SummerAngle;
    if (inputs.mode == SeasonMode::Days && arcOfDays && inputs.year() == 0)
        return Text::tr("год в 0 дней");
    return Text::tr("переполнение или деление на нуль");
}

} // namespace

StepTable ProgramStepTable(const OrbitInputs &inputs)
{
    StepTable table;
    table.columns = {QStringLiteral("key"), QStringLiteral("step"), QStringLiteral("formula"),
                     QStringLiteral("value"), QStringLiteral("notation")};
    table.titles = {QString(), Text::tr("Шаг"), Text::tr("Формула"), Text::tr("Значение"), Text::tr("Шестидесятеричная запись")};
    const OrbitSteps steps = StepsOfOrbit(inputs);
    for (const OrbitStep &step : steps.steps) {
        // A step without numbers shows its formula alone, so that no " = " is left hanging.
        const QString formula = step.numbers.isEmpty() ? step.formula : step.formula + QStringLiteral(" = ") + step.numbers;
        table.rows.push_back({QString::fromLatin1(OrbitFieldKey(step.field)), step.name, formula,
                              DoubleToText(step.value), SexagesimalNotation(step.value)});
    }
    // The rows above stay in the table, so a reader sees how far the calculation got before this
    // step.
    if (steps.failedStep) {
        table.failedKey = QString::fromLatin1(OrbitFieldKey(*steps.failedStep));
        table.failedStep = OrbitStepName(*steps.failedStep);
        table.failure = ProgramFailure(*steps.failedStep, inputs);
    }
    return table;
}

StepTable PtolemyStepTable(const OrbitInputs &inputs, int places, Rounding rule)
{
    // The figures that the source prints, when the inputs are those of a set:
    // along the route where it follows it (Hipparchus's, in the Almagest),
    // and beside its step each figure derived from the seasons (Callippus's
    // autumn and winter, al-Battani's apogee).
    const DataSet *set = DataSetOfInputs(inputs);
    // A set with no figures at all counts as no set, so the table gets no "printed" column that
    // would be empty in every row.
    if (set && set->route.empty() && set->printed.empty())
        set = nullptr;
    // A figure of the route comes before one in printed when both have the key. The lambda
    // dereferences set, so it may be called only after set was checked for null.
    const auto printedFigure = [set](const char *key) {
        const char *figure = FindFigure(set->route, key);
        return figure ? figure : FindFigure(set->printed, key);
    };
    StepTable table;
    table.columns = {QStringLiteral("key"), QStringLiteral("step"), QStringLiteral("ptolemy"), QStringLiteral("exact")};
    table.titles = {QString(), Text::tr("Шаг"), Text::tr("По Птолемею"), Text::tr("Точно")};
    if (set) {
        table.columns << QStringLiteral("printed");
        table.titles << Text::tr("В источнике");
    }
    const PtolemyRoute route = ComputePtolemyRoute(inputs, places, rule);
    for (const PtolemyStep &step : route.steps) {
        // A step may have no value without the route having failed; it then keeps its row, with
        // words in place of the number.
        const QString ptolemy = step.value ? FixedNotation(*step.value)
                                           : Text::tr("не определено: круг концентричен при этой точности");
        QStringList row = {QString::fromLatin1(step.info.key),
                           RouteStepName(step.info.key), ptolemy,
                           step.exact ? DoubleToText(*step.exact) : QString()};
        // The same condition as for the column's title above, so each row has as many cells as
        // there are columns. A step without a printed figure still gets an empty cell.
        if (set) {
            const char *printed = printedFigure(step.info.key);
            row << (printed ? LocaleNotation(printed) : QString());
        }
        table.rows.push_back(row);
    }
    if (route.failure) {
        table.failedKey = QString::fromLatin1(route.failure->step.key);
        table.failedStep = RouteStepName(route.failure->step.key);
        table.failure = FailureText(route.failure->failure);
        // These two failures reject a value that was computed, an arc that no season can have;
        // with the others the step itself could not be done.
        table.refused = route.failure->failure == PtolemyFailure::ArcNotPositive
            || route.failure->failure == PtolemyFailure::ArcOfHalfCircle;
    }
    return table;
}

StepTable SunStepTable(const Instant &instant, const EccentricSunModel &model, int places, Rounding rule)
{
    StepTable table;
    table.columns = {QStringLiteral("key"), QStringLiteral("step"), QStringLiteral("ptolemy"), QStringLiteral("exact")};
    table.titles = {QString(), Text::tr("Шаг"), Text::tr("По Птолемею"), Text::tr("Точно")};
    const SunRoute route = ComputeSunRoute(instant, model, places, rule);
    for (const SunRouteStep &step : route.steps) {
        // The string_view makes this compare characters and not addresses.
        if (std::string_view(step.info.key) == "days") {
            // A count of days, not a fraction, and as a user of the tables
            // took it: Egyptian years of 365 days and days.
            // Before the epoch, the years are negative and the days after
            // them from 0 to 364.
            const auto days = static_cast<long long>(step.exact);
            // Division rounds toward zero, so a negative count is rounded away from zero by hand
            // to keep the remainder from 0 to 364. For -1: (1 + 364) / 365 = 1, so year -1 and -1
            // + 365 = 364 days. For -365: 729 / 365 = 1, so year -1 and day 0. For 1000: 2 years
            // and 270 days.
            const long long years = days >= 0 ? days / 365 : -((-days + 364) / 365);
            const QString name = SunStepName(step.info.key)
                + Text::tr(" (египетских лет %1, дней %2)").arg(Int32ToText(int(years)), Int32ToText(int(days - years * 365)));
            table.rows.push_back({QString::fromLatin1(step.info.key), name, ShownText(step.exact), ShownText(step.exact)});
            continue;
        }
        table.rows.push_back({QString::fromLatin1(step.info.key), SunStepName(step.info.key),
                              FixedNotation(step.value), ShownText(step.exact)});
    }
    if (route.failure) {
        // The reasons are shared with Ptolemy's route, hence FailureText. The flag refused keeps
        // its default, false.
        table.failedKey = QString::fromLatin1(route.failure->step.key);
        table.failedStep = SunStepName(route.failure->step.key);
        table.failure = FailureText(route.failure->failure);
    }
    return table;
}

QString InputsLine(const OrbitInputs &inputs, const InputTexts &typed)
{
    // The typed text is used only if it still reads as exactly this value and was written with
    // places; so a text left over from an earlier value cannot be shown for the present one.
    // "93;9" stays "93;9" while the value is 93.15.
    const auto text = [&](int i) {
        const double value = inputs.values[std::size_t(i)];
        const QString &as = typed[std::size_t(i)];
        if (!as.isEmpty()) {
            try {
                const FieldNumber number = ReadFieldNumber(as);
                // A text that is no number is no error here: the exception is swallowed and the
                // value itself is written below.
                if (number.writtenPlaces && number.value == value)
                    return as.trimmed();
            } catch (const NumberError &) {
            }
        }
        return ShownText(value);
    };
    const QString a = text(0), b = text(1), year = text(2);
    if (inputs.mode == SeasonMode::Days)
        return Text::tr("дни: весна %1, лето %2, год %3").arg(a, b, year);
    return Text::tr("углы: весна %1°, лето %2°, год %3 дн.").arg(a, b, year);
}

} // namespace velkaris
