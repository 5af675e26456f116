#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace velkaris {

// velkaris-calc epoch and epochs: the seasons of a year by modern theory
// and the model that the window computes from them. Each prints to stdout
// and returns the exit status; a failure is written to stderr.

// `year`: a whole number, -1000 to 3000. KEY<TAB>TEXT lines: spring_days,
// summer_days, autumn_days, winter_days, year_days, each cut after the
// eleventh decimal, then the model's lines as days prints them.
int RunEpoch(const QString &year);

// `words`: FROM TO STEP, whole numbers, FROM <= TO, both in -1000..3000,
// STEP from 1 to 4000, the span of the years. A number outside its range
// says so, with the range: YEAR "5000" is outside the years -1000 to 3000. A header line of the same keys after "year", then one
// tab-separated row for each year FROM, FROM + STEP, ... up to TO, each
// written as soon as it is computed.
int RunEpochs(const QStringList &words);

// A year of the modern seasons named `name` in messages, as epoch reads
// its YEAR, or nothing with the reason in `error`.
std::optional<int> ReadSeasonsYear(const char *name, const QString &text, QString &error);

} // namespace velkaris
