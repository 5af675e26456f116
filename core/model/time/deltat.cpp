/*
 * Reads the Delta T table into rows and evaluates the polynomial whose range holds a decimal year.
 * The parser demands that the rows join without gaps from -inf to inf, and the lookup relies on
 * this to find a row for every finite year. The shipped rows are parsed once and then shared
 * read-only; an instant reaches them through its calendar date.
 */
#include "core/model/time/deltat.h"

#include <QtGlobal>

#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace velkaris {

namespace {

constexpr std::string_view kHeader = "from\tto\tx\tcoefficients";
constexpr std::string_view kLong = "long";
// "long − K·(Y − y)", with the minus sign U+2212 and the middle dot U+00B7.
constexpr std::string_view kLongPrefix = "long \u2212 ";
constexpr std::string_view kLongTimes = "\u00b7(";
constexpr std::string_view kLongSuffix = " \u2212 y)";
constexpr double kInfinity = std::numeric_limits<double>::infinity();

// Must not return: callers go on to dereference their optionals after it without another check.
[[noreturn]] void Fail(const TableLine &line, const std::string &fault)
{
    FailAtLine(line.number, fault);
}

std::string Quoted(std::string_view text)
{
    return "\"" + std::string(text) + "\"";
}

double Coefficient(const TableLine &line, std::string_view cell)
{
    // The first slash splits the cell, so "-1/233" is read as -1 and 233. The quotient is taken
    // here in doubles, and a zero denominator is refused before the division.
    const size_t slash = cell.find('/');
    if (slash == std::string_view::npos)
        return NumberCell(line, cell);
    const std::optional<double> numerator = NumberIn(cell.substr(0, slash));
    const std::optional<double> denominator = NumberIn(cell.substr(slash + 1));
    if (!numerator || !denominator || *denominator == 0)
        Fail(line, Quoted(cell) + " is no number and no fraction");
    return *numerator / *denominator;
}

// "u=(y-1820)/100", "u=y/100", "t=y-1600".
void ReadVariable(const TableLine &line, std::string_view cell, DeltaTRow &row)
{
    // Stays empty both for an unknown form and for an origin that is no number, so one check below
    // covers both.
    std::optional<double> origin;
    if (cell == "u=y/100") {
        origin = 0;
        row.variable = DeltaTVariable::Centuries;
    } else if (cell.starts_with("u=(y-") && cell.ends_with(")/100")) {
        // The text before the origin and the text after it are 5 characters each: of the 14 in
        // "u=(y-1820)/100", the 4 from position 5 remain, "1820".
        origin = NumberIn(cell.substr(5, cell.size() - 10));
        row.variable = DeltaTVariable::Centuries;
    } else if (cell.starts_with("t=y-")) {
        origin = NumberIn(cell.substr(4));
        row.variable = DeltaTVariable::Years;
    }
    if (!origin)
        Fail(line, Quoted(cell) + " is no variable u=(y-C)/100, u=y/100 or t=y-C");
    row.origin = *origin;
}

// "long − 0.5628·(2150 − y)"
void ReadLongTerm(const TableLine &line, std::string_view cell, DeltaTRow &row)
{
    const std::string fault = Quoted(cell) + " is not \"long \u2212 K\u00b7(Y \u2212 y)\"";
    if (!cell.starts_with(kLongPrefix) || !cell.ends_with(kLongSuffix))
        Fail(line, fault);
    cell.remove_prefix(kLongPrefix.size());
    cell.remove_suffix(kLongSuffix.size());
    // By now a cell such as "long − 0.5628·(2150 − y)" is cut down to "0.5628·(2150", with the
    // factor before the sign and the year after it.
    const size_t times = cell.find(kLongTimes);
    if (times == std::string_view::npos)
        Fail(line, fault);
    const std::optional<double> factor = NumberIn(cell.substr(0, times));
    const std::optional<double> year = NumberIn(cell.substr(times + kLongTimes.size()));
    if (!factor || !year)
        Fail(line, fault);
    // The coefficients set below hold only for this variable and origin, so ReadVariable must have
    // filled the row first.
    if (row.variable != DeltaTVariable::Centuries || row.origin != kLongTermOrigin)
        Fail(line, "\"long\" is a parabola in u=(y-1820)/100");
    row.coefficients.assign(std::begin(kLongTermCoefficients), std::end(kLongTermCoefficients));
    row.linear = DeltaTLinearTerm{*factor, *year};
}

DeltaTRow ReadRow(const TableLine &line, double from)
{
    const std::vector<std::string_view> &cells = line.cells;
    if (cells.size() < 4)
        Fail(line, "a row has from, to, x and at least one coefficient");
    DeltaTRow row;
    const double rowFrom = cells[0] == "-inf" ? -kInfinity : NumberCell(line, cells[0]);
    // Exact comparison is meant: the same number written in both rows reads as the same double. It
    // also forces the first row to begin at "-inf" and bars that from later rows.
    if (rowFrom != from)
        Fail(line, "the row begins at " + std::string(cells[0]) + ", not where the row before ends");
    row.from = rowFrom;
    row.to = cells[1] == "inf" ? kInfinity : NumberCell(line, cells[1]);
    // The negated test also refuses a NaN bound.
    if (!(row.to > row.from))
        Fail(line, "the row ends at " + std::string(cells[1]) + ", not after it begins");
    ReadVariable(line, cells[2], row);
    // Only a lone last cell can be the long form; in a row with more cells, "long" is read as a
    // coefficient and fails.
    if (cells.size() == 4 && cells[3].starts_with(kLong)) {
        ReadLongTerm(line, cells[3], row);
        return row;
    }
    for (size_t i = 3; i < cells.size(); ++i)
        row.coefficients.push_back(Coefficient(line, cells[i]));
    return row;
}

} // namespace

std::vector<DeltaTRow> ParseDeltaTRows(std::string_view text)
{
    const std::vector<TableLine> lines = TableLines(text);
    if (lines.empty())
        throw ShippedTableError("the file ends before the header \"" + std::string(kHeader) + "\"");
    if (!LineIs(lines[0], kHeader))
        Fail(lines[0], "the header \"" + std::string(kHeader) + "\" is expected");
    std::vector<DeltaTRow> rows;
    double from = -kInfinity;
    for (size_t i = 1; i < lines.size(); ++i) {
        // Checked before the next row is read, so that a line after the last row gets this message
        // rather than one about where it begins.
        if (!rows.empty() && rows.back().to == kInfinity)
            Fail(lines[i], "the file goes on after the row to inf");
        rows.push_back(ReadRow(lines[i], from));
        from = rows.back().to;
    }
    if (rows.empty() || rows.back().to != kInfinity)
        throw ShippedTableError("the file ends before the row to inf");
    return rows;
}

const std::vector<DeltaTRow> &ShippedDeltaTRows()
{
    // A local static is initialised once even when several threads arrive together. If parsing
    // throws, it stays uninitialised and the next call tries again.
    static const std::vector<DeltaTRow> rows = ParseShippedFile(":/data/delta-t.tsv", ParseDeltaTRows);
    return rows;
}

double DeltaTOfRow(const DeltaTRow &row, double decimalYear)
{
    const double x = row.variable == DeltaTVariable::Centuries
        ? (decimalYear - row.origin) / 100
        : decimalYear - row.origin;
    // Sums from c0 upwards, with the power of x carried along. The row "long − 0.5628·(2150 − y)"
    // at 2050 has u = 2.3: -20 + 32 · 5.29 = 149.28, less 0.5628 · 100 = 56.28, gives 93.00
    // seconds.
    double sum = 0;
    double power = 1;
    for (const double c : row.coefficients) {
        sum += c * power;
        power *= x;
    }
    if (row.linear)
        sum -= row.linear->factor * (row.linear->year - decimalYear);
    return sum;
}

double DeltaTSeconds(double decimalYear)
{
    Q_ASSERT(std::isfinite(decimalYear));
    for (const DeltaTRow &row : ShippedDeltaTRows()) {
        // Half-open ranges give a year on a boundary to the row that begins there. NaN would match
        // no row, hence the assertion above.
        if (decimalYear >= row.from && decimalYear < row.to)
            return DeltaTOfRow(row, decimalYear);
    }
    Q_UNREACHABLE();
    return 0;
}

double DecimalYearOf(CalendarDate date)
{
    // The day plays no part, so Delta T is constant within a month and steps at its end.
    return date.year + (date.month - 0.5) / 12;
}

double DeltaTAt(double julianDay, Calendar calendar)
{
    return DeltaTSeconds(DecimalYearOf(CalendarInstantOf(julianDay, calendar).date));
}

} // namespace velkaris
