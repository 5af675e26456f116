#pragma once

// The tables of the equation that the suites of the fit share: the shipped
// ones as files, and the program's own table of the anomaly rounded as a
// zij's is, with and without a scribe's errors.

#include "core/model/orbit/anomaly.h"
#include "core/model/numbers/fixedplaces.h"
#include "core/model/orbit/tablefit.h"

#include <QByteArray>
#include <QFile>
#include <QString>

#include <string>
#include <vector>

namespace velkaris {

// A file of the source tree's data folder, as it is shipped.
inline QByteArray DataFile(const char *name)
{
    QFile file(QStringLiteral(VELKARIS_DATA_FOLDER "/") + QLatin1String(name));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", qPrintable(file.fileName()));
    return file.readAll();
}

inline constexpr const char *kMaimonidesTable = "maimonides-sun-equation.tsv";
inline constexpr const char *kDishasSample = "dishas-table-content-180.json";

// The program's table of the anomaly in the Almagest's layout (6 to 90
// degrees by 6, then to 180 by 3) for the eccentricity `e` in parts of 60,
// each entry rounded to `places`.
inline std::vector<TableEntry> AlmagestLayoutTable(double e, int places)
{
    std::vector<TableEntry> table;
    ForEachAnomalyArgument(std::nullopt, [&](double argument) {
        const double exact = AnomalyRowAt(e / 60, argument).equation;
        table.push_back({argument, FixedToDouble(FixedFromDouble(exact, places, Rounding::Nearest))});
        return true;
    });
    return table;
}

// The same for e = 2;30 in minutes with three entries miscopied: at 30
// degrees 1;9 written 2;9, at 120 2;7 written 1;7, at 162 0;46 written 1;16.
inline std::vector<TableEntry> MiscopiedTable()
{
    std::vector<TableEntry> table = AlmagestLayoutTable(2.5, 1);
    for (TableEntry &entry : table) {
        if (entry.argument == 30)
            entry.entry += 1;
        else if (entry.argument == 120)
            entry.entry -= 1;
        else if (entry.argument == 162)
            entry.entry += 0.5;
    }
    return table;
}

// A table as lines ARGUMENT<TAB>ENTRY under a header, the arguments as
// whole degrees and the entries in the notation at `places`, as a
// spreadsheet saves it.
inline QByteArray TableLines(const std::vector<TableEntry> &table, int places)
{
    std::string text = "argument\tentry\n";
    for (const TableEntry &entry : table) {
        text += std::to_string(int(entry.argument)) + '\t';
        text += FixedText(FixedFromDouble(entry.entry, places, Rounding::Nearest)) + '\n';
    }
    return QByteArray::fromStdString(text);
}

} // namespace velkaris
