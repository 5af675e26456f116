#pragma once

#include "cli/commandline.h"

namespace velkaris {

// velkaris-calc steps: the calculation step by step, the program's own or
// Ptolemy's route (--ptolemy), as tab-separated lines or a worked solution.
// Prints to stdout and returns the exit status: 1 when an argument is no
// number or a step fails (the steps before it are printed).
int RunSteps(const CommandLine &line);

} // namespace velkaris
