#include "cli/suncommand.h"

#include "cli/arguments.h"
#include "cli/commandline.h"
#include "cli/datasets.h"
#include "cli/instantargument.h"
#include "cli/orbitreport.h"
#include "cli/output.h"
#include "core/model/orbit/datasets.h"
#include "core/model/sun/eccentricsun.h"
#include "core/model/time/egyptiancalendar.h"
#include "core/model/orbit/epochmodel.h"
#include "core/model/sun/ptolemysun.h"
#include "core/model/sun/sunondate.h"
#include "core/model/numbers/truncation.h"
#include "core/report/sunmodelfailure.h"
#include "core/text/fieldtext.h"
#include "core/text/notation.h"

#include <optional>
#include <string>
#include <vector>

namespace velkaris {

namespace {

// The apogee, the eccentricity in parts and the year of a model, with the
// texts that gave the eccentricity and the year, for the messages.
struct ModelFigures {
    double apogee = 0;
    double eccentricity = 0;
    double year = 0;
    std::optional<QString> eccentricityText; // E of eccentric
    std::optional<QString> apogeeText;       // APOGEE of eccentric
    std::optional<QString> yearText;         // YEAR of days, angles and eccentric
};

std::optional<ModelFigures> FiguresOfOrbit(SeasonMode mode, const QStringList &words, QString &problem)
{
    const OrbitReport report = ReportOrbit(mode, words[0], words[1], words[2], {});
    if (!report.error.isEmpty()) {
        problem = report.error;
        return std::nullopt;
    }
    double alfaA = 0, eks2 = 0;
    for (const ReportField &field : report.fields) {
        if (field.key == ReportKey::AlfaA)
            alfaA = field.value;
        else if (field.key == ReportKey::Eks2)
            eks2 = field.value;
    }
    const ApogeeAndEccentricity model = ApogeeAndEccentricityOf(alfaA, eks2);
    return ModelFigures{model.apogee, model.eccentricity, *report.inputs[2], std::nullopt, std::nullopt, words[2]};
}

std::optional<ModelFigures> FiguresOf(const SunModelArguments &arguments, QString &problem)
{
    const QStringList &words = arguments.words;
    switch (arguments.kind) {
    case SunModelArguments::Kind::Days:
        return FiguresOfOrbit(SeasonMode::Days, words, problem);
    case SunModelArguments::Kind::Angles:
        return FiguresOfOrbit(SeasonMode::Angles, words, problem);
    case SunModelArguments::Kind::DataSet: {
        const DataSet *set = ReadDataSetKey(words[0], problem);
        if (!set)
            return std::nullopt;
        const OrbitFieldValues fields =
            OrbitModelOf(InputsOf(*set));
        const ApogeeAndEccentricity model = ApogeeAndEccentricityOf(fields[std::size_t(OrbitField::AlfaA)],
                                                                    fields[std::size_t(OrbitField::Eks2)]);
        return ModelFigures{model.apogee, model.eccentricity, set->year.days, std::nullopt, std::nullopt, std::nullopt};
    }
    case SunModelArguments::Kind::Eccentric:
        break;
    }
    const char *const names[] = {"E", "APOGEE", "YEAR"};
    double values[3] = {};
    for (int i = 0; i < 3; ++i) {
        const std::optional<double> value =
            NamedArgument{names[i], words[i]}.read(TextToDouble, u" is not a valid number", problem);
        if (!value)
            return std::nullopt;
        values[i] = *value;
    }
    return ModelFigures{values[1], values[0], values[2], words[0], words[1], words[2]};
}

// The model of --model fixed by the instant of --equinox, read in
// `calendar`, or nothing with `problem` saying why, naming the argument.
std::optional<EccentricSunModel> ReadSunModel(const CommandLine &line, Calendar calendar, QString &problem)
{
    const std::optional<ModelFigures> figures = FiguresOf(*line.model, problem);
    if (!figures)
        return std::nullopt;
    const std::optional<InstantOfText> equinox =
        ReadInstantArgument("--equinox TEXT", line.equinox->text, calendar, problem);
    if (!equinox)
        return std::nullopt;
    try {
        return FixedSunModel(figures->apogee, figures->eccentricity, figures->year, line.equinox->event,
                             DaysSincePtolemyEpoch(equinox->instant));
    } catch (const SunModelError &error) {
        // The argument that gave the figure, where one did; the figure of
        // the calculation or the data set otherwise.
        const SunModelFailure &failure = FailureOf(error.fault);
        const std::optional<QString> typed = error.fault == SunModelFault::EccentricityOutOfRange ? figures->eccentricityText
            : error.fault == SunModelFault::YearOutOfRange                                      ? figures->yearText
            : error.fault == SunModelFault::ApogeeTooLarge                                      ? figures->apogeeText
                                                                                                : std::nullopt;
        const double value = error.fault == SunModelFault::EccentricityOutOfRange ? figures->eccentricity
            : error.fault == SunModelFault::YearOutOfRange                      ? figures->year
                                                                                : figures->apogee;
        if (!*failure.argument)
            problem = QString::fromLatin1(failure.reason);
        else if (typed)
            problem = Named(failure.argument, *typed) + QLatin1String(failure.reason);
        else
            problem = QStringLiteral("the model's ") + QLatin1String(failure.figure) + QStringLiteral(", ")
                + QString::fromStdString(Utf8Text(value)) + u',' + QLatin1String(failure.reason);
        return std::nullopt;
    }
}

// Ptolemy's tables, then the model of --model when there is one; nothing
// with `problem` saying why when that model does not read.
std::optional<std::vector<EccentricSunModel>> SunModels(const CommandLine &line, Calendar calendar, QString &problem)
{
    std::vector<EccentricSunModel> models = {PtolemySunModel()};
    if (line.model) {
        const std::optional<EccentricSunModel> model = ReadSunModel(line, calendar, problem);
        if (!model)
            return std::nullopt;
        models.push_back(*model);
    }
    return models;
}

} // namespace

std::optional<std::vector<Instant>> ReadSunInstants(const CommandLine &line, std::initializer_list<InstantWord> words)
{
    std::vector<Instant> instants;
    QString problem;
    for (const InstantWord &word : words) {
        const std::optional<InstantOfText> instant = ReadInstantArgument(
            word.name, line.words[word.word], line.calendar.value_or(Calendar::Default), problem);
        if (!instant) {
            ReportFailure(problem);
            return std::nullopt;
        }
        instants.push_back(instant->instant);
    }
    return instants;
}

std::optional<std::vector<EccentricSunModel>> ReadSunModels(const CommandLine &line)
{
    QString problem;
    std::optional<std::vector<EccentricSunModel>> models =
        SunModels(line, line.calendar.value_or(Calendar::Default), problem);
    if (!models)
        ReportFailure(problem);
    return models;
}

namespace {

// The lines of a model's place: PREFIX_mean, _anomaly, _equation, _true,
// then the modern Sun's line where it goes, then PREFIX_minus_modern.
void AppendPlaceLines(std::string &out, const char *prefix, const ModelBesideModern &beside,
                      const double *modernApparent, bool notation)
{
    const std::string p(prefix);
    AppendValueLine(out, p + "_mean", beside.place.meanLongitude, notation);
    AppendValueLine(out, p + "_anomaly", beside.place.meanAnomaly, notation);
    AppendValueLine(out, p + "_equation", beside.place.equation, notation);
    AppendValueLine(out, p + "_true", beside.place.trueLongitude, notation);
    if (modernApparent)
        AppendValueLine(out, "modern_apparent", *modernApparent, notation);
    AppendValueLine(out, p + "_minus_modern", beside.difference, notation);
}

} // namespace

int RunSun(const CommandLine &line)
{
    const std::optional<std::vector<Instant>> instants = ReadSunInstants(line, {{"TEXT", 0}});
    if (!instants)
        return kFailure;
    const std::optional<std::vector<EccentricSunModel>> models = ReadSunModels(line);
    if (!models)
        return kFailure;
    const SunsOnDate suns = SunsOn(instants->front(), *models);
    std::string out;
    AppendValueLine(out, "jd_ut", suns.julianDay, false);
    AppendValueLine(out, "delta_t", suns.deltaT, false);
    AppendValueLine(out, "jd_tt", suns.julianEphemerisDay, false);
    AppendValueLine(out, "days_since_epoch", suns.daysSinceEpoch, false);
    AppendPlaceLines(out, "ptolemy", suns.models[0], &suns.modern.apparentLongitude, line.notation);
    if (line.model)
        AppendPlaceLines(out, "model", suns.models[1], nullptr, line.notation);
    return WriteStandardOutputNow(out);
}

} // namespace velkaris
