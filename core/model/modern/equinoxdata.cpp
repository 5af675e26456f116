/*
 * Checks the shipped equinox table against its fixed layout and fills an EquinoxData from it.
 * TableLines does the splitting and NumberCell the number reading; what is left here is the order
 * of headers, rows and terms, followed with one index that moves forward only. Faults are thrown
 * as ShippedTableError, which ParseShippedFile turns into the end of the program when the shipped
 * copy is loaded.
 */
#include "core/model/modern/equinoxdata.h"

#include "core/model/data/shippedtable.h"

#include <string>
#include <vector>

namespace velkaris {

namespace {

constexpr std::string_view kMeanHeader = "table\tevent\tc0\tc1\tc2\tc3\tc4";
constexpr std::string_view kTermsHeader = "A\tB\tC";
// Kept in the order of SolarEvent, because the position found here is the index that readers of
// the tables get by casting the enum.
constexpr std::array<std::string_view, 4> kEventNames = {"march", "june", "september", "december"};

[[noreturn]] void Fail(const TableLine &line, const std::string &fault)
{
    FailAtLine(line.number, fault);
}

[[noreturn]] void FailAtEnd(const std::string &missing)
{
    throw ShippedTableError("the file ends before " + missing);
}

void ReadMeanRow(const TableLine &line, EquinoxData &data, std::array<bool, 8> &seen)
{
    // A reference to the cells already split, which `line` keeps alive for the whole call.
    const std::vector<std::string_view> &fields = line.cells;
    if (fields.size() != 7)
        Fail(line, "a row of the mean instants has 7 fields");
    int table = -1;
    if (fields[0] == "27.A")
        table = 0;
    else if (fields[0] == "27.B")
        table = 1;
    else
        Fail(line, "\"" + std::string(fields[0]) + "\" is neither table 27.A nor 27.B");
    int event = -1;
    for (int i = 0; i < 4; ++i) {
        if (fields[1] == kEventNames[i])
            event = i;
    }
    if (event < 0)
        Fail(line, "\"" + std::string(fields[1]) + "\" is no event");
    // Slots 0 to 3 are 27.A and 4 to 7 are 27.B, so 27.B march is slot 4.
    bool &done = seen[table * 4 + event];
    if (done)
        Fail(line, "a second row for " + std::string(fields[0]) + " " + std::string(fields[1]));
    // Set before the numbers are read, which does no harm: a bad number throws and the whole parse
    // is given up.
    done = true;
    MeanInstantCoefficients &c = (table == 0 ? data.table27A : data.table27B)[event];
    for (int i = 0; i < 5; ++i)
        c[i] = NumberCell(line, fields[2 + i]);
}

PeriodicTerm ReadTerm(const TableLine &line)
{
    const std::vector<std::string_view> &fields = line.cells;
    if (fields.size() != 3)
        Fail(line, "a periodic term has 3 fields");
    return {NumberCell(line, fields[0]), NumberCell(line, fields[1]), NumberCell(line, fields[2])};
}

} // namespace

EquinoxData ParseEquinoxData(std::string_view text)
{
    const std::vector<TableLine> lines = TableLines(text);
    size_t next = 0;
    const auto expectHeader = [&](std::string_view header) {
        if (next == lines.size())
            FailAtEnd("the header \"" + std::string(header) + "\"");
        if (!LineIs(lines[next], header))
            Fail(lines[next], "the header \"" + std::string(header) + "\" is expected");
        ++next;
    };

    EquinoxData data;
    expectHeader(kMeanHeader);
    std::array<bool, 8> seen{};
    // The rows may come in any order; eight without a repeat cover both tables and the four
    // events.
    for (int row = 0; row < 8; ++row) {
        if (next == lines.size())
            FailAtEnd("the 8 rows of mean instants");
        // Caught before ReadMeanRow, so that a missing row is named as such and not as a wrong
        // count of fields.
        if (LineIs(lines[next], kTermsHeader))
            Fail(lines[next], "8 rows of mean instants are expected");
        ReadMeanRow(lines[next++], data, seen);
    }
    expectHeader(kTermsHeader);
    for (PeriodicTerm &term : data.terms) {
        if (next == lines.size())
            FailAtEnd("the 24 periodic terms");
        term = ReadTerm(lines[next++]);
    }
    // Any further line that is not a comment is a fault, an empty one included.
    if (next != lines.size())
        Fail(lines[next], "the file goes on after the 24th periodic term");
    return data;
}

const EquinoxData &ShippedEquinoxData()
{
    static const EquinoxData data = ParseShippedFile(":/data/meeus-equinoxes.tsv", ParseEquinoxData);
    return data;
}

} // namespace velkaris
