/*
 * Cuts the text of a tab-separated table into numbered lines and cells, and turns cells into
 * doubles or exact sexagesimal figures. TableLines hands out views into the caller's text, which
 * LineIs, NumberCell and a table's own parser then read, so that text has to stay alive meanwhile.
 * A bad cell comes back as false or nothing, or is thrown with its line number; a resource that
 * cannot be opened or is malformed ends the program.
 */
#include "core/model/data/shippedtable.h"

#include <QFile>
#include <QString>
#include <QtGlobal>

#include <charconv>
#include <cmath>

namespace velkaris {

namespace {

// The pieces of `text` between the separators: "a,,b" -> "a", "", "b".
std::vector<std::string_view> Pieces(std::string_view text, char separator)
{
    std::vector<std::string_view> pieces;
    for (size_t end; (end = text.find(separator)) != std::string_view::npos; text.remove_prefix(end + 1))
        pieces.push_back(text.substr(0, end));
    // What follows the last separator counts even when empty: "5," gives "5" and "", and an empty
    // text gives one empty piece.
    pieces.push_back(text);
    return pieces;
}

// One unsigned number of one to three digits, below `limit`.
bool ReadDigits(std::string_view text, int limit, int64_t &value)
{
    // Three digits at most keep the value below 1000, so the sum cannot overflow. Refusing the
    // empty text is what rejects "1;" and "1;5,,2".
    if (text.empty() || text.size() > 3)
        return false;
    value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9')
            return false;
        value = value * 10 + (c - '0');
    }
    return value < limit;
}

} // namespace

bool ReadFigure(std::string_view text, int places, FixedSexagesimal &value)
{
    const size_t semicolon = text.find(';');
    int64_t whole = 0;
    if (!ReadDigits(text.substr(0, semicolon), 1000, whole))
        return false;
    const int64_t perWhole = UnitsPerWhole(places);
    int64_t units = whole * perWhole;
    if (semicolon != std::string_view::npos) {
        const std::vector<std::string_view> pieces = Pieces(text.substr(semicolon + 1), ',');
        if (pieces.size() > size_t(places))
            return false;
        // Each place is worth a sixtieth of the one before it. "2;5,40" at 2 places: 2 * 3600 =
        // 7200, then 5 * 60 and 40 * 1, together 7540.
        int64_t unit = perWhole;
        for (const std::string_view piece : pieces) {
            int64_t digit = 0;
            if (!ReadDigits(piece, 60, digit))
                return false;
            unit /= 60;
            units += digit * unit;
        }
    }
    // Assigned only once the whole text has passed, so a false result leaves the caller's figure
    // as it was.
    value = {units, places};
    return true;
}

std::vector<TableLine> TableLines(std::string_view text)
{
    std::vector<TableLine> lines;
    int number = 0;
    while (!text.empty()) {
        // Comment lines are counted too, so that the number matches the line in the file.
        ++number;
        const size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        // A '\n' at the very end leaves nothing to read, so it adds no empty line after it.
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        if (line.starts_with('#'))
            continue;
        TableLine split{number, {}};
        for (;;) {
            const size_t tab = line.find('\t');
            split.cells.push_back(line.substr(0, tab));
            if (tab == std::string_view::npos)
                break;
            line = line.substr(tab + 1);
        }
        lines.push_back(std::move(split));
    }
    return lines;
}

bool LineIs(const TableLine &line, std::string_view text)
{
    // Eats the cells and the tabs between them off the front of `text`, without building the
    // joined string.
    for (size_t i = 0; i < line.cells.size(); ++i) {
        const std::string_view cell = line.cells[i];
        if (!text.starts_with(cell))
            return false;
        text.remove_prefix(cell.size());
        if (i + 1 < line.cells.size()) {
            if (!text.starts_with('\t'))
                return false;
            text.remove_prefix(1);
        }
    }
    return text.empty();
}

void FailAtLine(int line, const std::string &fault)
{
    throw ShippedTableError("line " + std::to_string(line) + ": " + fault);
}

std::optional<double> NumberIn(std::string_view text)
{
    double value = 0;
    const char *end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // Text left over after the number ("1e") fails on `stop`, "1e999" on the error, and "inf" or
    // "nan", which from_chars accepts, on isfinite.
    if (error != std::errc() || stop != end || !std::isfinite(value))
        return std::nullopt;
    return value;
}

double NumberCell(const TableLine &line, std::string_view cell)
{
    const std::optional<double> value = NumberIn(cell);
    if (!value)
        FailAtLine(line.number, "\"" + std::string(cell) + "\" is no number");
    return *value;
}

std::string ShippedFileText(const char *resourcePath)
{
    QFile file(QString::fromLatin1(resourcePath));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("The shipped file %s is missing: %s", resourcePath, qPrintable(file.errorString()));
    return file.readAll().toStdString();
}

void FailShippedFile(const char *resourcePath, const char *fault)
{
    qFatal("The shipped file %s is malformed: %s", resourcePath, fault);
}

} // namespace velkaris
