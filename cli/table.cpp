#include "cli/table.h"

#include "cli/output.h"
#include "core/notation.h"
#include "core/numbersymbols.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdlib>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// The columns of one run, and the place of each value among them.
class TableColumns
{
public:
    explicit TableColumns(const ReportOptions &options)
    {
        columns_.push_back({"mode"});
        for (int key = 0; key < kReportKeyCount; ++key) {
            if (!Shown(ReportKey(key), options))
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
    int value(ReportKey key) const { return value_[int(key)]; }
    int notation(ReportKey key) const { return notation_[int(key)]; } // -1 for none

private:
    static bool Shown(ReportKey key, const ReportOptions &options)
    {
        if (key == ReportKey::Eks2Parts)
            return options.notation;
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
    explicit Row(const TableColumns &columns) : columns_(columns), cells_(columns.all().size()) {}

    void clear()
    {
        for (std::string &cell : cells_)
            cell.clear();
        failed = false;
    }
    std::string &mode() { return cells_[columns_.mode()]; }
    std::string &error() { return cells_[columns_.error()]; }
    std::string &value(ReportKey key) { return cells_[columns_.value(key)]; }
    // The notation column of the key; only where the table has one.
    std::string &notation(ReportKey key) { return cells_[columns_.notation(key)]; }

    // The UTF-8 `cell` as a QString, in storage kept from row to row.
    const QString &text(std::size_t slot, std::string_view cell)
    {
        QString &text = texts_[slot];
        const bool ascii = std::all_of(cell.begin(), cell.end(),
                                       [](char c) { return static_cast<unsigned char>(c) < 0x80; });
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
        for (const std::string &cell : cells_) {
            line += cell;
            line += '\t';
        }
        line.back() = '\n';
    }
    bool failed = false;

private:
    const TableColumns &columns_;
    std::vector<std::string> cells_;
    QString texts_[3]; // the three inputs
};

void ComputeRow(std::string_view line, const ReportOptions &options, Row &row)
{
    std::string_view parts[4];
    std::size_t count = 0, start = 0;
    for (std::size_t i = 0; i <= line.size(); ++i) {
        if (i == line.size() || line[i] == '\t') {
            if (count < 4)
                parts[count] = line.substr(start, i - start);
            ++count;
            start = i + 1;
        }
    }
    if (count != 4) {
        row.failed = true;
        row.error() = "expected 4 tab-separated fields (MODE SPRING SUMMER YEAR), found " + std::to_string(count);
        return;
    }
    SeasonMode mode;
    if (parts[0] == "days") {
        mode = SeasonMode::Days;
    } else if (parts[0] == "angles") {
        mode = SeasonMode::Angles;
    } else {
        // Repeated as valid UTF-8, with no control characters.
        const QString given = QString::fromUtf8(parts[0].data(), parts[0].size());
        AppendUtf8(row.mode(), Printable(given));
        row.failed = true;
        AppendUtf8(row.error(), QStringLiteral("MODE ") + Quoted(given) + QStringLiteral(" is neither days nor angles"));
        return;
    }
    row.mode() = parts[0];

    const OrbitReport report = ReportOrbit(mode, row.text(0, parts[1]), row.text(1, parts[2]),
                                           row.text(2, parts[3]), options);
    const std::array<OrbitField, 3> inputs = InputFields(mode);
    for (int i = 0; i < 3; ++i) {
        if (!report.inputs[i])
            continue;
        const ReportKey key = KeyOf(inputs[i]);
        row.value(key) = parts[1 + i];
        if (options.notation && i < 2)
            AppendSexagesimalNotation(row.notation(key), *report.inputs[i]);
    }
    for (const ReportField &field : report.fields) {
        AppendNumberText(row.value(field.key), field.value);
        if (options.notation)
            AppendSexagesimalNotation(row.notation(field.key), field.value);
    }
    if (!report.error.isEmpty()) {
        row.failed = true;
        AppendUtf8(row.error(), report.error);
    }
}

} // namespace

TableRun RunTable(std::FILE *in, std::FILE *out, const ReportOptions &options)
{
    TableRun run;
    const FixedNumberLocale sameLocaleThroughout;
    const TableColumns columns(options);
    std::string header;
    AppendHeader(header, columns.all());
    if (std::fwrite(header.data(), 1, header.size(), out) != header.size()) {
        run.writeError = errno;
        return run;
    }

    Row row(columns);
    std::string formatted;
    char *buffer = nullptr;
    std::size_t capacity = 0;
    ssize_t length;
    bool firstLine = true;
    while ((length = getline(&buffer, &capacity, in)) >= 0) {
        std::string_view line(buffer, std::size_t(length));
        if (!line.empty() && line.back() == '\n')
            line.remove_suffix(1);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        // As spreadsheets save a table: a byte-order mark before the first
        // line, a header line of their own, empty lines.
        if (firstLine && line.starts_with(kByteOrderMark))
            line.remove_prefix(kByteOrderMark.size());
        if (line.empty())
            continue;
        if (std::exchange(firstLine, false) && (line == "mode" || line.starts_with("mode\t")))
            continue;
        row.clear();
        ComputeRow(line, options, row);
        run.allComputed = run.allComputed && !row.failed;
        formatted.clear();
        row.appendTo(formatted);
        if (std::fwrite(formatted.data(), 1, formatted.size(), out) != formatted.size()) {
            run.writeError = errno;
            break;
        }
    }
    if (!run.writeError && std::ferror(in))
        run.readError = errno;
    std::free(buffer);
    return run;
}
