#pragma once

#include <QString>

namespace velkaris {

struct DataSet;

// velkaris-calc datasets and dataset: the classical data sets. Each prints
// to stdout and returns the exit status; a failure is written to stderr.

// The set of the data set key `key`, or nullptr with `problem` naming the
// known keys: KEY "x" is no data set; the sets are callippus, ...
const DataSet *ReadDataSetKey(const QString &key, QString &problem);

// One line a set, in their order: KEY<TAB>NAME.
int RunDataSets();

// The set's spring_days, summer_days and year_days, each cut after the
// eleventh decimal; the lines that days prints for them; then each figure
// that the source prints, printed_KEY<TAB>TEXT in the source's notation.
//   hipparchus -> spring_days 94,5 ... alfa_a 65,42878366868 ...
//                 printed_eccentricity 2;29,30  printed_apogee 65;30 ...
// An unknown `key` fails as ReadDataSetKey says.
int RunDataSet(const QString &key);

} // namespace velkaris
