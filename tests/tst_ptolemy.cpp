/*
 * Checks the table of chords and the lookups in both directions, from arc to chord and from chord
 * to arc. Numbers are sexagesimal and held as whole units: a Fixed with n places counts units of
 * 1/60ⁿ, so 4;30 is 270 at one place and 16200 at two. The parser is tested by damaging the
 * shipped text in one way per row and expecting an exact message. Each lookup runs twice, rounded
 * to nearest and cut, and Outcome and Expected bring values and failures to one kind of text for
 * comparing.
 */
#include "core/chordtable.h"

#include <QFile>
#include <QTest>

#include <functional>

namespace {

const char kShippedTable[] = ":/data/ptolemy-chords.tsv";

// The units of a lookup's value, or the name of its failure.
QString Outcome(const std::function<Fixed()> &lookup)
{
    try {
        return QString::number(lookup().units);
    } catch (const ChordError &error) {
        return error.failure == ChordFailure::ArcAbove180 ? "ArcAbove180" : "ChordAbove120";
    }
}

QString Expected(qint64 units, const QString &failure)
{
    return failure.isEmpty() ? QString::number(units) : failure;
}

// Gives an empty text if the resource cannot be opened; malformedTable() then stops at its
// contains() check.
QByteArray ShippedText()
{
    QFile file(kShippedTable);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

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
};

void PtolemyTest::shippedTable()
{
    QVERIFY(QFile::exists(kShippedTable));
    const std::vector<ChordRow> &rows = ShippedChordTable();
    QCOMPARE(rows.size(), std::size_t(kChordRowCount));
    const auto text = [](const ChordRow &row) {
        return FixedText(row.arc) + " " + FixedText(row.chord) + " " + FixedText(row.sixtieths);
    };
    QCOMPARE(text(rows[0]), "0;30 0;31,25,0 0;1,2,50");
    // Arcs rise by half a degree from 0;30, so the row at index i has the arc (i + 1) / 2: index
    // 97 gives 49 and index 359 gives 180. Chords are written with two places in the file and held
    // with three, hence the added 0.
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
    QTest::newRow("a place of 60") << QByteArray("0;31,25\t") << QByteArray("0;31,60\t")
                                   << "line 10: not three figures d;m,s";
    QTest::newRow("four places") << QByteArray("0;1,2,50\n1\t") << QByteArray("0;1,2,50,1\n1\t")
                                 << "line 10: not three figures d;m,s";
    // The new chord equals the one before it, which shows that chords have to rise strictly.
    QTest::newRow("a falling chord") << QByteArray("1\t1;2,50") << QByteArray("1\t0;31,25")
                                     << "line 11: the chord does not rise";
    QTest::newRow("sixtieths of 0") << QByteArray("0;31,25\t0;1,2,50") << QByteArray("0;31,25\t0")
                                    << "line 10: the sixtieths are not positive";
    QTest::newRow("no header") << QByteArray("arc\tchord\tsixtieths\n") << QByteArray()
                               << "line 9: the header is missing";
    QTest::newRow("CR LF line ends") << QByteArray("\n") << QByteArray("\r\n")
                                     << "line 9: the header is missing";
    QTest::newRow("the last chord short of 120") << QByteArray("180\t120;0,0")
                                                 << QByteArray("180\t119;59,59")
                                                 << "line 369: the chord of 180 is not 120";
    QTest::newRow("the last row missing") << QByteArray("180\t120;0,0\t0;0,0,0\n") << QByteArray()
                                          << "359 rows where 360 are due";
    QTest::newRow("a row beyond 180") << QByteArray("180\t120;0,0\t0;0,0,0\n")
                                      << QByteArray("180\t120;0,0\t0;0,0,0\n180;30\t120;0,1\t0\n")
                                      << "line 370: a row beyond 180";
}

void PtolemyTest::malformedTable()
{
    QFETCH(QByteArray, from);
    QFETCH(QByteArray, to);
    QFETCH(QString, error);

    QByteArray text = ShippedText();
    // Guards the test data: if the text to be damaged were not there, the replacement would do
    // nothing and the table would parse.
    QVERIFY(text.contains(from));
    text.replace(from, to);
    std::vector<ChordRow> rows;
    QString got;
    QVERIFY(!ParseChordTable(text, rows, got));
    QCOMPARE(got, error);
    // A failed parse leaves no rows behind, not even those read before the bad line.
    QVERIFY(rows.empty());

    // The shipped text itself reads.
    QVERIFY2(ParseChordTable(ShippedText(), rows, got), qPrintable(got));
    QCOMPARE(rows.size(), std::size_t(kChordRowCount));
}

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
        qint64 nearest, cut;
        const char *failure;
    };
    // For -1;58 the row of 1;30 gives 1;34,15, and 28 more minutes at 0;1,2,50 add 0;29,19,20. The
    // sum 2;3,34,20 is 123 minutes and a good half: 124 to nearest, 123 when cut toward zero, then
    // the sign. At 179;59 the interpolation slightly passes 120, and the result is not held down
    // to it. Units at four and five places exceed 32 bits, hence qint64.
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
    // For 49;56 the row of 49 has the chord 49;45,48, leaving 0;10,12. Divided by that row's
    // 0;0,57,7 per minute, this is about 10.7 minutes, so 2951 to nearest and 2950 when cut. Near
    // 180 the chord hardly grows: one second less than 120 already takes ten minutes off the arc,
    // 647400 being 179;50.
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

// Creates a QCoreApplication but no GUI, so the test also runs where there is no display.
QTEST_GUILESS_MAIN(PtolemyTest)
#include "tst_ptolemy.moc"
