#pragma once

#include "cli/orbitreport.h"
#include "cli/output.h"

#include <QString>

#include <cstdio>

namespace velkaris {

struct TableRun {
    bool allComputed = true; // every line read was computed
    int readError = 0;       // the errno of a failed read, which ended the run
};

// Reads lines "MODE<TAB>SPRING<TAB>SUMMER<TAB>YEAR" from `in` and writes a
// tab-separated table to `out`: a header, then one row per line, in order,
// as each line is read, every row with the header's columns. The lines and
// cells are read as spreadsheets save them (tableinput.h). A line that
// cannot be computed fills the error column, which begins with its number
// among the lines of the input ("line 7: "), and the run goes on. Skipped:
// empty lines, and a first line that is not empty whose first cell is
// "mode" in any case (a header). A write that fails ends the run; `out`
// tells it.
TableRun RunTable(std::FILE *in, CheckedWriter &out, const ReportOptions &options);

// velkaris-calc table [FILE]: RunTable from the file, or from standard input
// for none or "-", to standard output. Returns the exit status: 1 when a line
// could not be computed or the file could not be read.
int RunTableOf(const QString &file, const ReportOptions &options);

} // namespace velkaris
