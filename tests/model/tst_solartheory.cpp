/*
 * Checks the Sun's place under several solar theories against worked examples, hand-added sums and
 * a second implementation. Most cases take a built-in theory by its key, or a changed copy of it,
 * and ask for its place at an instant; others call the motion sums and the equation table
 * directly, so that an error can be traced to one step. The chain under test runs from days since
 * the era to mean longitude and apogee, their difference the anomaly, the equation, and the true
 * longitude. The last test searches the other way, from a longitude to the instant when the Sun
 * reaches it.
 */
#include "core/model/numbers/angles.h"
#include "core/model/sun/modelseasons.h"
#include "core/model/sun/ptolemysun.h"
#include "core/model/sun/solartheories.h"
#include "core/model/sun/solartheory.h"
#include "core/model/time/egyptiancalendar.h"

#include <QTest>

#include <cmath>

using namespace velkaris;

namespace {

// Degrees from places: Arc(105, 37, 25) is 105;37,25.
double Arc(double degrees, double minutes, double seconds = 0, double thirds = 0)
{
    // The places are added to the degrees as they are, so a negative arc is written with the minus
    // before the call, as in -Arc(0, 21).
    return degrees + (minutes + (seconds + thirds / 60) / 60) / 60;
}

// A figure that the source gives to the second, or to the third.
constexpr double kToTheSecond = 0.5 / 3600;
// Half of one third, the most that rounding to the third can take away or add.
constexpr double kToTheThird = 0.5 / 216000;

// Ends the whole run on an unknown key, so callers use the reference without a check. It is const:
// a test that needs other settings copies the theory first.
const SolarTheory &Theory(const char *key)
{
    const SolarTheory *theory = FindBuiltInTheory(key);
    if (!theory)
        qFatal("no built-in theory %s", key);
    return *theory;
}

// Maimonides' days are counted from 15:39 UT of 1178 March 22 (Julian): the
// instant `hours` after midnight UT of the day `days` later.
Instant AfterMaimonidesEra(int days, double hours)
{
    const Instant era = InstantOfCalendarDate({1178, 3, 22}, 0, Calendar::Julian);
    // Moves by whole days from midnight first; the hours are put in only when the date is rebuilt,
    // so they count from midnight of the day reached and not from the era's own time of day.
    Instant at = Advanced(era, days);
    return InstantOfCalendarDate(DateOfDayNumber(at.day, Calendar::Julian), hours, Calendar::Julian);
}

} // namespace

class SolarTheoryTest : public QObject
{
    Q_OBJECT

private slots:
    void maimonidesExample();
    void aCourseOfExactlyHalfADegree();
    void maimonidesDaysAreWhole_data();
    void maimonidesDaysAreWhole();
    void periodSums_data();
    void periodSums();
    void tableArgument_data();
    void tableArgument();
    void battaniByEccentricity();
    void ptolemysRowIsPtolemysTables();
    void seasonsFound_data();
    void seasonsFound();
};

// Kiddush ha-Hodesh 13:4's example: the eve of the Sabbath, 14 Tammuz
// 4938, 100 days after the era.
void SolarTheoryTest::maimonidesExample()
{
    const TheoryPlace at = TheoryPlaceAt(Theory("maimonides"), AfterMaimonidesEra(100, 16));
    QCOMPARE(at.daysSinceEra, 100.0);
    QVERIFY(std::fabs(at.place.meanLongitude - Arc(105, 37, 25)) < kToTheThird);
    QVERIFY(std::fabs(at.apogee - Arc(86, 45, 23)) < kToTheThird);
    QVERIFY(std::fabs(at.place.meanAnomaly - Arc(18, 52, 2)) < kToTheThird);
    // The anomaly is the mean longitude less the apogee: 105;37,25 - 86;45,23 = 18;52,2. It is
    // taken as 19 for the table, whose 0;38 is then subtracted from the mean longitude to give
    // 104;59,25.
    QCOMPARE(at.tableArgument, 19.0);
    QVERIFY(std::fabs(at.place.equation - Arc(0, 38)) < kToTheThird);
    QVERIFY(std::fabs(at.place.trueLongitude - Arc(104, 59, 25)) < kToTheThird);
}

// 7281 days after the era the course is exactly 256;30 (the sums are exact
// in seconds): it is taken as 257, as his rule says, not as 256 from a
// double a hair below.
void SolarTheoryTest::aCourseOfExactlyHalfADegree()
{
    const TheoryPlace at = TheoryPlaceAt(Theory("maimonides"), AfterMaimonidesEra(7281, 16));
    QCOMPARE(at.daysSinceEra, 7281.0);
    QCOMPARE(at.place.meanAnomaly, Arc(256, 30));
    QCOMPARE(at.tableArgument, 257.0);
    QVERIFY(std::fabs(at.place.trueLongitude - Arc(345, 29, 50)) < kToTheThird);
}

// The count is of whole days since 15:39 UT, 18:00 at Jerusalem.
void SolarTheoryTest::maimonidesDaysAreWhole_data()
{
    QTest::addColumn<int>("dayAfter");
    QTest::addColumn<double>("hours");
    QTest::addColumn<double>("days");
    QTest::newRow("the era itself") << 0 << 15.66 << 0.0;
    // 15.6 hours is three minutes short of 15:39, which is 15.65. The count rounds down and not
    // toward zero, so this is day -1 and not a second day 0.
    QTest::newRow("before the era") << 0 << 15.6 << -1.0;
    QTest::newRow("the next midnight") << 1 << 0.0 << 0.0;
    QTest::newRow("100 days, just after the evening") << 100 << 15.66 << 100.0;
    QTest::newRow("100 days, just before it") << 100 << 15.64 << 99.0;
    QTest::newRow("the next morning") << 101 << 9.0 << 100.0;
}

void SolarTheoryTest::maimonidesDaysAreWhole()
{
    QFETCH(int, dayAfter);
    QFETCH(double, hours);
    QFETCH(double, days);
    QCOMPARE(TheoryPlaceAt(Theory("maimonides"), AfterMaimonidesEra(dayAfter, hours)).daysSinceEra, days);
}

// The sums added by hand, each less whole circles.
void SolarTheoryTest::periodSums_data()
{
    QTest::addColumn<qint64>("days");
    QTest::addColumn<double>("mean");
    QTest::addColumn<double>("apogee");
    QTest::newRow("1") << qint64(1) << Arc(0, 59, 8) << 0.0;
    // Not ten times the row for one day, which would be 9;51,20: the motion for 10 days is a
    // figure of its own. A sum therefore has to be built from the decimal digits of the day count,
    // not by multiplying the daily motion.
    QTest::newRow("10") << qint64(10) << Arc(9, 51, 23) << Arc(0, 0, 1, 30);
    QTest::newRow("10000") << qint64(10000) << Arc(136, 28, 20) << Arc(0, 25);
    // 136;28,20 + 171;17,40 + 295;41,39 + 39;25,32 + 4;55,40
    QTest::newRow("12345") << qint64(12345) << Arc(287, 48, 51) << Arc(0, 30, 51);
    // 197;40 + 76;56,30 + 34;15,32 + 49;16,55 + 5;54,48: twelve ten-thousands
    QTest::newRow("123456") << qint64(123456) << Arc(4, 3, 45) << Arc(5, 8, 37, 30);
    // A negative count takes the motion away and brings the result back into the circle: 360 -
    // 0;59,8 = 359;0,52. The apogee's motion for a single day is 0 and has to stay 0, not become
    // 360.
    QTest::newRow("a day before") << qint64(-1) << Arc(359, 0, 52) << 0.0;
    // 9;51,23 for ten days and 0;59,8 for one make 10;50,31, which taken from 360 leaves 349;9,29.
    QTest::newRow("11 days before") << qint64(-11) << Arc(349, 9, 29) << Arc(359, 59, 58, 30);
}

void SolarTheoryTest::periodSums()
{
    QFETCH(qint64, days);
    QFETCH(double, mean);
    QFETCH(double, apogee);
    const SolarTheory &theory = Theory("maimonides");
    QVERIFY2(std::fabs(MotionOver(theory.meanMotion, days, 0) - mean) < kToTheThird,
             QByteArray::number(MotionOver(theory.meanMotion, days, 0), 'f', 10));
    QVERIFY2(std::fabs(MotionOver(theory.apogeeMotion, days, 0) - apogee) < kToTheThird,
             QByteArray::number(MotionOver(theory.apogeeMotion, days, 0), 'f', 10));
}

void SolarTheoryTest::tableArgument_data()
{
    QTest::addColumn<int>("rule");
    QTest::addColumn<double>("anomaly");
    QTest::addColumn<double>("taken");
    QTest::addColumn<double>("equation");
    const int whole = int(EquationArgument::WholeDegree), linear = int(EquationArgument::Interpolated);
    // The degree is settled before the table is read. 18;29,59 becomes 18 and gives 0;36, while
    // one second more makes it 19 and gives 0;38.
    QTest::newRow("29 minutes count nothing") << whole << Arc(18, 29, 59) << 18.0 << Arc(0, 36);
    QTest::newRow("30 minutes count a degree") << whole << Arc(18, 30) << 19.0 << Arc(0, 38);
    QTest::newRow("at a row") << whole << 90.2 << 90.0 << Arc(1, 59);
    QTest::newRow("from 0 at 0") << whole << 5.0 << 5.0 << Arc(0, 10);
    QTest::newRow("to 0 at 180") << whole << 175.0 << 175.0 << Arc(0, 10, 30);
    // Above 180 the table is read at the mirrored anomaly, here 360 - 190 = 170, and the sign
    // turns. The equation is subtracted from the mean longitude, so a negative one is added.
    QTest::newRow("added above 180") << whole << 190.0 << 190.0 << -Arc(0, 21);
    // Rounding up reaches 360, which has to come back as 0 for both the argument and the equation.
    QTest::newRow("359;30 is 360, 0") << whole << Arc(359, 30) << 0.0 << 0.0;
    // The equation grows by 0;2 for each degree here, so 18;52,2 unrounded gives twice 18.8672
    // minutes, or 0;37,44,4.
    QTest::newRow("interpolated as it is") << linear << Arc(18, 52, 2) << Arc(18, 52, 2) << Arc(0, 37, 44, 4);
}

void SolarTheoryTest::tableArgument()
{
    QFETCH(int, rule);
    QFETCH(double, anomaly);
    QFETCH(double, taken);
    QFETCH(double, equation);
    TheoryEquation table = Theory("maimonides").equation;
    table.argument = EquationArgument(rule);
    // No anomaly gives -1, so the comparison below fails if the argument is not written.
    double argument = -1;
    const double value = EquationFromTableAt(table, anomaly, &argument);
    QCOMPARE(argument, taken);
    QVERIFY2(std::fabs(value - equation) < kToTheThird, QByteArray::number(value, 'f', 10));
}

// Al-Battani's example for 901 August 3: the mean Sun 136;10 and the apogee
// 82;17 at the instant, the eccentricity 2;4,45: the equation 1;34,17
// subtracted, the true Sun 134;35,43.
void SolarTheoryTest::battaniByEccentricity()
{
    SolarTheory battani;
    battani.era = InstantOfCalendarDate({901, 8, 3}, 12, Calendar::Julian);
    battani.meanAtEra = Arc(136, 10);
    battani.meanMotion.perDay = 0.9856;
    battani.apogeeAtEra = Arc(82, 17);
    battani.equation.eccentricity = Arc(2, 4, 45);
    // Asked at the era itself, so no days have passed and the mean Sun and apogee are the values
    // set above. The anomaly is 136;10 - 82;17 = 53;53.
    const TheoryPlace at = TheoryPlaceAt(battani, battani.era);
    QCOMPARE(at.daysSinceEra, 0.0);
    QVERIFY(std::fabs(at.place.equation - Arc(1, 34, 17)) < kToTheSecond);
    QVERIFY(std::fabs(at.place.trueLongitude - Arc(134, 35, 43)) < kToTheSecond);
    // The same in parts of a radius of 120.
    battani.equation.eccentricity *= 2;
    // Eccentricity and radius are doubled together. Only their ratio counts, so the true longitude
    // must not move.
    battani.equation.radius = 120;
    QVERIFY(std::fabs(TheoryPlaceAt(battani, battani.era).place.trueLongitude - Arc(134, 35, 43)) < kToTheSecond);
}

// The row of Ptolemy's theory gives his tables' places bit for bit, from
// the epoch to the end of the range, and is his simple eccentric.
void SolarTheoryTest::ptolemysRowIsPtolemysTables()
{
    const SolarTheory &ptolemy = Theory("ptolemy");
    const EccentricSunModel tables = PtolemySunModel();
    for (int i = 0; i < 100; ++i) {
        // A hundred instants about 13823 days apart. The growing fraction shifts the time of day
        // from one to the next, so that the hours are tested as well as the days. It carries the
        // last one about 12 days past the end, which is why the next line caps it.
        const double julianDay = 1448637.5 + (2817152.0 - 1448637.5) * i / 99 + 0.123456789 * i;
        const Instant instant = InstantAtJulianDay(std::min(julianDay, 2817152.4));
        const TheoryPlace at = TheoryPlaceAt(ptolemy, instant);
        const SunPlace expected = SunPlaceAt(tables, PtolemyTimeOf(instant));
        QCOMPARE(at.daysSinceEra, DaysSincePtolemyEpoch(instant));
        QCOMPARE(at.place.meanLongitude, expected.meanLongitude);
        QCOMPARE(at.place.meanAnomaly, expected.meanAnomaly);
        QCOMPARE(at.place.equation, expected.equation);
        QCOMPARE(at.place.trueLongitude, expected.trueLongitude);
        QCOMPARE(at.apogee, kPtolemyApogee);
    }
    const std::optional<EccentricSunModel> model = EccentricModelOf(ptolemy);
    QVERIFY(model);
    QCOMPARE(model->meanMotionSixths, tables.meanMotionSixths);
    QCOMPARE(model->meanMotion, tables.meanMotion);
    QCOMPARE(model->referenceMeanLongitude, tables.referenceMeanLongitude);
    // The model counts its days from the theory's era, so its reference day is 0.
    QCOMPARE(model->referenceDay, 0.0);
    QCOMPARE(model->apogee, tables.apogee);
    QCOMPARE(model->eccentricity, tables.eccentricity);
    // An equation read from a table and taken at whole degrees cannot be put as a simple
    // eccentric, so no model is returned.
    QVERIFY(!EccentricModelOf(Theory("maimonides")));
}

// The equinoxes and solstices of a theory with no closed form: each
// instant is where the true Sun reaches the event's longitude, once a year;
// for Maimonides' whole days, the start of the first day that has reached it.
void SolarTheoryTest::seasonsFound_data()
{
    QTest::addColumn<bool>("whole");
    QTest::addColumn<int>("year");
    QTest::newRow("Maimonides, his era's year") << true << 1178;
    QTest::newRow("Maimonides, long before") << true << -700;
    QTest::newRow("a moving apogee") << false << 1178;
    QTest::newRow("a moving apogee, late") << false << 2900;
}

void SolarTheoryTest::seasonsFound()
{
    QFETCH(bool, whole);
    QFETCH(int, year);
    SolarTheory theory = Theory("maimonides");
    if (!whole) {
        // Keeps Maimonides' mean motion and moving apogee but replaces the table by an
        // eccentricity and lets time run on within the day. The true Sun then moves smoothly, and
        // the instant can be found closely.
        theory.wholeDays = false;
        theory.equation = TheoryEquation{};
        theory.equation.eccentricity = 2.5;
    }
    const std::optional<std::array<ModelSeasonsOfEvent, 4>> seasons = ModelSeasonsOfYear(year, theory, Calendar::Julian);
    QVERIFY(seasons);
    const auto trueAt = [&](double julianDay) {
        return TheoryPlaceAt(theory, InstantAtJulianDay(julianDay)).place.trueLongitude;
    };
    for (const ModelSeasonsOfEvent &event : *seasons) {
        QCOMPARE(event.model.size(), std::size_t(1));
        const double at = event.model.front().julianDay;
        QVERIFY2(std::fabs(event.model.front().differenceHours) < 24 * 40, QByteArray::number(event.model.front().differenceHours));
        const double longitude = TrueLongitudeOfEvent(event.event);
        if (whole) {
            // With whole days the place changes only at the era's time of day, so a found instant
            // must lie a whole number of days from the era. The tolerance allows for the rounding
            // of Julian days held in doubles.
            const double day = at - theory.era.julianDay;
            QVERIFY(std::fabs(day - std::round(day)) < 1e-6);
            // The place stands still for a whole day, so it is sampled half a day to each side,
            // away from the moment of change. The difference has to be signed and taken around the
            // circle: for the event at longitude 0, a Sun at 359 counts as not yet there.
            QVERIFY(LongitudeDifference(trueAt(at + 0.5), longitude) >= 0);
            QVERIFY(LongitudeDifference(trueAt(at - 0.5), longitude) < 0);
        } else {
            // The Sun moves about one degree a day, so 1e-8 degrees is about a millisecond of
            // time.
            QVERIFY2(std::fabs(LongitudeDifference(trueAt(at), longitude)) < 1e-8,
                     QByteArray::number(LongitudeDifference(trueAt(at), longitude)));
        }
    }
}

// Runs with a QCoreApplication but no GUI, so the tests need no display.
QTEST_GUILESS_MAIN(SolarTheoryTest)
#include "tst_solartheory.moc"
