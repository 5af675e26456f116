#pragma once

#include "core/model/numbers/fixedplaces.h"

#include <stdexcept>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velkaris {

// The shipped tables (data/*.tsv): UTF-8 texts of tab-separated lines with
// comments, compiled into the program. One reader serves them all; each
// table's parser checks its own header, rows and figures on top of it.

// A text that is not the table's format; what() names the line and the
// fault: "line 12: arc 2 where 1;30 was due".
class ShippedTableError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// One line of a table: its number in the file, counted from 1, and its
// cells, the text between tabs.
struct TableLine {
    int number = 0;
    std::vector<std::string_view> cells;
};

// The lines of `text` that are not comments (lines that begin with '#'),
// each split at its tabs. Lines end with '\n'; the last one may lack it.
// The cells view `text`, which must outlive them.
//   "# c\na\tb\n\nc" -> {2, {"a", "b"}}, {3, {""}}, {4, {"c"}}
std::vector<TableLine> TableLines(std::string_view text);

// Whether the line's cells, joined by tabs, are `text`: a header.
//   {"arc", "chord"} is "arc\tchord"
bool LineIs(const TableLine &line, std::string_view text);

// Throws ShippedTableError "line N: FAULT".
[[noreturn]] void FailAtLine(int line, const std::string &fault);

// The text as a finite number as std::from_chars reads it: "-0.00071" and
// "1e-3", not "+1", " 1", "1e" or "inf"; nothing otherwise. A part of a cell
// ("1820" of "u=(y-1820)/100") is read with it.
std::optional<double> NumberIn(std::string_view text);

// A figure in the sexagesimal notation as a table prints it, "d;m,s,t",
// "d;m" or "d", unsigned, ASCII, the whole part below 1000 and at most
// `places` places (kFixedMinPlaces to kFixedMaxPlaces), exactly at `places`:
// no rounding of a double stands between the file and the arithmetic.
//   "0;20", 3 -> 4320 thirds   "2;5,40", 2 -> 7540 seconds   "0;60", "1;", "-1" -> false
bool ReadFigure(std::string_view text, int places, FixedSexagesimal &value);

// The cell as a number, as NumberIn reads it. Throws ShippedTableError
// naming the line where it is none.
double NumberCell(const TableLine &line, std::string_view cell);

// The text of the file at `resourcePath` among the program's resources
// (":/data/ptolemy-chords.tsv"). A shipped file that is missing is a fault of
// the build, not of a use: it ends the program with qFatal, naming it.
std::string ShippedFileText(const char *resourcePath);

// Ends the program with qFatal: "The shipped file PATH is malformed: FAULT".
[[noreturn]] void FailShippedFile(const char *resourcePath, const char *fault);

// The shipped file read by `parse` (a function of the text that returns the
// table or throws ShippedTableError). A table that is malformed ends the
// program with qFatal, naming the file and the fault. For the one static
// copy that each table keeps, made on first use:
//   static const ChordTable table = ParseShippedFile(":/data/...", ParseChordRows);
template <class Parse>
auto ParseShippedFile(const char *resourcePath, Parse parse) -> decltype(parse(std::string_view()))
{
    const std::string text = ShippedFileText(resourcePath);
    try {
        return parse(std::string_view(text));
    } catch (const ShippedTableError &error) {
        FailShippedFile(resourcePath, error.what());
    }
}

} // namespace velkaris
