#include "cli/run.h"

#include "cli/anomaly.h"
#include "cli/datasets.h"
#include "cli/epochs.h"
#include "cli/orbitcommand.h"
#include "cli/output.h"
#include "cli/sexagesimalcommands.h"
#include "cli/steps.h"
#include "cli/table.h"
#include "version.h"

namespace velkaris {

int Run(const CommandLine &line)
{
    switch (line.outcome) {
    case CommandLine::Outcome::Help:
        if (WriteStandardOutput(kUsageText) || WriteStandardOutput(kHelpText))
            return kFailure;
        return kSuccess;
    case CommandLine::Outcome::Version:
        return WriteStandardOutput("velkaris-calc " VELKARIS_VERSION "\n");
    case CommandLine::Outcome::UsageError:
        WriteStandardError((QStringLiteral("velkaris-calc: ") + line.problem + QLatin1Char('\n')).toStdString());
        WriteStandardError(kUsageText);
        return kUsage;
    case CommandLine::Outcome::BadArgument:
        return ReportFailure(line.problem);
    case CommandLine::Outcome::Run:
        break;
    }

    const ReportOptions options{line.notation, line.seasons, line.anomaly};
    const QString &command = line.command;
    if (command == QLatin1String("anomaly"))
        return RunAnomaly(line.words, {line.notation, line.eks2, line.step});
    if (command == QLatin1String("seasons"))
        return RunSeasons(line.words, line.notation);
    if (command == QLatin1String("days"))
        return RunOrbit(SeasonMode::Days, line.words, options);
    if (command == QLatin1String("angles"))
        return RunOrbit(SeasonMode::Angles, line.words, options);
    if (command == QLatin1String("datasets"))
        return RunDataSets();
    if (command == QLatin1String("dataset"))
        return RunDataSet(*line.dataSet);
    if (command == QLatin1String("epoch"))
        return RunEpoch(line.words[0]);
    if (command == QLatin1String("epochs"))
        return RunEpochs(line.words);
    if (command == QLatin1String("split"))
        return RunSplit(line.words[0]);
    if (command == QLatin1String("join"))
        return RunJoin(line.words);
    if (command == QLatin1String("steps"))
        return RunSteps(line);
    return RunTableOf(line.words.value(0), options);
}

} // namespace velkaris
