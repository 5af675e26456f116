#pragma once

#include "cli/orbitreport.h"

#include <cstdio>

struct TableRun {
    bool allComputed = true; // every line read was computed
    int readError = 0;       // the errno of a failed read, which ended the run
    int writeError = 0;      // the errno of a failed write, which ended the run
};

// Reads lines "MODE<TAB>SPRING<TAB>SUMMER<TAB>YEAR" from `in` and writes a
// tab-separated table to `out`: a header, then one row per line, in order,
// as each line is read. A line that cannot be computed fills the error
// column and the run goes on. Skipped: a UTF-8 byte-order mark at the start,
// empty lines, and a first line whose first cell is "mode" (a header).
TableRun RunTable(std::FILE *in, std::FILE *out, const ReportOptions &options);
