/*
 * Runs one orbit calculation from three texts and gathers its values in the order of output, with
 * a message if it fails. ReportOrbit reads the inputs through ReadOrbitArguments, computes the
 * fields, then appends the extras that the options ask for. It stops at the first failure but
 * keeps the fields gathered until then, so a caller must look at `error` and not at whether
 * `fields` is empty. AppendReportLines turns the fields into text and does not look at `error`.
 */
#include "core/text/orbitinputs.h"
#include "cli/orbitreport.h"

#include "cli/output.h"
#include "core/model/orbit/anomaly.h"
#include "core/text/notation.h"
#include "core/model/numbers/numbererror.h"
#include "core/model/orbit/seasons.h"
#include "core/model/numbers/truncation.h"

#include <algorithm>

namespace velkaris {

namespace {

// Indexed like the `texts` arrays and OrbitInputError::input, so the order must stay that of the
// three arguments.
const char *const kArgumentNames[] = {"SPRING", "SUMMER", "YEAR"};

// Which arguments a failed step was computed from.
QString ArgumentsOf(SeasonMode mode, OrbitField step, const QString (&texts)[3])
{
    // Unless a case below says otherwise, a step is blamed on SPRING and SUMMER, and in days mode
    // on YEAR too.
    int first = 0, second = 1;
    bool withYear = mode == SeasonMode::Days;
    // These steps concern one season and the year: SummerDays gives first = 1 and second = 2,
    // hence SUMMER "..." and YEAR "...". withYear is cleared because YEAR would otherwise be named
    // twice.
    switch (step) {
    case OrbitField::SpringAngle:
    case OrbitField::SpringDays:
        second = 2;
        withYear = false;
        break;
    case OrbitField::SummerAngle:
    case OrbitField::SummerDays:
        first = 1;
        second = 2;
        withYear = false;
        break;
    default:
        break;
    }
    QString arguments;
    arguments.reserve(160);
    const auto add = [&](QLatin1StringView joint, int i) {
        arguments += joint;
        arguments += QLatin1StringView(kArgumentNames[i]);
        arguments += QLatin1Char(' ');
        arguments += Quoted(texts[i]);
    };
    add({}, first);
    add(QLatin1StringView(" and "), second);
    if (withYear)
        add(QLatin1StringView(" with "), 2);
    return arguments;
}

void AddSeasons(OrbitReport &report, const OrbitValues &v)
{
    const Param &p = v.param;
    const SeasonArcs arcs = SeasonArcsOf(p.AlfaPlus, p.AlfaMinus);
    // All four values are computed before the first is appended, so an exception from the arcs or
    // from DaysOfArc leaves the report's fields as they were.
    const double values[] = {arcs.autumn, arcs.winter, DaysOfArc(arcs.autumn, p.YearDays),
                             DaysOfArc(arcs.winter, p.YearDays)};
    // Paired with `values` by index: both angles first, then both lengths in days.
    const ReportKey keys[] = {ReportKey::AutumnAngle, ReportKey::WinterAngle, ReportKey::AutumnDays,
                              ReportKey::WinterDays};
    for (int i = 0; i < 4; ++i)
        report.fields.push_back({keys[i], TruncateForDisplay(values[i])});
}

} // namespace

std::optional<int> ReadOrbitArguments(SeasonMode mode, const QString (&texts)[3], Param &param, QString &error)
{
    const std::array<OrbitField, 3> fields = InputFields(mode);
    try {
        // ReadOrbitInputs asks for a text by its field, and the field's position in `fields` is
        // the index of that text. It may ask only for fields of this mode: another would give
        // index 3, past the end of `texts`.
        ReadOrbitInputs(mode, param, [&](OrbitField field) {
            return texts[std::find(fields.begin(), fields.end(), field) - fields.begin()];
        });
    } catch (const OrbitInputError &failure) {
        error = Named(kArgumentNames[failure.input], texts[failure.input]) + QStringLiteral(" is not a valid number");
        return failure.input;
    }
    return std::nullopt;
}

OrbitReport ReportOrbit(SeasonMode mode, const QString &spring, const QString &summer,
                        const QString &year, const ReportOptions &options)
{
    OrbitReport report;
    const QString texts[3] = {spring, summer, year};
    OrbitValues values;
    // The result is also the count of inputs that were read: if SUMMER fails it is 1 and only
    // inputs[0] is filled, and if none fails it is 3.
    const int read = ReadOrbitArguments(mode, texts, values.param, report.error).value_or(3);
    for (int i = 0; i < read; ++i)
        report.inputs[i] = InputSlot(mode, values.param, i);
    if (!report.error.isEmpty())
        return report;

    const ShownFields shown = ComputeOrbitFields(mode, values);
    report.fields.reserve(17);
    // Appended before failedStep is looked at, so that a failed report still carries the fields in
    // shown.order.
    for (OrbitField field : shown.order)
        report.fields.push_back({KeyOf(field), shown.values[std::size_t(field)]});
    if (const std::optional<OrbitField> failed = shown.failedStep) {
        const QString key = QString::fromLatin1(NameOf(KeyOf(*failed)));
        // A year of 0 days gets a message of its own, which names the one argument at fault
        // instead of all three.
        if (mode == SeasonMode::Days && values.param.YearDays == 0)
            report.error = key + QStringLiteral(": YEAR ") + Quoted(year)
                + QStringLiteral(" is a year of no days");
        else
            report.error = key + QStringLiteral(": overflows or divides by zero for ")
                + ArgumentsOf(mode, *failed, texts);
        return report;
    }

    if (options.notation) {
        // The result is used without a check, so a calculation without a failed step must have put
        // eks2 in shown.order. Its value is read before push_back can move the fields; the
        // iterator must not be used after that.
        const auto eks2 = std::find_if(report.fields.begin(), report.fields.end(),
                                       [](const ReportField &f) { return f.key == ReportKey::Eks2; });
        report.fields.push_back({ReportKey::Eks2Parts, TruncateForDisplay(EccentricityInParts(eks2->value))});
    }
    if (options.seasons) {
        try {
            AddSeasons(report, values);
        } catch (const NumberError &) {
            // AlfaPlus stands here for the whole calculation: it takes the default case of
            // ArgumentsOf, which names SPRING and SUMMER, and YEAR in days mode.
            report.error = QStringLiteral("seasons: overflow for ") + ArgumentsOf(mode, OrbitField::AlfaPlus, texts);
            return report;
        }
    }
    if (options.anomaly) {
        // From the eccentricity as shown, so that anomaly --eks2 with the
        // printed eks2 gives the same figures.
        const double eks2 = TruncateForDisplay(values.Eks2);
        // Checked before GreatestEquationOf is called. An eks2 of 1, for example, ends the report
        // here, with the fields and any seasons already in it.
        if (!IsModelEccentricity(eks2)) {
            report.error = QStringLiteral("anomaly: eks2 ") + QString::fromStdString(Utf8Text(eks2))
                + QStringLiteral(" is no eccentricity of a model (at least 0, below 1) for ")
                + ArgumentsOf(mode, OrbitField::AlfaPlus, texts);
            return report;
        }
        const GreatestEquation greatest = GreatestEquationOf(eks2);
        report.fields.push_back({ReportKey::MaxEquation, TruncateForDisplay(greatest.equation)});
        report.fields.push_back({ReportKey::MaxEquationAt, TruncateForDisplay(greatest.at)});
    }
    return report;
}

void AppendReportLines(std::string &out, const OrbitReport &report, bool notation)
{
    // The values are written as stored, without the truncation that AppendValue applies, so
    // whoever adds a field must store the value already fit to show.
    for (const ReportField &field : report.fields) {
        out += NameOf(field.key);
        out += '\t';
        AppendNumberText(out, field.value);
        if (notation) {
            out += '\t';
            AppendSexagesimalNotation(out, field.value);
        }
        out += '\n';
    }
}

} // namespace velkaris
