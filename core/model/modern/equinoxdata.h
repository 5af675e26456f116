#pragma once

#include "core/model/data/shippedtable.h"

#include <array>
#include <string_view>

namespace velkaris {

// The coefficients of the modern theory of the equinoxes and solstices, as
// the shipped file data/meeus-equinoxes.tsv gives them: J. Meeus,
// Astronomical Algorithms (2nd ed., 1998), chapter 27, tables 27.A, 27.B
// and 27.C. The file's header states the formulas that use them.

// The four events of a year, in the order of the year.
enum class SolarEvent { MarchEquinox, JuneSolstice, SeptemberEquinox, DecemberSolstice };

inline constexpr std::array<SolarEvent, 4> kSolarEvents = {
    SolarEvent::MarchEquinox, SolarEvent::JuneSolstice,
    SolarEvent::SeptemberEquinox, SolarEvent::DecemberSolstice,
};

// c0 to c4 of the mean instant JDE0 = c0 + c1 Y + c2 Y^2 + c3 Y^3 + c4 Y^4.
using MeanInstantCoefficients = std::array<double, 5>;

// One term A cos(B + C T) of the periodic correction; B and C in degrees.
struct PeriodicTerm {
    double a = 0;
    double b = 0;
    double c = 0;
};

struct EquinoxData {
    // Table 27.A (years -1000 to 1000) and 27.B (1000 to 3000), each
    // indexed by SolarEvent.
    std::array<MeanInstantCoefficients, 4> table27A{};
    std::array<MeanInstantCoefficients, 4> table27B{};
    // Table 27.C, in the file's order.
    std::array<PeriodicTerm, 24> terms{};
};

// A text that is not the file's format; what() names the line and the fault.
using EquinoxDataError = ShippedTableError;

// Reads the text of the file. Lines end with '\n' (the last one may lack
// it) and hold tab-separated fields; lines that begin with '#' are comments.
// Then, exactly:
//   the header "table\tevent\tc0\tc1\tc2\tc3\tc4", then one row for each of
//   the tables 27.A and 27.B and each event (march, june, september,
//   december), eight rows in any order, each exactly once;
//   the header "A\tB\tC", then the 24 periodic terms.
// Every number fills its field as std::from_chars reads it ("-0.00071";
// not "+1", " 1", "1e" or "inf"). Nothing else is allowed, not even an empty line.
//   "27.A\tmarch\t1721139.29189\t..." -> table27A[MarchEquinox][0] 1721139.29189
// Throws EquinoxDataError at the first fault: "line 12: ...".
EquinoxData ParseEquinoxData(std::string_view text);

// The shipped file, compiled into the program as the resource
// ":/data/meeus-equinoxes.tsv", read on first use and kept (ParseShippedFile). Safe to call from any thread.
const EquinoxData &ShippedEquinoxData();

} // namespace velkaris
