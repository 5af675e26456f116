#pragma once

#include "cli/orbitreport.h"
#include "cli/output.h"
#include "core/text/tableinput.h"

#include <QString>

#include <cstddef>
#include <cstdio>

namespace velkaris {

struct TableRun {
    bool allComputed = true; // every record read was computed
    int readError = 0;       // the errno of a failed read, which ended the run
};

// Reads records "MODE<TAB>SPRING<TAB>SUMMER<TAB>YEAR" from `in` and writes
// a tab-separated table to `out`: a header, then one row per record, in
// order, as each is read, every row with the header's columns. The records
// and cells are read as spreadsheets save them (tableinput.h): a record is
// a line, or more where a quoted cell holds line ends. A record that cannot
// be computed fills the error column, which begins with the number of its
// first line in the input ("line 7: "), and the run goes on; so does one
// longer than `recordLimit` bytes ("line 7: a record longer than 1 MiB"),
// which is read past without being kept. Skipped: empty lines, and a first
// record that is not empty whose first cell is "mode" in any case (a
// header). A write that fails ends the run; `out` tells it. A read that
// fails ends it too, with its errno in readError.
TableRun RunTable(std::FILE *in, CheckedWriter &out, const ReportOptions &options,
                  std::size_t recordLimit = kTableRecordLimit);

// velkaris-calc table [FILE]: RunTable from the file, or from standard input
// for none or "-", to standard output. Returns the exit status: 1 when a
// record could not be computed or the file could not be read.
int RunTableOf(const QString &file, const ReportOptions &options);

} // namespace velkaris
