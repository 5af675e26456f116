// velkaris-calc, run as a program, against the examples and against the window.

#include "tests/support/controlnames.h"
#include "tests/support/classical.h"
#include "tests/support/calcrun.h"
#include "tests/support/datasetlist.h"
#include "tests/support/guitest.h"

#include "core/text/tableinput.h"
#include "core/model/numbers/fixedplaces.h"
#include "ui/form1.h"
#include "ui/programlook.h"
#include "ui/seasonsyeardialog.h"

#include <QContextMenuEvent>
#include <QMenu>
#include <QProcess>
#include <QRegularExpression>

#include <algorithm>
#include <QRadioButton>
#include <QSpinBox>

using namespace velkaris;

namespace {

// The table's header, and its row for the classical seasons, in ru_RU.
const QString kTableHeader = "mode\tspring_days\tsummer_days\tyear_days\tspring_angle\tsummer_angle\t"
                             "alfa_plus\talfa_minus\tsin_alfa_plus\tsin_alfa_minus\ttg_alfa_a\t"
                             "alfa_a\teks2\teks\terror\n";
// The row has fifteen cells like the header, the last one, error, empty. The arcs are days times
// 360 over the year: 94,5 * 360 / 365,25 = 93,14168377823. Half of their sum less 180 is
// alfa_plus, half of their difference alfa_minus, and tg_alfa_a is the quotient of the two sines.
// Tests that change only the spelling of the spring cell reuse this row, since the computed cells
// stay the same.
const QString kClassicalRow = "days\t94,5\t92,5\t365,25\t93,14168377823\t91,17043121149\t2,15605749486\t"
                              "0,98562628336\t0,03762142178\t0,01720157542\t2,18709163909\t"
                              + Comma(kClassicalAlfaA) + "\t" + Comma(kClassicalEks2) + "\t0,02068372291\t\n";

// A row of the table whose first cells are `cells` and whose error column
// says `error`, the others empty.
QString FailedRow(const QStringList &cells, const QString &error)
{
    QStringList row = cells;
    // Filling up to fourteen cells puts the error into the fifteenth column however many input
    // cells were copied. With {"days", "94,5"} twelve empty cells are added; with an empty list
    // all fourteen are empty and the row begins with tabs.
    while (row.size() < 14)
        row << QString();
    return row.join('\t') + '\t' + error + '\n';
}

// `text` in UTF-16 with its byte-order mark, little- or big-endian.
QByteArray Utf16(const QString &text, bool bigEndian)
{
    QByteArray bytes;
    // The loop goes over UTF-16 units, not characters, so a character beyond U+FFFF leaves as its
    // two surrogates, each in the chosen byte order. The mark goes first through the same path and
    // becomes FF FE in little-endian and FE FF in big-endian; "d" becomes 64 00 or 00 64.
    for (const QChar c : QChar(QChar::ByteOrderMark) + text) {
        const char high = char(c.unicode() >> 8), low = char(c.unicode() & 0xff);
        bytes += bigEndian ? QByteArray{&high, 1} + low : QByteArray{&low, 1} + high;
    }
    return bytes;
}

} // namespace

// Qt Test calls the private slots in the order of their declaration and, for each test with a slot
// of the same name ending in _data, runs the test once per row that slot adds. The tests start the
// program through Calc, or through Shell where a pipe, a closed stream or a limit is needed, and
// compare its status, stdout and stderr. Status 0 is success, 1 a value, a line or a stream that
// fails, 2 a wrong command line.
class CalcTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this slot once before the first test, so the look is in place before the tests
    // near the end build a Form1 to compare with the program.
    void initTestCase() { ApplyProgramLook(); }

    void orbit_data();
    void orbit();
    void notationAndSeasons();
    void notationInTheLocalesDigits_data();
    void notationInTheLocalesDigits();
    void splitAndJoin_data();
    void splitAndJoin();
    void badInput_data();
    void badInput();
    void failureMessage_data();
    void failureMessage();
    void steps();
    void routeAtItsEdges_data();
    void routeAtItsEdges();
    void stepsAsPtolemy_data();
    void stepsAsPtolemy();
    void stepsAsAWorkedSolution();
    void placesOfTheRoute_data();
    void placesOfTheRoute();
    void usage_data();
    void usage();
    void anomalyAndSeasons();
    void anomalyAndSeasonsRefuse_data();
    void anomalyAndSeasonsRefuse();
    void table();
    void tableForms_data();
    void tableForms();
    void tableSurvivesGarbage();
    void anomalyInBoundedMemory();
    void tableInBoundedMemory();
    void console_data();
    void console();
    void windowAndCalcShowTheSameTexts_data();
    void windowAndCalcShowTheSameTexts();
    void dataSets();
    void dataSet_data();
    void dataSet();
    void epoch_data();
    void epoch();
    void epochsStreamsItsRows();
    void badKeysYearsAndSteps_data();
    void badKeysYearsAndSteps();
    void windowAndEpochShowTheSameTexts_data();
    void windowAndEpochShowTheSameTexts();
};

// Each case is run in a locale with a decimal comma and in C. The expected texts are kept once,
// with commas, and CheckRowOutput turns them into points for C.
void CalcTest::orbit_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("expected"); // with a decimal comma

    // Given days, the program prints the two arcs first and then the model: sin 2,15605749486° =
    // 0,03762142178 over sin 0,98562628336° = 0,01720157542 gives the tangent 2,18709163909. eks2
    // is the root of the sum of the squares of both sines, and eks is half of it.
    const QString daysOut = JoinedLines({
        "spring_angle\t93,14168377823", "summer_angle\t91,17043121149", "alfa_plus\t2,15605749486",
        "alfa_minus\t0,98562628336", "sin_alfa_plus\t0,03762142178", "sin_alfa_minus\t0,01720157542",
        "tg_alfa_a\t2,18709163909", QString("alfa_a\t") + Comma(kClassicalAlfaA), QString("eks2\t") + Comma(kClassicalEks2),
        "eks\t0,02068372291"});
    // Given arcs, the days take the place of the arcs in the output: 94,5 * 365,25 / 360 =
    // 95,878125. alfa_plus is (94,5 + 92,2 - 180) / 2, which is 3,35 on paper; the double lies a
    // little below, and the digits are cut after the eleventh decimal, not rounded, hence
    // 3,34999999999.
    const QString anglesOut = JoinedLines({
        "spring_days\t95,878125", "summer_days\t93,54458333333", "alfa_plus\t3,34999999999",
        "alfa_minus\t1,15", "sin_alfa_plus\t0,05843522252", "sin_alfa_minus\t0,02006993878",
        "tg_alfa_a\t2,91157950945", "alfa_a\t71,04464873442", "eks2\t0,06178574005",
        "eks\t0,03089287002"});
    // With equal arcs alfa_minus is 0 and the tangent would be a division by zero. The expected
    // result is no failure but a tangent written as 0 beside alfa_a 90, with eks2 equal to sin 3°.
    const QString equalOut = JoinedLines({
        "spring_days\t94,35625", "summer_days\t94,35625", "alfa_plus\t3", "alfa_minus\t0",
        "sin_alfa_plus\t0,05233595624", "sin_alfa_minus\t0", "tg_alfa_a\t0", "alfa_a\t90",
        "eks2\t0,05233595624", "eks\t0,02616797812"});
    for (const char *locale : {"ru_RU.UTF-8", "C"}) {
        const QString l = locale;
        QTest::addRow("%s: days", locale) << l << QStringList{"days", "94,5", "92,5", "365,25"} << daysOut;
        QTest::addRow("%s: angles", locale) << l << QStringList{"angles", "94,5", "92,2", "365,25"} << anglesOut;
        QTest::addRow("%s: equal arcs", locale) << l << QStringList{"angles", "93", "93", "365,25"} << equalOut;
        // A summer longer than the spring makes alfa_minus negative, here (89 - 95) / 2 = -3, and
        // with it the tangent. The angle is then taken in the second quadrant: the arctangent of
        // -0,66683594239 is about -33,6968, and 180 is added to give 146,3032. eks2 stays
        // positive.
        QTest::addRow("%s: negative arctangent", locale)
            << l << QStringList{"angles", "89", "95", "365,25"}
            << JoinedLines({"spring_days\t90,29791666666", "summer_days\t96,38541666666", "alfa_plus\t2",
                      "alfa_minus\t-3", "sin_alfa_plus\t0,0348994967", "sin_alfa_minus\t-0,05233595624",
                      "tg_alfa_a\t-0,66683594239", "alfa_a\t146,30321845959", "eks2\t0,06290490594",
                      "eks\t0,03145245297"});
    }
}

// Runs the row's arguments in its locale, the commas of the arguments and
// of the expected output written with the locale's separator.
static void CheckRowOutput()
{
    QFETCH(QString, locale);
    QFETCH(QStringList, args);
    QFETCH(QString, expected);
    // The replacement touches every comma of the arguments and of the expected text, those of the
    // sexagesimal notation too. Rows that hold notation with more than one place therefore have to
    // run in a comma locale, or their "88;7,30" would turn into "88;7.30".
    const QChar separator = locale == "C" ? '.' : ',';
    for (QString &arg : args)
        arg.replace(',', separator);
    const CalcRun run = Calc(args, locale);
    // QCOMPARE leaves the function at the first mismatch. With stderr compared first, a run that
    // failed unexpectedly shows the program's own message in the test log and not just a status of
    // 1.
    QCOMPARE(run.err, QString());
    QCOMPARE(run.status, 0);
    QCOMPARE(run.out, expected.replace(',', separator));
}

void CalcTest::orbit()
{
    CheckRowOutput();
}

void CalcTest::notationAndSeasons()
{
    // --notation adds a third cell with the sexagesimal form to each line and a line eks2_parts;
    // --seasons adds the arcs and days of autumn and winter.
    const CalcRun run = Calc({"--notation", "--seasons", "days", "94,5", "92,5", "365,25"});
    QCOMPARE(run.status, 0);
    const QStringList lines = run.out.split('\n', Qt::SkipEmptyParts);
    QVERIFY(lines.contains(QString("alfa_a\t") + Comma(kClassicalAlfaA) + "\t65;25,43,37,16,21"));
    // eks2_parts is eks2 for a radius of 60 parts: 0,04136744582 * 60 = 2,4820467492. Its notation
    // follows by taking off whole parts and multiplying the rest by 60: 0,48204... * 60 =
    // 28,92..., then 0,92... * 60 = 55,3..., giving 2;28,55 and so on.
    QVERIFY(lines.contains("eks2_parts\t2,4820467492\t2;28,55,22,5,52"));
    QVERIFY(lines.contains("alfa_minus\t0,98562628336\t0;59,8,15,16,38"));
    // The classical 88 1/8 and 90 1/8 days of autumn and winter.
    QVERIFY(lines.contains("autumn_days\t88,125\t88;7,30"));
    // The two forms of one value are finished differently. The decimal is cut, so a double just
    // under 90,125 shows as 90,12499999999, while the notation is rounded at its last place and
    // becomes 90;7,30, its zero places left off. Cutting it too would have given 90;7,29,59 and
    // more.
    QVERIFY(lines.contains("winter_days\t90,12499999999\t90;7,30"));
    // Ten lines of the model, one for eks2_parts, four for autumn and winter.
    QCOMPARE(lines.size(), 10 + 1 + 4);
    QVERIFY(lines.last().startsWith("winter_days"));

    // Ptolemy's figures in notation compute as their decimals do.
    const CalcRun ptolemy = Calc({"angles", "93;9", "91;11", "365;14,48"});
    // 93;9 is 93 + 9/60 = 93,15 and 365;14,48 is 365 + 14/60 + 48/3600 = 365,24666.... The
    // decimals on the next line carry enough digits to be read as the same doubles, so the whole
    // outputs can be compared as texts.
    QCOMPARE(ptolemy.status, 0);
    QCOMPARE(ptolemy.out, Calc({"angles", "93,15", "91,18333333333334", "365,24666666666667"}).out);

    // In notation, Ptolemy's arcs give his Alfa+, Alfa- and autumn arc.
    const CalcRun written = Calc({"--notation", "--seasons", "angles", "93;9", "91;11", "365;14,48"});
    // The autumn arc lies opposite the spring arc and is what that leaves of half a circle: 180 -
    // 93;9 = 86;51. The winter arc goes with the summer arc in the same way.
    const QStringList writtenLines = written.out.split('\n', Qt::SkipEmptyParts);
    QVERIFY(writtenLines.contains("alfa_plus\t2,16666666666\t2;10"));
    QVERIFY(writtenLines.contains("alfa_minus\t0,98333333333\t0;59"));
    QVERIFY(writtenLines.contains("autumn_angle\t86,84999999999\t86;51"));

    // Arcs that add up to less than 180 give alfa_plus = (92 + 86 - 180) / 2 = -1, and eks2 comes
    // out negative. The notation has one minus before the whole, which must not be lost although
    // the whole part is 0.
    const CalcRun negative = Calc({"--notation", "angles", "92", "86", "365,25"});
    QVERIFY(negative.out.contains("eks2\t-0,05516918355\t-0;3,18,36,32,37\n"));
}

// The input column is what the program gets on stdin; it is empty except in the row for table, the
// one command here that reads it. The test runs each row in two locales, so the arguments avoid
// decimal commas and give fractions in the notation.
void CalcTest::notationInTheLocalesDigits_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<int>("status");
    const QStringList ptolemy = {"angles", "93;9", "91;11", "365;14,48"};
    QTest::newRow("--notation") << QStringList{"--notation", "--seasons"} + ptolemy << QByteArray() << 0;
    QTest::newRow("a negative eccentricity") << QStringList{"--notation", "angles", "92", "86", "365;15"}
                                             << QByteArray() << 0;
    QTest::newRow("--notation table") << QStringList{"--notation", "table"}
                                      << QByteArray("angles\t93;9\t91;11\t365;14,48\n") << 0;
    QTest::newRow("steps") << QStringList{"steps"} + ptolemy << QByteArray() << 0;
    QTest::newRow("steps --ptolemy") << QStringList{"--ptolemy", "steps"} + ptolemy << QByteArray() << 0;
    QTest::newRow("steps --ptolemy of a set") << QStringList{"--ptolemy", "--dataset", "hipparchus", "steps"}
                                              << QByteArray() << 0;
    QTest::newRow("anomaly") << QStringList{"--notation", "--step", "45", "anomaly", "--eks2", "0;2,30"}
                             << QByteArray() << 0;
}

// In ar_EG every notation is written in the locale's digits and minus, as
// split writes its places: split of the notation, as written or as the C
// locale writes it, prints the very digits of its places.
void CalcTest::notationInTheLocalesDigits()
{
    QFETCH(QStringList, args);
    QFETCH(QByteArray, input);
    QFETCH(int, status);
    // Both runs get the same arguments and input, so their outputs differ only in how numbers are
    // written. The run in the C locale is the key by which the cells of the Arabic one are
    // recognised.
    const CalcRun arabic = Calc(args, "ar_EG.UTF-8", input), ascii = Calc(args, "C.UTF-8", input);
    QCOMPARE(arabic.status, status);
    QCOMPARE(ascii.status, status);
    // Splitting at tabs and line ends together turns the output into one flat list, in which a
    // cell of one run has its partner at the same index in the other. The comparison of the sizes
    // guards that pairing, and the loop below indexes both lists on the strength of it.
    const QStringList arabicCells = arabic.out.split(QRegularExpression("[\t\n]"));
    const QStringList asciiCells = ascii.out.split(QRegularExpression("[\t\n]"));
    QCOMPARE(arabicCells.size(), asciiCells.size());
    int notations = 0;
    for (qsizetype i = 0; i < asciiCells.size(); ++i) {
        // The table copies its input cells as given.
        const bool copied = QString::fromUtf8(input).split(QRegularExpression("[\t\n]")).contains(asciiCells[i]);
        // A cell counts as notation when its C form holds a semicolon. Cells that table copied
        // from its input, such as 93;9, keep ASCII digits in the Arabic run too and would fail the
        // check for digits, so they are passed over.
        if (!asciiCells[i].contains(';') || copied)
            continue;
        ++notations;
        const QString &cell = arabicCells[i];
        QVERIFY2(!cell.contains(QRegularExpression("[0-9]")), qPrintable(cell));
        // The "--" ends the options, so a cell that begins with a minus is taken as the value.
        // Both spellings go through split in the same Arabic locale and must give the same text.
        const CalcRun ofArabic = Calc({"split", "--", cell}, "ar_EG.UTF-8");
        const CalcRun ofAscii = Calc({"split", "--", asciiCells[i]}, "ar_EG.UTF-8");
        QCOMPARE(ofArabic.out, ofAscii.out);
        // The places as split writes them, the minus once before the first.
        QString places = ofArabic.out.trimmed();
        // split puts the minus at each place that is not zero, as in -2 -30, while the notation
        // has it once at the front. It is taken out of both sides so that digits are compared with
        // digits.
        if (cell.startsWith(QLocale("ar_EG").negativeSign()))
            places.remove(QLocale("ar_EG").negativeSign());
        QString written = QString(cell).replace(';', ' ').replace(',', ' ');
        written.remove(QLocale("ar_EG").negativeSign());
        // split writes six places and the notation leaves off its trailing zeros, so just as many
        // places are compared as the notation has. For 93;9 the text is "93 9" with one space, and
        // sections 0 to 1 of "93 9 0 0 0 0" are taken.
        QCOMPARE(places.section(' ', 0, written.count(' ')), written);
    }
    // Without this count a run that printed no notation at all would pass, because the loop would
    // skip every cell.
    QVERIFY(notations > 1);
}

void CalcTest::splitAndJoin_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("expected");
    for (const char *locale : {"ru_RU.UTF-8", "C"}) {
        const QString l = locale;
        // On paper 12,5125 is 12;30,45. The nearest double lies slightly below it and split cuts
        // each place, so the 45 falls to 44 and the rest runs out as 59 59 59. The expected text
        // pins this down; a split that rounded would print 12 30 45 0 0 0.
        QTest::addRow("%s: split 12,5125", locale) << l << QStringList{"split", "12,5125"} << "12 30 44 59 59 59\n";
        // For a negative value every place that is not zero carries the minus. 0,0001 * 3600 =
        // 0,36 leaves the seconds at 0, then 0,36 * 60 = 21,6 and 0,6 * 60 = 36, cut to 35 59.
        QTest::addRow("%s: split -0,0001", locale) << l << QStringList{"split", "-0,0001"} << "0 0 0 -21 -35 -59\n";
        // 2147483647 is the largest whole part of a signed 32-bit number. At that size
        // neighbouring doubles are about 2,4e-7 apart, so the stored fraction is slightly above
        // 0,99, and the excess surfaces as the 7 in the last place.
        QTest::addRow("%s: split 2147483647,99", locale)
            << l << QStringList{"split", "2147483647,99"} << "2147483647 59 24 0 0 7\n";
        // The places that a cut of 0,986 leaves add up to a little less than 0,986: the lack is
        // one unit of the last place, 1/60^5, about 1,3e-9. join prints more digits than the
        // eleven decimals of the model's fields, so the loss shows.
        QTest::addRow("%s: join of the split of 0,986", locale)
            << l << QStringList{"join", "0", "59", "9", "35", "59", "59"} << "0,9859999987139917\n";
        QTest::addRow("%s: join 93;8,24", locale) << l << QStringList{"join", "93", "8", "24", "0", "0", "0"} << "93,14\n";
        // The places are summed with their signs and may differ in sign: 1 - 30/60 = 0,5.
        QTest::addRow("%s: join with a negative place", locale)
            << l << QStringList{"join", "1", "-30", "0", "0", "0", "0"} << "0,5\n";
    }
    // The notation in the locale's own digits, and the places written in them.
    QTest::newRow("ar_EG: split of notation") << "ar_EG.UTF-8" << QStringList{"split", "٩٣;٩"}
                                              << "٩٣ ٩ ٠ ٠ ٠ ٠\n";
}

void CalcTest::splitAndJoin()
{
    CheckRowOutput();
}

// Each message must name the argument as the usage line calls it and quote it as typed. The rows
// differ in how far the run gets: what is no number stops it before any output, while a step that
// overflows comes after the fields already printed.
void CalcTest::badInput_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QStringList>("inMessage");
    QTest::addColumn<int>("linesBefore"); // fields printed before the failure

    QTest::newRow("summer is no number") << QStringList{"days", "94,5", "лето", "365,25"}
                                         << QStringList{"SUMMER", "\"лето\""} << 0;
    QTest::newRow("empty spring") << QStringList{"angles", "", "92,2", "365,25"}
                                  << QStringList{"SPRING", "\"\""} << 0;
    // 1e400 is written like a number but is beyond the range of a double, so it is refused as an
    // argument and not carried on as infinity.
    QTest::newRow("year beyond range") << QStringList{"days", "94,5", "92,5", "1e400"}
                                       << QStringList{"YEAR", "\"1e400\""} << 0;
    QTest::newRow("year of 0 days") << QStringList{"days", "94,5", "92,5", "0"}
                                    << QStringList{"YEAR", "\"0\""} << 0;
    // The spring arc is computed and printed first, hence one line before the failure. For the
    // summer, 1e308 * 360 passes the largest double, about 1,8e308.
    QTest::newRow("summer arc overflows") << QStringList{"days", "94,5", "1e308", "365,25"}
                                          << QStringList{"summer_angle", "SUMMER", "\"1e308\""} << 1;
    // The whole part has to fit a signed 32-bit number, at most 2147483647; compare the row of
    // split that succeeds at exactly that whole part.
    QTest::newRow("split beyond 32 bits") << QStringList{"split", "3000000000"}
                                          << QStringList{"VALUE", "\"3000000000\""} << 0;
    QTest::newRow("split of letters") << QStringList{"split", "abc"} << QStringList{"VALUE", "\"abc\""} << 0;
    QTest::newRow("join: 40000 minutes") << QStringList{"join", "0", "40000", "0", "0", "0", "0"}
                                         << QStringList{"MINUTES", "\"40000\""} << 0;
    QTest::newRow("join: a fraction") << QStringList{"join", "0", "0", "12,5", "0", "0", "0"}
                                      << QStringList{"SECONDS", "\"12,5\""} << 0;
}

void CalcTest::badInput()
{
    QFETCH(QStringList, args);
    QFETCH(QStringList, inMessage);
    QFETCH(int, linesBefore);
    const CalcRun run = Calc(args);
    QCOMPARE(run.status, 1);
    // One failure gives one line on stderr, with the program's name in front, so that a script can
    // take the line as the message.
    QCOMPARE(run.err.count('\n'), 1);
    QVERIFY2(run.err.startsWith("velkaris-calc: "), qPrintable(run.err));
    for (const QString &part : inMessage)
        QVERIFY2(run.err.contains(part), qPrintable(run.err));
    // Each printed field ends in one newline, so counting newlines counts the fields that left
    // before the failure.
    QCOMPARE(run.out.count('\n'), linesBefore);
}

void CalcTest::failureMessage_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("message");
    QTest::newRow("a year of no days") << QStringList{"days", "94,5", "92,5", "0"}
        << "velkaris-calc: spring_angle: YEAR \"0\" is a year of no days\n";
    QTest::newRow("a season's arc") << QStringList{"days", "94,5", "1e308", "365,25"}
        << "velkaris-calc: summer_angle: overflows or divides by zero for SUMMER \"1e308\" and YEAR \"365,25\"\n";
    // Each arc by itself still fits: 2,5e305 * 360 = 9e307. Their sum, 1,8e308, is just above the
    // largest double, so alfa_plus is the first step to fail. The year is named because both arcs
    // were computed from it.
    QTest::newRow("a step of both seasons, days")
        << QStringList{"days", "2,5e305", "2,5e305", "1"}
        << "velkaris-calc: alfa_plus: overflows or divides by zero for SPRING \"2,5e305\" and SUMMER \"2,5e305\" "
           "with YEAR \"1\"\n";
    // Here the arcs are the input and their sum of 3,4e308 overflows. The year of 0 is no obstacle
    // in this direction, since it is multiplied by and not divided by, and the message leaves it
    // out because alfa_plus does not depend on it.
    QTest::newRow("a step of both seasons, angles")
        << QStringList{"angles", "1,7e308", "1,7e308", "0"}
        << "velkaris-calc: alfa_plus: overflows or divides by zero for SPRING \"1,7e308\" and SUMMER \"1,7e308\"\n";
    QTest::newRow("an argument") << QStringList{"angles", "94,5", "лето", "365,25"}
        << "velkaris-calc: SUMMER \"лето\" is not a valid number\n";
}

void CalcTest::failureMessage()
{
    QFETCH(QStringList, args);
    QFETCH(QString, message);
    const CalcRun run = Calc(args);
    QCOMPARE(run.status, 1);
    QCOMPARE(run.err, message);
}

void CalcTest::steps()
{
    const CalcRun run = Calc({"steps", "days", "94,5", "92,5", "365,25"});
    QCOMPARE(run.status, 0);
    const QStringList lines = run.out.split('\n', Qt::SkipEmptyParts);
    // The header, the three inputs and the ten values of the model. The inputs are steps too, with
    // the word for "given" where the others have a formula, so the rows of the model begin at
    // index 4.
    QCOMPARE(lines.size(), 1 + 13);
    QCOMPARE(lines[0], QString("key\tstep\tformula\tvalue\tnotation"));
    QCOMPARE(lines[1], QString("spring_days\tВесна, дни\tдано\t94,5\t94;30"));
    // The formula cell has the rule in words and then the same rule with the numbers put in, as
    // they are printed in the rows above it.
    QCOMPARE(lines[6], QString("alfa_plus\tAlfa+ = дуга 1C, град\tAlfa+ = (весна + лето − 180°) / 2 = "
                               "(93,14168377823 + 91,17043121149 − 180) / 2\t2,15605749486\t2;9,21,48,25,8"));
    QCOMPARE(lines[11].section('\t', 0, 0), QString("alfa_a"));
    QCOMPARE(lines[11].section('\t', 3), QString(Comma(kClassicalAlfaA) + "\t65;25,43,37,16,21"));
    // The values are the window's, digit for digit.
    const QStringList shown = Calc({"days", "94,5", "92,5", "365,25"}).out.split('\n', Qt::SkipEmptyParts);
    for (const QString &field : shown) {
        const QString key = field.section('\t', 0, 0);
        // The tab after the key matters: without it a search for "eks" would stop at the row of
        // "eks2", which comes first.
        const auto step = std::find_if(lines.begin(), lines.end(), [&](const QString &l) { return l.startsWith(key + '\t'); });
        QVERIFY2(step != lines.end(), qPrintable(key));
        QCOMPARE(step->section('\t', 3, 3), field.section('\t', 1, 1));
    }

    // A step that fails: the steps before it, then the error line.
    const CalcRun failed = Calc({"steps", "days", "94,5", "92,5", "0"});
    QCOMPARE(failed.status, 1);
    const QStringList failedLines = failed.out.split('\n', Qt::SkipEmptyParts);
    // The header, the three inputs and one error row that names the failed step and the reason. A
    // step that cannot be computed is reported inside the table on stdout with status 1, whereas
    // an argument that cannot be read, checked below, leaves stdout empty and is told on stderr.
    QCOMPARE(failedLines.size(), 1 + 3 + 1);
    QCOMPARE(failedLines.last(), QString("error\tspring_angle\tгод в 0 дней"));
    // An argument that is no number is no step.
    const CalcRun bad = Calc({"steps", "angles", "94,5", "лето", "365,25"});
    QCOMPARE(bad.status, 1);
    QCOMPARE(bad.out, QString());
    QCOMPARE(bad.err, QString("velkaris-calc: SUMMER \"лето\" is not a valid number\n"));
}

void CalcTest::routeAtItsEdges_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("apogee");    // the apogee's row, key and ptolemy and exact, or none
    QTest::addColumn<QString>("lastLine");  // the last line of the table
    // The apogee is the direction from T through O, whichever the quadrant.
    QTest::newRow("Hipparchus's model from the autumn equinox")
        << QStringList{"days", "88.125", "90.125", "365.25"} << 0 << "apogee 245;24 245.42878367723"
        << "max_equation_at\tСредняя аномалия при наибольшем уравнении\t92;23\t92.37085657686";
    // The apogee is the angle of a vector with the sine of alfa_minus along one axis and the sine
    // of alfa_plus along the other. Arcs of 80 and 90 make both halves -5, so the vector points to
    // 225 although the quotient is 1, as it would be for 45.
    QTest::newRow("both arcs short") << QStringList{"angles", "80", "90", "365.25"} << 0
                                     << "apogee 224;59 225" << "";
    // alfa_plus is -2,5 and alfa_minus 7,5, the fourth quadrant: 360 - 18,4787 = 341,5213. The
    // next row changes both signs and lands half a circle away, at 161,5213.
    QTest::newRow("spring long, summer short") << QStringList{"angles", "95", "80", "365.25"} << 0
                                               << "apogee 341;23 341.52134585053" << "";
    QTest::newRow("spring short, summer long") << QStringList{"angles", "85", "100", "365.25"} << 0
                                               << "apogee 161;23 161.52134585053" << "";
    // A concentric circle has no apogee and no equation, and is no failure.
    QTest::newRow("concentric")
        << QStringList{"angles", "90", "90", "365.25"} << 0
        << "apogee не определено: круг концентричен при этой точности "
        << "max_equation_at\tСредняя аномалия при наибольшем уравнении\t90;0\t90";
    // At one place 90.001 is 90;0, because 0.001 * 60 = 0.06 rounds to nothing. The route in
    // places then has no apogee, while the exact column beside it still has one, at 90. The two
    // columns are judged separately.
    QTest::newRow("concentric at the places only")
        << QStringList{"angles", "90.001", "90.001", "365.25"} << 0
        << "apogee не определено: круг концентричен при этой точности 90"
        << "max_equation_at\tСредняя аномалия при наибольшем уравнении\t90;0\t90.001";
    // Seasons that no eccentric gives are refused, by name.
    QTest::newRow("spring and summer above 360")
        << QStringList{"angles", "200", "170.5", "365.25"} << 1 << ""
        << "error\tspring_arc\tдуга не меньше 180°, противоположному времени года не остаётся дуги "
           "(эксцентриситет не меньше радиуса)";
    QTest::newRow("a summer of no days")
        << QStringList{"days", "94.5", "0", "365.25"} << 1 << ""
        << "error\tsummer_arc\tдуга не больше 0°, такого времени года не бывает";
}

void CalcTest::routeAtItsEdges()
{
    QFETCH(QStringList, args);
    QFETCH(int, status);
    QFETCH(QString, apogee);
    QFETCH(QString, lastLine);
    const CalcRun run = Calc(QStringList{"--ptolemy", "steps"} + args, "C.UTF-8");
    QCOMPARE(run.status, status);
    // Even the rows with status 1 leave stderr empty, because steps tells its failure as the last
    // row of the table.
    QCOMPARE(run.err, QString());
    const QStringList lines = run.out.split('\n', Qt::SkipEmptyParts);
    QString apogeeRow;
    for (const QString &line : lines) {
        const QStringList cells = line.split('\t');
        // The row is put together from the key, the value in places and the exact value. Where the
        // circle is concentric the third cell holds the explanation and the exact one may be
        // empty, which accounts for the blank at the end of one expected text.
        if (cells[0] == "apogee")
            apogeeRow = cells[0] + ' ' + cells[2] + ' ' + cells[3];
    }
    QCOMPARE(apogeeRow, apogee);
    if (!lastLine.isEmpty())
        QCOMPARE(lines.last(), lastLine);
}

void CalcTest::stepsAsPtolemy_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QStringList>("expected"); // key and ptolemy of the first rows, then the last row
    // The Almagest's own arcs: its printed figures come out.
    QTest::newRow("Ptolemy's arcs") << QStringList{"angles", "93;9", "91;11", "365;14,48"}
        << QStringList{"spring_arc 93;9", "summer_arc 91;11", "arc_sum 184;20", "excess 4;20", "excess_chord 4;32",
                       "oe 2;16", "alfa_plus 2;10", "alfa_minus 0;59", "alfa_minus_double 1;58",
                       "alfa_minus_chord 2;4", "te 1;2"};
    // From the days the summer arc is 91;10, not the printed 91;11.
    QTest::newRow("Hipparchus's days") << QStringList{"days", "94,5", "92,5", "365,25"}
        << QStringList{"spring_arc 93;9", "summer_arc 91;10"};
    QTest::newRow("two places") << QStringList{"--places", "2", "angles", "93;9", "91;11", "365;14,48"}
        << QStringList{"spring_arc 93;9,0", "summer_arc 91;11,0", "arc_sum 184;20,0"};
    // Cutting and rounding part in the summer arc: 91,17043... is 91;10,13 and about half a second
    // more, so the cut gives 13 where the nearest value would be 14.
    QTest::newRow("cut") << QStringList{"--cut", "--places", "2", "days", "94,5", "92,5", "365,25"}
        << QStringList{"spring_arc 93;8,30", "summer_arc 91;10,13"};
    QTest::newRow("Hipparchus's set") << QStringList{"--dataset", "hipparchus"}
        << QStringList{"spring_arc 93;9", "summer_arc 91;10"};
    // Sources that print no figures of the route still print those derived
    // from the seasons, beside their steps.
    QTest::newRow("al-Battani's set") << QStringList{"--dataset", "battani"} << QStringList{"spring_arc 92;15"};
    QTest::newRow("Callippus's set") << QStringList{"--dataset", "callippus"} << QStringList{"spring_arc 92;39"};
}

void CalcTest::stepsAsPtolemy()
{
    QFETCH(QStringList, args);
    QFETCH(QStringList, expected);
    const CalcRun run = Calc(QStringList{"--ptolemy", "steps"} + args);
    QCOMPARE(run.status, 0);
    const QStringList lines = run.out.split('\n', Qt::SkipEmptyParts);
    QVERIFY(lines[0].startsWith("key\tstep\tptolemy\texact"));
    // The route has twenty-four rows after the header whichever way its seasons were given.
    QCOMPARE(lines.size(), 1 + 24);
    // The expected list covers the first rows in their order, so a row inserted or moved near the
    // top fails here. Cell 2 is the value in places; cell 1, the name of the step, is not
    // compared.
    for (int i = 0; i < expected.size(); ++i) {
        const QStringList cells = lines[1 + i].split('\t');
        QCOMPARE(cells[0] + ' ' + cells[2], expected[i]);
    }
    // The days of a data set bring the figures that its source prints.
    const bool fromASet = args.contains("94,5") || args.contains("--dataset");
    QCOMPARE(lines[0].endsWith("\tprinted"), fromASet);
    QStringList printed;
    // Cell 4 is the printed figure. Rows without one are skipped, and where the column does not
    // exist section() returns an empty string, so the list simply stays empty.
    for (const QString &line : lines.mid(1)) {
        if (!line.section('\t', 4, 4).isEmpty())
            printed << line.section('\t', 0, 0) + ' ' + line.section('\t', 4, 4);
    }
    if (args.contains("94,5") || args.contains("hipparchus")) {
        // For Hipparchus every row has a printed figure. The second shows why they stand in a
        // column of their own: the source has 91;11 where the days give 91;10.
        QCOMPARE(printed.size(), 24);
        QCOMPARE(printed[1], QString("summer_arc 91;11"));
    } else if (args.contains("battani")) {
        QCOMPARE(printed, QStringList{"apogee 82;17"});
    } else if (args.contains("callippus")) {
        QCOMPARE(printed, QStringList({"autumn_days 89", "winter_days 90"}));
    } else {
        QVERIFY(printed.isEmpty());
    }
}

void CalcTest::placesOfTheRoute_data()
{
    QTest::addColumn<int>("places");
    QTest::newRow("1 place, the fewest") << 1;
    QTest::newRow("2 places") << 2;
    QTest::newRow("4 places, the most") << 4;
}

// --places N gives the route's values at N places: its first arcs, of one
// rounding each, are the nearest at N places to the exact arcs beside them.
void CalcTest::placesOfTheRoute()
{
    QFETCH(int, places);
    const CalcRun run = Calc({"--ptolemy", "--places", QString::number(places), "steps", "days", "94.5", "92.5", "365.25"},
                         "C.UTF-8");
    QCOMPARE(run.err, QString());
    QCOMPARE(run.status, 0);
    const QStringList lines = run.out.split('\n', Qt::SkipEmptyParts);
    // Rows 1 and 2 are the spring and summer arcs. Later rows are computed from values already
    // rounded, so they need not be the nearest to the exact value and are not checked this way.
    for (int row : {1, 2}) {
        const QStringList cells = lines[row].split('\t');
        // The places after the semicolon are counted with their zeros: unlike the notation of the
        // other commands, the route does not drop trailing zero places.
        QCOMPARE(cells[2].section(';', 1).split(',').size(), places);
        // For the spring arc, 93.14168377823, the nearest values are 93;9 at one place, 93;8,30 at
        // two and 93;8,30,3,42 at four.
        const FixedSexagesimal nearest = FixedFromDouble(cells[3].toDouble(), places, Rounding::Nearest);
        QCOMPARE(cells[2], QString::fromStdString(FixedText(nearest)));
    }
}

void CalcTest::stepsAsAWorkedSolution()
{
    const CalcRun markdown = Calc({"--ptolemy", "--format", "markdown", "steps", "angles", "93;9", "91;11", "365;14,48"});
    QCOMPARE(markdown.status, 0);
    QVERIFY(markdown.out.startsWith("# Ход вычисления по Птолемею\n"));
    // The inputs as typed in the notation, and a decimal one cut after the
    // eleventh decimal, as the fields show results.
    QVERIFY(markdown.out.contains("углы: весна 93;9°, лето 91;11°, год 365;14,48 дн."));
    const CalcRun decimal = Calc({"--format", "markdown", "steps", "days", "94,5", "92,5", "365,24280158570036"});
    QCOMPARE(decimal.status, 0);
    // The year is cut after the eleventh decimal, 365,24280158570, and the final zero is dropped.
    // The two blanks before the line end are Markdown's sign for a line break, without which the
    // lines of the heading would run together.
    QVERIFY2(decimal.out.contains("дни: весна 94,5, лето 92,5, год 365,2428015857  \n"), qPrintable(decimal.out));
    QVERIFY(markdown.out.contains("\n| Шаг | По Птолемею | Точно |\n|---|---|---|\n| Дуга весны | 93;9 | 93,15 |\n"));
    QVERIFY(markdown.out.endsWith("\nVelkaris 1.00\n"));

    const CalcRun html = Calc({"--format", "html", "steps", "days", "94,5", "92,5", "0"});
    // A failed step gives status 1 but still a complete document: the inputs computed before it, a
    // paragraph that names the step and the reason, then the version line and the closing tags.
    QCOMPARE(html.status, 1);
    QVERIFY(html.out.startsWith("<!DOCTYPE html>"));
    QVERIFY(html.out.contains("<tr><td>Весна, дни</td><td>дано</td><td>94,5</td><td>94;30</td></tr>"));
    QVERIFY(html.out.contains("<p><b>Шаг «Дуга весны 1-2, град» не вычислен: год в 0 дней</b></p>"));
    QVERIFY(html.out.endsWith("<p>Velkaris 1.00</p>\n</body></html>\n"));
}

// Status 2 means that the command line itself is wrong; those rows expect nothing on stdout. A
// command line of the right shape with a bad value is status 1, as the row of 65;60 shows.
void CalcTest::usage_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("out");
    QTest::newRow("nothing") << QStringList{} << 2 << "";
    QTest::newRow("unknown command") << QStringList{"orbit"} << 2 << "";
    QTest::newRow("too few numbers") << QStringList{"days", "94,5", "92,5"} << 2 << "";
    QTest::newRow("too many numbers") << QStringList{"split", "1", "2"} << 2 << "";
    QTest::newRow("unknown option") << QStringList{"--fast", "days", "1", "2", "3"} << 2 << "";
    QTest::newRow("notation with split") << QStringList{"--notation", "split", "1"} << 2 << "";
    QTest::newRow("version") << QStringList{"--version"} << 0 << "velkaris-calc 1.00\n";
    QTest::newRow("negative value after --") << QStringList{"split", "--", "-2,5"} << 0 << "-2 -30 0 0 0 0\n";
    // A minus followed by a number is taken as a value even without "--", so the same output is
    // expected as in the row before.
    QTest::newRow("negative value") << QStringList{"split", "-2,5"} << 0 << "-2 -30 0 0 0 0\n";
    QTest::newRow("split of notation") << QStringList{"split", "65;25,43,37,16,20"} << 0 << "65 25 43 37 16 20\n";
    QTest::newRow("split of degrees") << QStringList{"split", "-1°30′"} << 0 << "-1 -30 0 0 0 0\n";
    // Each place after the semicolon has to be below 60, so 60 minutes are refused and not carried
    // over into 66.
    QTest::newRow("bad notation") << QStringList{"split", "65;60"} << 1 << "";
    QTest::newRow("steps: 5 places") << QStringList{"--ptolemy", "--places", "5", "steps", "days", "1", "2", "3"} << 2 << "";
    QTest::newRow("steps: places without --ptolemy") << QStringList{"--places", "2", "steps", "days", "1", "2", "3"} << 2 << "";
    QTest::newRow("steps: a format unknown") << QStringList{"--format", "pdf", "steps", "days", "1", "2", "3"} << 2 << "";
    QTest::newRow("steps: three numbers") << QStringList{"steps", "1", "2", "3"} << 2 << "";
    QTest::newRow("--ptolemy with days") << QStringList{"--ptolemy", "days", "1", "2", "3"} << 2 << "";
}

void CalcTest::usage()
{
    QFETCH(QStringList, args);
    QFETCH(int, status);
    QFETCH(QString, out);
    const CalcRun run = Calc(args);
    QCOMPARE(run.status, status);
    QCOMPARE(run.out, out);
    if (status == 2)
        QVERIFY(run.err.contains("Usage:"));
    // Help is output that was asked for: it goes to stdout with status 0, whereas the usage text
    // after a wrong command line goes to stderr.
    const CalcRun help = Calc({"--help"});
    QCOMPARE(help.status, 0);
    QVERIFY(help.out.contains("velkaris-calc") && help.out.contains("table"));
}

void CalcTest::anomalyAndSeasons()
{
    // The command takes its eccentricity either directly or from a season set from which the model
    // is computed first. Both ways must give the same arguments; the equations differ because the
    // eccentricities do.
    for (const QStringList &args : {QStringList{"anomaly", "--eks2", "0,041666666666666664"},
                                    QStringList{"anomaly", "days", "94,5", "92,5", "365,25"}}) {
        const CalcRun run = Calc(args);
        QCOMPARE(run.status, 0);
        const QStringList lines = run.out.split('\n', Qt::SkipEmptyParts);
        // Without --step the arguments go by 6 up to 90, fifteen rows, and then by 3 up to 180,
        // thirty more. Each row serves two arguments, a and 360 - a, whose equations have the same
        // size.
        QCOMPARE(lines.size(), 1 + 45);
        QCOMPARE(lines[0], QString("argument\targument_360\tequation"));
        QVERIFY(lines[1].startsWith("6\t354\t"));
        QVERIFY(lines[15].startsWith("90\t270\t"));
        QVERIFY(lines[16].startsWith("93\t267\t"));
        QCOMPARE(lines[45], QString("180\t180\t0"));
    }
    // At 90 the equation is the arctangent of the eccentricity. This one is 1/24, the 2;30 parts
    // of 60 written as a decimal, and arctan(1/24) = 2,38594403038.
    QVERIFY(Calc({"anomaly", "--eks2", "0,041666666666666664"}).out.contains("\n90\t270\t2,38594403038\n"));
    const CalcRun uniform = Calc({"--notation", "--step", "45", "anomaly", "--eks2", "0;2,30"});
    QCOMPARE(uniform.status, 0);
    // With --step the table starts at 0, so a step of 45 gives 0, 45, 90, 135 and 180: five rows.
    // The table without --step starts at 6.
    QCOMPARE(uniform.out.split('\n', Qt::SkipEmptyParts).size(), 1 + 5);
    QVERIFY(uniform.out.startsWith("argument\targument_notation\targument_360\targument_360_notation\t"
                                   "equation\tequation_notation\n0\t0;0\t360\t360;0\t0"));

    // The greatest equation beside the model.
    const CalcRun max = Calc({"--anomaly", "days", "94,5", "92,5", "365,25"});
    // The greatest equation is the arcsine of the eccentricity, and it falls at 90 plus itself,
    // which is why both lines end in the same decimals.
    QVERIFY(max.out.endsWith("max_equation\t2,37085657707\nmax_equation_at\t92,37085657707\n"));

    // The inverse problem gives the seasons back from the printed model.
    const CalcRun seasons = Calc({"seasons", Comma(kClassicalEks2), Comma(kClassicalAlfaA)});
    QCOMPARE(seasons.status, 0);
    // The printed model was cut after eleven decimals, so going back does not restore the seasons
    // exactly: the spring is 94,49999999987 days and not 94,5. The last digits depend on the order
    // of the operations in the program.
    QCOMPARE(seasons.out, JoinedLines({"spring_angle\t93,1416837781", "summer_angle\t91,17043121145",
                                 "autumn_angle\t86,85831622189", "winter_angle\t88,82956878854",
                                 "spring_days\t94,49999999987", "summer_days\t92,49999999995",
                                 "autumn_days\t88,12500000012", "winter_days\t90,12500000004"}));
}

void CalcTest::anomalyAndSeasonsRefuse_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("inMessage");
    // An eccentricity has to be at least 0 and below 1, that is, the observer has to be inside the
    // circle; 1 itself is already refused.
    QTest::newRow("eccentricity of 1") << QStringList{"anomaly", "--eks2", "1"} << 1 << "EKS2 \"1\"";
    QTest::newRow("negative eccentricity") << QStringList{"seasons", "-0,1", "65"} << 1 << "EKS2 \"-0,1\"";
    QTest::newRow("seasons: eccentricity of 2") << QStringList{"seasons", "2", "65"} << 1 << "EKS2 \"2\"";
    QTest::newRow("year of zero") << QStringList{"seasons", "0,04", "65", "0"} << 1 << "YEAR \"0\"";
    QTest::newRow("step of zero") << QStringList{"--step", "0", "anomaly", "--eks2", "0,04"} << 1 << "STEP \"0\"";
    QTest::newRow("negative step") << QStringList{"--step", "-5", "anomaly", "--eks2", "0,04"} << 1 << "STEP \"-5\"";
    QTest::newRow("step above 180") << QStringList{"--step", "181", "anomaly", "--eks2", "0,04"} << 1 << "STEP \"181\"";
    // More than ten million rows: refused before the first.
    QTest::newRow("step of 1e-300") << QStringList{"--step", "1e-300", "anomaly", "--eks2", "0,0413"} << 1
                                    << "STEP \"1e-300\" gives more rows than the limit of 10000000";
    QTest::newRow("step of 1e-7") << QStringList{"--step", "1e-7", "anomaly", "--eks2", "0,0413"} << 1
                                  << "STEP \"1e-7\" gives more rows than the limit of 10000000";
    // 180 / 1,8e-5 is ten million steps, and the row for 0 makes one row more than the limit. The
    // test of bounded memory below uses a step a trifle longer and stays within it.
    QTest::newRow("step of ten million and one rows")
        << QStringList{"--step", "1,8e-5", "anomaly", "--eks2", "0,0413"} << 1 << "limit of 10000000";
    QTest::newRow("bad alfa_a") << QStringList{"seasons", "0,04", "юг"} << 1 << "ALFA_A \"юг\"";
    // Arcs of 92 and 86 add up to less than 180 and give a negative Eks2. days and angles print
    // such a model, but no table of the equation can be made from it.
    QTest::newRow("seasons of a model with a negative Eks2")
        << QStringList{"anomaly", "angles", "92", "86", "365,25"} << 1 << "no eccentricity";
    QTest::newRow("anomaly without its eccentricity") << QStringList{"anomaly"} << 2 << "Usage:";
    QTest::newRow("both a season set and --eks2")
        << QStringList{"anomaly", "--eks2", "0,04", "days", "94", "92", "365"} << 2 << "Usage:";
    QTest::newRow("--step without a value") << QStringList{"anomaly", "--eks2", "0,04", "--step"} << 2 << "Usage:";
    QTest::newRow("seasons with one argument") << QStringList{"seasons", "0,04"} << 2 << "Usage:";
}

void CalcTest::anomalyAndSeasonsRefuse()
{
    QFETCH(QStringList, args);
    QFETCH(int, status);
    QFETCH(QString, inMessage);
    const CalcRun run = Calc(args);
    QCOMPARE(run.status, status);
    QVERIFY2(run.err.contains(inMessage), qPrintable(run.err));
    QVERIFY(!run.out.contains("nan"));
    // The checks come before the first write, so a refused run leaves not even a header on stdout.
    if (status == 1)
        QCOMPARE(run.out, QString());
}

void CalcTest::table()
{
    // The input mixes good lines with one for each kind of failure: a word for a number, a year of
    // 0, an unknown mode and a missing field. One line ends in CRLF and the last has no line end
    // at all.
    const QByteArray input = "days\t94,5\t92,5\t365,25\n"
                             "angles\t100\t80\t365,25\n"
                             "days\t94,5\tabc\t365,25\n"
                             "days\t94,5\t92,5\t0\r\n"
                             "weeks\t1\t2\t3\n"
                             "days\t94,5\t92,5\n"
                             "angles\t94,5\t92,2\t365,25";
    const CalcRun run = Calc({"table"}, "ru_RU.UTF-8", input);
    // One bad line makes the status 1 but does not stop the table: there are eight rows for the
    // header and seven lines, and the good lines after the failures are computed in full.
    QCOMPARE(run.status, 1);
    const QStringList rows = run.out.split('\n', Qt::SkipEmptyParts);
    QCOMPARE(rows.size(), 8);
    QCOMPARE(rows[0], QString("mode\tspring_days\tsummer_days\tyear_days\tspring_angle\tsummer_angle\t"
                              "alfa_plus\talfa_minus\tsin_alfa_plus\tsin_alfa_minus\ttg_alfa_a\t"
                              "alfa_a\teks2\teks\terror"));
    QCOMPARE(rows[1], QString("days\t94,5\t92,5\t365,25\t93,14168377823\t91,17043121149\t2,15605749486\t"
                              "0,98562628336\t0,03762142178\t0,01720157542\t2,18709163909\t")
                          + Comma(kClassicalAlfaA) + "\t" + Comma(kClassicalEks2) + "\t0,02068372291\t");
    // The arcs add up to exactly 180, so alfa_plus is 0 and the apogee lies at 0; eks2 is then
    // simply the sine of alfa_minus, sin 10° = 0,17364817768.
    QCOMPARE(rows[2], QString("angles\t101,45833333333\t81,16666666666\t365,25\t100\t80\t0\t10\t0\t"
                              "0,17364817768\t0\t0\t0,17364817768\t0,08682408884\t"));
    const auto cells = [&rows](int row) { return rows[row].split('\t'); };
    // A bad argument: the fields read before it are copied, nothing computed.
    QCOMPARE(cells(3).mid(0, 15), (QStringList{"days", "94,5", "", "", "", "", "", "", "", "", "", "", "", "", cells(3)[14]}));
    QVERIFY(cells(3)[14].contains("SUMMER") && cells(3)[14].contains("\"abc\""));
    QVERIFY(cells(4)[14].contains("YEAR") && cells(4)[14].contains("\"0\""));
    // A year of 0 can be read, so all four input cells are copied; the failure comes with the
    // first computed column, and that and the later ones stay empty.
    QCOMPARE(cells(4)[3], QString("0"));
    QCOMPARE(cells(4)[4], QString(""));
    QVERIFY(cells(5)[14].contains("weeks"));
    QCOMPARE(cells(6).size(), 15);
    QVERIFY(cells(6)[14].contains("found 3"));
    // The last line is computed although no newline follows it.
    QCOMPARE(cells(7)[11], QString("71,04464873442"));
    QCOMPARE(cells(7)[14], QString(""));

    // All lines good: success.
    const CalcRun good = Calc({"table", "-"}, "C", "days\t94.5\t92.5\t365.25\n");
    QCOMPARE(good.status, 0);
    QCOMPARE(good.out.count('\n'), 2);

    // --notation and --seasons add their columns, each value column with its notation.
    const CalcRun wide = Calc({"--notation", "--seasons", "table"}, "ru_RU.UTF-8", "days\t94,5\t92,5\t365,25\n");
    // The cells are looked up by the names in the header, so these checks do not depend on the
    // order of the columns. Header and values must have the same length, or the lookup would read
    // a neighbouring column.
    const QStringList header = wide.out.section('\n', 0, 0).split('\t');
    const QStringList values = wide.out.section('\n', 1, 1).split('\t');
    QCOMPARE(header.size(), values.size());
    QCOMPARE(header.last(), QString("error"));
    QVERIFY(!header.contains("year_days_notation"));
    QCOMPARE(values[header.indexOf("alfa_a_notation")], QString("65;25,43,37,16,21"));
    QCOMPARE(values[header.indexOf("eks2_parts_notation")], QString("2;28,55,22,5,52"));
    QCOMPARE(values[header.indexOf("autumn_days")], QString("88,125"));
    QCOMPARE(values[header.indexOf("spring_days_notation")], QString("94;30"));

    // Every option's columns, in their order: each notation right after its value.
    const CalcRun all = Calc({"--notation", "--seasons", "--anomaly", "table"}, "C", "days\t94.5\t92.5\t365.25\n");
    QCOMPARE(all.out.section('\n', 0, 0),
             QString("mode\tspring_days\tspring_days_notation\tsummer_days\tsummer_days_notation\tyear_days\t"
                     "spring_angle\tspring_angle_notation\tsummer_angle\tsummer_angle_notation\t"
                     "alfa_plus\talfa_plus_notation\talfa_minus\talfa_minus_notation\t"
                     "sin_alfa_plus\tsin_alfa_plus_notation\tsin_alfa_minus\tsin_alfa_minus_notation\t"
                     "tg_alfa_a\ttg_alfa_a_notation\talfa_a\talfa_a_notation\teks2\teks2_notation\t"
                     "eks\teks_notation\teks2_parts\teks2_parts_notation\t"
                     "autumn_angle\tautumn_angle_notation\twinter_angle\twinter_angle_notation\t"
                     "autumn_days\tautumn_days_notation\twinter_days\twinter_days_notation\t"
                     "max_equation\tmax_equation_notation\tmax_equation_at\tmax_equation_at_notation\terror"));
    const QStringList allValues = all.out.section('\n', 1, 1).split('\t');
    QCOMPARE(allValues.mid(0, 8), (QStringList{"days", "94.5", "94;30", "92.5", "92;30", "365.25",
                                               "93.14168377823", "93;8,30,3,41,46"}));
}

void CalcTest::tableForms_data()
{
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("rows"); // after the header

    const QByteArray classical = "days\t94,5\t92,5\t365,25";
    const QString row = kClassicalRow;
    // Input cells are copied into the output as they were given, so a row with another spelling of
    // 94,5 differs from the classical one in that cell alone. The tabs around the text keep the
    // replacement from touching other cells.
    const auto withSpring = [&row](const QString &spring) { return QString(row).replace("\t94,5\t", "\t" + spring + "\t"); };
    QTest::newRow("a trailing empty cell") << classical + "\t\n" << 0 << row;
    QTest::newRow("empty cells after the fourth, one quoted") << classical + "\t\t\"\"\t\r\n" << 0 << row;
    QTest::newRow("a header in capitals") << "MODE\tSPRING\tSUMMER\tYEAR\r\n" + classical << 0 << row;
    // The first cell decides whether the line is a header: the word "mode" in any case, quoted or
    // not, is enough, even where the other columns are absent.
    QTest::newRow("a quoted header in mixed case") << "\"Mode\"\t\"Spring\"\n" + classical << 0 << row;
    QTest::newRow("every cell quoted") << QByteArray("\"days\"\t\"94,5\"\t\"92,5\"\t\"365,25\"\r\n") << 0 << row;
    // The literal is broken before 30 because a hexadecimal escape takes in every hex digit that
    // follows: "\xb030" would be one escape and not the degree sign's second byte with two digits.
    // In the cell a doubled quote stands for one.
    QTest::newRow("a doubled quote in a quoted cell")
        << QByteArray("days\t\"94\xc2\xb0" "30'0\"\"\"\t92,5\t365,25\n") << 0 << withSpring("94°30'0\"");
    // The tab belongs to the quoted cell, and the number is read without it. In the output it is
    // written as "?", since a tab copied as it is would split the cell in two and shift the
    // columns.
    QTest::newRow("a quoted tab, a blank that the number reader skips")
        << QByteArray("days\t\"94,5\t\"\t92,5\t365,25\n") << 0 << withSpring("94,5?");
    QTest::newRow("CRLF line ends") << classical + "\r\n" + classical + "\r\n" << 0 << row + row;

    // Line numbers count every line of the input, those skipped too.
    const QString seventh = FailedRow({"days", "94,5"}, "line 7: SUMMER \"лето\" is not a valid number");
    const QString numbered = "mode\tspring\tsummer\tyear\r\n\r\ndays\t94,5\t92,5\t365,25\r\n\r\n\n"
                             "days\t94,5\t92,5\t365,25\ndays\t94,5\tлето\t365,25\r\n";
    QTest::newRow("line 7 fails") << "\xef\xbb\xbf" + numbered.toUtf8() << 1 << row + row + seventh;
    QTest::newRow("UTF-16 LE, line 7 fails") << Utf16(numbered, false) << 1 << row + row + seventh;
    QTest::newRow("UTF-16 BE, line 7 fails") << Utf16(numbered, true) << 1 << row + row + seventh;
    QTest::newRow("UTF-16 LE, no header, no line end at the end")
        << Utf16("days\t94°30′\t92,5\t365,25\nd\U0001D7D8ys\t1\t2\t3", false) << 1
        << withSpring("94°30′")
               + FailedRow({"d\U0001D7D8ys"}, "line 2: MODE \"d\U0001D7D8ys\" is neither days nor angles");
    const QString oneField = "line 2: expected 4 tab-separated fields (MODE SPRING SUMMER YEAR), found 1";
    // The extra "A" is one byte where a unit needs two. It must not disappear silently: it becomes
    // a record of its own with one field, and the status is 1.
    QTest::newRow("UTF-16 LE, half a unit at the end") << Utf16(classical + "\n", false) + "A" << 1
                                                       << row + FailedRow({}, oneField);
    QTest::newRow("UTF-16 BE, a lone surrogate at the end") << Utf16(classical + "\n", true) + "\xd8\x01" << 1
                                                            << row + FailedRow({}, oneField);

    // The open quote takes in everything up to the end of the input, the good second line
    // included. The output has one failed row and none for that line.
    QTest::newRow("a quote left open, to the end of the input")
        << QByteArray("days\t\"94,5\t92,5\t365,25\n") + classical + "\n" << 1
        << FailedRow({}, "line 1: field 2 opens a quote that is never closed");
    // A quoted line break belongs to its cell; the record's first line numbers it.
    const QString third = FailedRow({"days", "94,5"}, "line 3: SUMMER \"лето\" is not a valid number");
    QTest::newRow("a quoted line break")
        << QByteArray("days\t\"94,5\n\"\t92,5\t365,25\ndays\t94,5\tлето\t365,25\n") << 1
        << withSpring("94,5?") + third;
    // Both characters of the line break are control characters and each becomes a "?", in the
    // message as well, so the error stays on one line of the table.
    QTest::newRow("a quoted CRLF, in a record that fails")
        << QByteArray("days\t94,5\t\"ле\r\nто\"\t365,25\r\n") + classical << 1
        << FailedRow({"days", "94,5"}, "line 1: SUMMER \"ле??то\" is not a valid number") + row;
    // A lone CR ends a line too, and two in a row make an empty line, which is counted: the
    // failing line is the third.
    QTest::newRow("CR line ends") << classical + "\r\rdays\t94,5\tлето\t365,25\r" + classical + "\r" << 1
                                  << row + third + row;
    QTest::newRow("UTF-16, CR line ends and a quoted one")
        << Utf16("days\t\"94,5\r\"\t92,5\t365,25\rdays\t94,5\tлето\t365,25", true) << 1
        << withSpring("94,5?") + third;
    // A record longer than 1 MiB is read past; the records after it go on.
    const QByteArray fill(kTableRecordLimit - classical.size(), '\t');
    QTest::newRow("a record of 1 MiB") << classical + fill + "\r\n" + classical << 0 << row + row;
    QTest::newRow("a record of 1 MiB and a byte") << classical + fill + "\t\r\n" + classical << 1
        << FailedRow({}, "line 1: a record longer than 1 MiB") + row;
    QTest::newRow("1 MiB of quoted line breaks")
        << classical + "\ndays\t\"" + QByteArray(kTableRecordLimit, '\n') + "\"\t92,5\t365,25\n"
               + "days\t94,5\tлето\t365,25\n" << 1
        << row + FailedRow({}, "line 2: a record longer than 1 MiB")
               + QString(third).replace("line 3", "line " + QString::number(3 + kTableRecordLimit));
    QTest::newRow("text after a closing quote") << QByteArray("days\t\"94,5\"0\t92,5\t365,25\n") << 1
                                                << FailedRow({}, "line 1: field 2 goes on after its closing quote");
    QTest::newRow("a fifth cell that is not empty") << classical + "\t\t1\n" << 1
        << FailedRow({}, "line 1: expected 4 tab-separated fields (MODE SPRING SUMMER YEAR), found 6");
    QTest::newRow("four cells, the last empty") << QByteArray("days\t94,5\t92,5\t\n") << 1
        << FailedRow({"days", "94,5", "92,5"}, "line 1: YEAR \"\" is not a valid number");
    QTest::newRow("a quote doubled in the mode") << QByteArray("\"da\"\"ys\"\t1\t2\t3\n") << 1
        << FailedRow({"da\"ys"}, "line 1: MODE \"da\"ys\" is neither days nor angles");
    // The character after the 39 letters takes the fortieth and forty-first units. A message cut
    // after forty units would keep half of it, so it stops at 39; the copied cell keeps the mode
    // whole.
    const QString longMode = QString(39, 'a') + "\U0001D7D8b";
    QTest::newRow("a long mode, shortened before a character of two units") << longMode.toUtf8() + "\t1\t2\t3\n" << 1
        << FailedRow({longMode}, "line 1: MODE \"" + QString(39, 'a') + "...\" is neither days nor angles");
    // The mode of a data line is compared with its case, unlike the word in the header: DAYS is
    // refused where MODE would be accepted.
    QTest::newRow("the mode keeps its case") << "DAYS" + classical.mid(4) + "\n" << 1
        << FailedRow({"DAYS"}, "line 1: MODE \"DAYS\" is neither days nor angles");
    QTest::newRow("a header only as the first line that is not empty")
        << "\n" + classical + "\nmode\t1\t2\t3\n" << 1
        << row + FailedRow({"mode"}, "line 3: MODE \"mode\" is neither days nor angles");
}

void CalcTest::tableForms()
{
    QFETCH(QByteArray, input);
    QFETCH(int, status);
    QFETCH(QString, rows);
    const CalcRun run = Calc({"table"}, "ru_RU.UTF-8", input);
    // Lines that fail are told in their own rows, so stderr stays empty even where the status is
    // 1.
    QCOMPARE(run.err, QString());
    QCOMPARE(run.status, status);
    QCOMPARE(run.out, kTableHeader + rows);
}

void CalcTest::tableSurvivesGarbage()
{
    // The first line alone is over the limit for a record. After it come all 256 byte values,
    // among them the line ends and the quote; the quote falls inside a cell and must not open a
    // quoted one, or the good line at the end would be swallowed.
    QByteArray input = "days\t" + QByteArray(1 << 20, '9') + "\t92,5\t365,25\n";
    for (int i = 0; i < 256; ++i)
        input += char(i);
    input += "\n\t\t\t\n";
    // The length is given because the text has a zero byte in it, at which a QByteArray made from
    // the bare literal would end.
    input += QByteArray("\xff\xfe\t\x00\t1\t2\n", 9);
    input += "days\t94,5\t92,5\t365,25\n";
    const CalcRun run = Calc({"table"}, "ru_RU.UTF-8", input);
    QCOMPARE(run.status, 1);
    const QStringList rows = run.out.split('\n');
    // The header, the long line, the garbage (split at its own newline),
    // the empty-fields line, the binary line, the good line, and the end.
    QVERIFY2(rows.size() >= 7, qPrintable(QString::number(rows.size())));
    // The output ends in a newline, so the last element of the split is empty and the last row is
    // the one before it.
    QVERIFY2(rows[rows.size() - 2].contains(Comma(kClassicalAlfaA)), qPrintable(rows.join("\n").right(600)));
    QVERIFY(run.err.isEmpty());
    // What it repeats of the garbage is valid UTF-8, without control characters.
    QVERIFY(run.out.toUtf8() == run.rawOut);
    for (const QChar c : run.out)
        QVERIFY(c == '\t' || c == '\n' || c.category() != QChar::Other_Control);
}

// Ten million rows, just under the limit, in a tenth of the memory that
// they take as text: written as computed.
void CalcTest::anomalyInBoundedMemory()
{
#ifdef __SANITIZE_ADDRESS__
    QSKIP("AddressSanitizer reserves more address space than the limit");
#endif
    // bash takes ulimit -v in KiB, so the limit is about 150 MB of address space. With pipefail a
    // crash of the program decides the status in place of wc's success. 180 / 1,8000002e-5 is a
    // little under 9999999, so with the row for 0 there are 9999999 rows.
    const CalcRun run = Shell("set -o pipefail; ulimit -v 150000; $CALC --step 1,8000002e-5 anomaly --eks2 0,0413 | wc -l");
    QCOMPARE(run.err, QString());
    QCOMPARE(run.status, 0);
    QCOMPARE(run.out, QString("10000000\n")); // the header and 9999999 rows
}

// A line of 400 MB, more than twice the address space allowed, between two
// good lines: read past in the memory of one record, and told as its line.
void CalcTest::tableInBoundedMemory()
{
#ifdef __SANITIZE_ADDRESS__
    QSKIP("AddressSanitizer reserves more address space than the limit");
#endif
    // The long line is 400 million zero bytes without a line end; the printf after it supplies one
    // before the second good line. cut keeps the mode, the spring and the error column. The status
    // of 1 is the program's, passed on by pipefail, since cut itself succeeds.
    const CalcRun run = Shell("set -o pipefail; ulimit -v 150000; line=$'days\\t94,5\\t92,5\\t365,25\\n'; "
                          "{ printf %s \"$line\"; head -c 400000000 /dev/zero; printf '\\n%s' \"$line\"; } | "
                          "$CALC table | cut -f 1,2,15");
    QCOMPARE(run.err, QString());
    QCOMPARE(run.out, QString("mode\tspring_days\terror\ndays\t94,5\t\n\t\tline 2: a record longer than 1 MiB\n"
                              "days\t94,5\t\n"));
    QCOMPARE(run.status, 1);
}

void CalcTest::console_data()
{
    // A shell command line, in which $CALC is velkaris-calc in ru_RU. stderr: a part of what it must say, or "" for nothing at all.
    // stdout: what it must print exactly, or "*" for anything (it is valid
    // UTF-8 with no control characters but tab and newline in every case).
    QTest::addColumn<QString>("command");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("err");
    QTest::addColumn<QString>("out");
    const QString row = kClassicalRow;
    const QString header = kTableHeader;
    const QString writeError = "velkaris-calc: write error: No space left on device";

    // Output that cannot be written.
    QTest::newRow("days to a full disk") << "$CALC days 94,5 92,5 365,25 > /dev/full" << 1 << writeError << "";
    QTest::newRow("split to a full disk") << "$CALC split 2,5 > /dev/full" << 1 << writeError << "";
    QTest::newRow("table to a full disk") << "printf 'days\t1\t2\t3\n' | $CALC table > /dev/full" << 1 << writeError << "";
    QTest::newRow("anomaly to a full disk") << "$CALC anomaly --eks2 0,04 > /dev/full" << 1 << writeError << "";
    QTest::newRow("help to a full disk") << "$CALC --help > /dev/full" << 1 << writeError << "";
    QTest::newRow("version to a full disk") << "$CALC --version > /dev/full" << 1 << writeError << "";
    // Every command, each of which writes in its own way.
    const char *const everyCommand[] = {
        "angles 93,15 91,18 365,25", "--dataset hipparchus days", "join 0 59 9 35 59 59",
        "--step 0,001 anomaly --eks2 0,04", "seasons 0,04 65", "steps days 94,5 92,5 365,25",
        "--format html --ptolemy steps angles 93,15 91,18 365,25", "datasets", "dataset battani", "epoch 2000",
        "epochs -1000 3000 1",
    };
    for (const char *arguments : everyCommand)
        QTest::addRow("%s to a full disk", arguments) << QString("$CALC %1 > /dev/full").arg(arguments) << 1
                                                      << writeError << "";
    // With ">&-" the program starts without a stdout at all, and the reason given is the bad
    // descriptor, not a full disk.
    QTest::newRow("stdout closed") << "$CALC days 94,5 92,5 365,25 >&-" << 1 << "write error: Bad file descriptor" << "";
    // A reader that leaves: with SIGPIPE ignored the write fails and the
    // table stops at once; at its default the program ends quietly.
    QTest::newRow("pipe closed, SIGPIPE ignored")
        << "trap '' PIPE; yes $'days\t94,5\t92,5\t365,25' | head -n 2000000 | "
           "{ $CALC table; echo \"status $?\" >&2; } | head -n 1"
        << 0 << "velkaris-calc: write error: Broken pipe\nstatus 1" << header;
    // 141 is 128 + 13, the shell's way of reporting death by SIGPIPE. No message is expected from
    // the program in this case.
    QTest::newRow("pipe closed, SIGPIPE at its default")
        << "yes $'days\t94,5\t92,5\t365,25' | head -n 2000000 | "
           "{ $CALC table; echo \"status $?\" >&2; } | head -n 1"
        << 0 << "status 141" << header;

    // Input that cannot be read.
    QTest::newRow("stdin a folder") << "$CALC table < /" << 1 << "cannot read standard input: Is a directory" << header;
    QTest::newRow("stdin closed") << "$CALC table <&-" << 1 << "cannot read standard input: Bad file descriptor" << header;
    QTest::newRow("no such file") << "$CALC table /nonexistent/seasons.tsv" << 1
                                  << "cannot open /nonexistent/seasons.tsv: No such file or directory" << "";
    // The status is kept in s before rm runs, or the command would report the status of rm.
    QTest::newRow("a file") << "f=$(mktemp); printf 'days\t94,5\t92,5\t365,25\n' > $f; $CALC table $f; s=$?; rm $f; exit $s"
                            << 0 << "" << header + row;
    QTest::newRow("stdin as -") << "printf 'days\t94,5\t92,5\t365,25\n' | $CALC table -" << 0 << "" << header + row;
    QTest::newRow("two files") << "$CALC table a b" << 2 << "Usage:" << "";

    // Tables as spreadsheets save them.
    QTest::newRow("byte-order mark") << "printf '\\xef\\xbb\\xbfdays\t94,5\t92,5\t365,25\r\n' | $CALC table"
                                     << 0 << "" << header + row;
    QTest::newRow("empty lines") << "printf '\ndays\t94,5\t92,5\t365,25\n\n\r\n' | $CALC table"
                                 << 0 << "" << header + row;
    QTest::newRow("a header line") << "printf 'mode\tspring\tsummer\tyear\ndays\t94,5\t92,5\t365,25\n' | $CALC table"
                                   << 0 << "" << header + row;
    QTest::newRow("mode only on the first line is a header")
        << "printf 'days\t94,5\t92,5\t365,25\nmode\t1\t2\t3\n' | $CALC table" << 1 << "" << "*";
    // Cells of many lengths, some longer than a short string holds.
    QTest::newRow("long cells")
        << "printf 'days\t94,5000000000000000000000000000\t92,50000000000000\t365,250000000000000000\n' | $CALC table"
        << 0 << ""
        << header + QString(row).replace("94,5\t92,5\t365,25\t", "94,5000000000000000000000000000\t"
                                                                   "92,50000000000000\t365,250000000000000000\t");
    // The backslashes are doubled so that the shell's printf makes the bytes. FF, and C3 without
    // its second byte, are not UTF-8 and become U+FFFD; 01 is valid but a control character and
    // becomes "?". The cell and the message show the same text.
    QTest::newRow("bad bytes in the mode")
        << "printf '\\xff\\x01we\\xc3ks\t1\t2\t3\n' | $CALC table" << 1 << ""
        << header + "\uFFFD?we\uFFFDks\t\t\t\t\t\t\t\t\t\t\t\t\t\tline 1: MODE \"\uFFFD?we\uFFFDks\" is neither days nor angles\n";

    // The anomaly's rows leave as they are computed: the first two reach a
    // reader that then goes away long before ten million could be.
    QTest::newRow("anomaly streams its rows")
        << "ulimit -t 1; { $CALC --step 1,8000002e-5 anomaly --eks2 0,0413; echo \"status $?\" >&2; } | head -n 2"
        << 0 << "status 141" << "argument\targument_360\tequation\n0\t360\t0\n";

    // Options and values.
    QTest::newRow("-V") << "$CALC -V" << 0 << "" << "velkaris-calc 1.00\n";
    QTest::newRow("split -inf") << "$CALC split -inf" << 1 << "VALUE \"-inf\" is not a valid number" << "";
    QTest::newRow("split inf") << "$CALC split inf" << 1 << "VALUE \"inf\" is not a valid number" << "";
    // The backslash keeps the shell from ending the command at the semicolon. The minus stands
    // before a zero, which cannot carry it, so it has to pass to the minutes: 0 -30.
    QTest::newRow("split -0;30") << "$CALC split -0\\;30" << 0 << "" << "0 -30 0 0 0 0\n";
    QTest::newRow("unknown short option") << "$CALC -x days 1 2 3" << 2 << "unknown option -x" << "";
    // A long text is shortened for the message, never inside a character.
    QTest::newRow("a long command, shortened before a character of two units")
        << "$CALC " + QString(39, 'a') + "\U0001D7D8b" << 2
        << "velkaris-calc: unknown command \"" + QString(39, 'a') + "...\"\n" << "";
}

void CalcTest::console()
{
    QFETCH(QString, command);
    QFETCH(int, status);
    QFETCH(QString, err);
    QFETCH(QString, out);
    const CalcRun run = Shell(command);
    // The message includes the program's stderr, without which a wrong status from a whole shell
    // line would say little about which part failed.
    QVERIFY2(run.status == status, qPrintable(QString("status %1; stderr: %2").arg(run.status).arg(run.err)));
    if (err.isEmpty())
        QVERIFY2(run.err.isEmpty(), qPrintable(run.err));
    else
        QVERIFY2(run.err.contains(err), qPrintable(run.err));
    QVERIFY2(run.out.toUtf8() == run.rawOut, "stdout is not valid UTF-8");
    for (const QChar c : run.out)
        QVERIFY2(c == '\t' || c == '\n' || c.category() != QChar::Other_Control, "a control character");
    if (out != "*")
        QCOMPARE(run.out, out);
}

void CalcTest::windowAndCalcShowTheSameTexts_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<bool>("angles");
    QTest::addColumn<QStringList>("inputs");
    for (const char *locale : {"ru_RU", "en_US"}) {
        const QString l = locale;
        QTest::addRow("%s: default days", locale) << l << false << QStringList{"94,5", "92,5", "365,25"};
        QTest::addRow("%s: default angles", locale) << l << true << QStringList{"94,5", "92,2", "365,25"};
        QTest::addRow("%s: modern seasons", locale) << l << false << QStringList{"92,76", "93,65", "365,2422"};
        QTest::addRow("%s: negative Alfa+", locale) << l << true << QStringList{"92", "86", "365,25"};
        QTest::addRow("%s: ten-digit Pi", locale) << l << true << QStringList{"88", "90", "365,25"};
        // 91,3125 is exactly a quarter of 365,25, so the spring arc is 90 and the summer arc about
        // 0,0001 more. Both halves are then near 0,00005 in size, where a different way of
        // computing or cutting would show in the last digits.
        QTest::addRow("%s: tiny differences", locale) << l << false << QStringList{"91,3125", "91,3126", "365,25"};
    }
}

void CalcTest::windowAndCalcShowTheSameTexts()
{
    QFETCH(QString, locale);
    QFETCH(bool, angles);
    QFETCH(QStringList, inputs);
    // The window writes and reads its numbers by the default locale, so this has to be set before
    // the form is built; the program gets the same locale by name below.
    QLocale::setDefault(QLocale(locale));
    for (QString &input : inputs)
        input = InLocale(input);

    OpenedWindow<Form1> form;
    form->show();
    // The option chooses which pair of fields is input. The other pair is output and is read back
    // after the calculation, together with the model.
    const char *const read[] = {angles ? kSpringAngleField : kSpringDaysField, angles ? kSummerAngleField : kSummerDaysField, kYearField};
    for (int i = 0; i < 3; ++i)
        SetText(form, read[i], inputs[i]);
    if (angles)
        static_cast<QRadioButton *>(Control(form, kAnglesOption))->setChecked(true);
    Click(form, kCalculateButton);

    const CalcRun run = Calc(QStringList{angles ? "angles" : "days"} + inputs, locale + ".UTF-8");
    QCOMPARE(run.status, 0);
    // The order is that in which days and angles print: the pair that was not given, then the
    // model. The lists are compared by position, so a new line in the program's output needs its
    // field at the same place here.
    const char *const fields[] = {angles ? kSpringDaysField : kSpringAngleField, angles ? kSummerDaysField : kSummerAngleField, kAlfaPlusField, kAlfaMinusField,
                                  kSinAlfaPlusField, kSinAlfaMinusField, kTgAlfaAField, kAlfaAField, kEks2Field, "Text1"};
    QStringList window;
    for (const char *field : fields)
        window << TextOf(form, field);
    QStringList calc;
    for (const QString &line : run.out.split('\n', Qt::SkipEmptyParts))
        calc << line.section('\t', 1, 1);
    QCOMPARE(calc, window);
    // The default locale belongs to the whole test process, so it is put back for the tests that
    // follow.
    QLocale::setDefault(QLocale::c());
}

void CalcTest::dataSets()
{
    const CalcRun run = Calc({"datasets"});
    QCOMPARE(run.err, QString());
    QCOMPARE(run.status, 0);
    QCOMPARE(run.out, JoinedLines(DataSetLines()));
    // The comparison above takes its lines from the helper, so it would follow a change made to
    // both sides. This one fixes the keys, the names and their order as text.
    QVERIFY(run.out.startsWith("callippus\tКаллипп, ок. 330 до н. э.\nhipparchus\tГиппарх, II в. до н. э. "
                               "(Альмагест III.4)\nbattani\tаль-Баттани, IX в. (по Копернику)\n"));
}

// The model of each set, as days prints it for the set's days.
void CalcTest::dataSet_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("expected"); // with a decimal comma

    const QString hipparchusModel = JoinedLines({
        "spring_angle\t93,14168377823", "summer_angle\t91,17043121149", "alfa_plus\t2,15605749486",
        "alfa_minus\t0,98562628336", "sin_alfa_plus\t0,03762142178", "sin_alfa_minus\t0,01720157542",
        "tg_alfa_a\t2,18709163909", QString("alfa_a\t") + Comma(kClassicalAlfaA), QString("eks2\t") + Comma(kClassicalEks2), "eks\t0,02068372291"});
    // The set's days are sexagesimal in the source: 93;35 = 93,58333..., 93;2 = 93,03333... and
    // 365;14,26 = 365,24055.... A row further down types them in that form and expects this same
    // model.
    const QString battaniModel = JoinedLines({
        "spring_angle\t92,24057812735", "summer_angle\t91,69846965394", "alfa_plus\t1,96952389064",
        "alfa_minus\t0,2710542367", "sin_alfa_plus\t0,03436790736", "sin_alfa_minus\t0,00473077123",
        "tg_alfa_a\t7,26475782695", "alfa_a\t82,16244165555", "eks2\t0,03469197678", "eks\t0,01734598839"});
    // The notation's commas are commas in every locale: this row in ru_RU alone.
    QTest::newRow("hipparchus") << "ru_RU.UTF-8" << QStringList{"dataset", "hipparchus"}
        << JoinedLines({"spring_days\t94,5", "summer_days\t92,5", "year_days\t365,25"}) + hipparchusModel
            + JoinedLines({"printed_eccentricity\t2;29,30", "printed_apogee\t65;30", "printed_autumn_days\t88;7,30",
                     "printed_winter_days\t90;7,30", "printed_max_equation\t2;23",
                     "printed_max_equation_at\t92;23"});
    for (const char *locale : {"ru_RU.UTF-8", "C"}) {
        const QString l = locale;
        QTest::addRow("%s: battani", locale) << l << QStringList{"dataset", "battani"}
            << JoinedLines({"spring_days\t93,58333333333", "summer_days\t93,03333333333", "year_days\t365,24055555555"})
                + battaniModel + JoinedLines({"printed_apogee\t82;17"});
        // Through days the set only supplies the three numbers. The output is the bare model,
        // without the set's days and without the printed figures.
        QTest::addRow("%s: --dataset battani days", locale) << l << QStringList{"--dataset", "battani", "days"}
                                                             << battaniModel;
    }
    QTest::newRow("callippus") << "ru_RU.UTF-8" << QStringList{"dataset", "callippus"}
        << JoinedLines({"spring_days\t94", "summer_days\t92", "year_days\t365,25", "spring_angle\t92,64887063655",
                  "summer_angle\t90,67761806981", "alfa_plus\t1,66324435318", "alfa_minus\t0,98562628336",
                  "sin_alfa_plus\t0,02902501332", "sin_alfa_minus\t0,01720157542", "tg_alfa_a\t1,6873462236",
                  "alfa_a\t59,34704198318", "eks2\t0,03373937752", "eks\t0,01686968876",
                  "printed_autumn_days\t89", "printed_winter_days\t90"});
    // The set's figures in the source's notation compute as the set does.
    QTest::newRow("al-Battani's notation") << "ru_RU.UTF-8" << QStringList{"days", "93;35", "93;2", "365;14,26"}
                                           << battaniModel;
    QTest::newRow("--dataset with days' options") << "ru_RU.UTF-8"
        << QStringList{"--dataset", "hipparchus", "--seasons", "days"}
        << hipparchusModel + JoinedLines({"autumn_angle\t86,85831622176", "winter_angle\t88,8295687885",
                                    "autumn_days\t88,125", "winter_days\t90,12499999999"});
}

void CalcTest::dataSet()
{
    CheckRowOutput();
}

void CalcTest::epoch_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("expected");
    // year_days is the sum of the four seasons of that year, about 365,247 here, and not a fixed
    // length; the arcs are taken from it: 92,75855... * 360 / 365,24694... = 91,42603.... The
    // summer is the longer season, so alfa_minus is negative and the apogee lies beyond 90.
    const QString y2000 = JoinedLines({
        "spring_days\t92,75855365721", "summer_days\t93,65285758394", "autumn_days\t89,8401633515",
        "winter_days\t88,99536870419", "year_days\t365,24694329686", "spring_angle\t91,42603361763",
        "summer_angle\t92,30749044986", "alfa_plus\t1,86676203374", "alfa_minus\t-0,44072841611",
        "sin_alfa_plus\t0,03257537983", "sin_alfa_minus\t-0,00769208611", "tg_alfa_a\t-4,23492136683",
        "alfa_a\t103,28599434098", "eks2\t0,03347123482", "eks\t0,01673561741"});
    for (const char *locale : {"ru_RU.UTF-8", "C"})
        QTest::addRow("%s: 2000", locale) << QString(locale) << QStringList{"epoch", "2000"} << y2000;
    QTest::newRow("-1000, the first year") << "ru_RU.UTF-8" << QStringList{"epoch", "-1000"}
        << JoinedLines({"spring_days\t94,24991062702", "summer_days\t91,62982790241", "autumn_days\t88,42170612118",
                  "winter_days\t90,94135693507", "year_days\t365,2428015857", "spring_angle\t92,89701995062",
                  "summer_angle\t90,31454665678", "alfa_plus\t1,6057833037", "alfa_minus\t1,29123664691",
                  "sin_alfa_plus\t0,02802253692", "sin_alfa_minus\t0,02253442331", "tg_alfa_a\t1,24354355697",
                  "alfa_a\t51,19537421488", "eks2\t0,03595918254", "eks\t0,01797959127"});
    // 1 BC, its year written 0; and with the typographic minus.
    QTest::newRow("0") << "ru_RU.UTF-8" << QStringList{"epoch", "0"}
        << JoinedLines({"spring_days\t93,963587692", "summer_days\t92,44963829289", "autumn_days\t88,69314555241",
                  "winter_days\t90,13647406129", "year_days\t365,2428455986", "spring_angle\t92,61479581805",
                  "summer_angle\t91,12257826951", "alfa_plus\t1,86868704378", "alfa_minus\t0,74610877426",
                  "sin_alfa_plus\t0,03260895974", "sin_alfa_minus\t0,01302168666", "tg_alfa_a\t2,50420399441",
                  "alfa_a\t68,23176601318", "eks2\t0,03511279794", "eks\t0,01755639897"});
    QTest::newRow("3000, the last year, after --") << "ru_RU.UTF-8" << QStringList{"epoch", "--", "3000"}
        << JoinedLines({"spring_days\t91,97602960839", "summer_days\t93,91359276743", "autumn_days\t90,6034119795",
                  "winter_days\t88,74832331575", "year_days\t365,24135767109", "spring_angle\t90,65613727358",
                  "summer_angle\t92,56589563638", "alfa_plus\t1,61101645498", "alfa_minus\t-0,9548791814",
                  "sin_alfa_plus\t0,02811383665", "sin_alfa_minus\t-0,0166650142", "tg_alfa_a\t-1,68699746137",
                  "alfa_a\t120,65815296025", "eks2\t0,03268196001", "eks\t0,01634098"});
    const QString header = "year\tspring_days\tsummer_days\tautumn_days\twinter_days\tyear_days\tspring_angle\t"
                           "summer_angle\talfa_plus\talfa_minus\tsin_alfa_plus\tsin_alfa_minus\ttg_alfa_a\t"
                           "alfa_a\teks2\teks\n";
    // A step that passes the end: the last row is the last year reached.
    QTest::newRow("epochs 2990 3000 7") << "ru_RU.UTF-8" << QStringList{"epochs", "2990", "3000", "7"}
        << header
            + JoinedLines({"2990\t91,98224955471\t93,91397731099\t90,59589267149\t88,74374298797\t365,23586252518\t"
                     "90,66363201782\t92,56766736488\t1,61564969135\t-0,95201767352\t0,02819466983\t"
                     "-0,01661507838\t-1,69693270032\t120,51078379176\t0,03272613996\t0,01636306998",
                     "2997\t91,97436493774\t93,91148064518\t90,6073397533\t88,74743741191\t365,24062274815\t"
                     "90,65467890305\t92,56400007722\t1,60933949014\t-0,95466058708\t0,02808457965\t"
                     "-0,01666119954\t-1,68562771139\t120,6785712856\t0,03265484933\t0,01632742466"});
    // FROM equal to TO is allowed and gives one row.
    QTest::newRow("epochs of one year") << "C" << QStringList{"epochs", "999", "999", "1"}
        << header
            + JoinedLines({"999\t93,44408529903\t93,14842794253\t89,18137471796\t89,46376764238\t365,23765560192\t"
                     "92,10405934791\t91,8126418374\t1,95835059265\t0,14570875525\t0,03417301108\t"
                     "0,00254309478\t13,4375687648\t85,74399496289\t0,03426750672\t0,01713375336"});
}

void CalcTest::epoch()
{
    CheckRowOutput();
}

void CalcTest::epochsStreamsItsRows()
{
    // Every year of the range, one row each, and the year written as the
    // epoch of the same year prints it.
    const CalcRun all = Calc({"epochs", "-1000", "3000", "1"});
    QCOMPARE(all.status, 0);
    const QStringList rows = all.out.split('\n', Qt::SkipEmptyParts);
    // Both ends are included, 3000 + 1000 + 1 = 4001 years, and the header comes first. The row of
    // a year stands at index year + 1001, which the next lines use: 0 at 1001, 1500 at 2501.
    QCOMPARE(rows.size(), 1 + 4001);
    QVERIFY(rows[1].startsWith("-1000\t94,24991062702\t"));
    QVERIFY(rows[1001].startsWith("0\t93,963587692\t"));
    QVERIFY(rows[4001].startsWith("3000\t91,97602960839\t"));
    QStringList epoch1500;
    // Everything after the key is kept, and joining these values with tabs gives the row of epochs
    // without its year. This shows that both commands compute and write a year alike.
    for (const QString &line : Calc({"epoch", "1500"}).out.split('\n', Qt::SkipEmptyParts))
        epoch1500 << line.section('\t', 1);
    QCOMPARE(rows[2501], "1500\t" + epoch1500.join('\t'));

    // A reader that leaves at once: one message for the failed write, and status 1.
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("CALC", VELKARIS_CALC);
    process.setProcessEnvironment(env);
    // A signal ignored by the shell stays ignored in the programs that it starts, so the write
    // fails with an error and the program can report it. PIPESTATUS[0] is the status of
    // velkaris-calc; the pipe's own would be that of head. It is echoed, so bash's stdout holds
    // that status and nothing else.
    process.start("bash", {"-c", "trap '' PIPE; \"$CALC\" epochs -1000 3000 1 | head -n 1 > /dev/null; "
                                 "echo ${PIPESTATUS[0]}"});
    QVERIFY(process.waitForFinished(60000));
    QCOMPARE(process.readAllStandardOutput(), QByteArray("1\n"));
    QCOMPARE(process.readAllStandardError(), QByteArray("velkaris-calc: write error: Broken pipe\n"));
    const CalcRun full = Calc({"epochs", "-1000", "3000", "1"}, "C");
    QCOMPARE(full.status, 0);

    // The longest step, the span of the years, and a year with an exponent.
    const CalcRun ends = Calc({"epochs", "-1000", "3000", "4000"});
    QCOMPARE(ends.status, 0);
    // With a step of 4000 the table has the first and the last year alone, and each must equal its
    // row in the table of every year: a row does not depend on the step that reached it.
    QCOMPARE(ends.out.split('\n', Qt::SkipEmptyParts).mid(1), (QStringList{rows[1], rows[4001]}));
    QCOMPARE(Calc({"epoch", "1e3"}).out, Calc({"epoch", "1000"}).out);
}

void CalcTest::badKeysYearsAndSteps_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("message"); // all of it, or the first line of a usage error
    // The list of the keys is taken from the same source as in the program, so a set that is added
    // does not break these messages.
    const QString keys = "; the sets are " + DataSetKeysText() + "\n";
    QTest::newRow("unknown key") << QStringList{"dataset", "plato"} << 1
                                 << "velkaris-calc: KEY \"plato\" is no data set" + keys;
    QTest::newRow("a key in capitals") << QStringList{"dataset", "Hipparchus"} << 1
                                       << "velkaris-calc: KEY \"Hipparchus\" is no data set" + keys;
    QTest::newRow("unknown --dataset") << QStringList{"--dataset", "", "days"} << 1
                                       << "velkaris-calc: KEY \"\" is no data set" + keys;
    QTest::newRow("year after the range") << QStringList{"epoch", "3001"} << 1
        << "velkaris-calc: YEAR \"3001\" is outside the years -1000 to 3000\n";
    QTest::newRow("year before the range") << QStringList{"epoch", "-1001"} << 1
        << "velkaris-calc: YEAR \"-1001\" is outside the years -1000 to 3000\n";
    QTest::newRow("year with a fraction") << QStringList{"epoch", "2000,5"} << 1
        << "velkaris-calc: YEAR \"2000,5\" is not a whole number\n";
    QTest::newRow("year of letters") << QStringList{"epoch", "год"} << 1
        << "velkaris-calc: YEAR \"год\" is not a whole number\n";
    QTest::newRow("FROM outside") << QStringList{"epochs", "-2000", "0", "10"} << 1
        << "velkaris-calc: FROM \"-2000\" is outside the years -1000 to 3000\n";
    QTest::newRow("TO outside") << QStringList{"epochs", "0", "5000", "10"} << 1
        << "velkaris-calc: TO \"5000\" is outside the years -1000 to 3000\n";
    QTest::newRow("TO before FROM") << QStringList{"epochs", "100", "0", "10"} << 1
        << "velkaris-calc: TO \"0\" is before FROM \"100\"\n";
    // A whole number too large for any type is outside its range too.
    QTest::newRow("year beyond 32 bits") << QStringList{"epoch", "99999999999999999999"} << 1
        << "velkaris-calc: YEAR \"99999999999999999999\" is outside the years -1000 to 3000\n";
    // The number has far more digits than a double can hold, and still the answer is that it is
    // outside the range, not that it is no number. The quotation is shortened to its beginning and
    // three dots.
    QTest::newRow("year of 400 digits") << QStringList{"epoch", "-1" + QString(399, '0')} << 1
        << "velkaris-calc: YEAR \"-100000000000000000000000000000000000000...\" is outside the years -1000 to 3000\n";
    QTest::newRow("year with an exponent") << QStringList{"epoch", "1e20"} << 1
        << "velkaris-calc: YEAR \"1e20\" is outside the years -1000 to 3000\n";
    // The "--" ends the options, so "--5" arrives as a value and is judged as a number; without it
    // the text would have the form of an option.
    QTest::newRow("year of two signs") << QStringList{"epoch", "--", "--5"} << 1
        << "velkaris-calc: YEAR \"--5\" is not a whole number\n";
    QTest::newRow("step of zero") << QStringList{"epochs", "0", "100", "0"} << 1
        << "velkaris-calc: STEP \"0\" is outside the steps 1 to 4000\n";
    QTest::newRow("negative step") << QStringList{"epochs", "0", "100", "-10"} << 1
        << "velkaris-calc: STEP \"-10\" is outside the steps 1 to 4000\n";
    QTest::newRow("step beyond 32 bits") << QStringList{"epochs", "0", "10", "2147483648"} << 1
        << "velkaris-calc: STEP \"2147483648\" is outside the steps 1 to 4000\n";
    // The longest step is 4000, the span from -1000 to 3000. It is judged by that span and not by
    // FROM and TO, so 4000 would be accepted even for the ten years given here.
    QTest::newRow("step above the span of the years") << QStringList{"epochs", "0", "10", "4001"} << 1
        << "velkaris-calc: STEP \"4001\" is outside the steps 1 to 4000\n";
    QTest::newRow("step with a fraction") << QStringList{"epochs", "0", "100", "2,5"} << 1
        << "velkaris-calc: STEP \"2,5\" is not a whole number\n";
    QTest::newRow("step of letters") << QStringList{"epochs", "0", "100", "abc"} << 1
        << "velkaris-calc: STEP \"abc\" is not a whole number\n";
    QTest::newRow("--places 0") << QStringList{"--ptolemy", "--places", "0", "steps", "days", "1", "2", "3"} << 2
                                << "velkaris-calc: --places takes a whole number from 1 to 4";
    QTest::newRow("--places 5") << QStringList{"--ptolemy", "--places", "5", "steps", "days", "1", "2", "3"} << 2
                                << "velkaris-calc: --places takes a whole number from 1 to 4";
    QTest::newRow("dataset without its key") << QStringList{"dataset"} << 2 << "velkaris-calc: dataset takes one KEY";
    QTest::newRow("datasets with a word") << QStringList{"datasets", "all"} << 2
                                          << "velkaris-calc: datasets takes no argument";
    QTest::newRow("epoch of two years") << QStringList{"epoch", "1", "2"} << 2 << "velkaris-calc: epoch takes one YEAR";
    QTest::newRow("epochs without its step") << QStringList{"epochs", "1", "2"} << 2
                                             << "velkaris-calc: epochs takes FROM TO STEP";
    QTest::newRow("--dataset with angles") << QStringList{"--dataset", "hipparchus", "angles"} << 2
                                           << "velkaris-calc: --dataset goes with days and steps";
    QTest::newRow("--dataset with numbers") << QStringList{"--dataset", "hipparchus", "days", "1", "2", "3"} << 2
        << "velkaris-calc: --dataset KEY takes the place of SPRING SUMMER YEAR";
    QTest::newRow("--dataset without its key") << QStringList{"days", "--dataset"} << 2
                                               << "velkaris-calc: --dataset takes a value";
    QTest::newRow("--notation with epoch") << QStringList{"--notation", "epoch", "2000"} << 2
        << "velkaris-calc: --notation goes with days, angles, table, anomaly, seasons, sun, suns and fit-table";
}

void CalcTest::badKeysYearsAndSteps()
{
    QFETCH(QStringList, args);
    QFETCH(int, status);
    QFETCH(QString, message);
    const CalcRun run = Calc(args);
    QCOMPARE(run.status, status);
    QCOMPARE(run.out, QString());
    if (status == 2) {
        // A usage error goes on with the usage text, so its first line is compared exactly and the
        // rest searched for one word. Errors of status 1 are compared whole.
        QCOMPARE(run.err.section('\n', 0, 0), message);
        QVERIFY(run.err.contains("Usage:"));
    } else {
        QCOMPARE(run.err, message);
    }
}

void CalcTest::windowAndEpochShowTheSameTexts_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<int>("year");
    for (const char *locale : {"ru_RU", "en_US"}) {
        // The years include both ends of the range that epoch accepts, where a limit of the
        // dialog's own field would change the value set and so the texts.
        for (int year : {-1000, 1, 1582, 2000, 3000})
            QTest::addRow("%s: %d", locale, year) << QString(locale) << year;
    }
}

// The window's fields after "Времена года по современной теории…" show what
// velkaris-calc epoch prints: the seasons' texts read back as the same
// doubles, and so the same model.
void CalcTest::windowAndEpochShowTheSameTexts()
{
    QFETCH(QString, locale);
    QFETCH(int, year);
    QLocale::setDefault(QLocale(locale));
    OpenedWindow<Form1> form;
    form->show();
    // The event is sent straight to the form, without a mouse. sendEvent delivers it before it
    // returns, so the menu can be looked up by its name on the next line; the menu must not wait
    // for a choice of its own, or the test would stop here.
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(300, 5), form->mapToGlobal(QPoint(300, 5)));
    QApplication::sendEvent(form, &event);
    auto *menu = form->findChild<QMenu *>("WindowMenu");
    QVERIFY(menu);
    menu->findChild<QAction *>("ModernSeasons")->trigger();
    menu->close();
    auto *dialog = form->findChild<SeasonsYearDialog *>("SeasonsYearDialog");
    QVERIFY(dialog);
    // The year is set in the dialog's field and the dialog accepted as by its button; the fields
    // of the form are read only after that.
    dialog->findChild<QSpinBox *>("YearField")->setValue(year);
    dialog->accept();

    const CalcRun run = Calc({"epoch", QString::number(year)}, locale + ".UTF-8");
    QCOMPARE(run.status, 0);
    QStringList calc;
    for (const QString &line : run.out.split('\n', Qt::SkipEmptyParts))
        calc << line.section('\t', 1, 1);
    const char *const fields[] = {kSpringAngleField, kSummerAngleField, kAlfaPlusField, kAlfaMinusField, kSinAlfaPlusField, kSinAlfaMinusField, kTgAlfaAField, kAlfaAField,
                                  kEks2Field, "Text1"};
    QStringList window;
    for (const char *field : fields)
        window << TextOf(form, field);
    // The first five values of epoch are the four seasons and the year, which are not among the
    // fields listed above. The remaining ten, from spring_angle on, match the ten fields by
    // position.
    QCOMPARE(calc.mid(5), window);
    QLocale::setDefault(QLocale::c());
}

// CalcTest has Q_OBJECT in a .cpp file and not in a header, so the code that moc makes for it is
// included here, after the class; without it the test would not link.
VELKARIS_GUI_TEST_MAIN(CalcTest)
#include "tst_calc.moc"
