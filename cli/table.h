#pragma once

#include "cli/orbitreport.h"

#include <cstdio>

// Reads lines "MODE<TAB>SPRING<TAB>SUMMER<TAB>YEAR" from `in` and writes a
// tab-separated table to `out`: a header, then one row per line, in order,
// as each line is read. A line that cannot be computed fills the error
// column and the run goes on. Returns whether every line was computed.
bool RunTable(std::FILE *in, std::FILE *out, const ReportOptions &options);
