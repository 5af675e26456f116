/*
 * Computes the Sun at one instant by a list of theories and prints the values as lines of key and
 * value; its readers of instants and theories serve other commands too. RunSun reads the instant,
 * then the theories, and SunsOn computes them together, after which suns.models[i] answers
 * theories[i]. Readers that take a `problem` fill in its text and leave the reporting to their
 * caller, while ReadSunInstants and ReadSunTheories report it themselves, so that a command just
 * returns kFailure.
 */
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
#include "core/model/sun/solartheories.h"
#include "core/report/theoryreport.h"
#include "core/text/theoryfile.h"
#include "core/model/sun/sunondate.h"
#include "core/model/numbers/truncation.h"
#include "core/report/sunmodelfailure.h"
#include "core/text/fieldtext.h"
#include "core/text/notation.h"

#include <QFileInfo>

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
    // These texts are empty where the figure was calculated or comes from a data set; ReadSunModel
    // then prints the figure's value instead of a typed text.
    std::optional<QString> eccentricityText; // E of eccentric
    std::optional<QString> apogeeText;       // APOGEE of eccentric
    std::optional<QString> yearText;         // YEAR of days, angles and eccentric
};

// Runs the orbit calculation on the three words and turns its AlfaA and Eks2 into an apogee and an
// eccentricity. Those two were never typed, so the year alone keeps its text.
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
    // The report's inputs are read after the check of its error, since the year in inputs[2] is an
    // optional that is dereferenced without a test.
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
        // A data set holds its inputs as numbers, so the model is calculated from them directly,
        // with no text to parse and none to keep for the messages.
        const OrbitFieldValues fields =
            OrbitModelOf(InputsOf(*set));
        const ApogeeAndEccentricity model = ApogeeAndEccentricityOf(fields[std::size_t(OrbitField::AlfaA)],
                                                                    fields[std::size_t(OrbitField::Eks2)]);
        return ModelFigures{model.apogee, model.eccentricity, set->year.days, std::nullopt, std::nullopt, std::nullopt};
    }
    // The figures of eccentric are typed rather than calculated; they are read after the switch.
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
    // The words come as E, APOGEE, YEAR, but ModelFigures starts with the apogee, so the first two
    // values change places while the texts keep their order. For example, eccentric 2.5 65.5
    // 365.25 gives apogee 65.5, eccentricity 2.5 and year 365.25.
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
    // The figures are first checked together here: each may be a valid number and still make no
    // model, which arrives as a SunModelError.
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
        // This value reaches the message in the last branch below, when the failure names an
        // argument but no text was typed for it, as with an eccentricity out of range that came
        // from days, angles or dataset.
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

} // namespace

// Returns the instants in the order of `words`, so that callers can take them by position. The
// first text that fails ends the reading and is the one reported. Each word's index must lie
// within line.words, which is not checked here.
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

std::optional<SolarTheory> ReadTheoryArgument(const QString &text, QString &problem)
{
    // Built-in keys are looked up before files, so --theory ptolemy means the built-in theory even
    // where a file of that name exists.
    if (const SolarTheory *theory = FindBuiltInTheory(text.toStdString()))
        return *theory;
    // Tested before reading, so that a mistyped key is answered with the list of keys and not with
    // a message about a file.
    if (!QFileInfo::exists(text)) {
        QStringList keys;
        for (const SolarTheory &theory : BuiltInTheories())
            keys << QString::fromStdString(theory.key);
        problem = Named("--theory", text) + QStringLiteral(" is neither a theory, ") + keys.join(QStringLiteral(", "))
            + QStringLiteral(", nor a file");
        return std::nullopt;
    }
    try {
        return ReadTheoryFile(text);
    } catch (const TheoryFileError &error) {
        problem = Named("--theory", text) + QStringLiteral(": ")
            + TheoryFileFailure(error, Wording::English, [](const InstantTextError &why) { return WhyNoInstant(why); });
        return std::nullopt;
    }
}

// Gives the theories in the order in which they are printed, with the model last. On success the
// list is never empty, which callers rely on when they take its first or last element.
std::optional<std::vector<RunTheory>> ReadSunTheories(const CommandLine &line)
{
    QString problem;
    std::vector<RunTheory> theories;
    // Keys must differ because they are the prefixes of the output keys: two theories with one key
    // would write the same names twice. So --theory ptolemy given twice fails at the second, and a
    // theory file with the key model fails beside --model.
    const auto add = [&](SolarTheory theory, bool plain, const QString &named) {
        for (const RunTheory &given : theories) {
            if (given.theory.key == theory.key) {
                problem = named + QStringLiteral(" gives the key ") + QString::fromStdString(theory.key)
                    + QStringLiteral(" that an earlier theory has");
                return false;
            }
        }
        theories.push_back({std::move(theory), plain});
        return true;
    };
    // The result of add can be ignored here, as an empty list has no key to clash with.
    if (line.theories.isEmpty())
        add(*FindBuiltInTheory("ptolemy"), true, {});
    for (const QString &named : line.theories) {
        std::optional<SolarTheory> theory = ReadTheoryArgument(named, problem);
        if (!theory) {
            ReportFailure(problem);
            return std::nullopt;
        }
        // Worked out before the theory is moved from in the next call. The key alone is not enough
        // for the plain lines; the theory must be the built-in one as well.
        const bool ptolemysTables = theory->builtIn && theory->key == "ptolemy";
        if (!add(std::move(*theory), ptolemysTables, Named("--theory", named))) {
            ReportFailure(problem);
            return std::nullopt;
        }
    }
    if (line.model) {
        const std::optional<EccentricSunModel> model =
            ReadSunModel(line, line.calendar.value_or(Calendar::Default), problem);
        // The test of `model` comes first, so that it is dereferenced only when it was read.
        // Either failure has left its text in `problem`.
        if (!model || !add(TheoryOfFixedModel(*model, "model", "--model"), true, QStringLiteral("--model"))) {
            ReportFailure(problem);
            return std::nullopt;
        }
    }
    return theories;
}

// Keeps the order, since the results of SunsOn are matched to the theories by index.
std::vector<SolarTheory> TheoriesOf(const std::vector<RunTheory> &theories)
{
    std::vector<SolarTheory> plain;
    for (const RunTheory &theory : theories)
        plain.push_back(theory.theory);
    return plain;
}

// The order here is the order of the lines of sun and of the columns of suns. RunSuns also calls
// this with an empty ModelBesideModern to name its columns, so the suffixes, the count and the
// angle flags must depend on plainLines alone, never on the values. The number after the list must
// equal its entries: a smaller one drops values, a larger one adds entries with an empty suffix.
TheoryValueList TheoryValues(const RunTheory &theory, const ModelBesideModern &at)
{
    if (theory.plainLines) {
        return {{{{"_mean", at.place.meanLongitude},
                  {"_anomaly", at.place.meanAnomaly},
                  {"_equation", at.place.equation},
                  {"_true", at.place.trueLongitude},
                  {"_minus_modern", at.difference}}},
                5};
    }
    return {{{{"_days_since_era", at.daysSinceEra, false},
              {"_mean", at.place.meanLongitude},
              {"_apogee", at.apogee},
              {"_anomaly", at.place.meanAnomaly},
              {"_equation", at.place.equation},
              {"_true", at.place.trueLongitude},
              {"_minus_modern", at.difference}}},
            7};
}

int RunSun(const CommandLine &line)
{
    const std::optional<std::vector<Instant>> instants = ReadSunInstants(line, {{"TEXT", 0}});
    if (!instants)
        return kFailure;
    const std::optional<std::vector<RunTheory>> theories = ReadSunTheories(line);
    if (!theories)
        return kFailure;
    // Nothing is printed until the values are computed, so a failure leaves stdout empty.
    SunsOnDate suns;
    try {
        suns = SunsOn(instants->front(), TheoriesOf(*theories));
    } catch (const NumberError &) {
        return ReportFailure(QStringLiteral("the Sun at ") + Named("TEXT", line.words[0])
                             + QStringLiteral(" gives no finite numbers"));
    }
    std::string out;
    AppendValueLine(out, "jd_ut", suns.julianDay, false);
    AppendValueLine(out, "delta_t", suns.deltaT, false);
    AppendValueLine(out, "jd_tt", suns.julianEphemerisDay, false);
    AppendValueLine(out, "days_since_epoch", suns.daysSinceEpoch, false);
    for (std::size_t i = 0; i < theories->size(); ++i) {
        const RunTheory &theory = (*theories)[i];
        // For ptolemy with --model the lines run ptolemy_mean, ptolemy_anomaly, ptolemy_equation,
        // ptolemy_true, modern_apparent, ptolemy_minus_modern, model_mean and so on. The suffix is
        // compared as a string_view because comparing two const char pointers would compare
        // addresses.
        for (const TheoryValue &value : TheoryValues(theory, suns.models[i])) {
            AppendValueLine(out, theory.theory.key + value.suffix, value.value, value.angle && line.notation);
            // The modern Sun after the first theory's true Sun, where
            // Ptolemy's tables have always had it.
            if (i == 0 && std::string_view(value.suffix) == "_true")
                AppendValueLine(out, "modern_apparent", suns.modern.apparentLongitude, line.notation);
        }
    }
    return WriteStandardOutputNow(out);
}

} // namespace velkaris
