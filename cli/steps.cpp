#include "cli/steps.h"

#include "cli/output.h"
#include "core/orbit.h"
#include "core/workedsolution.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <string>

int RunSteps(const CommandLine &line)
{
    static const char *const kArgumentNames[] = {"SPRING", "SUMMER", "YEAR"};
    const SeasonMode mode = line.words[0] == QLatin1String("days") ? SeasonMode::Days : SeasonMode::Angles;
    Param param;
    const std::array<OrbitField, 3> fields = InputFields(mode);
    try {
        ReadOrbitInputs(mode, param, [&](OrbitField field) {
            return line.words[1 + (std::find(fields.begin(), fields.end(), field) - fields.begin())];
        });
    } catch (const OrbitInputError &failure) {
        return ReportFailure(QString::fromLatin1(kArgumentNames[failure.input]) + QLatin1Char(' ')
                             + Quoted(line.words[1 + failure.input]) + QStringLiteral(" is not a valid number"));
    }
    const std::array<double, 3> inputs = {InputSlot(mode, param, 0), InputSlot(mode, param, 1), InputSlot(mode, param, 2)};
    const WorkedSolution solution = line.ptolemy
        ? PtolemySolution(mode, inputs, line.places, line.cut ? Rounding::Cut : Rounding::Nearest)
        : ProgramSolution(mode, inputs);

    QString text;
    switch (line.format) {
    case CommandLine::Format::Tsv: text = TableAsTsv(solution.table); break;
    case CommandLine::Format::Markdown: text = WorkedSolutionAsMarkdown(solution); break;
    case CommandLine::Format::Html: text = WorkedSolutionAsHtml(solution); break;
    }
    std::string out;
    AppendUtf8(out, text);
    std::fwrite(out.data(), 1, out.size(), stdout);
    if (FlushStandardOutput())
        return 1;
    return solution.table.failedKey.isEmpty() ? 0 : 1;
}
