#pragma once

#include "core/model/orbit/orbit.h"

#include <span>
#include <string_view>

namespace velkaris {

// The classical data sets: the lengths of spring, summer and the year that
// an ancient or medieval astronomer used, as his source states them, with
// the figures that the source prints as derived from them. Every text is
// UTF-8. A name, an epoch and a source are Russian and marked for
// translation in the context "DataSets": show them as
// QCoreApplication::translate("DataSets", set.name).

// A figure as the source prints it, in the source's own notation.
struct PrintedFigure {
    const char *key;  // "eccentricity", or a step of Ptolemy's route
    const char *text; // "2;29,30"
};

// A season or the year as the source states it, and its value in days. A
// text in the semicolon notation reads from its last place up: 93;35 is
// 35 / 60.0 + 93, 365;14,26 is (26 / 60.0 + 14) / 60.0 + 365.
struct StatedDays {
    const char *text; // "94½", "93;35", "365¼"
    double days;
};

struct DataSet {
    const char *key;   // "hipparchus"
    const char *name;  // "Гиппарх, II в. до н. э. (Альмагест III.4)"
    const char *epoch; // "II в. до н. э."
    int epochYear;     // astronomical (0 is 1 BC), where a plot marks the set
    StatedDays spring;
    StatedDays summer;
    StatedDays year;
    // The citation, in Russian but for the titles of books, marked for
    // translation like the name: "Коперник, De revolutionibus III.16".
    const char *source;
    // The printed figures under the keys "eccentricity", "apogee",
    // "autumn_days", "winter_days", "max_equation", "max_equation_at"; those
    // that the source does not print are absent. A source that states
    // autumn and winter as inputs (Callippus's) has them here too.
    std::span<const PrintedFigure> printed;
    // The figures that the source prints for the steps of Ptolemy's route
    // from the seasons to the eccentricity and the apogee, keyed by step, in
    // the order of the route; empty for a set that the route does not follow.
    std::span<const PrintedFigure> route;
};

// The sets in a fixed order: callippus, hipparchus, battani.
std::span<const DataSet> DataSets();

// The set of the key, or nullptr: "battani" -> al-Battani's set.
const DataSet *FindDataSet(std::string_view key);

// The set's spring, summer and year, as a calculation in days takes them.
OrbitInputs InputsOf(const DataSet &set);

// The set whose inputs these are exactly, or nullptr: days 94.5, 92.5,
// 365.25 -> Hipparchus's set; angles -> nullptr. A calculation from those
// inputs is one that comes from the set.
const DataSet *DataSetOfInputs(const OrbitInputs &inputs);

// The text of the figure of the key among `figures`, or nullptr:
//   FindFigure(hipparchus.printed, "apogee") -> "65;30"
//   FindFigure(battani.printed, "eccentricity") -> nullptr
const char *FindFigure(std::span<const PrintedFigure> figures, std::string_view key);

} // namespace velkaris
