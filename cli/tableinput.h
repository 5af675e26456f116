#pragma once

#include <QString>

#include <cstdio>
#include <string>
#include <string_view>

namespace velkaris {

// What velkaris-calc table reads: lines of tab-separated cells, as
// spreadsheets save them.

// The lines of a file in UTF-8, one at a time, without their line ends
// ("\n" or "\r\n") and without a byte-order mark at the start. A file that
// starts with the mark of UTF-16 (FF FE or FE FF) is decoded as it is read,
// half a unit at its end as U+FFFD; any other file is taken as UTF-8 and
// passed on as it is.
class TableLines
{
public:
    explicit TableLines(std::FILE *in) : in_(in) {}
    ~TableLines();
    TableLines(const TableLines &) = delete;
    TableLines &operator=(const TableLines &) = delete;

    // The next line, valid until the next call; false at the end of the
    // input or when reading fails (ferror tells which).
    bool next(std::string_view &line);

private:
    enum class Encoding { Unknown, Utf8, Utf16LE, Utf16BE };
    void findEncoding();
    bool nextUtf8(std::string_view &line);
    bool nextUtf16(std::string_view &line);
    bool readUnit(char16_t &unit);

    std::FILE *in_;
    Encoding encoding_ = Encoding::Unknown;
    std::string start_; // bytes read in looking for a byte-order mark, not one
    char *buffer_ = nullptr;
    std::size_t capacity_ = 0;
    QString units_;     // a line of UTF-16
    std::string utf8_;  // a line decoded, or the first line with start_
};

// The first four cells of a line and how many it has. Cells are separated
// by tabs; a cell that starts with a double quote ends at the next quote
// alone and may hold tabs, and "" in it is one quote: "93°8'30""" is
// 93°8'30". Empty cells after the fourth are not counted, as a spreadsheet
// saves them when another row is longer:
//   days<TAB>94,5<TAB>92,5<TAB>365,25<TAB>  -> 4 cells
//   days<TAB>94,5<TAB>92,5                    -> 3 cells
class TableCells
{
public:
    // Splits `line`; false, with `problem` saying why ("field 2 opens a
    // quote that the line does not close"), for a quote left open or text
    // after a closing quote. The cells read before the problem stay.
    bool split(std::string_view line);

    std::string_view operator[](int i) const { return cells_[i]; }
    std::size_t count() const { return count_; }
    const std::string &problem() const { return problem_; }

private:
    std::string_view cells_[4];
    std::string unquoted_[5]; // the quoted cells among the first four, and one more
    std::size_t count_ = 0;
    std::string problem_;
};

} // namespace velkaris
