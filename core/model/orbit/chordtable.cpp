#include "core/model/orbit/chordtable.h"

#include "core/model/data/shippedtable.h"

#include <algorithm>
#include <string>

namespace velkaris {

namespace {

// Every figure of the file is read to thirds.
constexpr int kFigurePlaces = 3;
constexpr int64_t kThirdsPerWhole = 216000;

const char kResourcePath[] = ":/data/ptolemy-chords.tsv";
const char kHeader[] = "arc\tchord\tsixtieths";

// Reads `line` as the row after those `read`; throws ShippedTableError
// naming what is wrong with it.
ChordRow ReadRow(const TableLine &line, const std::vector<ChordRow> &read)
{
    ChordRow row;
    const std::vector<std::string_view> &cells = line.cells;
    if (cells.size() != 3 || !ReadFigure(cells[0], kFigurePlaces, row.arc)
        || !ReadFigure(cells[1], kFigurePlaces, row.chord) || !ReadFigure(cells[2], kFigurePlaces, row.sixtieths))
        FailAtLine(line.number, "not three figures d;m,s");
    if (read.size() == std::size_t(kChordRowCount))
        FailAtLine(line.number, "a row beyond 180");
    const int64_t due = int64_t(read.size() + 1) * kThirdsPerWhole / 2;
    if (row.arc.units != due)
        FailAtLine(line.number, "arc " + std::string(cells[0]) + " where " + FixedText({due / 3600, 1}) + " was due");
    if (!read.empty() && row.chord.units <= read.back().chord.units)
        FailAtLine(line.number, "the chord does not rise");
    const bool last = read.size() + 1 == std::size_t(kChordRowCount);
    if (last && row.chord.units != 120 * kThirdsPerWhole)
        FailAtLine(line.number, "the chord of 180 is not 120");
    if (!last && row.sixtieths.units <= 0)
        FailAtLine(line.number, "the sixtieths are not positive");
    row.arc = {due / 3600, 1};
    return row;
}

// The row at or below a value, and the rule's starting point below the first
// row: chord 0 at arc 0 with the first row's sixtieths.
struct Base {
    int64_t index; // the row's place in the table counted from 1; 0 below the first row
    int64_t chordThirds;
    int64_t sixtiethsThirds;
};

Base BaseOfRow(const std::vector<ChordRow> &rows, int64_t index)
{
    if (index == 0)
        return {0, 0, rows.front().sixtieths.units};
    const ChordRow &row = rows[std::size_t(index - 1)];
    return {index, row.chord.units, row.sixtieths.units};
}

FixedSexagesimal Negated(FixedSexagesimal value)
{
    return {-value.units, value.places};
}

} // namespace

std::vector<ChordRow> ParseChordTable(std::string_view text)
{
    std::vector<ChordRow> rows;
    bool headerSeen = false;
    for (const TableLine &line : TableLines(text)) {
        if (!headerSeen) {
            headerSeen = LineIs(line, kHeader);
            if (!headerSeen)
                FailAtLine(line.number, "the header is missing");
        } else {
            rows.push_back(ReadRow(line, rows));
        }
    }
    if (rows.size() != std::size_t(kChordRowCount))
        throw ShippedTableError(std::to_string(rows.size()) + " rows where " + std::to_string(kChordRowCount)
                                + " are due");
    return rows;
}

const std::vector<ChordRow> &ShippedChordTable()
{
    static const std::vector<ChordRow> table = ParseShippedFile(kResourcePath, ParseChordTable);
    return table;
}

FixedSexagesimal ChordOfArc(FixedSexagesimal arc, Rounding rule)
{
    if (arc.units < 0)
        return Negated(ChordOfArc(Negated(arc), rule));
    const std::vector<ChordRow> &rows = ShippedChordTable();
    const int64_t halfDegree = UnitsPerWhole(arc.places) / 2;
    if (arc.units > kChordRowCount * halfDegree)
        throw ChordError(ChordFailure::ArcAbove180);
    const Base base = BaseOfRow(rows, arc.units / halfDegree);
    // The arc beyond the row counted in units of the arc's last place, each
    // 1/unitsPerMinute of a minute; the chord in thirds times unitsPerMinute.
    const int64_t unitsPerMinute = UnitsPerWhole(arc.places) / 60;
    const int64_t beyond = arc.units - base.index * halfDegree;
    const int64_t chord = base.chordThirds * unitsPerMinute + beyond * base.sixtiethsThirds;
    return FixedFromRatio(chord, kThirdsPerWhole * unitsPerMinute, arc.places, rule);
}

FixedSexagesimal ArcOfChord(FixedSexagesimal chord, Rounding rule)
{
    if (chord.units < 0)
        return Negated(ArcOfChord(Negated(chord), rule));
    const std::vector<ChordRow> &rows = ShippedChordTable();
    const int64_t unitsPerWhole = UnitsPerWhole(chord.places);
    if (chord.units > 120 * unitsPerWhole)
        throw ChordError(ChordFailure::ChordAbove120);
    // Both sides in units of 1 / (216000 * unitsPerWhole).
    const int64_t target = chord.units * kThirdsPerWhole;
    const auto above = std::upper_bound(rows.begin(), rows.end(), target,
                                        [unitsPerWhole](int64_t t, const ChordRow &row) {
                                            return t < row.chord.units * unitsPerWhole;
                                        });
    const Base base = BaseOfRow(rows, above - rows.begin());
    const FixedSexagesimal rowArc = {base.index * unitsPerWhole / 2, chord.places};
    const int64_t beyond = target - base.chordThirds * unitsPerWhole;
    if (beyond == 0)
        return rowArc;
    // beyond / sixtieths minutes of arc, and a minute is 1/60 of a whole.
    const FixedSexagesimal extra = FixedFromRatio(beyond, 60 * base.sixtiethsThirds * unitsPerWhole,
                                       chord.places, rule);
    return FixedSum(rowArc, extra);
}

} // namespace velkaris
