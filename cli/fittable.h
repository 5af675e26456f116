#pragma once

#include "cli/commandline.h"

namespace velkaris {

// velkaris-calc fit-table FILE|-: the analysis of a table of the equation
// of anomaly (tablefitreport.h), read from the file or from standard input
// for "-", as KEY<TAB>VALUE lines and the entries, or as a worked solution
// (--format markdown|html). Each warning is also written to stderr.
// Returns the exit status: 1 when the table cannot be read or fitted, or
// --radius or --claimed is no good number; 0 with warnings.
int RunFitTable(const CommandLine &line);

} // namespace velkaris
