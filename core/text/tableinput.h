#pragma once

#include <cstddef>
#include <cstdio>
#include <string>
#include <string_view>

namespace velkaris {

// What velkaris-calc's tables are read with, from a file, a pipe or the
// clipboard: records of tab-separated cells, one a line, as spreadsheets
// save them.

// The longest record that the table keeps: far more than four numbers need,
// so that a file of any length is read in bounded memory.
inline constexpr std::size_t kTableRecordLimit = std::size_t(1) << 20;

// A record as TableRecords hands it on.
struct TableRecord {
    std::string_view text; // without its line end; empty when too long
    std::size_t line = 1;  // the number of its first line in the input
    bool tooLong = false;  // longer than the limit: its text was not kept
};

// The records of a file in UTF-8, one at a time. A file that starts with
// the byte-order mark of UTF-16 (FF FE or FE FF) is decoded as it is read,
// half a unit at its end, and a surrogate without its other half, as
// U+FFFD; any other file is taken as UTF-8 and passed on as it is, without
// the mark of UTF-8 at its start.
//
// A line ends at "\n", "\r\n" or "\r" alone. A record is one line, or
// more where a quoted cell holds line ends: a cell that starts with a
// double quote goes on, tabs and line ends included, to the next quote
// that is not doubled ("" is a quote in it). So
//   days<TAB>"94,5<LF>"<TAB>92,5<TAB>365,25<LF>angles ...
// is a record of line 1 whose second cell holds the line end, and the
// record of line 3 follows it. A record is counted in the bytes of its
// UTF-8 text, its quoted line ends included and its own line end not; one
// longer than `limit` is handed on with tooLong, and the rest of it is read
// past without being kept.
class TableRecords
{
public:
    explicit TableRecords(std::FILE *in, std::size_t limit = kTableRecordLimit) : in_(in), limit_(limit) {}

    // The next record, valid until the next call; false at the end of the
    // input, or when reading fails: then error() is its errno (a record
    // that the failure cut short is not handed on).
    bool next(TableRecord &record);

    // The errno of a read that failed, or 0.
    int error() const { return error_; }

private:
    enum class Encoding { Unknown, Utf8, Utf16LE, Utf16BE };
    void findEncoding();
    bool fill();
    bool fillUtf16();
    void noteError();
    bool keep(const char *from, const char *to);

    std::FILE *in_;
    std::size_t limit_;
    Encoding encoding_ = Encoding::Unknown;
    // The bytes read in UTF-8, from next_ up to end_ not handed on yet.
    char bytes_[1 << 16];
    const char *next_ = bytes_;
    const char *end_ = bytes_;
    // UTF-16 as it is read: a byte of a unit whose other byte is still to
    // come, and a high surrogate whose low one is.
    unsigned char raw_[1 << 14];
    int oddByte_ = -1;
    char16_t highSurrogate_ = 0;
    bool atEnd_ = false;
    int error_ = 0;
    std::string text_;        // the record
    std::size_t line_ = 1;    // the line of the next byte
    bool crAtBytesEnd_ = false; // bytes_ ended with a "\r", whose "\n" may follow
};

// The first four cells of a record and how many it has. Cells are
// separated by tabs; a cell that starts with a double quote ends at the
// next quote alone and may hold tabs and line ends, and "" in it is one
// quote: "93°8'30""" is 93°8'30". Empty cells after the fourth are not
// counted, as a spreadsheet saves them when another row is longer:
//   days<TAB>94,5<TAB>92,5<TAB>365,25<TAB>  -> 4 cells
//   days<TAB>94,5<TAB>92,5                    -> 3 cells
class TableCells
{
public:
    // What is wrong with a record that does not split.
    enum class Fault { None, QuoteNeverClosed, TextAfterQuote };

    // Splits `record`; false, with `problem` saying why ("field 2 opens a
    // quote that is never closed"), for a quote left open at the end of the
    // input or text after a closing quote. The cells read before the
    // problem stay.
    bool split(std::string_view record);

    std::string_view operator[](int i) const { return cells_[i]; }
    std::size_t count() const { return count_; }
    const std::string &problem() const { return problem_; }
    // The same as a fault of the field numbered from 1, for a reader that
    // words it in its own language.
    Fault fault() const { return fault_; }
    std::size_t faultField() const { return faultField_; }

private:
    std::string_view cells_[4];
    std::string unquoted_[5]; // the quoted cells among the first four, and one more
    std::size_t count_ = 0;
    std::string problem_;
    Fault fault_ = Fault::None;
    std::size_t faultField_ = 0;
};

} // namespace velkaris
