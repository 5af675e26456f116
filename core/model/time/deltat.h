#pragma once

#include "core/model/time/calendar.h"
#include "core/model/data/shippedtable.h"

#include <optional>
#include <string_view>
#include <vector>

namespace velkaris {

// Delta T = TT - UT in seconds by the polynomial expressions of F. Espenak
// and J. Meeus, Five Millennium Canon of Solar Eclipses (NASA/TP-2006-214141),
// as the shipped file data/delta-t.tsv gives them. The argument is the
// decimal year y = year + (month - 0.5) / 12 of a date.

// The variable of a row's polynomial.
enum class DeltaTVariable {
    Centuries, // u = (y - origin) / 100, written "u=(y-1820)/100" or "u=y/100"
    Years,     // t = y - origin, written "t=y-1600"
};

// The term -factor (year - y) that a row adds to its polynomial:
// "long − 0.5628·(2150 − y)" is factor 0.5628, year 2150.
struct DeltaTLinearTerm {
    double factor = 0;
    double year = 0;
};

// One row: from `from` (included) to `to` (excluded), which may be
// infinite at the ends, Delta T = c0 + c1 x + c2 x^2 + ... (+ the linear term).
struct DeltaTRow {
    double from = 0;
    double to = 0;
    DeltaTVariable variable = DeltaTVariable::Years;
    double origin = 0;
    std::vector<double> coefficients;
    std::optional<DeltaTLinearTerm> linear;
};

// The long-term parabola that a row written "long" stands for:
// -20 + 32 u^2, u = (y - 1820) / 100 (Espenak and Meeus, as the file's header states it).
inline constexpr double kLongTermOrigin = 1820;
inline constexpr double kLongTermCoefficients[3] = {-20, 0, 32};

// Reads the text of the file with TableLines: after its comments, exactly
// the header "from\tto\tx\tcoefficients", then the rows, each
//   FROM \t TO \t X \t c0 \t c1 ...  or  FROM \t TO \t u=(y-1820)/100 \t long − K·(Y − y)
// where FROM is a number or "-inf" (the first row only), TO a number or
// "inf" (the last row only), each row's FROM the TO of the row before and
// below its own TO; X is "u=(y-C)/100", "u=y/100" or "t=y-C"; a coefficient is
// a number or a fraction "1/7129", "-1/233" of two numbers, the second not 0.
// Nothing else: no empty line, no row after "inf".
// Throws ShippedTableError at the first fault: "line 12: ...".
std::vector<DeltaTRow> ParseDeltaTRows(std::string_view text);

// The shipped file, the resource ":/data/delta-t.tsv", read on first use
// and kept (ParseShippedFile). Safe to call from any thread.
const std::vector<DeltaTRow> &ShippedDeltaTRows();

// The row's Delta T at the decimal year, whatever its range.
double DeltaTOfRow(const DeltaTRow &row, double decimalYear);

// Delta T in seconds at the decimal year, by the row whose range holds it.
//   2000.0 -> 63.86, 1600.0 -> 120, -500.0 -> the row from -500
// The year is finite (a fault of the caller otherwise).
double DeltaTSeconds(double decimalYear);

// The decimal year of the date: year + (month - 0.5) / 12.
//   1992 October -> 1992.791666...
double DecimalYearOf(CalendarDate date);

// Delta T at the instant, a Julian Day in UT, by the decimal year of its
// date in the calendar. Throws DateError as CalendarInstantOf.
double DeltaTAt(double julianDay, Calendar calendar = Calendar::Default);

} // namespace velkaris
