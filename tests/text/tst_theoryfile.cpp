/*
 * Checks that theories of the Sun read from text files compute what they should, and that faulty
 * files are refused with the right fault. Two shipped files are compared with the built-in
 * theories over instants spread across some 3750 years, and a small theory held in memory is
 * checked against a worked example. That same text, with one piece replaced at a time, then feeds
 * the tests of values and faults. A refusal is a thrown TheoryFileError, whose fault, line and key
 * are compared. The expected line numbers count lines of that text, so adding or moving a line
 * there shifts them.
 */
#include "core/model/sun/ptolemysun.h"
#include "core/model/sun/solartheories.h"
#include "core/text/theoryfile.h"

#include <QLocale>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>

using namespace velkaris;

// Lets the enum be a column of test data, for addColumn and QFETCH. The macro belongs at global
// scope, hence the qualified name.
Q_DECLARE_METATYPE(velkaris::TheoryFileFault)

namespace {

// The macro must expand to a string literal, since QStringLiteral takes nothing else.
const QString kData = QStringLiteral(VELKARIS_DATA_FOLDER);

// Degrees, minutes and seconds to decimal degrees: Arc(1, 34, 17) is 1 + (34 + 17/60)/60 =
// 1.57139. Minutes are added whatever the sign of the degrees, so Arc(-1, 30) gives -0.5, not
// -1.5.
double Arc(double degrees, double minutes, double seconds = 0)
{
    return degrees + (minutes + seconds / 60) / 60;
}

// A theory that reads, the base of the faulty ones below.
const QByteArray kGood = "key = battani\n"
                         "name = al-Battani\n"
                         "era = 901-08-03 12:00\n"
                         "mean_at_era = 136;10\n"
                         "mean_motion = 0.9856473\n"
                         "apogee_at_era = 82;17\n"
                         "eccentricity = 2;4,45\n";

// The instants from Ptolemy's epoch to the end of the range.
std::vector<Instant> HundredInstants()
{
    std::vector<Instant> instants;
    // The step is 13817.37 days; its fraction moves the time of day from one instant to the next,
    // which matters to a theory that counts whole days. The last, i = 99, falls at 2816557.13,
    // below the cap.
    for (int i = 0; i < 100; ++i)
        instants.push_back(InstantAtJulianDay(std::min(1448637.5 + 13817.0 * i + 0.37 * i, 2817152.4)));
    return instants;
}

} // namespace

// Qt Test runs the private slots in order of declaration. A slot ending in _data fills the rows
// for the slot of the same name without the ending, which then runs once for each row.
class TheoryFileTest : public QObject
{
    Q_OBJECT

private slots:
    // Runs before each test and each data row, so a locale set by one test does not reach the
    // next. Russian writes a decimal comma, so a reader that followed the locale would fail on
    // "0.9856473".
    void init() { QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia)); }
    void ptolemysFileIsPtolemysRow_data();
    void ptolemysFileIsPtolemysRow();
    void maimonidesFileIsMaimonidesRow();
    void battaniExample();
    void values_data();
    void values();
    void badLines_data();
    void badLines();
    void tableFaults();
};

void TheoryFileTest::ptolemysFileIsPtolemysRow_data()
{
    QTest::addColumn<QString>("locale");
    QTest::newRow("comma") << "ru_RU";
    QTest::newRow("point") << "en_US";
}

void TheoryFileTest::ptolemysFileIsPtolemysRow()
{
    QFETCH(QString, locale);
    // Overrides the locale from init(), so that the same file is read under a decimal comma and a
    // decimal point.
    QLocale::setDefault(QLocale(locale));
    const SolarTheory file = ReadTheoryFile(kData + "/ptolemy.theory");
    const SolarTheory &row = *FindBuiltInTheory("ptolemy");
    QCOMPARE(file.key, std::string("ptolemy_file"));
    QCOMPARE(file.meanMotion.perDaySixths, kPtolemyMeanMotionSixths);
    QCOMPARE(file.meanMotion.perDay, kPtolemyMeanMotion);
    // QCOMPARE on doubles allows a relative difference of about 1e-12, so these checks ask for
    // practically the same arithmetic, not merely close places.
    for (const Instant &instant : HundredInstants()) {
        const TheoryPlace a = TheoryPlaceAt(file, instant), b = TheoryPlaceAt(row, instant);
        QCOMPARE(a.daysSinceEra, b.daysSinceEra);
        QCOMPARE(a.place.meanLongitude, b.place.meanLongitude);
        QCOMPARE(a.place.equation, b.place.equation);
        QCOMPARE(a.place.trueLongitude, b.place.trueLongitude);
    }
}

void TheoryFileTest::maimonidesFileIsMaimonidesRow()
{
    const SolarTheory file = ReadTheoryFile(kData + "/maimonides.theory");
    const SolarTheory &row = *FindBuiltInTheory("maimonides");
    QVERIFY(file.wholeDays);
    QCOMPARE(file.equation.argument, EquationArgument::WholeDegree);
    // Only the sizes of the tables are compared directly; a wrong entry shows through the true
    // longitudes below.
    QCOMPARE(file.equation.table.size(), row.equation.table.size());
    for (const Instant &instant : HundredInstants()) {
        const TheoryPlace a = TheoryPlaceAt(file, instant), b = TheoryPlaceAt(row, instant);
        QCOMPARE(a.daysSinceEra, b.daysSinceEra);
        QCOMPARE(a.apogee, b.apogee);
        QCOMPARE(a.place.trueLongitude, b.place.trueLongitude);
    }
}

// Al-Battani's example for 901 August 3: the equation 1;34,17 subtracted,
// the true Sun 134;35,43 (Leo 14;36 at minutes, as he gives it).
void TheoryFileTest::battaniExample()
{
    // The second argument is the folder where an equation table is looked for; this text names
    // none.
    const SolarTheory battani = ReadTheoryText(kGood, {});
    // At the era itself no days have passed, so the mean longitude must be the file's own 136;10
    // and the mean motion plays no part.
    const TheoryPlace at = TheoryPlaceAt(battani, battani.era);
    QCOMPARE(at.place.meanLongitude, Arc(136, 10));
    QCOMPARE(at.apogee, Arc(82, 17));
    // Half a second of arc, as the expected values are given to whole seconds. They agree with
    // each other: 136;10 - 1;34,17 = 134;35,43.
    QVERIFY(std::fabs(at.place.equation - Arc(1, 34, 17)) < 0.5 / 3600);
    QVERIFY(std::fabs(at.place.trueLongitude - Arc(134, 35, 43)) < 0.5 / 3600);
    QCOMPARE(std::round(at.place.trueLongitude * 60), 134 * 60 + 36.0);
}

// Values as decimals with a point in any locale, in the notation, with
// comments and blanks.
void TheoryFileTest::values_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<double>("mean");
    QTest::newRow("decimal") << QByteArray("mean_at_era = 136.5") << 136.5;
    QTest::newRow("semicolon") << QByteArray("mean_at_era=136;30") << 136.5;
    QTest::newRow("degrees and minutes") << QByteArray("  mean_at_era =  136°30′  ") << 136.5;
    QTest::newRow("a comment after it") << QByteArray("mean_at_era = 136;30 # Leo 16;30") << 136.5;
    // Six places after the semicolon, the last worth 30/60^6, about 6.4e-10. The relative
    // comparison keeps so small a value from passing as 0.
    QTest::newRow("six places") << QByteArray("mean_at_era = 0;0,0,0,0,0,30") << 30 / std::pow(60.0, 6);
    // The sign covers the whole value: -(1 + 30/60), not -1 + 30/60.
    QTest::newRow("negative") << QByteArray("mean_at_era = -1;30") << -1.5;
}

void TheoryFileTest::values()
{
    QFETCH(QByteArray, line);
    QFETCH(double, mean);
    QByteArray text = kGood;
    // The comment and the blank line come just before the tested line, so each row also proves
    // that both are skipped. If the replaced text no longer matched kGood, the mean would stay
    // 136;10 and the rows would fail.
    text.replace("mean_at_era = 136;10\n", "# a comment\n\n" + line + '\n');
    QCOMPARE(ReadTheoryText(text, {}).meanAtEra, mean);
}

// Each line of a good file spoilt in turn, and each key left out that must
// be there.
void TheoryFileTest::badLines_data()
{
    QTest::addColumn<QByteArray>("from");
    QTest::addColumn<QByteArray>("to");
    QTest::addColumn<TheoryFileFault>("fault");
    QTest::addColumn<int>("line");
    QTest::addColumn<QString>("key");
    using F = TheoryFileFault;
    // The key is empty where the line yields none; the lines count from 1.
    QTest::newRow("no equals") << QByteArray("name = al-Battani") << QByteArray("name al-Battani") << F::NoEquals << 2 << "";
    QTest::newRow("no key") << QByteArray("name = al-Battani") << QByteArray("= al-Battani") << F::NoEquals << 2 << "";
    QTest::newRow("unknown key") << QByteArray("name =") << QByteArray("nmae =") << F::UnknownKey << 2 << "nmae";
    QTest::newRow("no period of 5 days") << QByteArray("mean_motion =") << QByteArray("mean_motion_5 =") << F::UnknownKey << 5 << "mean_motion_5";
    QTest::newRow("a key twice") << QByteArray("eccentricity = 2;4,45") << QByteArray("eccentricity = 2;4,45\nname = x") << F::KeyTwice << 8 << "name";
    QTest::newRow("empty value") << QByteArray("name = al-Battani") << QByteArray("name =  ") << F::EmptyValue << 2 << "name";
    QTest::newRow("bad key name") << QByteArray("key = battani") << QByteArray("key = al-battani") << F::BadKeyName << 1 << "key";
    QTest::newRow("era no instant") << QByteArray("era = 901-08-03 12:00") << QByteArray("era = 901-08-03") << F::NoInstant << 3 << "era";
    QTest::newRow("era out of range") << QByteArray("era = 901-08-03 12:00") << QByteArray("era = 3001-01-01 00:00") << F::NoInstant << 3 << "era";
    QTest::newRow("mean not a number") << QByteArray("136;10") << QByteArray("136,10") << F::NotANumber << 4 << "mean_at_era";
    QTest::newRow("a place of 60") << QByteArray("136;10") << QByteArray("136;60") << F::NotANumber << 4 << "mean_at_era";
    QTest::newRow("rate not a number") << QByteArray("0.9856473") << QByteArray("fast") << F::NotANumber << 5 << "mean_motion";
    QTest::newRow("apogee not a number") << QByteArray("82;17") << QByteArray("82:17") << F::NotANumber << 6 << "apogee_at_era";
    QTest::newRow("whole days maybe") << QByteArray("name = al-Battani") << QByteArray("whole_days = maybe") << F::NotYesOrNo << 2 << "whole_days";
    // A single rate and sums over days exclude each other. The one that comes second is blamed,
    // here the sum and in "the rate after a sum" the rate.
    QTest::newRow("rate and sums") << QByteArray("eccentricity = 2;4,45") << QByteArray("eccentricity = 2;4,45\nmean_motion_10 = 9;51") << F::MotionTwice << 8 << "mean_motion_10";
    QTest::newRow("a mean motion of no year") << QByteArray("0.9856473") << QByteArray("361") << F::MotionOutOfRange << 5 << "mean_motion";
    QTest::newRow("a mean motion backward") << QByteArray("0.9856473") << QByteArray("-0.9856473") << F::MotionOutOfRange << 5 << "mean_motion";
    // In the Russian locale set by init() "136,500" would be a valid 136.5, so this row shows that
    // the locale is not asked.
    QTest::newRow("a comma is no point") << QByteArray("136;10") << QByteArray("136,500") << F::NotANumber << 4 << "mean_at_era";
    QTest::newRow("a mean too large") << QByteArray("136;10") << QByteArray("1e300") << F::TooLarge << 4 << "mean_at_era";
    QTest::newRow("an apogee too large") << QByteArray("82;17") << QByteArray("-1000000") << F::TooLarge << 6 << "apogee_at_era";
    QTest::newRow("sums with a gap") << QByteArray("mean_motion = 0.9856473") << QByteArray("mean_motion_10000 = 136;28,20\nmean_motion_100 = 98;33,53\nmean_motion_1 = 0;59,8") << F::SumMissing << 6 << "mean_motion_100";
    QTest::newRow("sums without the largest") << QByteArray("mean_motion = 0.9856473") << QByteArray("mean_motion_1 = 0;59,8") << F::SumMissing << 5 << "mean_motion_1";
    QTest::newRow("the rate after a sum") << QByteArray("mean_motion = 0.9856473") << QByteArray("mean_motion_10000 = 136;28,20\nmean_motion = 1") << F::MotionTwice << 6 << "mean_motion";
    QTest::newRow("eccentricity of 60") << QByteArray("2;4,45") << QByteArray("60") << F::EccentricityOutOfRange << 7 << "eccentricity";
    QTest::newRow("eccentricity below 0") << QByteArray("2;4,45") << QByteArray("-1") << F::EccentricityOutOfRange << 7 << "eccentricity";
    QTest::newRow("radius of 0") << QByteArray("eccentricity = 2;4,45") << QByteArray("eccentricity = 2;4,45\nradius = 0") << F::RadiusNotPositive << 8 << "radius";
    // The clash is reported, although t.tsv does not exist either.
    QTest::newRow("two equations") << QByteArray("eccentricity = 2;4,45") << QByteArray("eccentricity = 2;4,45\nequation_table = t.tsv") << F::TwoEquations << 8 << "equation_table";
    QTest::newRow("argument alone") << QByteArray("eccentricity = 2;4,45") << QByteArray("eccentricity = 2;4,45\nargument = whole_degree") << F::Alone << 8 << "argument";
    // A missing key has no line to point to, so the line is 0 and the key names what was sought.
    QTest::newRow("no key") << QByteArray("key = battani\n") << QByteArray() << F::Missing << 0 << "key";
    QTest::newRow("no era") << QByteArray("era = 901-08-03 12:00\n") << QByteArray() << F::Missing << 0 << "era";
    QTest::newRow("no mean") << QByteArray("mean_at_era = 136;10\n") << QByteArray() << F::Missing << 0 << "mean_at_era";
    QTest::newRow("no motion") << QByteArray("mean_motion = 0.9856473\n") << QByteArray() << F::Missing << 0 << "mean_motion";
    // Reported under eccentricity, though an equation_table would serve as well, as tableFaults()
    // shows.
    QTest::newRow("no equation") << QByteArray("eccentricity = 2;4,45\n") << QByteArray() << F::Missing << 0 << "eccentricity";
    // The byte E2 opens a three-byte sequence in UTF-8, and "n" cannot continue it. The escape
    // ends there only because "n" is no hexadecimal digit.
    QTest::newRow("not UTF-8") << QByteArray("al-Battani") << QByteArray("al-Batt\xE2ni") << F::NotUtf8 << 2 << "";
}

void TheoryFileTest::badLines()
{
    QFETCH(QByteArray, from);
    QFETCH(QByteArray, to);
    QFETCH(TheoryFileFault, fault);
    QFETCH(int, line);
    QFETCH(QString, key);
    QByteArray text = kGood;
    // Without this, a row whose text is no longer in kGood would change nothing and fail with a
    // misleading "read".
    QVERIFY(text.contains(from));
    text.replace(from, to);
    try {
        ReadTheoryText(text, {});
        QFAIL("read");
    } catch (const TheoryFileError &error) {
        QCOMPARE(error.fault, fault);
        QCOMPARE(error.line, line);
        QCOMPARE(error.key, key);
        if (fault == TheoryFileFault::NoInstant)
            QVERIFY(error.instant);
    }
}

// The table of equation_table: missing, unreadable, empty; a good one read.
void TheoryFileTest::tableFaults()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    QByteArray text = kGood;
    text.replace("eccentricity = 2;4,45\n", "equation_table = table.tsv\nargument = whole_degree\n");
    // Writes the table anew, reads the theory that names it and returns the fault, or nullopt if
    // it was read.
    const auto faultOf = [&](const QByteArray &table) -> std::optional<TheoryFileFault> {
        QFile file(folder.filePath("table.tsv"));
        // QVERIFY would not compile here: on failure it returns without a value, and this lambda
        // must return one.
        if (!file.open(QIODevice::WriteOnly) || file.write(table) != table.size())
            qFatal("cannot write the table");
        // Closed before the reading, so that the buffered bytes are in the file.
        file.close();
        try {
            ReadTheoryText(text, folder.path());
            return std::nullopt;
        } catch (const TheoryFileError &error) {
            return error.fault;
        }
    };
    QCOMPARE(faultOf("10\t0;20\n20\t0;40\n"), std::nullopt);
    QCOMPARE(faultOf("10\tfast\n"), TheoryFileFault::BadTable);
    // A table of comments alone is empty, not malformed.
    QCOMPARE(faultOf("# nothing\n"), TheoryFileFault::EmptyTable);
    QCOMPARE(faultOf("10\t0;20\n20\t0;40\n10\t0;21\n"), TheoryFileFault::ArgumentTwice);
    // Comes after the calls of faultOf, each of which would create the file again.
    QVERIFY(QFile::remove(folder.filePath("table.tsv")));
    try {
        ReadTheoryText(text, folder.path());
        QFAIL("read");
    } catch (const TheoryFileError &error) {
        QCOMPARE(error.fault, TheoryFileFault::TableUnreadable);
        // The line is that of equation_table in the theory, and the text is the name as written
        // there, without the folder.
        QCOMPARE(error.line, 7);
        QCOMPARE(error.text, QStringLiteral("table.tsv"));
    }
}

// Runs the tests under a QCoreApplication, with no display needed. The moc file is included below
// because the Q_OBJECT class is declared in this source, not in a header.
QTEST_GUILESS_MAIN(TheoryFileTest)
#include "tst_theoryfile.moc"
