#pragma once

#include "cli/orbitreport.h"

#include <QStringList>

namespace velkaris {

// velkaris-calc days and angles: the window's calculation of the mode from
// the three inputs in `args`, as key-value lines. Returns the exit status.
int RunOrbit(SeasonMode mode, const QStringList &args, const ReportOptions &options);

} // namespace velkaris
