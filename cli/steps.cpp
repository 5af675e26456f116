#include "cli/steps.h"

#include "cli/orbitreport.h"
#include "cli/output.h"
#include "core/model/orbit.h"
#include "core/report/workedsolution.h"

#include <array>
#include <cstdio>
#include <string>

namespace velkaris {

int RunSteps(const CommandLine &line)
{
    const SeasonMode mode = line.words[0] == QLatin1String("days") ? SeasonMode::Days : SeasonMode::Angles;
    const QString texts[3] = {line.words[1], line.words[2], line.words[3]};
    Param param;
    QString error;
    if (ReadOrbitArguments(mode, texts, param, error) < 3)
        return ReportFailure(error);
    const OrbitInputs inputs = InputsOf(mode, param);
    const InputTexts typed = {texts[0], texts[1], texts[2]};
    const WorkedSolution solution = line.ptolemy
        ? PtolemySolution(inputs, line.places, line.cut ? Rounding::Cut : Rounding::Nearest, typed)
        : ProgramSolution(inputs, typed);

    QString text;
    switch (line.format) {
    case CommandLine::Format::Tsv: text = TableAsTsv(solution.table); break;
    case CommandLine::Format::Markdown: text = WorkedSolutionAsMarkdown(solution); break;
    case CommandLine::Format::Html: text = WorkedSolutionAsHtml(solution); break;
    }
    std::string out;
    AppendUtf8(out, text);
    if (WriteStandardOutputNow(out))
        return 1;
    return solution.table.failedKey.isEmpty() ? 0 : 1;
}

} // namespace velkaris
