#include "cli/table.h"

#include "core/numbertext.h"
#include "core/sexagesimal.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

struct Column {
    std::string key;
    bool notation; // this is the <key>_notation column
};

std::vector<Column> Columns(const ReportOptions &options)
{
    std::vector<Column> columns = {{"mode", false}};
    const auto add = [&](const char *key) {
        columns.push_back({key, false});
        // year_days is never a result and has no notation column.
        if (options.notation && key != KeyOf(OrbitField::YearDays))
            columns.push_back({key, true});
    };
    for (const char *key : kOrbitKeys)
        add(key);
    if (options.notation)
        add(kPartsKey);
    if (options.seasons)
        for (const char *key : kSeasonKeys)
            add(key);
    if (options.anomaly)
        for (const char *key : kAnomalyKeys)
            add(key);
    columns.push_back({"error", false});
    return columns;
}

std::string Header(const std::vector<Column> &columns)
{
    std::string line;
    for (const Column &column : columns) {
        if (!line.empty())
            line += '\t';
        line += column.key;
        if (column.notation)
            line += "_notation";
    }
    return line + '\n';
}

// One input line's cells, one per column: the fields read, copied as given,
// and the fields computed.
class Row
{
public:
    explicit Row(const std::vector<Column> &columns) : columns_(columns), cells_(columns.size()) {}

    void clear()
    {
        for (std::string &cell : cells_)
            cell.clear();
        failed = false;
    }
    // The cell of a column, by its key. The keys are string literals, so the
    // column found for one is remembered by its address, in a small table
    // of open addressing: a row asks for some fifty cells.
    std::string &cell(const char *key, bool notation = false)
    {
        // Fibonacci hashing of the address and the flag: neighbouring
        // literals land far apart.
        const std::uint64_t id = std::uint64_t(reinterpret_cast<std::uintptr_t>(key)) << 1 | notation;
        std::size_t slot = std::size_t((id * 0x9E3779B97F4A7C15ull) >> 56); // 0 to 255
        while (found_[slot].key && !(found_[slot].key == key && found_[slot].notation == notation))
            slot = (slot + 1) % kSlots;
        Found &found = found_[slot];
        if (!found.key) {
            std::size_t column = 0;
            while (column < columns_.size()
                   && !(columns_[column].notation == notation && columns_[column].key == key))
                ++column;
            found = {key, notation, column};
        }
        return found.column < cells_.size() ? cells_[found.column] : spare_;
    }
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
        // Cells are short, and a copy of a size that varies from cell to
        // cell costs more in mispredicted branches than in bytes. So each
        // cell is copied in whole blocks of 16 bytes, into room made
        // beforehand, wherever its storage holds the last block (a short
        // string's own buffer always does). A block may carry up to 16
        // bytes past the cell's text; the next cell, written from the byte
        // after the tab, covers at least 16 bytes, and the last cell's
        // excess is cut off: no stray byte stays in the line.
        constexpr std::size_t kBlock = 16;
        std::size_t room = 0;
        for (const std::string &cell : cells_)
            room += (cell.size() / kBlock + 1) * kBlock + 1;
        std::size_t at = line.size();
        line.resize(at + room);
        char *out = line.data();
        for (const std::string &cell : cells_) {
            const std::size_t blocks = cell.size() / kBlock + 1;
            if (cell.capacity() + 1 >= blocks * kBlock) {
                for (std::size_t b = 0; b < blocks; ++b)
                    std::memcpy(out + at + b * kBlock, cell.data() + b * kBlock, kBlock);
            } else {
                std::memcpy(out + at, cell.data(), cell.size());
            }
            at += cell.size();
            out[at++] = '\t';
        }
        out[at - 1] = '\n';
        line.resize(at);
    }
    bool failed = false;

private:
    struct Found {
        const char *key = nullptr; // none: a free slot
        bool notation = false;
        std::size_t column = 0; // columns_.size() when there is none
    };
    // Far more slots than keys, so that the table never fills.
    static constexpr std::size_t kSlots = 256; // the hash's eight bits
    const std::vector<Column> &columns_;
    std::vector<std::string> cells_;
    std::array<Found, kSlots> found_{};
    std::string spare_; // for a key that has no column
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
        row.cell("error") = "expected 4 tab-separated fields (MODE SPRING SUMMER YEAR), found "
            + std::to_string(count);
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
        AppendUtf8(row.cell("mode"), Printable(given));
        row.failed = true;
        AppendUtf8(row.cell("error"), QStringLiteral("MODE ") + Quoted(given)
                                          + QStringLiteral(" is neither days nor angles"));
        return;
    }
    row.cell("mode") = parts[0];

    const OrbitReport report = ReportOrbit(mode, row.text(0, parts[1]), row.text(1, parts[2]),
                                           row.text(2, parts[3]), options);
    const std::array<OrbitField, 3> inputs = InputFields(mode);
    for (int i = 0; i < 3; ++i) {
        if (!report.inputs[i])
            continue;
        row.cell(KeyOf(inputs[i])) = parts[1 + i];
        if (options.notation && i < 2)
            AppendSexagesimalNotation(row.cell(KeyOf(inputs[i]), true), *report.inputs[i]);
    }
    for (const ReportField &field : report.fields) {
        AppendNumberText(row.cell(field.key), field.value);
        if (options.notation)
            AppendSexagesimalNotation(row.cell(field.key, true), field.value);
    }
    if (!report.error.isEmpty()) {
        row.failed = true;
        AppendUtf8(row.cell("error"), report.error);
    }
}

} // namespace

TableRun RunTable(std::FILE *in, std::FILE *out, const ReportOptions &options)
{
    TableRun run;
    const FixedNumberLocale sameLocaleThroughout;
    const std::vector<Column> columns = Columns(options);
    const std::string header = Header(columns);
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
