/*
 * Parses the table of equinox coefficients into an EquinoxData and keeps one copy of the shipped
 * table for the program. ParseEquinoxData lists the lines that are not comments, then walks them
 * with a single index through the first header, the mean rows, the second header and the periodic
 * terms, throwing EquinoxDataError at the first departure. ShippedEquinoxData runs that parse on
 * the resource at its first call; there an error ends the program instead of reaching the caller.
 */
#include "core/model/equinoxdata.h"

#include <QFile>
#include <QtGlobal>

#include <charconv>
#include <cmath>
#include <string>
#include <vector>

namespace velkaris {

namespace {

constexpr std::string_view kMeanHeader = "table\tevent\tc0\tc1\tc2\tc3\tc4";
constexpr std::string_view kTermsHeader = "A\tB\tC";
// The position of a name becomes the event's index in table27A and table27B, so reordering the
// names would file coefficients under another event.
constexpr std::array<std::string_view, 4> kEventNames = {"march", "june", "september", "december"};

// The lines of the text and their numbers from 1, comments left out.
struct Line {
    int number = 0;
    std::string_view text;
};

// The lines view `text`, which must outlive them. An empty line is kept, and so fails later as a
// header, row or term.
std::vector<Line> DataLines(std::string_view text)
{
    std::vector<Line> lines;
    int number = 0;
    while (!text.empty()) {
        ++number;
        const size_t end = text.find('\n');
        const std::string_view line = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        if (!line.starts_with('#'))
            lines.push_back({number, line});
    }
    return lines;
}

[[noreturn]] void Fail(const Line &line, const std::string &fault)
{
    throw EquinoxDataError("line " + std::to_string(line.number) + ": " + fault);
}

// For a text that runs out, where there is no line left to name.
[[noreturn]] void FailAtEnd(const std::string &missing)
{
    throw EquinoxDataError("the file ends before " + missing);
}

// There is one field more than there are tabs: "A\t\tC" gives three, the middle one empty.
std::vector<std::string_view> Fields(std::string_view text)
{
    std::vector<std::string_view> fields;
    for (;;) {
        const size_t tab = text.find('\t');
        fields.push_back(text.substr(0, tab));
        if (tab == std::string_view::npos)
            return fields;
        text = text.substr(tab + 1);
    }
}

double Number(const Line &line, std::string_view field)
{
    double value = 0;
    const char *end = field.data() + field.size();
    const auto [stop, error] = std::from_chars(field.data(), end, value);
    // The number has to fill the field and be finite: from_chars alone would accept "1x" as 1, and
    // also "inf".
    if (error != std::errc() || stop != end || !std::isfinite(value))
        Fail(line, "\"" + std::string(field) + "\" is no number");
    return value;
}

void ReadMeanRow(const Line &line, EquinoxData &data, std::array<bool, 8> &seen)
{
    const std::vector<std::string_view> fields = Fields(line.text);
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
    // One flag for each pair of table and event: 27.B september is 1 * 4 + 2 = 6. Neither index
    // can still be -1 here, since Fail does not return.
    bool &done = seen[table * 4 + event];
    if (done)
        Fail(line, "a second row for " + std::string(fields[0]) + " " + std::string(fields[1]));
    done = true;
    MeanInstantCoefficients &c = (table == 0 ? data.table27A : data.table27B)[event];
    // The fields 2 to 6 are c0 to c4, after the table and the event.
    for (int i = 0; i < 5; ++i)
        c[i] = Number(line, fields[2 + i]);
}

PeriodicTerm ReadTerm(const Line &line)
{
    const std::vector<std::string_view> fields = Fields(line.text);
    if (fields.size() != 3)
        Fail(line, "a periodic term has 3 fields");
    // A braced list is evaluated from left to right, so the leftmost bad field is the one
    // reported.
    return {Number(line, fields[0]), Number(line, fields[1]), Number(line, fields[2])};
}

} // namespace

EquinoxData ParseEquinoxData(std::string_view text)
{
    const std::vector<Line> lines = DataLines(text);
    size_t next = 0;
    // Moves `next` on only when the header matches; the failing paths throw.
    const auto expectHeader = [&](std::string_view header) {
        if (next == lines.size())
            FailAtEnd("the header \"" + std::string(header) + "\"");
        if (lines[next].text != header)
            Fail(lines[next], "the header \"" + std::string(header) + "\" is expected");
        ++next;
    };

    EquinoxData data;
    expectHeader(kMeanHeader);
    std::array<bool, 8> seen{};
    // Eight rows with no pair repeated must fill all eight slots, so no separate check for a
    // missing row is needed.
    for (int row = 0; row < 8; ++row) {
        if (next == lines.size())
            FailAtEnd("the 8 rows of mean instants");
        // With a row too few, the second header would otherwise be reported as a row with the
        // wrong number of fields.
        if (lines[next].text == kTermsHeader)
            Fail(lines[next], "8 rows of mean instants are expected");
        ReadMeanRow(lines[next++], data, seen);
    }
    expectHeader(kTermsHeader);
    // The size of the array sets how many terms are read, and they keep the file's order.
    for (PeriodicTerm &term : data.terms) {
        if (next == lines.size())
            FailAtEnd("the 24 periodic terms");
        term = ReadTerm(lines[next++]);
    }
    if (next != lines.size())
        Fail(lines[next], "the file goes on after the 24th periodic term");
    return data;
}

namespace {

EquinoxData LoadShippedEquinoxData()
{
    const QString name = QStringLiteral(":/data/meeus-equinoxes.tsv");
    QFile file(name);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("%s: %s", qPrintable(name), qPrintable(file.errorString()));
    // The parser works on views into these bytes, so they are held here until it returns.
    const QByteArray text = file.readAll();
    try {
        return ParseEquinoxData(std::string_view(text.constData(), size_t(text.size())));
    } catch (const EquinoxDataError &error) {
        qFatal("%s, %s", qPrintable(name), error.what());
    }
}

} // namespace

const EquinoxData &ShippedEquinoxData()
{
    // A function-local static is initialised once, even when several threads make the first call
    // together.
    static const EquinoxData data = LoadShippedEquinoxData();
    return data;
}

} // namespace velkaris
