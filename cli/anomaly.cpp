/*
 * Runs two commands in the same order: read the words as numbers, check them, then compute and
 * write. Bad input returns through ReportFailure before anything reaches standard output.
 * RunAnomaly takes Eks2 from the option or from an orbit report and writes row by row, so an
 * overflow can follow rows already written. RunSeasons collects its lines and writes them in one
 * go, so an overflow there leaves standard output empty.
 */
#include "cli/anomaly.h"

#include "cli/arguments.h"
#include "cli/orbitreport.h"
#include "cli/output.h"
#include "core/model/orbit/anomaly.h"
#include "core/text/fieldtext.h"
#include "core/text/notation.h"
#include "core/text/numbersymbols.h"
#include "core/model/numbers/numbererror.h"
#include "core/model/numbers/truncation.h"

#include <cstdio>
#include <string>
#include <vector>

namespace velkaris {

namespace {

// Reads an argument, or says why it is no number.
std::optional<double> ReadArgument(const char *name, const QString &text, QString &error)
{
    return NamedArgument{name, text}.read(TextToDouble, u" is not a valid number", error);
}

QString NoModel(const char *name, const QString &text)
{
    return Named(name, text)
        + QStringLiteral(" is no eccentricity of a model: it must be at least 0 and below 1");
}

} // namespace

int RunAnomaly(const QStringList &words, const AnomalyOptions &options)
{
    QString error;
    double eks2 = 0;
    if (options.eks2) {
        const std::optional<double> read = ReadArgument("EKS2", *options.eks2, error);
        if (!read)
            return ReportFailure(error);
        eks2 = *read;
        if (!IsModelEccentricity(eks2))
            return ReportFailure(NoModel("EKS2", *options.eks2));
    } else {
        // Needs all four words here: mode, spring, summer, year. A mode word other than days
        // counts as angles.
        const SeasonMode mode = words[0] == QLatin1String("days") ? SeasonMode::Days : SeasonMode::Angles;
        const OrbitReport report = ReportOrbit(mode, words[1], words[2], words[3], {});
        if (!report.error.isEmpty())
            return ReportFailure(report.error);
        for (const ReportField &field : report.fields)
            if (field.key == ReportKey::Eks2)
                eks2 = field.value;
        // A computed eccentricity has to meet the same limits as a typed one; the message shows
        // the number, as no single word holds it.
        if (!IsModelEccentricity(eks2))
            return ReportFailure(QStringLiteral("the seasons give Eks2 ") + QString::fromStdString(Utf8Text(eks2))
                           + QStringLiteral(", no eccentricity of a model: it must be at least 0 and below 1"));
    }

    std::optional<double> step;
    if (options.step) {
        step = ReadArgument("STEP", *options.step, error);
        if (!step)
            return ReportFailure(error);
        // Checked before the header goes out, so a refused step leaves no half-made table.
        switch (CheckAnomalyStep(*step)) {
        case AnomalyStepFault::None:
            break;
        case AnomalyStepFault::OutOfRange:
            return ReportFailure(Named("STEP", *options.step) + QStringLiteral(" must be above 0 and at most 180"));
        case AnomalyStepFault::TooManyRows:
            return ReportFailure(Named("STEP", *options.step) + QStringLiteral(" gives more rows than the limit of ")
                                 + QString::fromStdString(std::to_string(kMostAnomalyRows)));
        }
    }

    // Each row is written as it is computed, so that a long table takes no
    // more memory than a short one.
    std::string line;
    std::vector<Column> columns;
    // With --notation each key gets two columns, six in place of three; the rows below must keep
    // this order and pass the same flag to match the header.
    for (const char *key : {"argument", "argument_360", "equation"}) {
        columns.push_back({key});
        if (options.notation)
            columns.push_back({key, true});
    }
    AppendHeader(line, columns);
    if (WriteStandardOutput(line))
        return kFailure;
    const NumberSymbols &symbols = CurrentNumberSymbols();
    try {
        ForEachAnomalyArgument(step, [&](double argument) {
            const AnomalyRow row = AnomalyRowAt(eks2, argument);
            line.clear();
            AppendValue(line, row.argument, options.notation, symbols);
            AppendCell(line, row.argumentFrom360, options.notation, symbols);
            AppendCell(line, row.equation, options.notation, symbols);
            line += '\n';
            return WriteStandardOutput(line) == 0;
        });
    } catch (const NumberError &) {
        // Rows before the overflow may still be buffered; flushing first puts them out ahead of
        // the message. The flush's result is dropped, as the command has failed already.
        FlushStandardOutput();
        return ReportFailure(QStringLiteral("the equation overflows for Eks2 ") + QString::fromStdString(Utf8Text(eks2)));
    }
    return FlushStandardOutput();
}

int RunSeasons(const QStringList &words, bool notation)
{
    static const char *const names[] = {"EKS2", "ALFA_A", "YEAR"};
    // Two or three words must come: the array has three places, and the messages below quote the
    // first two. A year left out stays 365.25 days.
    double values[3] = {0, 0, 365.25};
    QString error;
    for (int i = 0; i < int(words.size()); ++i) {
        const std::optional<double> read = ReadArgument(names[i], words[i], error);
        if (!read)
            return ReportFailure(error);
        values[i] = *read;
    }
    if (!IsModelEccentricity(values[0]))
        return ReportFailure(NoModel("EKS2", words[0]));
    // Written as a negation so that a NaN is refused too. The default year passes, so a refusal
    // means that the third word exists and can be quoted.
    if (!(values[2] > 0))
        return ReportFailure(Named("YEAR", words[2]) + QStringLiteral(" is no year: it must be above 0 days"));

    std::string out;
    try {
        const SeasonArcs arcs = SeasonArcsOfModel(values[0], values[1]);
        // The four arcs depend on EKS2 and ALFA_A alone; YEAR only turns them into days.
        const std::pair<const char *, double> rows[] = {
            {"spring_angle", arcs.spring}, {"summer_angle", arcs.summer},
            {"autumn_angle", arcs.autumn}, {"winter_angle", arcs.winter},
            {"spring_days", DaysOfArc(arcs.spring, values[2])}, {"summer_days", DaysOfArc(arcs.summer, values[2])},
            {"autumn_days", DaysOfArc(arcs.autumn, values[2])}, {"winter_days", DaysOfArc(arcs.winter, values[2])},
        };
        for (const auto &[key, value] : rows)
            AppendValueLine(out, key, value, notation);
    } catch (const NumberError &) {
        return ReportFailure(QStringLiteral("the seasons overflow for ") + Named("EKS2", words[0]) + QStringLiteral(" and ")
                       + Named("ALFA_A", words[1]));
    }
    return WriteStandardOutputNow(out);
}

} // namespace velkaris
