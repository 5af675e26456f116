#include "core/model/chordtable.h"

#include <QFile>
#include <QList>
#include <QtGlobal>

#include <algorithm>

namespace velkaris {

namespace {

// Every figure of the file is read to thirds.
constexpr int kFigurePlaces = 3;
constexpr int64_t kThirdsPerWhole = 216000;

const char kResourcePath[] = ":/data/ptolemy-chords.tsv";
const char kHeader[] = "arc\tchord\tsixtieths";

// The pieces of `text` between the separators: "a,,b" -> "a", "", "b".
QList<QByteArrayView> Pieces(QByteArrayView text, char separator)
{
    QList<QByteArrayView> pieces;
    qsizetype start = 0;
    for (qsizetype end; (end = text.indexOf(separator, start)) >= 0; start = end + 1)
        pieces.append(text.sliced(start, end - start));
    pieces.append(text.sliced(start));
    return pieces;
}

// One unsigned number of one to three digits, below `limit`.
bool ReadDigits(QByteArrayView text, int limit, int64_t &value)
{
    if (text.isEmpty() || text.size() > 3)
        return false;
    value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9')
            return false;
        value = value * 10 + (c - '0');
    }
    return value < limit;
}

// "d;m,s,t", "d;m" or "d", with at most three places, in thirds.
bool ReadFigure(QByteArrayView text, Fixed &value)
{
    const qsizetype semicolon = text.indexOf(';');
    int64_t whole = 0;
    if (!ReadDigits(semicolon < 0 ? text : text.first(semicolon), 1000, whole))
        return false;
    int64_t thirds = whole * kThirdsPerWhole;
    if (semicolon >= 0) {
        const QList<QByteArrayView> places = Pieces(text.sliced(semicolon + 1), ',');
        if (places.size() > kFigurePlaces)
            return false;
        int64_t unit = kThirdsPerWhole;
        for (const QByteArrayView place : places) {
            int64_t digit = 0;
            if (!ReadDigits(place, 60, digit))
                return false;
            unit /= 60;
            thirds += digit * unit;
        }
    }
    value = {thirds, kFigurePlaces};
    return true;
}

// Reads `line` into `row` as the row after those `read`; what is wrong
// with it, or nothing.
QString RowFault(QByteArrayView line, const std::vector<ChordRow> &read, ChordRow &row)
{
    const QList<QByteArrayView> cells = Pieces(line, '\t');
    if (cells.size() != 3 || !ReadFigure(cells[0], row.arc) || !ReadFigure(cells[1], row.chord)
        || !ReadFigure(cells[2], row.sixtieths))
        return QStringLiteral("not three figures d;m,s");
    if (read.size() == std::size_t(kChordRowCount))
        return QStringLiteral("a row beyond 180");
    const int64_t due = int64_t(read.size() + 1) * kThirdsPerWhole / 2;
    if (row.arc.units != due)
        return QStringLiteral("arc %1 where %2 was due")
            .arg(QString::fromLatin1(cells[0]), QString::fromStdString(FixedText({due / 3600, 1})));
    if (!read.empty() && row.chord.units <= read.back().chord.units)
        return QStringLiteral("the chord does not rise");
    const bool last = read.size() + 1 == std::size_t(kChordRowCount);
    if (last && row.chord.units != 120 * kThirdsPerWhole)
        return QStringLiteral("the chord of 180 is not 120");
    if (!last && row.sixtieths.units <= 0)
        return QStringLiteral("the sixtieths are not positive");
    row.arc = {due / 3600, 1};
    return {};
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

Fixed Negated(Fixed value)
{
    return {-value.units, value.places};
}

bool ParseRows(QByteArrayView text, std::vector<ChordRow> &rows, QString &error)
{
    std::vector<ChordRow> read;
    bool headerSeen = false;
    int lineNumber = 0;
    QList<QByteArrayView> lines = Pieces(text, '\n');
    if (!lines.isEmpty() && lines.back().isEmpty())
        lines.removeLast(); // the end of the last line
    for (const QByteArrayView line : lines) {
        ++lineNumber;
        if (line.startsWith('#'))
            continue;
        QString fault;
        if (!headerSeen) {
            headerSeen = line == QByteArrayView(kHeader);
            if (!headerSeen)
                fault = QStringLiteral("the header is missing");
        } else {
            ChordRow row;
            fault = RowFault(line, read, row);
            read.push_back(row);
        }
        if (!fault.isEmpty()) {
            error = QStringLiteral("line %1: %2").arg(lineNumber).arg(fault);
            return false;
        }
    }
    if (read.size() != std::size_t(kChordRowCount)) {
        error = QStringLiteral("%1 rows where %2 are due").arg(read.size()).arg(kChordRowCount);
        return false;
    }
    rows = std::move(read);
    return true;
}

} // namespace

bool ParseChordTable(std::string_view text, std::vector<ChordRow> &rows, std::string &error)
{
    QString fault;
    if (ParseRows(QByteArrayView(text.data(), qsizetype(text.size())), rows, fault))
        return true;
    error = fault.toStdString();
    return false;
}

const std::vector<ChordRow> &ShippedChordTable()
{
    static const std::vector<ChordRow> table = [] {
        QFile file(QString::fromLatin1(kResourcePath));
        if (!file.open(QIODevice::ReadOnly))
            qFatal("The table of chords %s is missing: %s", kResourcePath,
                   qPrintable(file.errorString()));
        std::vector<ChordRow> rows;
        QString error;
        if (!ParseRows(file.readAll(), rows, error))
            qFatal("The table of chords %s is malformed: %s", kResourcePath, qPrintable(error));
        return rows;
    }();
    return table;
}

Fixed ChordOfArc(Fixed arc, Rounding rule)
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

Fixed ArcOfChord(Fixed chord, Rounding rule)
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
    const Fixed rowArc = {base.index * unitsPerWhole / 2, chord.places};
    const int64_t beyond = target - base.chordThirds * unitsPerWhole;
    if (beyond == 0)
        return rowArc;
    // beyond / sixtieths minutes of arc, and a minute is 1/60 of a whole.
    const Fixed extra = FixedFromRatio(beyond, 60 * base.sixtiethsThirds * unitsPerWhole,
                                       chord.places, rule);
    return FixedSum(rowArc, extra);
}

} // namespace velkaris
