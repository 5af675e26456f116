/*
 * Tests a base-60 table of chords, the lookups made in it both ways, and the chain of steps that
 * leads from the lengths of spring and summer to an orbit's eccentricity, apogee and greatest
 * equation. The tests run from the table upwards: the shipped text and its parser, then the two
 * lookups, then the whole route. Fixed figures are whole units of their last place, so 4;30 at one
 * place is 270, and they are compared exactly, while doubles appear only as inputs and in the
 * route's separate exact column. Nearly all the tests take their rows from a data function that
 * pairs inputs with expected figures worked out beforehand.
 */
#include "core/model/orbit/chordtable.h"
#include "core/model/orbit/ptolemyroute.h"
#include "core/model/data/shippedtable.h"

#include <QFile>
#include <QTest>

#include <algorithm>
#include <bit>
#include <string_view>
#include <numbers>
#include <cmath>
#include <functional>
#include <limits>
#include <optional>

using namespace velkaris;

// Lets a Rounding travel through a test data column and QFETCH, which hold their values in Qt's
// meta-type system. It has to stand in the global namespace, outside the anonymous one below.
Q_DECLARE_METATYPE(Rounding)

namespace {

// A Qt resource path, so the table is looked for among the resources built into the test program,
// not in the working directory.
const char kShippedTable[] = ":/data/ptolemy-chords.tsv";

// The units of a lookup's value, or the name of its failure.
QString Outcome(const std::function<FixedSexagesimal()> &lookup)
{
    // Success and failure both come back as text, so one comparison in the caller covers a right
    // value, a wrong value, a missing exception and the wrong failure. An exception of a type
    // other than ChordError is not caught here and ends the test that made the lookup.
    try {
        return QString::number(lookup().units);
    } catch (const ChordError &error) {
        // Any failure other than ArcAbove180 is named ChordAbove120. A further ChordFailure value
        // would need a branch of its own here before a test could tell it apart.
        return error.failure == ChordFailure::ArcAbove180 ? "ArcAbove180" : "ChordAbove120";
    }
}

// Builds the text that Outcome should return. A failure name takes precedence over the units, so
// the zeros written in the failing rows of the data tables are only fillers and are not compared.
QString Expected(qint64 units, const QString &failure)
{
    return failure.isEmpty() ? QString::number(units) : failure;
}

// Gives an empty array when the resource cannot be opened. In malformedTable that shows up at
// once, because an empty text does not contain the passage that the data row wants to replace.
QByteArray ShippedText()
{
    QFile file(kShippedTable);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Used in the names of data rows, where the same case is run under both rules and the two rows
// must be told apart in the test log.
const char *RuleName(Rounding rule)
{
    return rule == Rounding::Nearest ? "nearest" : "cut";
}

// A missing exact value.
constexpr double kNoValue = std::numeric_limits<double>::quiet_NaN();

} // namespace

// Qt Test runs the private slots in the order declared here. A slot whose name ends in _data fills
// the table for the slot of the same name without the ending, which is then run once for each row.
// A new pair must keep to that naming, or the data function is taken for a test of its own.
class PtolemyTest : public QObject
{
    Q_OBJECT

private slots:
    void shippedTable();
    void malformedTable_data();
    void malformedTable();
    void chordOfArc_data();
    void chordOfArc();
    void arcOfChord_data();
    void arcOfChord();
    void route_data();
    void route();
    void exactValues_data();
    void exactValues();
    void apogeeInEveryQuadrant_data();
    void apogeeInEveryQuadrant();
    void unitsOfTheSteps();
};

// Spot checks on the first, a middle and the last row as parsed. Row i holds the arc (i + 1) *
// 0;30, so index 97 is 98 half degrees, or 49;0, and index 359 is 180;0.
void PtolemyTest::shippedTable()
{
    // Checked before the table is asked for, so that a resource left out of the build is reported
    // as such and not as an error in reading the table.
    QVERIFY(QFile::exists(kShippedTable));
    const std::vector<ChordRow> &rows = ShippedChordTable();
    QCOMPARE(rows.size(), std::size_t(kChordRowCount));
    // Prints all three columns, which also pins down the places each is held to: one for the arc
    // and three for the chord and the sixtieths. The text writes the first chord as 0;31,25, and
    // the row gives it back as 0;31,25,0.
    const auto text = [](const ChordRow &row) {
        return QString::fromStdString(FixedText(row.arc) + " " + FixedText(row.chord) + " " + FixedText(row.sixtieths));
    };
    QCOMPARE(text(rows[0]), "0;30 0;31,25,0 0;1,2,50");
    QCOMPARE(text(rows[97]), "49;0 49;45,48,0 0;0,57,7");
    QCOMPARE(text(rows[359]), "180;0 120;0,0,0 0;0,0,0");
}

void PtolemyTest::malformedTable_data()
{
    QTest::addColumn<QByteArray>("from");
    QTest::addColumn<QByteArray>("to");
    QTest::addColumn<QString>("error");

    // Lines 1 to 8 are comments, 9 the header, 10 the row of 0;30.
    QTest::newRow("a row missing") << QByteArray("1;30\t1;34,15\t0;1,2,50\n") << QByteArray()
                                   << "line 12: arc 2 where 1;30 was due";
    // The tab at the end ties the edit to the chord column, where the figure is followed by
    // another one. A place runs from 0 to 59, so 60 is refused even though it could be carried
    // into the place before it.
    QTest::newRow("a place of 60") << QByteArray("0;31,25\t") << QByteArray("0;31,60\t")
                                   << "line 10: not three figures d;m,s";
    // The line break and the start of the next row are part of the passage because the sixtieths
    // 0;1,2,50 recur in other rows, such as that of 1;30, and the edit changes every match. With
    // them only the row of 0;30 is touched.
    QTest::newRow("four places") << QByteArray("0;1,2,50\n1\t") << QByteArray("0;1,2,50,1\n1\t")
                                 << "line 10: not three figures d;m,s";
    // The new chord of 1 is the same as the chord of 0;30 in the row above, so an equal chord is
    // refused as well as a smaller one.
    QTest::newRow("a falling chord") << QByteArray("1\t1;2,50") << QByteArray("1\t0;31,25")
                                     << "line 11: the chord does not rise";
    // The row of 180 does carry sixtieths of 0 and is read without complaint, so the demand for a
    // positive figure spares the last row. There is no further row to interpolate towards.
    QTest::newRow("sixtieths of 0") << QByteArray("0;31,25\t0;1,2,50") << QByteArray("0;31,25\t0")
                                    << "line 10: the sixtieths are not positive";
    QTest::newRow("no header") << QByteArray("arc\tchord\tsixtieths\n") << QByteArray()
                               << "line 9: the header is missing";
    // This edit changes every line of the text. The eight comment lines still pass with a carriage
    // return at their end, and the header is the first line that no longer matches.
    QTest::newRow("CR LF line ends") << QByteArray("\n") << QByteArray("\r\n")
                                     << "line 9: the header is missing";
    QTest::newRow("the last chord short of 120") << QByteArray("180\t120;0,0")
                                                 << QByteArray("180\t119;59,59")
                                                 << "line 369: the chord of 180 is not 120";
    // The row is taken out together with its line break, so the text simply ends early. The fault
    // belongs to no line, and the message gives the count of rows instead.
    QTest::newRow("the last row missing") << QByteArray("180\t120;0,0\t0;0,0,0\n") << QByteArray()
                                          << "359 rows where 360 are due";
    // The added row follows on by half a degree and its chord rises by one second, so it is the
    // arc itself, past the end of the table, that has to be refused.
    QTest::newRow("a row beyond 180") << QByteArray("180\t120;0,0\t0;0,0,0\n")
                                      << QByteArray("180\t120;0,0\t0;0,0,0\n180;30\t120;0,1\t0\n")
                                      << "line 370: a row beyond 180";
}

// Applies the edit to a fresh copy of the shipped text and compares the parser's message word for
// word, so rewording a message means changing the data rows too.
void PtolemyTest::malformedTable()
{
    QFETCH(QByteArray, from);
    QFETCH(QByteArray, to);
    QFETCH(QString, error);

    QByteArray text = ShippedText();
    // An edit whose passage is no longer in the table would change nothing, and the test would
    // then blame the parser for reading a text that is in fact well formed. This stops it first
    // and points at the data row.
    QVERIFY(text.contains(from));
    // Replaces every occurrence, which the row on line ends relies on. Other passages therefore
    // have to be long enough to match in one place only.
    text.replace(from, to);
    try {
        ParseChordTable(text.toStdString());
        // Reached only when the parser returns without throwing. The catch below takes
        // ShippedTableError alone, so an exception of another type also counts as a failure of the
        // test.
        QFAIL("a malformed table was read");
    } catch (const ShippedTableError &failure) {
        QCOMPARE(QString::fromUtf8(failure.what()), error);
    }

    // The shipped text itself reads.
    const std::vector<ChordRow> rows = ParseChordTable(ShippedText().toStdString());
    QCOMPARE(rows.size(), std::size_t(kChordRowCount));
}

// The arc is given in units of its last place, and the chord is expected in the same number of
// places. So 270 at one place is 4;30, while 16200 at two places is the same arc in seconds.
void PtolemyTest::chordOfArc_data()
{
    QTest::addColumn<qint64>("arc");
    QTest::addColumn<int>("places");
    QTest::addColumn<qint64>("nearest");
    QTest::addColumn<qint64>("cut");
    QTest::addColumn<QString>("failure");

    struct Row {
        const char *name;
        qint64 arc;
        int places;
        // The chord in units of the last place, under each rule. For 4;30 the table has 4;42,40,
        // which is 283 minutes to the nearest and 282 when cut.
        qint64 nearest, cut;
        const char *failure;
    };
    // Between rows the chord is interpolated, and below 0;30 it is taken in proportion from 0: the
    // arc 0;10 gives a third of 0;31,25, which is 0;10,28,20. Cutting drops places towards zero,
    // so the chord of -1;58, about -2;3,34, is cut to -123 and not to -124. At 179;59
    // interpolation lands a little above 120, and that figure is expected as it is, not capped.
    // The limit of 180 holds for both signs and is exact to one unit of the last place.
    const Row rows[] = {
        {"a row, 4;30 -> 4;42,40", 270, 1, 283, 282, ""},
        {"a row at 2", 16200, 2, 16960, 16960, ""},
        {"between rows, 4;20 -> 4;32,11,40", 260, 1, 272, 272, ""},
        {"between rows at 3", 936000, 3, 979900, 979900, ""},
        {"below 0;30, 0;10 -> 0;10,28,20", 10, 1, 10, 10, ""},
        {"below 0;30 at 3", 36000, 3, 37700, 37700, ""},
        {"half a degree at 5", 388800000, 5, 407160000, 407160000, ""},
        {"0", 0, 1, 0, 0, ""},
        {"negative, -1;58", -118, 1, -124, -123, ""},
        {"180", 10800, 1, 7200, 7200, ""},
        {"180 at 4", 2332800000, 4, 1555200000, 1555200000, ""},
        {"179;59 at 4 gives 120;0,0,21", 2332584000, 4, 1555201260, 1555201260, ""},
        {"-180", -10800, 1, -7200, -7200, ""},
        {"a minute above 180", 10801, 1, 0, 0, "ArcAbove180"},
        {"a minute below -180", -10801, 1, 0, 0, "ArcAbove180"},
        {"a fifth above 180", 139968000001, 5, 0, 0, "ArcAbove180"},
    };
    for (const Row &row : rows)
        QTest::newRow(row.name) << row.arc << row.places << row.nearest << row.cut
                                << QString(row.failure);
}

// Looks up one arc under both rules. The lookup is passed as a lambda so that it runs inside
// Outcome, where its exception is caught and turned into the text to compare.
void PtolemyTest::chordOfArc()
{
    QFETCH(qint64, arc);
    QFETCH(int, places);
    QFETCH(qint64, nearest);
    QFETCH(qint64, cut);
    QFETCH(QString, failure);

    QCOMPARE(Outcome([&] { return ChordOfArc({arc, places}, Rounding::Nearest); }),
             Expected(nearest, failure));
    QCOMPARE(Outcome([&] { return ChordOfArc({arc, places}, Rounding::Cut); }),
             Expected(cut, failure));
}

// The inverse lookup, with the chord given and the arc expected, both in units of the same last
// place. The chord 4;42,40 is 16960 at two places and leads back to 16200, which is 4;30.
void PtolemyTest::arcOfChord_data()
{
    QTest::addColumn<qint64>("chord");
    QTest::addColumn<int>("places");
    QTest::addColumn<qint64>("nearest");
    QTest::addColumn<qint64>("cut");
    QTest::addColumn<QString>("failure");

    struct Row {
        const char *name;
        qint64 chord;
        int places;
        qint64 nearest, cut;
        const char *failure;
    };
    // A chord between two rows gives an arc between theirs: 4;58 lies at 4;44,39, which is 285
    // minutes to the nearest and 284 when cut. Near 180 the chord hardly changes, so a chord only
    // a second below 120 already falls back ten minutes, to 179;50. One unit above 120 is refused,
    // and so is the same excess on the negative side.
    const Row rows[] = {
        {"a row, 4;42,40 -> 4;30", 16960, 2, 16200, 16200, ""},
        {"the first row, 0;31,25 -> 0;30", 1885, 2, 1800, 1800, ""},
        {"between rows, 49;56 -> 49;10,42,..", 2996, 1, 2951, 2950, ""},
        {"between rows, 4;58 -> 4;44,39,..", 298, 1, 285, 284, ""},
        {"below the first row, 0;20 -> 0;19,5,53", 20, 1, 19, 19, ""},
        {"below the first row at 3", 72000, 3, 68753, 68753, ""},
        {"0", 0, 3, 0, 0, ""},
        {"negative, -0;31,25", -1885, 2, -1800, -1800, ""},
        {"120", 7200, 1, 10800, 10800, ""},
        {"120 at 4", 1555200000, 4, 2332800000, 2332800000, ""},
        {"a second below 120", 431999, 2, 647400, 647400, ""},
        {"a second above 120", 432001, 2, 0, 0, "ChordAbove120"},
        {"a minute below -120", -7201, 1, 0, 0, "ChordAbove120"},
    };
    for (const Row &row : rows)
        QTest::newRow(row.name) << row.chord << row.places << row.nearest << row.cut
                                << QString(row.failure);
}

// The counterpart of chordOfArc: the same two rules and the same comparison as text, with the
// limit now on the chord and not on the arc.
void PtolemyTest::arcOfChord()
{
    QFETCH(qint64, chord);
    QFETCH(int, places);
    QFETCH(qint64, nearest);
    QFETCH(qint64, cut);
    QFETCH(QString, failure);

    QCOMPARE(Outcome([&] { return ArcOfChord({chord, places}, Rounding::Nearest); }),
             Expected(nearest, failure));
    QCOMPARE(Outcome([&] { return ArcOfChord({chord, places}, Rounding::Cut); }),
             Expected(cut, failure));
}

// The season lengths are days when the first column is true and degrees of arc when it is false;
// the year is in days in both. The expected text lists the steps in their order, each as key=value
// with one space between. A route that stops early lists only what was done up to then, and the
// failure column names the step and the reason.
void PtolemyTest::route_data()
{
    QTest::addColumn<bool>("days");
    QTest::addColumn<double>("spring");
    QTest::addColumn<double>("summer");
    QTest::addColumn<double>("year");
    QTest::addColumn<int>("places");
    QTest::addColumn<Rounding>("rule");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<QString>("failure");

    struct Case {
        const char *name;
        bool days;
        double spring, summer, year;
        // The number of places to which each step is rounded. Steps work on the rounded results
        // before them, so the two rules drift apart: at one place te is 1;2 or 1;1, which makes
        // te_120 49;56 or 49;7 and puts the apogee at 65;24 or 65;51.
        int places;
        Rounding rule;
        const char *expected; // "key=value key=value ..."
        // Empty when the route runs to its end. With arcs as inputs the year plays no part until
        // autumn_days, which is why a year too large still leaves eighteen steps done, while with
        // days a year of 0 stops the route at spring_arc with none.
        const char *failure;  // "key reason"
    };
    // Arcs 93;9 and 91;11: the route of the Almagest. The days 94.5 and 92.5
    // give a summer arc of 91;10, not the printed 91;11.
    const Case cases[] = {
        {"check figures", false, 93.15, 91.18333333333334, 365.25, 1, Rounding::Nearest,
         "spring_arc=93;9 summer_arc=91;11 arc_sum=184;20 excess=4;20 excess_chord=4;32 "
         "oe=2;16 alfa_plus=2;10 alfa_minus=0;59 alfa_minus_double=1;58 alfa_minus_chord=2;4 "
         "te=1;2 eccentricity=2;29 te_120=49;56 apsis_arc=49;11 apsis_angle=24;36 apogee=65;24 "
         "autumn_arc=86;51 winter_arc=88;49 autumn_days=88;7 winter_days=90;7 "
         "eccentricity_120=4;58 max_equation_arc=4;45 max_equation=2;23 max_equation_at=92;23",
         ""},
        {"check figures", false, 93.15, 91.18333333333334, 365.25, 1, Rounding::Cut,
         "spring_arc=93;9 summer_arc=91;11 arc_sum=184;20 excess=4;20 excess_chord=4;32 "
         "oe=2;16 alfa_plus=2;10 alfa_minus=0;59 alfa_minus_double=1;58 alfa_minus_chord=2;3 "
         "te=1;1 eccentricity=2;29 te_120=49;7 apsis_arc=48;19 apsis_angle=24;9 apogee=65;51 "
         "autumn_arc=86;51 winter_arc=88;49 autumn_days=88;6 winter_days=90;6 "
         "eccentricity_120=4;58 max_equation_arc=4;44 max_equation=2;22 max_equation_at=92;22",
         ""},
        {"check figures", false, 93.15, 91.18333333333334, 365.25, 2, Rounding::Nearest,
         "spring_arc=93;9,0 summer_arc=91;11,0 arc_sum=184;20,0 excess=4;20,0 "
         "excess_chord=4;32,12 oe=2;16,6 alfa_plus=2;10,0 alfa_minus=0;59,0 "
         "alfa_minus_double=1;58,0 alfa_minus_chord=2;3,34 te=1;1,47 eccentricity=2;29,28 "
         "te_120=49;36,11 apsis_arc=48;49,55 apsis_angle=24;24,58 apogee=65;35,2 "
         "autumn_arc=86;51,0 winter_arc=88;49,0 autumn_days=88;7,0 winter_days=90;6,43 "
         "eccentricity_120=4;58,56 max_equation_arc=4;45,33 max_equation=2;22,47 "
         "max_equation_at=92;22,47",
         ""},
        {"check figures", false, 93.15, 91.18333333333334, 365.25, 2, Rounding::Cut,
         "spring_arc=93;9,0 summer_arc=91;11,0 arc_sum=184;20,0 excess=4;20,0 "
         "excess_chord=4;32,11 oe=2;16,5 alfa_plus=2;10,0 alfa_minus=0;59,0 "
         "alfa_minus_double=1;58,0 alfa_minus_chord=2;3,34 te=1;1,47 eccentricity=2;29,27 "
         "te_120=49;36,30 apsis_arc=48;50,15 apsis_angle=24;25,7 apogee=65;34,53 "
         "autumn_arc=86;51,0 winter_arc=88;49,0 autumn_days=88;6,59 winter_days=90;6,42 "
         "eccentricity_120=4;58,54 max_equation_arc=4;45,30 max_equation=2;22,45 "
         "max_equation_at=92;22,45",
         ""},
        {"check figures", false, 93.15, 91.18333333333334, 365.25, 3, Rounding::Nearest,
         "spring_arc=93;9,0,0 summer_arc=91;11,0,0 arc_sum=184;20,0,0 excess=4;20,0,0 "
         "excess_chord=4;32,11,40 oe=2;16,5,50 alfa_plus=2;10,0,0 alfa_minus=0;59,0,0 "
         "alfa_minus_double=1;58,0,0 alfa_minus_chord=2;3,34,20 te=1;1,47,10 "
         "eccentricity=2;29,27,56 te_120=49;36,20,16 apsis_arc=48;50,4,49 "
         "apsis_angle=24;25,2,25 apogee=65;34,57,35 autumn_arc=86;51,0,0 winter_arc=88;49,0,0 "
         "autumn_days=88;6,59,38 winter_days=90;6,42,53 eccentricity_120=4;58,55,52 "
         "max_equation_arc=4;45,32,36 max_equation=2;22,46,18 max_equation_at=92;22,46,18",
         ""},
        {"check figures", false, 93.15, 91.18333333333334, 365.25, 3, Rounding::Cut,
         "spring_arc=93;9,0,0 summer_arc=91;11,0,0 arc_sum=184;20,0,0 excess=4;20,0,0 "
         "excess_chord=4;32,11,40 oe=2;16,5,50 alfa_plus=2;10,0,0 alfa_minus=0;59,0,0 "
         "alfa_minus_double=1;58,0,0 alfa_minus_chord=2;3,34,20 te=1;1,47,10 "
         "eccentricity=2;29,27,56 te_120=49;36,20,16 apsis_arc=48;50,4,49 "
         "apsis_angle=24;25,2,24 apogee=65;34,57,36 autumn_arc=86;51,0,0 winter_arc=88;49,0,0 "
         "autumn_days=88;6,59,37 winter_days=90;6,42,52 eccentricity_120=4;58,55,52 "
         "max_equation_arc=4;45,32,36 max_equation=2;22,46,18 max_equation_at=92;22,46,18",
         ""},
        {"check figures", false, 93.15, 91.18333333333334, 365.25, 4, Rounding::Nearest,
         "spring_arc=93;9,0,0,0 summer_arc=91;11,0,0,0 arc_sum=184;20,0,0,0 excess=4;20,0,0,0 "
         "excess_chord=4;32,11,40,0 oe=2;16,5,50,0 alfa_plus=2;10,0,0,0 alfa_minus=0;59,0,0,0 "
         "alfa_minus_double=1;58,0,0,0 alfa_minus_chord=2;3,34,20,0 te=1;1,47,10,0 "
         "eccentricity=2;29,27,56,18 te_120=49;36,20,10,31 apsis_arc=48;50,4,43,36 "
         "apsis_angle=24;25,2,21,48 apogee=65;34,57,38,12 autumn_arc=86;51,0,0,0 "
         "winter_arc=88;49,0,0,0 autumn_days=88;6,59,37,30 winter_days=90;6,42,52,30 "
         "eccentricity_120=4;58,55,52,36 max_equation_arc=4;45,32,36,50 "
         "max_equation=2;22,46,18,25 max_equation_at=92;22,46,18,25",
         ""},
        {"check figures", false, 93.15, 91.18333333333334, 365.25, 4, Rounding::Cut,
         "spring_arc=93;9,0,0,0 summer_arc=91;11,0,0,0 arc_sum=184;20,0,0,0 excess=4;20,0,0,0 "
         "excess_chord=4;32,11,40,0 oe=2;16,5,50,0 alfa_plus=2;10,0,0,0 alfa_minus=0;59,0,0,0 "
         "alfa_minus_double=1;58,0,0,0 alfa_minus_chord=2;3,34,20,0 te=1;1,47,10,0 "
         "eccentricity=2;29,27,56,18 te_120=49;36,20,10,31 apsis_arc=48;50,4,43,35 "
         "apsis_angle=24;25,2,21,47 apogee=65;34,57,38,13 autumn_arc=86;51,0,0,0 "
         "winter_arc=88;49,0,0,0 autumn_days=88;6,59,37,30 winter_days=90;6,42,52,30 "
         "eccentricity_120=4;58,55,52,36 max_equation_arc=4;45,32,36,49 "
         "max_equation=2;22,46,18,24 max_equation_at=92;22,46,18,24",
         ""},
        {"days 94.5 and 92.5", true, 94.5, 92.5, 365.25, 1, Rounding::Nearest,
         "spring_arc=93;9 summer_arc=91;10 arc_sum=184;19 excess=4;19 excess_chord=4;31 "
         "oe=2;16 alfa_plus=2;10 alfa_minus=0;59 alfa_minus_double=1;58 alfa_minus_chord=2;4 "
         "te=1;2 eccentricity=2;29 te_120=49;56 apsis_arc=49;11 apsis_angle=24;36 apogee=65;24 "
         "autumn_arc=86;51 winter_arc=88;49 autumn_days=88;7 winter_days=90;7 "
         "eccentricity_120=4;58 max_equation_arc=4;45 max_equation=2;23 max_equation_at=92;23",
         ""},
        {"days 94.5 and 92.5", true, 94.5, 92.5, 365.25, 1, Rounding::Cut,
         "spring_arc=93;8 summer_arc=91;10 arc_sum=184;18 excess=4;18 excess_chord=4;30 "
         "oe=2;15 alfa_plus=2;9 alfa_minus=0;59 alfa_minus_double=1;58 alfa_minus_chord=2;3 "
         "te=1;1 eccentricity=2;28 te_120=49;27 apsis_arc=48;40 apsis_angle=24;20 apogee=65;40 "
         "autumn_arc=86;52 winter_arc=88;50 autumn_days=88;8 winter_days=90;7 "
         "eccentricity_120=4;56 max_equation_arc=4;42 max_equation=2;21 max_equation_at=92;21",
         ""},
        {"days 94.5 and 92.5", true, 94.5, 92.5, 365.25, 2, Rounding::Nearest,
         "spring_arc=93;8,30 summer_arc=91;10,14 arc_sum=184;18,44 excess=4;18,44 "
         "excess_chord=4;30,52 oe=2;15,26 alfa_plus=2;9,22 alfa_minus=0;59,8 "
         "alfa_minus_double=1;58,16 alfa_minus_chord=2;3,51 te=1;1,56 eccentricity=2;28,55 "
         "te_120=49;54,26 apsis_arc=49;9,4 apsis_angle=24;34,32 apogee=65;25,28 "
         "autumn_arc=86;51,30 winter_arc=88;49,46 autumn_days=88;7,30 winter_days=90;7,30 "
         "eccentricity_120=4;57,50 max_equation_arc=4;44,30 max_equation=2;22,15 "
         "max_equation_at=92;22,15",
         ""},
        {"days 94.5 and 92.5", true, 94.5, 92.5, 365.25, 2, Rounding::Cut,
         "spring_arc=93;8,30 summer_arc=91;10,13 arc_sum=184;18,43 excess=4;18,43 "
         "excess_chord=4;30,51 oe=2;15,25 alfa_plus=2;9,21 alfa_minus=0;59,9 "
         "alfa_minus_double=1;58,18 alfa_minus_chord=2;3,53 te=1;1,56 eccentricity=2;28,54 "
         "te_120=49;54,45 apsis_arc=49;9,24 apsis_angle=24;34,42 apogee=65;25,18 "
         "autumn_arc=86;51,30 winter_arc=88;49,48 autumn_days=88;7,30 winter_days=90;7,31 "
         "eccentricity_120=4;57,48 max_equation_arc=4;44,27 max_equation=2;22,13 "
         "max_equation_at=92;22,13",
         ""},
        {"days 94.5 and 92.5", true, 94.5, 92.5, 365.25, 3, Rounding::Nearest,
         "spring_arc=93;8,30,4 summer_arc=91;10,13,33 arc_sum=184;18,43,37 excess=4;18,43,37 "
         "excess_chord=4;30,51,44 oe=2;15,25,52 alfa_plus=2;9,21,49 alfa_minus=0;59,8,15 "
         "alfa_minus_double=1;58,16,30 alfa_minus_chord=2;3,51,37 te=1;1,55,49 "
         "eccentricity=2;28,55,9 te_120=49;54,13,42 apsis_arc=49;8,51,14 "
         "apsis_angle=24;34,25,37 apogee=65;25,34,23 autumn_arc=86;51,29,56 "
         "winter_arc=88;49,46,26 autumn_days=88;7,30,0 winter_days=90;7,29,59 "
         "eccentricity_120=4;57,50,18 max_equation_arc=4;44,29,57 max_equation=2;22,14,59 "
         "max_equation_at=92;22,14,59",
         ""},
        {"days 94.5 and 92.5", true, 94.5, 92.5, 365.25, 3, Rounding::Cut,
         "spring_arc=93;8,30,3 summer_arc=91;10,13,33 arc_sum=184;18,43,36 excess=4;18,43,36 "
         "excess_chord=4;30,51,43 oe=2;15,25,51 alfa_plus=2;9,21,48 alfa_minus=0;59,8,15 "
         "alfa_minus_double=1;58,16,30 alfa_minus_chord=2;3,51,36 te=1;1,55,48 "
         "eccentricity=2;28,55,8 te_120=49;54,13,14 apsis_arc=49;8,50,44 "
         "apsis_angle=24;34,25,22 apogee=65;25,34,38 autumn_arc=86;51,29,57 "
         "winter_arc=88;49,46,27 autumn_days=88;7,30,0 winter_days=90;7,30,0 "
         "eccentricity_120=4;57,50,16 max_equation_arc=4;44,29,54 max_equation=2;22,14,57 "
         "max_equation_at=92;22,14,57",
         ""},
        {"days 94.5 and 92.5", true, 94.5, 92.5, 365.25, 4, Rounding::Nearest,
         "spring_arc=93;8,30,3,42 summer_arc=91;10,13,33,9 arc_sum=184;18,43,36,51 "
         "excess=4;18,43,36,51 excess_chord=4;30,51,44,15 oe=2;15,25,52,8 "
         "alfa_plus=2;9,21,48,26 alfa_minus=0;59,8,15,16 alfa_minus_double=1;58,16,30,32 "
         "alfa_minus_chord=2;3,51,37,19 te=1;1,55,48,40 eccentricity=2;28,55,9,19 "
         "te_120=49;54,13,19,48 apsis_arc=49;8,50,50,23 apsis_angle=24;34,25,25,12 "
         "apogee=65;25,34,34,48 autumn_arc=86;51,29,56,18 winter_arc=88;49,46,26,50 "
         "autumn_days=88;7,30,0,0 winter_days=90;7,29,59,58 eccentricity_120=4;57,50,18,38 "
         "max_equation_arc=4;44,29,57,16 max_equation=2;22,14,58,38 "
         "max_equation_at=92;22,14,58,38",
         ""},
        {"days 94.5 and 92.5", true, 94.5, 92.5, 365.25, 4, Rounding::Cut,
         "spring_arc=93;8,30,3,41 summer_arc=91;10,13,33,8 arc_sum=184;18,43,36,49 "
         "excess=4;18,43,36,49 excess_chord=4;30,51,44,12 oe=2;15,25,52,6 "
         "alfa_plus=2;9,21,48,24 alfa_minus=0;59,8,15,17 alfa_minus_double=1;58,16,30,34 "
         "alfa_minus_chord=2;3,51,37,20 te=1;1,55,48,40 eccentricity=2;28,55,9,16 "
         "te_120=49;54,13,20,48 apsis_arc=49;8,50,51,26 apsis_angle=24;34,25,25,43 "
         "apogee=65;25,34,34,17 autumn_arc=86;51,29,56,19 winter_arc=88;49,46,26,53 "
         "autumn_days=88;7,30,0,0 winter_days=90;7,30,0,1 eccentricity_120=4;57,50,18,32 "
         "max_equation_arc=4;44,29,57,9 max_equation=2;22,14,58,34 "
         "max_equation_at=92;22,14,58,34",
         ""},
        {"arcs under 180", false, 88.5, 90.15, 365.25, 1, Rounding::Nearest,
         "spring_arc=88;30 summer_arc=90;9 arc_sum=178;39 excess=-1;21 excess_chord=-1;25 "
         "oe=-0;43 alfa_plus=-0;41 alfa_minus=-0;49 alfa_minus_double=-1;38 "
         "alfa_minus_chord=-1;43 te=-0;52 eccentricity=1;7 te_120=-93;8 apsis_arc=-101;49 "
         "apsis_angle=-50;55 apogee=219;5 autumn_arc=91;30 winter_arc=89;52 autumn_days=92;50 "
         "winter_days=91;11 eccentricity_120=2;14 max_equation_arc=2;8 max_equation=1;4 "
         "max_equation_at=91;4",
         ""},
        {"arcs under 180", false, 88.5, 90.15, 365.25, 1, Rounding::Cut,
         "spring_arc=88;30 summer_arc=90;9 arc_sum=178;39 excess=-1;21 excess_chord=-1;24 "
         "oe=-0;42 alfa_plus=-0;40 alfa_minus=-0;50 alfa_minus_double=-1;40 "
         "alfa_minus_chord=-1;44 te=-0;52 eccentricity=1;6 te_120=-94;32 apsis_arc=-103;57 "
         "apsis_angle=-51;58 apogee=218;2 autumn_arc=91;30 winter_arc=89;50 autumn_days=92;50 "
         "winter_days=91;8 eccentricity_120=2;12 max_equation_arc=2;6 max_equation=1;3 "
         "max_equation_at=91;3",
         ""},
        {"arcs under 180", false, 88.5, 90.15, 365.25, 3, Rounding::Nearest,
         "spring_arc=88;30,0,0 summer_arc=90;9,0,0 arc_sum=178;39,0,0 excess=-1;21,0,0 "
         "excess_chord=-1;24,49,30 oe=-0;42,24,45 alfa_plus=-0;40,30,0 alfa_minus=-0;49,30,0 "
         "alfa_minus_double=-1;39,0,0 alfa_minus_chord=-1;43,40,30 te=-0;51,50,15 "
         "eccentricity=1;6,58,38 te_120=-92;52,29,29 apsis_arc=-101;25,16,17 "
         "apsis_angle=-50;42,38,9 apogee=219;17,21,51 autumn_arc=91;30,0,0 winter_arc=89;51,0,0 "
         "autumn_days=92;50,3,45 winter_days=91;9,37,8 eccentricity_120=2;13,57,16 "
         "max_equation_arc=2;7,54,51 max_equation=1;3,57,26 max_equation_at=91;3,57,26",
         ""},
        {"arcs under 180", false, 88.5, 90.15, 365.25, 3, Rounding::Cut,
         "spring_arc=88;30,0,0 summer_arc=90;9,0,0 arc_sum=178;39,0,0 excess=-1;21,0,0 "
         "excess_chord=-1;24,49,30 oe=-0;42,24,45 alfa_plus=-0;40,30,0 alfa_minus=-0;49,30,0 "
         "alfa_minus_double=-1;39,0,0 alfa_minus_chord=-1;43,40,30 te=-0;51,50,15 "
         "eccentricity=1;6,58,37 te_120=-92;52,30,52 apsis_arc=-101;25,18,21 "
         "apsis_angle=-50;42,39,10 apogee=219;17,20,50 autumn_arc=91;30,0,0 "
         "winter_arc=89;51,0,0 autumn_days=92;50,3,45 winter_days=91;9,37,7 "
         "eccentricity_120=2;13,57,14 max_equation_arc=2;7,54,48 max_equation=1;3,57,24 "
         "max_equation_at=91;3,57,24",
         ""},
        {"days under 180", true, 90.0, 88.0, 365.25, 2, Rounding::Nearest,
         "spring_arc=88;42,23 summer_arc=86;44,6 arc_sum=175;26,29 excess=-4;33,31 "
         "excess_chord=-4;46,21 oe=-2;23,11 alfa_plus=-2;16,46 alfa_minus=0;59,9 "
         "alfa_minus_double=1;58,18 alfa_minus_chord=2;3,53 te=1;1,57 eccentricity=2;36,1 "
         "te_120=47;38,56 apsis_arc=46;47,27 apsis_angle=23;23,44 apogee=293;23,44 "
         "autumn_arc=91;17,37 winter_arc=93;15,55 autumn_days=92;37,30 winter_days=94;37,31 "
         "eccentricity_120=5;12,2 max_equation_arc=4;58,4 max_equation=2;29,2 "
         "max_equation_at=92;29,2",
         ""},
        {"alfa_minus negative", false, 89.0, 92.5, 365.25, 1, Rounding::Nearest,
         "spring_arc=89;0 summer_arc=92;30 arc_sum=181;30 excess=1;30 excess_chord=1;34 "
         "oe=0;47 alfa_plus=0;45 alfa_minus=-1;45 alfa_minus_double=-3;30 "
         "alfa_minus_chord=-3;40 te=-1;50 eccentricity=2;0 te_120=-110;0 apsis_arc=-132;53 "
         "apsis_angle=-66;27 apogee=156;27 autumn_arc=91;0 winter_arc=87;30 autumn_days=92;20 "
         "winter_days=88;47 eccentricity_120=4;0 max_equation_arc=3;49 max_equation=1;55 "
         "max_equation_at=91;55",
         ""},
        {"alfa_minus negative", false, 89.0, 92.5, 365.25, 1, Rounding::Cut,
         "spring_arc=89;0 summer_arc=92;30 arc_sum=181;30 excess=1;30 excess_chord=1;34 "
         "oe=0;47 alfa_plus=0;45 alfa_minus=-1;45 alfa_minus_double=-3;30 "
         "alfa_minus_chord=-3;39 te=-1;49 eccentricity=1;58 te_120=-110;50 apsis_arc=-134;55 "
         "apsis_angle=-67;27 apogee=157;27 autumn_arc=91;0 winter_arc=87;30 autumn_days=92;19 "
         "winter_days=88;46 eccentricity_120=3;56 max_equation_arc=3;45 max_equation=1;52 "
         "max_equation_at=91;52",
         ""},
        {"alfa_minus negative", false, 89.0, 92.5, 365.25, 2, Rounding::Nearest,
         "spring_arc=89;0,0 summer_arc=92;30,0 arc_sum=181;30,0 excess=1;30,0 "
         "excess_chord=1;34,15 oe=0;47,8 alfa_plus=0;45,0 alfa_minus=-1;45,0 "
         "alfa_minus_double=-3;30,0 alfa_minus_chord=-3;39,52 te=-1;49,56 eccentricity=1;59,37 "
         "te_120=-110;17,8 apsis_arc=-133;34,27 apsis_angle=-66;47,14 apogee=156;47,14 "
         "autumn_arc=91;0,0 winter_arc=87;30,0 autumn_days=92;19,38 winter_days=88;46,34 "
         "eccentricity_120=3;59,14 max_equation_arc=3;48,30 max_equation=1;54,15 "
         "max_equation_at=91;54,15",
         ""},
        {"alfa_minus negative", false, 89.0, 92.5, 365.25, 2, Rounding::Cut,
         "spring_arc=89;0,0 summer_arc=92;30,0 arc_sum=181;30,0 excess=1;30,0 "
         "excess_chord=1;34,15 oe=0;47,7 alfa_plus=0;45,0 alfa_minus=-1;45,0 "
         "alfa_minus_double=-3;30,0 alfa_minus_chord=-3;39,52 te=-1;49,56 eccentricity=1;59,36 "
         "te_120=-110;18,3 apsis_arc=-133;36,41 apsis_angle=-66;48,20 apogee=156;48,20 "
         "autumn_arc=91;0,0 winter_arc=87;30,0 autumn_days=92;19,37 winter_days=88;46,33 "
         "eccentricity_120=3;59,12 max_equation_arc=3;48,28 max_equation=1;54,14 "
         "max_equation_at=91;54,14",
         ""},
        {"excess 0, alfa_minus negative", false, 89.0, 91.0, 365.25, 1, Rounding::Nearest,
         "spring_arc=89;0 summer_arc=91;0 arc_sum=180;0 excess=0;0 excess_chord=0;0 oe=0;0 "
         "alfa_plus=0;0 alfa_minus=-1;0 alfa_minus_double=-2;0 alfa_minus_chord=-2;6 te=-1;3 "
         "eccentricity=1;3 te_120=-120;0 apsis_arc=-180;0 apsis_angle=-90;0 apogee=180;0 "
         "autumn_arc=91;0 winter_arc=89;0 autumn_days=92;20 winter_days=90;18 "
         "eccentricity_120=2;6 max_equation_arc=2;0 max_equation=1;0 max_equation_at=91;0",
         ""},
        // Seasons that no eccentric gives: an arc of 0 or less, or of 180 or
        // more, which leaves the opposite season none (autumn's arc is 180
        // less spring's).
        {"arcs adding to more than 360", false, 200.0, 170.5, 365.25, 1, Rounding::Nearest,
         "spring_arc=200;0",
         "spring_arc arc_of_half_circle"},
        {"arcs adding to exactly 360", false, 180.0, 180.0, 365.25, 1, Rounding::Nearest,
         "spring_arc=180;0",
         "spring_arc arc_of_half_circle"},
        {"a summer of 180", false, 90.0, 180.0, 365.25, 2, Rounding::Cut,
         "spring_arc=90;0,0 summer_arc=180;0,0",
         "summer_arc arc_of_half_circle"},
        {"a spring whose autumn would be negative", false, 250.0, 100.0, 365.25, 1, Rounding::Nearest,
         "spring_arc=250;0",
         "spring_arc arc_of_half_circle"},
        {"a spring of no days", true, 0.0, 92.5, 365.25, 1, Rounding::Nearest,
         "spring_arc=0;0",
         "spring_arc arc_not_positive"},
        {"a negative summer", false, 93.0, -1.0, 365.25, 3, Rounding::Nearest,
         "spring_arc=93;0,0,0 summer_arc=-1;0,0,0",
         "summer_arc arc_not_positive"},
        {"a summer that rounds to 0", false, 93.0, 0.001, 365.25, 1, Rounding::Nearest,
         "spring_arc=93;0 summer_arc=0;0",
         "summer_arc arc_not_positive"},
        // A concentric circle at the route's places: no line of apsides,
        // and the greatest equation 0.
        {"eccentricity 0", false, 90.0, 90.0, 365.25, 1, Rounding::Nearest,
         "spring_arc=90;0 summer_arc=90;0 arc_sum=180;0 excess=0;0 excess_chord=0;0 oe=0;0 "
         "alfa_plus=0;0 alfa_minus=0;0 alfa_minus_double=0;0 alfa_minus_chord=0;0 te=0;0 "
         "eccentricity=0;0 te_120=undefined apsis_arc=undefined apsis_angle=undefined "
         "apogee=undefined autumn_arc=90;0 winter_arc=90;0 autumn_days=91;19 winter_days=91;19 "
         "eccentricity_120=0;0 max_equation_arc=0;0 max_equation=0;0 max_equation_at=90;0",
         ""},
        {"eccentricity 0", false, 90.0, 90.0, 365.25, 4, Rounding::Cut,
         "spring_arc=90;0,0,0,0 summer_arc=90;0,0,0,0 arc_sum=180;0,0,0,0 excess=0;0,0,0,0 "
         "excess_chord=0;0,0,0,0 oe=0;0,0,0,0 alfa_plus=0;0,0,0,0 alfa_minus=0;0,0,0,0 "
         "alfa_minus_double=0;0,0,0,0 alfa_minus_chord=0;0,0,0,0 te=0;0,0,0,0 "
         "eccentricity=0;0,0,0,0 te_120=undefined apsis_arc=undefined apsis_angle=undefined "
         "apogee=undefined autumn_arc=90;0,0,0,0 winter_arc=90;0,0,0,0 autumn_days=91;18,45,0,0 "
         "winter_days=91;18,45,0,0 eccentricity_120=0;0,0,0,0 max_equation_arc=0;0,0,0,0 "
         "max_equation=0;0,0,0,0 max_equation_at=90;0,0,0,0",
         ""},
        // Not concentric in exact arithmetic, but at one place.
        {"eccentricity 0 at one place", false, 90.001, 90.001, 365.25, 1, Rounding::Nearest,
         "spring_arc=90;0 summer_arc=90;0 arc_sum=180;0 excess=0;0 excess_chord=0;0 oe=0;0 "
         "alfa_plus=0;0 alfa_minus=0;0 alfa_minus_double=0;0 alfa_minus_chord=0;0 te=0;0 "
         "eccentricity=0;0 te_120=undefined apsis_arc=undefined apsis_angle=undefined "
         "apogee=undefined autumn_arc=90;0 winter_arc=90;0 autumn_days=91;19 winter_days=91;19 "
         "eccentricity_120=0;0 max_equation_arc=0;0 max_equation=0;0 max_equation_at=90;0",
         ""},
        {"year of 0 days", true, 94.5, 92.5, 0.0, 1, Rounding::Nearest,
         "",
         "spring_arc division_by_zero"},
        {"spring too large", true, 1e+18, 92.5, 365.25, 1, Rounding::Nearest,
         "",
         "spring_arc too_large"},
        {"year too large", false, 93.15, 91.18333333333334, 1e+18, 1, Rounding::Nearest,
         "spring_arc=93;9 summer_arc=91;11 arc_sum=184;20 excess=4;20 excess_chord=4;32 "
         "oe=2;16 alfa_plus=2;10 alfa_minus=0;59 alfa_minus_double=1;58 alfa_minus_chord=2;4 "
         "te=1;2 eccentricity=2;29 te_120=49;56 apsis_arc=49;11 apsis_angle=24;36 apogee=65;24 "
         "autumn_arc=86;51 winter_arc=88;49",
         "autumn_days too_large"},
        // Its winter days are 88;49 * 365;9,18 / 360 = 90;5,18,29,..; a
        // product rounded before the division would come to 90;5,18,30 and
        // round up to 90;5,19.
        {"a year whose days round once", false, 93.15, 91.18333333333334, 365.155, 2,
         Rounding::Nearest,
         "spring_arc=93;9,0 summer_arc=91;11,0 arc_sum=184;20,0 excess=4;20,0 "
         "excess_chord=4;32,12 oe=2;16,6 alfa_plus=2;10,0 alfa_minus=0;59,0 "
         "alfa_minus_double=1;58,0 alfa_minus_chord=2;3,34 te=1;1,47 eccentricity=2;29,28 "
         "te_120=49;36,11 apsis_arc=48;49,55 apsis_angle=24;24,58 apogee=65;35,2 "
         "autumn_arc=86;51,0 winter_arc=88;49,0 autumn_days=88;5,37 winter_days=90;5,18 "
         "eccentricity_120=4;58,56 max_equation_arc=4;45,33 max_equation=2;22,47 "
         "max_equation_at=92;22,47",
         ""},
        // The double lies just below 91;11: the inputs are rounded to the
        // nearest even when the steps are cut.
        {"an input just below its figure", false, 93.15, 91.18333333333333, 365.25, 1,
         Rounding::Cut,
         "spring_arc=93;9 summer_arc=91;11 arc_sum=184;20 excess=4;20 excess_chord=4;32 "
         "oe=2;16 alfa_plus=2;10 alfa_minus=0;59 alfa_minus_double=1;58 alfa_minus_chord=2;3 "
         "te=1;1 eccentricity=2;29 te_120=49;7 apsis_arc=48;19 apsis_angle=24;9 apogee=65;51 "
         "autumn_arc=86;51 winter_arc=88;49 autumn_days=88;6 winter_days=90;6 "
         "eccentricity_120=4;58 max_equation_arc=4;44 max_equation=2;22 max_equation_at=92;22",
         ""},
    };
    // The places and the rule go into the row's name because several rows share the name of their
    // case and differ only in these two.
    for (const Case &c : cases)
        QTest::addRow("%s, %d, %s", c.name, c.places, RuleName(c.rule))
            << c.days << c.spring << c.summer << c.year << c.places << c.rule
            << QString(c.expected) << QString(c.failure);
}

// Runs one route and checks it from several sides: the printed steps, the failure, the order of
// the steps against the published list, and the steps left without a value.
void PtolemyTest::route()
{
    QFETCH(bool, days);
    QFETCH(double, spring);
    QFETCH(double, summer);
    QFETCH(double, year);
    QFETCH(int, places);
    QFETCH(Rounding, rule);
    QFETCH(QString, expected);
    QFETCH(QString, failure);

    const PtolemyRoute route = ComputePtolemyRoute({days ? SeasonMode::Days : SeasonMode::Angles, {spring, summer, year}},
                                                   places, rule);
    QStringList values;
    for (const PtolemyStep &step : route.steps) {
        // A step can be done and yet have no value, as with the line of apsides of a concentric
        // circle. It is written as undefined so that it keeps its position in the text and the
        // steps after it are still compared with the right ones.
        if (!step.value) {
            values << QString(step.info.key) + "=undefined";
            continue;
        }
        // The printed text would show a wrong number of places too, but here the step at fault is
        // caught before the long comparison.
        QCOMPARE(step.value->places, places);
        values << QString(step.info.key) + "=" + QString::fromStdString(FixedText(*step.value));
    }
    QCOMPARE(values.join(' '), expected);
    // Stays empty when the route has no failure, so the comparison below also catches a failure in
    // a case that expects none.
    QString failed;
    if (route.failure)
        failed = QString(route.failure->step.key) + " "
                 + PtolemyFailureInfoOf(route.failure->failure).key;
    QCOMPARE(failed, failure);
    // The steps are those of the list, in its order.
    const auto all = PtolemySteps();
    // A failure stands for one more step than those done, so it is counted in. The bound keeps the
    // two lookups in the list below within its range.
    QVERIFY(route.steps.size() + (route.failure ? 1 : 0) <= all.size());
    for (std::size_t i = 0; i < route.steps.size(); ++i)
        QCOMPARE(route.steps[i].info.key, all[i].key);
    // A step that fails is the one after the last done; seasons that no
    // eccentric gives are refused at the arc that was done.
    if (route.failure) {
        // These two reasons judge an arc that has already been worked out and listed, whereas the
        // others, such as too_large, stop a step before it has a value.
        const bool refused = route.failure->failure == PtolemyFailure::ArcNotPositive
            || route.failure->failure == PtolemyFailure::ArcOfHalfCircle;
        // A refused arc is the last step in the list, hence one back. A summer of 180 has two
        // steps done and is named by index 1, summer_arc; a year too large has eighteen done and
        // is named by index 18, autumn_days. Counting back needs at least one step done, which a
        // refusal implies, since its arc is listed.
        QCOMPARE(route.failure->step.key, all[route.steps.size() - (refused ? 1 : 0)].key);
    }
    // Only a route whose eccentricity is 0 at its places has steps without a value.
    const bool undefined = std::any_of(route.steps.begin(), route.steps.end(),
                                       [](const PtolemyStep &step) { return !step.value; });
    // Works in both directions: a route marked concentric must have a step without a value, and a
    // route with such a step must be marked. A route that stops with no steps at all counts as not
    // concentric.
    QCOMPARE(undefined, route.concentric);
}

// Places the apogee in each of the four quadrants and on the four lines between them, since the
// signs of the two offsets decide the quadrant and a wrong branch could pass unseen in the others.
void PtolemyTest::apogeeInEveryQuadrant_data()
{
    QTest::addColumn<double>("spring");
    QTest::addColumn<double>("summer");
    QTest::addColumn<int>("places");
    QTest::addColumn<Rounding>("rule");
    QTest::addColumn<double>("apogee"); // of the exact formulas, to 0.005

    struct Case {
        const char *name;
        double spring, summer; // arcs
        double apogee;
    };
    // O-E is the excess's half chord, T-E Alfa-'s: O lies at (T-E, O-E)
    // from T, and the apogee is its direction.
    const Case cases[] = {
        {"O-E and T-E positive: Hipparchus's arcs", 93.15, 91.18333333333334, 65.59},
        {"O-E positive, T-E negative", 85, 100, 161.52},
        {"both negative: the seasons from autumn", 88.125 * 360 / 365.25, 90.125 * 360 / 365.25, 245.43},
        {"both negative, equal", 80, 90, 225},
        {"O-E negative, T-E positive", 95, 80, 341.52},
        {"on the equinox line, towards spring", 95, 85, 0},
        {"on the equinox line, towards autumn", 85, 95, 180},
        {"on the solstice line, towards summer", 92, 92, 90},
        {"on the solstice line, towards winter", 88, 88, 270},
    };
    for (const Case &c : cases) {
        // Each case runs at all the places a route may have and under both rules, because coarse
        // rounding must not push the apogee over a quadrant's edge. The expected figure stays the
        // same throughout, since it is compared only with the exact column.
        for (int places = kPtolemyMinPlaces; places <= kPtolemyMaxPlaces; ++places) {
            for (Rounding rule : {Rounding::Nearest, Rounding::Cut})
                QTest::addRow("%s, %d, %s", c.name, places, RuleName(rule))
                    << c.spring << c.summer << places << rule << c.apogee;
        }
    }
}

// Checks the apogee three ways: against the route's own rounded steps, against the quadrant that
// the signs of oe and te call for, and in the exact column against an arctangent worked out here.
void PtolemyTest::apogeeInEveryQuadrant()
{
    QFETCH(double, spring);
    QFETCH(double, summer);
    QFETCH(int, places);
    QFETCH(Rounding, rule);
    QFETCH(double, apogee);

    const PtolemyRoute route = ComputePtolemyRoute({SeasonMode::Angles, {spring, summer, 365.25}}, places, rule);
    // The steps read below must all be there and have values. A route that failed would lack some
    // of them, and a concentric one has no apsis angle or apogee.
    QVERIFY(!route.failure);
    QVERIFY(!route.concentric);
    // Finds a step by its key, comparing the characters and not the pointers. It returns a pointer
    // into the route's own list, which stays valid because the route is const and outlives the
    // lambda, and null for a key that is not there.
    const auto step = [&route](std::string_view key) {
        const auto found = std::find_if(route.steps.begin(), route.steps.end(),
                                        [key](const PtolemyStep &s) { return key == s.info.key; });
        return found == route.steps.end() ? nullptr : &*found;
    };
    // The route's apogee from the route's own excess and angle TOE, in whole
    // units of its last place.
    int64_t unit = 1;
    // Leaves 60 to the power of the places, the number of units in one degree: 60 at one place and
    // 3600 at two.
    for (int i = 0; i < places; ++i)
        unit *= 60;
    const int64_t angle = step("apsis_angle")->value->units;
    // The angle carries the sign of te, so two branches serve four quadrants. With an excess of
    // 4;20 and an angle of 24;36 the units are 5400 - 1476 = 3924, or 65;24; with an excess of
    // -1;21 and an angle of -50;55 they are 16200 - 3055 = 13145, or 219;5. An excess of exactly 0
    // takes the branch from 90, which gives 0 or 180 for angles of 90 and -90.
    int64_t want = step("excess")->value->units < 0 ? 270 * unit + angle : 90 * unit - angle;
    // A full turn is written as 0, which keeps the apogee in the range from 0 up to but not
    // including 360 that is checked below.
    if (want == 360 * unit)
        want = 0;
    const FixedSexagesimal got = *step("apogee")->value;
    QCOMPARE(got.places, places);
    QCOMPARE(got.units, want);
    QVERIFY(got.units >= 0 && got.units < 360 * unit);

    // The quadrant follows the signs of O-E and T-E: O is at (T-E, O-E).
    const int64_t oe = step("oe")->value->units, te = step("te")->value->units;
    const double degrees = double(got.units) / double(unit);
    // The four conditions exclude one another, and none holds when either offset is 0. Those cases
    // lie on a line between quadrants, where the strict bounds would be wrong, and the comparison
    // of units above has already covered them.
    if (oe > 0 && te > 0)
        QVERIFY2(degrees > 0 && degrees < 90, qPrintable(QString::number(degrees)));
    if (oe > 0 && te < 0)
        QVERIFY2(degrees > 90 && degrees < 180, qPrintable(QString::number(degrees)));
    if (oe < 0 && te < 0)
        QVERIFY2(degrees > 180 && degrees < 270, qPrintable(QString::number(degrees)));
    if (oe < 0 && te > 0)
        QVERIFY2(degrees > 270 && degrees < 360, qPrintable(QString::number(degrees)));

    // The exact column: the direction of (sin Alfa-, sin Alfa+), from the
    // exact column's own arcs.
    const double alfaPlus = *step("alfa_plus")->exact * std::numbers::pi / 180;
    const double alfaMinus = *step("alfa_minus")->exact * std::numbers::pi / 180;
    // atan2 gives an angle from -180 to 180. Adding 360 makes it positive and fmod folds it back
    // below 360, so the -18.48 of the case with 95 and 80 becomes 341.52.
    const double direction = std::fmod(std::atan2(std::sin(alfaPlus), std::sin(alfaMinus)) * 180 / std::numbers::pi + 360, 360);
    const double exact = *step("apogee")->exact;
    // Both figures are directions on a circle, so one just above 0 and one just below 360 are
    // close neighbours. The second condition accepts a difference of nearly a full turn for that
    // reason.
    QVERIFY2(std::abs(exact - direction) < 1e-9 || std::abs(exact - direction) > 360 - 1e-9,
             qPrintable(QString("%1 against %2").arg(exact, 0, 'g', 17).arg(direction, 0, 'g', 17)));
    QVERIFY2(exact >= 0 && exact < 360, qPrintable(QString::number(exact, 'g', 17)));
    // A plain difference with no wrap. For the case whose apogee is 0, the exact column therefore
    // has to come out on the side of 0 and not just under 360.
    QVERIFY2(std::abs(exact - apogee) < 0.005, qPrintable(QString::number(exact, 'g', 17)));
}

// Expected figures for the exact column, which goes with the same steps but is worked in doubles
// and not from the rounded values.
void PtolemyTest::exactValues_data()
{
    QTest::addColumn<bool>("days");
    QTest::addColumn<double>("spring");
    QTest::addColumn<double>("summer");
    QTest::addColumn<double>("year");
    QTest::addColumn<QList<double>>("expected");

    struct Case {
        const char *name;
        bool days;
        double spring, summer, year;
        // One figure for each of the 24 steps, in the order of the route. The language fills a
        // shorter list up with 0.0, so a figure left out would not stop the build but appear as a
        // wrong value in the test. Cutting shows where a double lies just under its figure: 180 -
        // 93.15 is expected as 86.84999999999 and not as 86.85.
        double exact[24]; // kNoValue where there is none
    };
    // In doubles from the inputs as given, cut after the eleventh decimal.
    // In the quarter year, spring and summer come out at 90 exactly in
    // doubles, so T-O is 0 and T-E / T-O has no value; the route's own
    // arithmetic, from the inputs to minutes, finds arcs of 89;59.
    const Case cases[] = {
        {"check figures", false, 93.15, 91.18333333333334, 365.25,
         {93.15, 91.18333333333, 184.33333333333, 4.33333333333, 4.53677460292, 2.26838730146,
          2.16666666666, 0.98333333333, 1.96666666666, 2.05938741576, 1.02969370788,
          2.49115436725, 49.60079815606, 48.82964166157, 24.41482083078, 65.58517916921,
          86.84999999999, 88.81666666666, 88.1165625, 90.11190972222, 4.9823087345,
          4.7591223804, 2.3795611902, 92.3795611902}},
        {"days 94.5 and 92.5", true, 94.5, 92.5, 365.25,
         {93.14168377823, 91.17043121149, 184.31211498973, 4.31211498973, 4.51457061318,
          2.25728530659, 2.15605749486, 0.98562628336, 1.97125256673, 2.06418905019,
          1.03209452509, 2.48204674897, 49.89887602342, 49.14243264553, 24.57121632276,
          65.42878367723, 86.85831622176, 88.8295687885, 88.125, 90.12499999999, 4.96409349795,
          4.74171315372, 2.37085657686, 92.37085657686}},
        {"arcs under 180", false, 88.5, 90.15, 365.25,
         {88.5, 90.15, 178.65, -1.34999999999, -1.4136839924, -0.7068419962, -0.67499999999,
          -0.825, -1.65, -1.72781625327, -0.86390812663, 1.1162270642, -92.87445047755,
          -101.42054472876, -50.71027236438, 219.28972763561, 91.5, 89.85, 92.834375,
          91.1603125, 2.23245412841, 2.13195964946, 1.06597982473, 91.06597982473}},
        {"alfa_minus negative", false, 89.0, 92.5, 365.25,
         {89.0, 92.5, 181.5, 1.5, 1.57075146856, 0.78537573428, 0.75, -1.75, -3.5,
          -3.66462158517, -1.83231079258, 1.99353401893, -110.29523099314, -133.59755246872,
          -66.79877623436, 156.79877623436, 91.0, 87.5, 92.32708333333, 88.77604166666,
          3.98706803786, 3.80807038508, 1.90403519254, 91.90403519254}},
        {"a quarter year the places cannot hold", true, 25.004166666666666, 25.004166666666666,
         100.01666666666667,
         {90.0, 90.0, 180.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, kNoValue, kNoValue,
          kNoValue, kNoValue, 90.0, 90.0, 25.00416666666, 25.00416666666, 0.0, 0.0, 0.0, 90.0}},
    };
    // Copied into a QList because a test data column can hold that type, while a plain array could
    // not be fetched again by the test.
    for (const Case &c : cases)
        QTest::newRow(c.name) << c.days << c.spring << c.summer << c.year
                              << QList<double>(std::begin(c.exact), std::end(c.exact));
}

// Compares the exact column step by step, down to the last bit of each double.
void PtolemyTest::exactValues()
{
    QFETCH(bool, days);
    QFETCH(double, spring);
    QFETCH(double, summer);
    QFETCH(double, year);
    QFETCH(QList<double>, expected);

    // One place is the coarsest rounding used in these tests, so a rounded value slipping into the
    // exact column would stand out: the chord of the excess is 4;32, or 4.5333, in the route and
    // 4.53677460292 in the column.
    const PtolemyRoute route = ComputePtolemyRoute({days ? SeasonMode::Days : SeasonMode::Angles, {spring, summer, year}},
                                                   1, Rounding::Nearest);
    QVERIFY(!route.failure);
    // The loop below indexes the route by the expected list, so the two must be equally long
    // first.
    QCOMPARE(route.steps.size(), std::size_t(expected.size()));
    for (qsizetype i = 0; i < expected.size(); ++i) {
        const PtolemyStep &step = route.steps[std::size_t(i)];
        // Seventeen significant digits are enough to tell any two different doubles apart. A step
        // without an exact value and an expected NaN both become the word none, because a NaN does
        // not compare equal even to itself.
        const QString got = step.exact ? QString::number(*step.exact, 'g', 17) : "none";
        const QString want =
            std::isnan(expected[i]) ? "none" : QString::number(expected[i], 'g', 17);
        QVERIFY2(got == want, qPrintable(QString("%1: %2, not %3").arg(step.info.key, got, want)));
        // Comparing the bits also tells -0.0 from 0.0, which == would treat as equal, so a zero in
        // the column has to have the sign that is expected.
        if (step.exact)
            QVERIFY2(std::bit_cast<quint64>(*step.exact) == std::bit_cast<quint64>(expected[i]),
                     step.info.key);
    }
}

// Fixes which steps are lengths of time and which are in the parts that chords are measured in.
// Steps in another unit, such as spring_arc, are passed over, so giving one of them the unit Days
// or Parts by mistake lengthens a list and fails the test.
void PtolemyTest::unitsOfTheSteps()
{
    QStringList days, parts;
    for (const PtolemyStepInfo &step : PtolemySteps()) {
        // The key is used to build text throughout these tests, so each step in the list needs one
        // that is neither null nor empty.
        QVERIFY(step.key && *step.key);
        if (step.unit == PtolemyUnit::Days)
            days << step.key;
        if (step.unit == PtolemyUnit::Parts)
            parts << step.key;
    }
    // The joined text depends on the order of the list as well as its contents, so moving a step
    // of either unit past another of the same unit also shows here.
    QCOMPARE(days.join(' '), "autumn_days winter_days");
    QCOMPARE(parts.join(' '),
             "excess_chord oe alfa_minus_chord te eccentricity te_120 eccentricity_120");
}

// Runs the tests with a core application and no GUI, so no display is needed. Because the class
// with Q_OBJECT is declared in a source file and not in a header, its generated meta-object code
// has to be included at the end, under the name of this source file.
QTEST_GUILESS_MAIN(PtolemyTest)
#include "tst_ptolemy.moc"
