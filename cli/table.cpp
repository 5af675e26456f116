/*
 * Turns a stream of season records into a tab-separated report, with one row for each record that
 * is not skipped. RunTableOf opens the input and buffers standard output; RunTable then derives
 * the columns from the options, writes the header and loops over the records. Each record is split
 * into cells, computed by ComputeRow into a Row that is reused throughout, and written before the
 * next is read. A record's failure goes into its error cell and lowers the exit status, while a
 * failed read or write ends the loop. The columns and the computation must be given the same
 * options, since values are placed by looking up their column.
 */
#include "cli/table.h"

#include "cli/output.h"
#include "core/text/tableinput.h"
#include "core/text/notation.h"
#include "core/text/numbersymbols.h"
#include "core/text/numbertext.h"

#include <QFile>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace velkaris {

namespace {

// The columns of one run, and the place of each value among them.
class TableColumns
{
public:
    // Columns are numbered in the order of appending: the index is the size just before each push.
    // With notation on, a key placed at 1 has its notation at 2 and the next key starts at 3.
    explicit TableColumns(const ReportOptions &options)
    {
        columns_.push_back({"mode"});
        for (int key = 0; key < kReportKeyCount; ++key) {
            if (!HasColumn(ReportKey(key), options))
                continue;
            value_[key] = int(columns_.size());
            columns_.push_back({kReportKeyNames[key]});
            // year_days is never a result and has no notation column.
            if (options.notation && ReportKey(key) != ReportKey::YearDays) {
                notation_[key] = int(columns_.size());
                columns_.push_back({kReportKeyNames[key], true});
            }
        }
        columns_.push_back({"error"});
    }

    const std::vector<Column> &all() const { return columns_; }
    int mode() const { return 0; }
    int error() const { return int(columns_.size()) - 1; }
    // Gives -1 for a key that the options leave out. Row uses the result as an index without a
    // check, so such a key must not be asked for there.
    int value(ReportKey key) const { return value_[int(key)]; }
    int notation(ReportKey key) const { return notation_[int(key)]; } // -1 for none

private:
    // Whether the options ask for the key's column.
    static bool HasColumn(ReportKey key, const ReportOptions &options)
    {
        if (key == ReportKey::Eks2Parts)
            return options.notation;
        // These range tests rest on the order in which ReportKey declares its keys: a key added
        // between AutumnAngle and WinterDays follows the seasons option, and one added from
        // MaxEquation on follows the anomaly option.
        if (key >= ReportKey::AutumnAngle && key <= ReportKey::WinterDays)
            return options.seasons;
        if (key >= ReportKey::MaxEquation)
            return options.anomaly;
        return true;
    }

    std::vector<Column> columns_;
    std::array<int, kReportKeyCount> value_ = MissingColumns();
    std::array<int, kReportKeyCount> notation_ = MissingColumns();

    static constexpr std::array<int, kReportKeyCount> MissingColumns()
    {
        std::array<int, kReportKeyCount> none{};
        none.fill(-1);
        return none;
    }
};

// One input line's cells, one per column: the fields read, copied as given,
// and the fields computed.
class Row
{
public:
    // Keeps a reference to the columns, which must outlive the row. One cell per column is
    // allotted here, so a row has the header's width even when most of its cells stay empty.
    explicit Row(const TableColumns &columns) : columns_(columns), cells_(columns.all().size()) {}

    void clear()
    {
        // The strings are emptied one by one because the vector itself must keep its size, which
        // the column indices rely on.
        for (std::string &cell : cells_)
            cell.clear();
        failed = false;
    }
    std::string &mode() { return cells_[columns_.mode()]; }
    std::string &error() { return cells_[columns_.error()]; }
    std::string &value(ReportKey key) { return cells_[columns_.value(key)]; }
    // The notation column of the key; only where the table has one.
    std::string &notation(ReportKey key) { return cells_[columns_.notation(key)]; }

    // The UTF-8 `cell` as a QString, in storage kept from row to row;
    // `printable` tells whether it is printable ASCII, as most cells are.
    const QString &text(std::size_t slot, std::string_view cell, bool &printable)
    {
        // Each input has a slot of its own, so the text returned for one stays valid while the
        // others are converted; ComputeRow holds pointers to three at once.
        QString &text = texts_[slot];
        // One unsigned comparison tests both ends of 0x20 to 0x7E: a tab, 0x09, wraps round to a
        // huge number, and 0x7F gives 0x5F, which is just too large.
        printable = std::all_of(cell.begin(), cell.end(),
                                [](char c) { return static_cast<unsigned char>(c) - 0x20u < 0x5Fu; });
        const bool ascii = printable || std::all_of(cell.begin(), cell.end(), [](char c) {
            return static_cast<unsigned char>(c) < 0x80;
        });
        if (ascii) {
            text.resize(qsizetype(cell.size()));
            std::copy(cell.begin(), cell.end(), text.data());
        } else {
            text = QString::fromUtf8(cell.data(), qsizetype(cell.size()));
        }
        return text;
    }

    void appendTo(std::string &line) const
    {
        // The length is summed first so that the line is resized once and then filled in place.
        // Each cell needs its bytes and one separator: "days", an empty cell and "x" take 5 + 1 +
        // 2 = 8.
        std::size_t at = line.size();
        std::size_t size = at;
        for (const std::string &cell : cells_)
            size += cell.size() + 1;
        line.resize(size);
        char *const bytes = line.data();
        for (const std::string &cell : cells_) {
            if (!cell.empty()) {
                std::memcpy(bytes + at, cell.data(), cell.size());
                at += cell.size();
            }
            bytes[at++] = '\t';
        }
        // The last separator becomes the line end. There is always one to replace, as the mode and
        // error columns exist under every choice of options.
        line.back() = '\n';
    }
    bool failed = false;

private:
    const TableColumns &columns_;
    std::vector<std::string> cells_;
    QString texts_[3]; // the three inputs
};

// The error cell of the line `number`, begun with it: "line 7: ".
std::string &ErrorOfLine(Row &row, std::size_t number)
{
    // Set together with the message, so that a row with an error text also counts as failed in
    // RunTable. The text replaces what the cell held, and callers append the reason to it.
    row.failed = true;
    std::string &error = row.error();
    error = "line ";
    error += std::to_string(number);
    error += ": ";
    return error;
}

// A cell copied as given, its control characters and line separators shown
// as '?': a number's text may hold blanks that the reader skips, a tab or a
// line break among them in a quoted cell.
void CopyCell(std::string &out, std::string_view given, const QString &text, bool printableAscii)
{
    if (printableAscii)
        out.append(given); // to the cell cleared for the row
    else
        AppendUtf8(out, Printable(text));
}

// Expects a cleared row, because its cells are appended to. The count and the mode are checked
// first, and a fault in either returns before the orbit is computed.
void ComputeRow(const TableCells &cells, std::size_t number, const ReportOptions &options,
                const NumberSymbols &symbols, Row &row)
{
    if (cells.count() != 4) {
        ErrorOfLine(row, number) += "expected 4 tab-separated fields (MODE SPRING SUMMER YEAR), found "
            + std::to_string(cells.count());
        return;
    }
    SeasonMode mode;
    if (cells[0] == "days") {
        mode = SeasonMode::Days;
    } else if (cells[0] == "angles") {
        mode = SeasonMode::Angles;
    } else {
        // Repeated as valid UTF-8, with no control characters.
        const QString given = QString::fromUtf8(cells[0].data(), qsizetype(cells[0].size()));
        AppendUtf8(row.mode(), Printable(given));
        AppendUtf8(ErrorOfLine(row, number),
                   QStringLiteral("MODE ") + Quoted(given) + QStringLiteral(" is neither days nor angles"));
        return;
    }
    row.mode().append(cells[0]);

    const QString *texts[3];
    bool printable[3];
    for (int i = 0; i < 3; ++i)
        texts[i] = &row.text(std::size_t(i), cells[1 + i], printable[i]);
    const OrbitReport report = ReportOrbit(mode, *texts[0], *texts[1], *texts[2], options);
    const std::array<OrbitField, 3> inputs = InputFields(mode);
    for (int i = 0; i < 3; ++i) {
        // An input without a value in the report leaves its cells empty; the inputs that do have
        // one are still shown beside the error.
        if (!report.inputs[i])
            continue;
        const ReportKey key = KeyOf(inputs[i]);
        CopyCell(row.value(key), cells[1 + i], *texts[i], printable[i]);
        // The third input is the year, which has no notation column to write to.
        if (options.notation && i < 2)
            AppendSexagesimalNotation(row.notation(key), *report.inputs[i], symbols);
    }
    for (const ReportField &field : report.fields) {
        AppendDoubleText(row.value(field.key), field.value, symbols);
        if (options.notation)
            AppendSexagesimalNotation(row.notation(field.key), field.value, symbols);
    }
    // Comes last and does not undo the cells above: a row may carry both values and an error.
    if (!report.error.isEmpty())
        AppendUtf8(ErrorOfLine(row, number), report.error);
}

// A first line whose first cell is "mode", in any case: a header.
bool IsHeader(const TableCells &cells)
{
    constexpr std::string_view kMode = "mode";
    const std::string_view first = cells[0];
    // The lengths must match before the letters are compared. Setting bit 0x20 turns 'M' (0x4D)
    // into 'm' (0x6D) and leaves 'm' as it is.
    return cells.count() > 0 && first.size() == kMode.size()
        && std::equal(first.begin(), first.end(), kMode.begin(),
                      [](char a, char b) { return (a | 0x20) == b; });
}

// A size in bytes for a message: "1 MiB", "64 bytes".
std::string SizeText(std::size_t bytes)
{
    constexpr std::size_t kMiB = std::size_t(1) << 20;
    // Whole multiples are shown in MiB, anything else exactly: 1048576 gives "1 MiB", 1572864
    // stays "1572864 bytes".
    if (bytes % kMiB == 0)
        return std::to_string(bytes / kMiB) + " MiB";
    return std::to_string(bytes) + (bytes == 1 ? " byte" : " bytes");
}

} // namespace

TableRun RunTable(std::FILE *in, CheckedWriter &out, const ReportOptions &options, std::size_t recordLimit)
{
    TableRun run;
    const FixedNumberLocale sameLocaleThroughout;
    const NumberSymbols &symbols = CurrentNumberSymbols();
    const TableColumns columns(options);
    std::string header;
    AppendHeader(header, columns.all());
    // Written before the first read, so an empty input still yields the header line.
    if (!out.write(header))
        return run;

    Row row(columns);
    TableRecords records(in, recordLimit);
    TableCells cells;
    std::string formatted;
    TableRecord record;
    bool headerPossible = true;
    while (records.next(record)) {
        // Passed over before headerPossible is touched, so a header may follow empty lines. A
        // record that is too long is let through even when its text is empty, to be reported
        // below.
        if (record.text.empty() && !record.tooLong)
            continue;
        row.clear();
        if (record.tooLong) {
            headerPossible = false;
            ErrorOfLine(row, record.line) += "a record longer than " + SizeText(recordLimit);
        } else {
            const bool split = cells.split(record.text);
            // The exchange lets just one record be tested as a header. The test precedes the look
            // at `split`, so a header whose split failed is skipped rather than reported.
            if (std::exchange(headerPossible, false) && IsHeader(cells))
                continue;
            if (split)
                ComputeRow(cells, record.line, options, symbols, row);
            else
                ErrorOfLine(row, record.line) += cells.problem();
        }
        run.allComputed = run.allComputed && !row.failed;
        formatted.clear();
        row.appendTo(formatted);
        if (!out.write(formatted))
            return run;
    }
    // Reached when the records run out or a read fails; a failed write has returned earlier with
    // readError still 0.
    run.readError = records.error();
    return run;
}

int RunTableOf(const QString &file, const ReportOptions &options)
{
    const bool fromStdin = file.isEmpty() || file == QLatin1String("-");
    const QString inputName = fromStdin ? QStringLiteral("standard input") : file;
    std::FILE *in = fromStdin ? stdin : std::fopen(QFile::encodeName(file).constData(), "r");
    if (!in)
        return ReportFailure(QStringLiteral("cannot open ") + inputName + QStringLiteral(": ") + ErrorText(errno));
    // Static because stdout goes on using the buffer after this function returns, until the
    // program's end. setvbuf has to come before the first output on the stream.
    static char buffer[1 << 16];
    std::setvbuf(stdout, buffer, _IOFBF, sizeof buffer);
    const TableRun run = RunTable(in, StandardOutput(), options);
    if (!fromStdin)
        std::fclose(in);
    // Flushed before the status is chosen, since buffered rows may fail to be written only now. An
    // output failure takes precedence over a read error.
    if (FlushStandardOutput())
        return kFailure;
    if (run.readError)
        return ReportFailure(QStringLiteral("cannot read ") + inputName + QStringLiteral(": ") + ErrorText(run.readError));
    return run.allComputed ? kSuccess : kFailure;
}

} // namespace velkaris
