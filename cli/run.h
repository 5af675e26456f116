#pragma once

#include "cli/commandline.h"

namespace velkaris {

// Runs the command line as ParseCommandLine read it: prints the help, the
// version or the usage error, or runs the command. Returns the exit status.
int Run(const CommandLine &line);

} // namespace velkaris
