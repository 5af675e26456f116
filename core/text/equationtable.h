#pragma once

#include "core/model/orbit/tablefit.h"

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <exception>
#include <optional>
#include <utility>
#include <vector>

namespace velkaris {

// A historical table of the equation of anomaly as it is read, for the fit
// of tablefit.h: from the tab-separated lines that a spreadsheet saves
// (tableinput.h), or from a record of an edited table as the DISHAS
// database exports it (JSON, "table_content").
//
// The lines: ARGUMENT<TAB>ENTRY, the mean anomaly from the apogee and the
// equation there, in degrees, each a decimal number in the locale or the
// historians' notation (fieldtext.h: "10", "1;59", "-0;2,10", "1°59′").
// An entry that is empty, or a dash alone ("-", "−", "–", "—"), is missing:
// it is counted and not fitted; so is one of a line with the argument
// alone. Skipped: empty lines, lines that begin with '#' (comments, as the
// shipped tables have them), and a first line whose ARGUMENT is no number
// (a header: "course<TAB>correction"). Cells after the second must be empty.
//
// The record: the arguments source_value_original.args.argument1[].value
// and the entries source_value_original.entry[].value, each a list of place
// texts, the whole part first with the sign ("-0", "02", "10" is -0;2,10);
// entry_significant_fractional_place is the entries' count of places, and
// symmetries[].sign, where it is given, 1 or -1. An entry whose places are
// all empty is missing.

// How a table's last place is counted.
enum class TableScale {
    Sexagesimal, // its unit is 60^-places of a degree
    Decimal,     // 10^-places: every entry written as a decimal number
};

struct EquationTableRow {
    std::size_t line = 0; // of the input; for a record, the entry's number from 1
    QString argument;     // as printed
    QString entry;        // as printed; for a missing entry, as printed or empty
    double argumentValue = 0;
    std::optional<double> entryValue; // none for a missing entry
};

struct EquationTable {
    std::vector<EquationTableRow> rows;
    std::size_t missing = 0;
    int places = 0; // of the entries: the most written, or the record's
    TableScale scale = TableScale::Sexagesimal;
    // For a DISHAS record, its title and editor: "Equation of Sun from the
    // Parisian Alfonsine Tables, Kremer R. (and Gislen L.), 2020"; empty
    // for lines.
    QString title;

    // The entries that are not missing, in order, and the row of each.
    std::vector<TableEntry> entries() const;
    std::vector<std::size_t> rowsOfEntries() const;
};

// The unit of the last place at `places`, in degrees: 60^-places or
// 10^-places.
double UnitOfPlaces(TableScale scale, int places);

// The most places that may be given for a table's entries, as the notation
// writes them.
inline constexpr int kMostEntryPlaces = 5;

// Why a table cannot be read. Each fault names where: the line or the
// record's path, and the text that is wrong.
enum class EquationTableFault {
    NotANumber,         // line: the argument or entry `text` is no number
    ArgumentOutOfRange, // line: the argument `text` is outside 0 to 360
    TooManyFields,      // line: `count` fields, where two are read
    QuoteNeverClosed,   // line: field `count` opens a quote that is never closed
    TextAfterQuote,     // line: field `count` goes on after its closing quote
    RecordTooLong,      // line: longer than 1 MiB
    TooLarge,           // the input is longer than kLongestTableInput
    NotJson,            // a record that is no JSON: `text` is the parser's reason
    MissingKey,         // the record lacks `path`
    NotAPlace,          // the place `text` at `path` is not a whole number from 0 to 59
    MisplacedSign,      // the place `text` at `path` has a sign, which only the first may
    PlacesDiffer,       // the entry at `path` has `count` places, not the record's
    WrongSign,          // symmetries' sign `text` at `path` is neither 1 nor -1
    CountsDiffer,       // `count` entries, not as many as the arguments
    NotSexagesimal,     // the record's entries are of the type `text`
};

class EquationTableError : public std::exception
{
public:
    EquationTableError(EquationTableFault fault, std::size_t line, QString text, QString path = {},
                       std::size_t count = 0)
        : fault(fault), line(line), text(std::move(text)), path(std::move(path)), count(count)
    {
    }
    const char *what() const noexcept override { return "not a table of the equation"; }

    EquationTableFault fault;
    std::size_t line;
    QString text;
    QString path;
    std::size_t count;
    bool entry = false; // NotANumber: the entry, not the argument
};

// The longest input read: far more than any table needs, so that what is
// read is bounded.
inline constexpr qsizetype kLongestTableInput = qsizetype(64) << 20;

// Reads a table from the bytes of a file or of the clipboard: a DISHAS
// record where the first character (after blanks and a UTF-8 byte-order
// mark) is '{', the lines otherwise, in the encodings that tableinput.h
// reads. Throws EquationTableError.
EquationTable ReadEquationTable(const QByteArray &bytes);

// The same with the places of the entries given instead of found: 0 to
// kMostEntryPlaces.
EquationTable WithPlaces(EquationTable table, int places);

} // namespace velkaris
