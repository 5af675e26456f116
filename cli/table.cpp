#include "cli/table.h"

#include "core/sexagesimal.h"

#include <QByteArray>
#include <QHash>
#include <QList>

#include <cstdlib>
#include <string_view>

namespace {

// The value columns, in order; year_days is never a result and has no
// notation column.
const char *const kValueColumns[] = {
    "spring_days", "summer_days", "year_days", "spring_angle", "summer_angle", "alfa_plus",
    "alfa_minus", "sin_alfa_plus", "sin_alfa_minus", "tg_alfa_a", "alfa_a", "eks2", "eks",
};
const char *const kPartsColumns[] = {"eks2_parts"};
const char *const kSeasonColumns[] = {"autumn_angle", "winter_angle", "autumn_days", "winter_days"};

struct Column {
    QByteArray key;
    bool notation; // this is the <key>_notation column
};

QList<Column> Columns(const ReportOptions &options)
{
    QList<Column> columns = {{"mode", false}};
    const auto add = [&](const char *key) {
        columns.append({key, false});
        if (options.notation && std::string_view(key) != "year_days")
            columns.append({key, true});
    };
    for (const char *key : kValueColumns)
        add(key);
    if (options.notation)
        for (const char *key : kPartsColumns)
            add(key);
    if (options.seasons)
        for (const char *key : kSeasonColumns)
            add(key);
    columns.append({"error", false});
    return columns;
}

QByteArray Header(const QList<Column> &columns)
{
    QByteArray line;
    for (const Column &column : columns) {
        if (!line.isEmpty())
            line += '\t';
        line += column.key;
        if (column.notation)
            line += "_notation";
    }
    return line + '\n';
}

// One input line's cells by column key: the fields read, copied as given,
// and the fields computed.
struct Row {
    QHash<QByteArray, QByteArray> cells;
    bool failed = false;
};

Row ComputeRow(const QByteArray &line, const ReportOptions &options)
{
    Row row;
    const QList<QByteArray> parts = line.split('\t');
    if (parts.size() != 4) {
        row.failed = true;
        row.cells["error"] = "expected 4 tab-separated fields (MODE SPRING SUMMER YEAR), found "
            + QByteArray::number(parts.size());
        return row;
    }
    row.cells["mode"] = parts[0];
    SeasonMode mode;
    if (parts[0] == "days") {
        mode = SeasonMode::Days;
    } else if (parts[0] == "angles") {
        mode = SeasonMode::Angles;
    } else {
        row.failed = true;
        row.cells["error"] = ("MODE " + Quoted(QString::fromUtf8(parts[0])) + " is neither days nor angles").toUtf8();
        return row;
    }

    const OrbitReport report = ReportOrbit(mode, QString::fromUtf8(parts[1]), QString::fromUtf8(parts[2]),
                                           QString::fromUtf8(parts[3]), options);
    const char *const readKeys[3] = {
        mode == SeasonMode::Days ? "spring_days" : "spring_angle",
        mode == SeasonMode::Days ? "summer_days" : "summer_angle",
        "year_days",
    };
    for (int i = 0; i < 3; ++i) {
        if (!report.inputs[i])
            continue;
        row.cells[readKeys[i]] = parts[1 + i];
        if (options.notation && i < 2)
            row.cells[QByteArray(readKeys[i]) + "_notation"] = SexagesimalNotation(*report.inputs[i]).toUtf8();
    }
    for (const ReportField &field : report.fields) {
        row.cells[field.key] = field.text.toUtf8();
        if (options.notation)
            row.cells[QByteArray(field.key) + "_notation"] = field.notation.toUtf8();
    }
    if (!report.error.isEmpty()) {
        row.failed = true;
        row.cells["error"] = report.error.toUtf8();
    }
    return row;
}

QByteArray Format(const Row &row, const QList<Column> &columns)
{
    QByteArray line;
    bool first = true;
    for (const Column &column : columns) {
        if (!first)
            line += '\t';
        first = false;
        line += row.cells.value(column.notation ? column.key + "_notation" : column.key);
    }
    return line + '\n';
}

} // namespace

bool RunTable(std::FILE *in, std::FILE *out, const ReportOptions &options)
{
    const QList<Column> columns = Columns(options);
    const QByteArray header = Header(columns);
    std::fwrite(header.constData(), 1, header.size(), out);

    bool allComputed = true;
    char *buffer = nullptr;
    std::size_t capacity = 0;
    ssize_t length;
    while ((length = getline(&buffer, &capacity, in)) >= 0) {
        QByteArray line(buffer, length);
        if (line.endsWith('\n'))
            line.chop(1);
        if (line.endsWith('\r'))
            line.chop(1);
        const Row row = ComputeRow(line, options);
        allComputed = allComputed && !row.failed;
        const QByteArray formatted = Format(row, columns);
        std::fwrite(formatted.constData(), 1, formatted.size(), out);
    }
    std::free(buffer);
    return allComputed;
}
