/*
 * Turns a parsed command line into output and an exit status. Help, version and both kinds of bad
 * input are answered in the switch; Outcome::Run alone leaves it and is handed to the command
 * found by name.
 */
#include "cli/run.h"

#include "cli/commands.h"
#include "cli/help.h"
#include "cli/output.h"
#include "version.h"

namespace velkaris {

int Run(const CommandLine &line)
{
    switch (line.outcome) {
    case CommandLine::Outcome::Help:
        if (WriteStandardOutput(UsageText()) || WriteStandardOutput(HelpText()))
            return kFailure;
        return kSuccess;
    case CommandLine::Outcome::Version:
        return WriteStandardOutput("velkaris-calc " VELKARIS_VERSION "\n");
    case CommandLine::Outcome::UsageError:
        WriteStandardError((QStringLiteral("velkaris-calc: ") + line.problem + QLatin1Char('\n')).toStdString());
        WriteStandardError(UsageText());
        return kUsage;
    case CommandLine::Outcome::BadArgument:
        return ReportFailure(line.problem);
    case CommandLine::Outcome::Run:
        break;
    }

    // The command must be one that FindCommand knows, since the result is dereferenced without a
    // test.
    return FindCommand(line.command)->run(line);
}

} // namespace velkaris
