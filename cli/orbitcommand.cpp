/*
 * Runs one orbit calculation for the command line: prints its lines, then its error if there is
 * one.
 */
#include "cli/orbitcommand.h"

#include "cli/output.h"

#include <cstdio>
#include <string>

namespace velkaris {

int RunOrbit(SeasonMode mode, const QStringList &args, const ReportOptions &options)
{
    // `args` must hold three texts; their number is not checked here.
    const OrbitReport report = ReportOrbit(mode, args[0], args[1], args[2], options);
    std::string out;
    AppendReportLines(out, report, options.notation);
    // Out before the message, if any, on stderr.
    if (WriteStandardOutputNow(out))
        return kFailure;
    return report.error.isEmpty() ? kSuccess : ReportFailure(report.error);
}

} // namespace velkaris
