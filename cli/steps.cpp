#include "cli/steps.h"

#include "cli/instantargument.h"
#include "cli/orbitreport.h"
#include "cli/output.h"
#include "cli/suncommand.h"
#include "core/model/sun/ptolemysun.h"
#include "core/model/orbit/orbit.h"
#include "core/report/theoryreport.h"
#include "core/report/workedsolution.h"

#include <array>
#include <cstdio>
#include <string>

namespace velkaris {

namespace {

// Writes the solution in the format; 1 when a step failed.
int WriteSolution(const WorkedSolution &solution, CommandLine::Format format)
{
    QString text;
    switch (format) {
    case CommandLine::Format::Tsv: text = TableAsTsv(solution.table); break;
    case CommandLine::Format::Markdown: text = WorkedSolutionAsMarkdown(solution); break;
    case CommandLine::Format::Html: text = WorkedSolutionAsHtml(solution); break;
    }
    std::string out;
    AppendUtf8(out, text);
    if (WriteStandardOutputNow(out))
        return 1;
    // The text has gone out by now, so a solution that broke off is shown as far as it got and
    // still gives status 1.
    return solution.table.failedKey.isEmpty() ? 0 : 1;
}

// steps sun TEXT: the Sun at the instant in Ptolemy's arithmetic, by his
// tables or by the model of --model.
int RunSunSteps(const CommandLine &line)
{
    const std::optional<std::vector<Instant>> instants = ReadSunInstants(line, {{"TEXT", 1}});
    if (!instants)
        return kFailure;
    const std::optional<std::vector<RunTheory>> theories = ReadSunTheories(line);
    if (!theories)
        return kFailure;
    // The last of them: the model of --model, or else the last --theory, or
    // else Ptolemy's tables, which the solution names itself.
    const SolarTheory &theory = theories->back().theory;
    // The model in full, as the command line gave it, so that the document
    // says how to compute it again; a theory by its name and its key.
    const QString modelName = line.model
        ? QStringLiteral("--model ") + line.model->kindName + u' ' + line.model->words.join(u' ')
            + QStringLiteral(" --equinox ") + line.equinox->kindName + QStringLiteral(" \"") + line.equinox->text
            + u'"'
        : theory.builtIn && theory.key == "ptolemy" ? QString()
                                                    : TheoryName(theory) + QStringLiteral(" (--theory ") + line.theories.back() + u')';
    // The calendar too, in which a date of the instant or of the equinox reads.
    const QString calendar = !line.calendar ? QString()
        : *line.calendar == Calendar::Julian ? QStringLiteral(" (--calendar julian)")
                                             : QStringLiteral(" (--calendar gregorian)");
    WorkedSolution solution;
    try {
        solution = TheorySolution(instants->front(), theory, line.words[1] + calendar, modelName, line.places,
                                  line.cut ? Rounding::Cut : Rounding::Nearest);
    } catch (const NumberError &) {
        return ReportFailure(QStringLiteral("the Sun at ") + Named("TEXT", line.words[1])
                             + QStringLiteral(" gives no finite numbers"));
    }
    return WriteSolution(solution, line.format);
}

} // namespace

int RunSteps(const CommandLine &line)
{
    if (line.words[0] == QLatin1String("sun"))
        return RunSunSteps(line);
    const SeasonMode mode = line.words[0] == QLatin1String("days") ? SeasonMode::Days : SeasonMode::Angles;
    const QString texts[3] = {line.words[1], line.words[2], line.words[3]};
    Param param;
    QString error;
    if (ReadOrbitArguments(mode, texts, param, error))
        return ReportFailure(error);
    const OrbitInputs inputs = InputsOf(mode, param);
    const InputTexts typed = {texts[0], texts[1], texts[2]};
    const WorkedSolution solution = line.ptolemy
        ? PtolemySolution(inputs, line.places, line.cut ? Rounding::Cut : Rounding::Nearest, typed)
        : ProgramSolution(inputs, typed);
    return WriteSolution(solution, line.format);
}

} // namespace velkaris
