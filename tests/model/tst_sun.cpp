/*
 * Checks the Sun of the old eccentric models and of modern theory against outside figures and
 * against each other. An Egyptian date becomes an instant, the instant a count of days since
 * Ptolemy's epoch, and a model turns that count into a mean longitude, an anomaly, an equation and
 * a true longitude. Models are either Ptolemy's own or fixed by an equinox or solstice at a given
 * instant. SunsOn then sets a list of them beside the modern Sun for one instant, with differences
 * taken by the angle reduction that is tested here too. The tests share helpers but no state, so
 * each can run alone.
 */
#include "tests/support/xorshift.h"
#include "tests/support/classical.h"
#include "core/model/sun/eccentricsun.h"
#include "core/model/time/egyptiancalendar.h"
#include "core/model/modern/equinoxes.h"
#include "core/model/modern/modernsun.h"
#include "core/model/sun/ptolemysun.h"
#include "core/model/numbers/truncation.h"
#include "core/model/sun/sunondate.h"
#include "core/model/sun/solartheories.h"

#include <QTest>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

using namespace velkaris;

// QFETCH and addColumn carry these enums through Qt's metatype system, and the macro has to stand
// at global scope, outside any namespace.
Q_DECLARE_METATYPE(velkaris::SolarEvent)
Q_DECLARE_METATYPE(velkaris::SunModelFault)

namespace {

// Degrees from places: Arc(182, 10, 43) is 182;10,43.
double Arc(double degrees, double minutes, double seconds = 0)
{
    // The parts are simply added, so a negative angle needs its sign on every part: Arc(-1, 30) is
    // -0.5, not -1.5.
    return degrees + minutes / 60 + seconds / 3600;
}

// Half a second of arc: a figure given to the second.
constexpr double kToTheSecond = 0.5 / 3600;

// Nabonassar 880 Athyr 7, 2 hours after noon at Alexandria.
Instant AthyrSeven()
{
    // Months count from 0, so Athyr, the third, is 2. The date lies 879 * 365 + 2 * 30 + 6 =
    // 320901 days after the epoch, and the 2 hours are added to that.
    return InstantOfEgyptianDate({EgyptianEra::Nabonassar, 880, 2, 7}, 2);
}

// Failure text for QVERIFY2, which takes a const char *: the QByteArray converts to one and lives
// until the macro's call is over.
QByteArray ShownDegrees(double value)
{
    // Nine decimals, because many checks allow 1e-9 and a narrow miss has to be visible in the
    // message.
    return QByteArray::number(value, 'f', 9);
}

} // namespace

// Qt Test runs the private slots in the order declared. A slot whose name ends in _data is not a
// test itself: it fills the table for the slot of the same name without the suffix, which then
// runs once for each row.
class SunTest : public QObject
{
    Q_OBJECT

private slots:
    void ptolemysTables();
    void ptolemysEpoch();
    void modelFixedByAnEquinox();
    void modelPutsTheSunOnItsEvent_data();
    void modelPutsTheSunOnItsEvent();
    void refusedModels_data();
    void refusedModels();
    void ptolemysMeanToTheLastDigit_data();
    void ptolemysMeanToTheLastDigit();
    void apogeeOfTheWindow_data();
    void apogeeOfTheWindow();
    void reductions_data();
    void reductions();
    void reductionIsTheRemainder_data();
    void reductionIsTheRemainder();
    void reductionOverManyValues();
    void meeusExample25a();
    void modernSunAtTheEquinoxes();
    void sideBySide();
    void keptSunsAreTheSuns_data();
    void keptSunsAreTheSuns();
};

// 879 Egyptian years, 66 days and 2 hours after the epoch: Neugebauer's and
// Swerdlow's 182;10, 116;40 and 180;0, here to the second.
void SunTest::ptolemysTables()
{
    // The four figures hang together: 182;10,43 less the apogee's 65;30 is the anomaly 116;40,43,
    // and 182;10,43 less the equation 2;10,22 is the true longitude 180;0,21.
    const SunPlace sun = PtolemySunAt(AthyrSeven().julianDay);
    QVERIFY2(std::fabs(sun.meanLongitude - Arc(182, 10, 43)) < kToTheSecond, ShownDegrees(sun.meanLongitude));
    QVERIFY2(std::fabs(sun.meanAnomaly - Arc(116, 40, 43)) < kToTheSecond, ShownDegrees(sun.meanAnomaly));
    QVERIFY2(std::fabs(sun.equation - Arc(2, 10, 22)) < kToTheSecond, ShownDegrees(sun.equation));
    QVERIFY2(std::fabs(sun.trueLongitude - Arc(180, 0, 21)) < kToTheSecond, ShownDegrees(sun.trueLongitude));
}

// At the epoch the mean Sun is 330;45, and the anomaly past 180 makes the
// equation negative: the true Sun runs ahead of the mean.
void SunTest::ptolemysEpoch()
{
    // Taking the Alexandria offset from the epoch's day number gives the Julian day at which no
    // time has passed. No motion has been added yet, hence the tolerance of 1e-9, and the anomaly
    // is 330;45 - 65;30 = 265;15.
    const SunPlace sun = PtolemySunAt(double(kNabonassarEpochDay) - kAlexandriaDayOffset);
    QVERIFY2(std::fabs(sun.meanLongitude - Arc(330, 45)) < 1e-9, ShownDegrees(sun.meanLongitude));
    QVERIFY2(std::fabs(sun.meanAnomaly - Arc(265, 15)) < 1e-9, ShownDegrees(sun.meanAnomaly));
    // Comparing the longitudes directly works because neither passes 360 here: the equation for
    // 2.5 parts in 60 is below 2.4 degrees, and 330.75 + 2.4 is still short of a full turn.
    QVERIFY2(sun.equation < 0 && sun.trueLongitude > sun.meanLongitude, ShownDegrees(sun.equation));
}

// 2;30, 65;30, 365;14,48 with the autumn equinox at Athyr 7, 2 h.
void SunTest::modelFixedByAnEquinox()
{
    const double days = DaysSincePtolemyEpoch(AthyrSeven());
    // The event gives the true longitude, 180, and the model has to be solved backwards for the
    // mean: 180 plus the equation 2;10,22 is the 182;10,22 expected below.
    const EccentricSunModel model =
        FixedSunModel(Arc(65, 30), 2.5, Arc(365, 14, 48), SolarEvent::SeptemberEquinox, days);
    const SunPlace there = SunPlaceOf(model, days);
    QVERIFY2(std::fabs(there.meanLongitude - Arc(182, 10, 22)) < kToTheSecond, ShownDegrees(there.meanLongitude));
    QVERIFY2(std::fabs(there.trueLongitude - 180) < 1e-9, ShownDegrees(there.trueLongitude));
    // Carries the model back over the whole 320901 days. Its mean Sun is 21 seconds of arc behind
    // Ptolemy's at the equinox, 182;10,22 against 182;10,43, and must still be 21 behind at the
    // epoch: 330;45 less 0;0,21 is 330;44,39. A wrong daily motion would show here.
    const SunPlace epoch = SunPlaceOf(model, 0);
    QVERIFY2(std::fabs(epoch.meanLongitude - Arc(330, 44, 39)) < kToTheSecond, ShownDegrees(epoch.meanLongitude));
}

void SunTest::modelPutsTheSunOnItsEvent_data()
{
    QTest::addColumn<double>("apogee");
    QTest::addColumn<double>("eccentricity");
    QTest::addColumn<SolarEvent>("event");
    QTest::addColumn<double>("trueLongitude");
    QTest::newRow("spring, Ptolemy's") << 65.5 << 2.5 << SolarEvent::MarchEquinox << 0.0;
    QTest::newRow("summer, Ptolemy's") << 65.5 << 2.5 << SolarEvent::JuneSolstice << 90.0;
    // An apogee of 370 is accepted as input and means 10; the test's last check wants it stored
    // below 360.
    QTest::newRow("winter, the apogee past 360") << 370.0 << 2.5 << SolarEvent::DecemberSolstice << 270.0;
    QTest::newRow("no eccentricity") << 100.0 << 0.0 << SolarEvent::JuneSolstice << 90.0;
    // Close under the limit of 60 parts, which the refused models below show to be out of range.
    QTest::newRow("nearly 60 parts") << 200.0 << 59.0 << SolarEvent::SeptemberEquinox << 180.0;
}

// At the instant that fixes it the model's true Sun is at the event, and a
// year of the model later it is there again.
void SunTest::modelPutsTheSunOnItsEvent()
{
    QFETCH(double, apogee);
    QFETCH(double, eccentricity);
    QFETCH(SolarEvent, event);
    QFETCH(double, trueLongitude);
    const double year = 365.25;
    const EccentricSunModel model = FixedSunModel(apogee, eccentricity, year, event, 1000.25);
    for (const double days : {1000.25, 1000.25 + year}) {
        const double got = SunPlaceOf(model, days).trueLongitude;
        // The difference is taken round the circle, since a Sun at 359.9999999999 is right for the
        // spring rows, where plain subtraction from 0 would give almost 360.
        QVERIFY2(std::fabs(LongitudeDifference(got, trueLongitude)) < 1e-9, ShownDegrees(got));
    }
    QVERIFY(model.apogee >= 0 && model.apogee < 360);
}

void SunTest::ptolemysMeanToTheLastDigit_data()
{
    QTest::addColumn<int>("year");
    QTest::addColumn<int>("month");
    QTest::addColumn<int>("day");
    QTest::addColumn<double>("hours");
    QTest::addColumn<double>("mean"); // truncated after the eleventh decimal
    // 330;45 + 0;59,8,17,13,12,31 a day, computed apart in exact fractions.
    QTest::newRow("880 Athyr 7, 2h") << 880 << 2 << 7 << 2.0 << 182.17862365855;
    // Thoth is month 0, so this is the first day of its year, whole years of 365 days after the
    // epoch.
    QTest::newRow("3700 Thoth 1") << 3700 << 0 << 1 << 0.0 << 151.43665958043;
    QTest::newRow("-3000 Thoth 1, before the epoch") << -3000 << 0 << 1 << 0.0 << 340.36322914276;
}

// Ptolemy's mean longitude is exact to the last digit shown, however far
// from the epoch: the whole days' motion summed in sixths.
void SunTest::ptolemysMeanToTheLastDigit()
{
    QFETCH(int, year);
    QFETCH(int, month);
    QFETCH(int, day);
    QFETCH(double, hours);
    QFETCH(double, mean);
    const Instant instant = InstantOfEgyptianDate({EgyptianEra::Nabonassar, year, month, day}, hours);
    const SunPlace place = SunPlaceAt(PtolemySunModel(), PtolemyTimeOf(instant));
    QCOMPARE(TruncateForDisplay(place.meanLongitude), mean);
    // The same instant by the other route, as a list of one model, must lead to the same mean
    // longitude.
    const SunsOnDate suns = SunsOn(instant, std::vector<EccentricSunModel>{PtolemySunModel()});
    QCOMPARE(suns.models[0].place.meanLongitude, place.meanLongitude);
}

// Each row spoils one argument and leaves the other two good, so the fault reported can come from
// that argument alone.
void SunTest::refusedModels_data()
{
    QTest::addColumn<double>("apogee");
    QTest::addColumn<double>("eccentricity");
    QTest::addColumn<double>("year");
    QTest::addColumn<SunModelFault>("fault");
    QTest::newRow("60 parts") << 65.5 << 60.0 << 365.25 << SunModelFault::EccentricityOutOfRange;
    QTest::newRow("negative") << 65.5 << -0.5 << 365.25 << SunModelFault::EccentricityOutOfRange;
    QTest::newRow("a year of 0 days") << 65.5 << 2.5 << 0.0 << SunModelFault::YearOutOfRange;
    QTest::newRow("a negative year") << 65.5 << 2.5 << -365.0 << SunModelFault::YearOutOfRange;
    // Positive and finite, yet 360 degrees in such a year would be a motion of 3.6e302 degrees a
    // day.
    QTest::newRow("a year of 1e-300 days") << 65.5 << 2.5 << 1e-300 << SunModelFault::YearOutOfRange;
    // This row and the next take the doubles next to 1 and 10000 on the outer side, so even the
    // smallest step beyond the limits is refused.
    QTest::newRow("a year just under a day") << 65.5 << 2.5 << std::nextafter(1.0, 0.0) << SunModelFault::YearOutOfRange;
    QTest::newRow("a year just over 10000 days") << 65.5 << 2.5 << std::nextafter(1e4, 2e4)
                                                 << SunModelFault::YearOutOfRange;
    QTest::newRow("an apogee of 1e300") << 1e300 << 2.5 << 365.25 << SunModelFault::ApogeeTooLarge;
    // Size counts and not sign: a large negative apogee gets the same fault as a large positive
    // one.
    QTest::newRow("an apogee of -1000000") << -1e6 << 2.5 << 365.25 << SunModelFault::ApogeeTooLarge;
    // Infinity must be reported as not finite rather than as too large, so finiteness has to be
    // tested before the ranges.
    QTest::newRow("an infinite apogee") << double(INFINITY) << 2.5 << 365.25 << SunModelFault::NotFinite;
    // A NaN fails every ordered comparison, so a test such as "below 0 or at least 60" would let
    // it through.
    QTest::newRow("a NaN eccentricity") << 65.5 << double(NAN) << 365.25 << SunModelFault::NotFinite;
}

void SunTest::refusedModels()
{
    QFETCH(double, apogee);
    QFETCH(double, eccentricity);
    QFETCH(double, year);
    QFETCH(SunModelFault, fault);
    try {
        FixedSunModel(apogee, eccentricity, year, SolarEvent::MarchEquinox, 0);
        // QFAIL returns from the slot, so an accepted model ends the test here.
        QFAIL("the model was accepted");
    } catch (const SunModelError &error) {
        // Compared as ints, which QCOMPARE can print when the faults differ.
        QCOMPARE(int(error.fault), int(fault));
    }
}

void SunTest::apogeeOfTheWindow_data()
{
    QTest::addColumn<double>("alfaA");
    QTest::addColumn<double>("eks2");
    QTest::addColumn<double>("apogee");
    QTest::addColumn<double>("eccentricity");
    QTest::newRow("Hipparchus's") << kClassicalAlfaAValue << kClassicalEks2Value << kClassicalAlfaAValue << 2.4820467492;
    // The eccentricity is 60 times the size of eks2, 60 * 0.05 = 3. A negative eks2 puts the
    // apogee on the opposite side: -30 + 180 = 150.
    QTest::newRow("a negative Eks2") << -30.0 << -0.05 << 150.0 << 3.0;
    // With eks2 positive there is no half turn, and the apogee is just brought into the circle:
    // -30 + 360 = 330.
    QTest::newRow("a negative AlfaA") << -30.0 << 0.05 << 330.0 << 3.0;
    // The half turn and the reduction together: 250 + 180 = 430, and 430 - 360 = 70.
    QTest::newRow("past 360") << 250.0 << -0.01 << 70.0 << 0.6;
}

void SunTest::apogeeOfTheWindow()
{
    QFETCH(double, alfaA);
    QFETCH(double, eks2);
    QFETCH(double, apogee);
    QFETCH(double, eccentricity);
    const ApogeeAndEccentricity model = ApogeeAndEccentricityOf(alfaA, eks2);
    QVERIFY2(std::fabs(model.apogee - apogee) < 1e-12, ShownDegrees(model.apogee));
    QVERIFY2(std::fabs(model.eccentricity - eccentricity) < 1e-12, ShownDegrees(model.eccentricity));
}

void SunTest::reductions_data()
{
    QTest::addColumn<double>("a");
    QTest::addColumn<double>("b");
    QTest::addColumn<double>("reduced");    // of a
    QTest::addColumn<double>("difference"); // a - b
    QTest::newRow("across 0") << 10.0 << 350.0 << 10.0 << 20.0;
    QTest::newRow("the other way") << 350.0 << 10.0 << 350.0 << -20.0;
    // Opposite points differ by 180 whichever comes first, so the difference lies above -180 and
    // up to 180 inclusive: 0 - 180 gives 180, not -180.
    QTest::newRow("opposite") << 0.0 << 180.0 << 0.0 << 180.0;
    QTest::newRow("opposite, reversed") << 180.0 << 0.0 << 180.0 << 180.0;
    QTest::newRow("negative") << -30.0 << 0.0 << 330.0 << -30.0;
    QTest::newRow("turns") << 720.0 << -360.0 << 0.0 << 0.0;
    // Adding 360 to -1e-20 rounds to 360 itself, which lies outside the range, so the result has
    // to become 0.
    QTest::newRow("just below 0") << -1e-20 << 0.0 << 0.0 << 0.0;
}

void SunTest::reductions()
{
    QFETCH(double, a);
    QFETCH(double, b);
    QFETCH(double, reduced);
    QFETCH(double, difference);
    // Exact equality is fair here: the expected values are whole degrees, which doubles hold
    // exactly.
    QVERIFY2(ReduceLongitude(a) == reduced, ShownDegrees(ReduceLongitude(a)));
    QVERIFY2(LongitudeDifference(a, b) == difference, ShownDegrees(LongitudeDifference(a, b)));
}

void SunTest::reductionIsTheRemainder_data()
{
    QTest::addColumn<double>("degrees");
    QTest::newRow("0") << 0.0;
    QTest::newRow("-0") << -0.0;
    QTest::newRow("a turn") << 360.0;
    QTest::newRow("minus a turn") << -360.0;
    QTest::newRow("two turns") << 720.0;
    QTest::newRow("minus two turns") << -720.0;
    QTest::newRow("within the second turn") << 539.123456789;
    QTest::newRow("within the second turn below 0") << -539.123456789;
    QTest::newRow("beyond two turns") << 1234.5678;
    // Some 263086 degrees, or 730 whole turns and about 286 degrees over.
    QTest::newRow("the modern mean longitude of centuries") << 280.46646 + 36000.76983 * 7.3;
    QTest::newRow("many turns") << 360.0 * 1234567;
    QTest::newRow("many turns below 0") << -360.0 * 1234567;
    // Doubles near 444444120 are about 6e-8 apart, so taking off 1e-7 lands two doubles below the
    // multiple, one further than the neighbour tried from the row of many turns.
    QTest::newRow("just short of many turns") << 360.0 * 1234567 - 1e-7;
    QTest::newRow("just past many turns below 0") << -360.0 * 1234567 - 1e-7;
    // At this size neighbouring doubles are a quarter of a degree apart, and the remainder must
    // still be exact.
    QTest::newRow("2^50") << 0x1p50;
    QTest::newRow("-2^50") << -0x1p50;
    QTest::newRow("tiny below 0") << -1e-20;
    // Its upper neighbour is minus zero, so this row also covers the step from negative values to
    // a signed zero.
    QTest::newRow("the smallest subnormal below 0") << -std::numeric_limits<double>::denorm_min();
    QTest::newRow("huge") << 1e300;
    // fmod of an infinity is NaN, and that is the expected result; the lower neighbour is the
    // largest finite double.
    QTest::newRow("infinite") << std::numeric_limits<double>::infinity();
    QTest::newRow("NaN") << std::numeric_limits<double>::quiet_NaN();
}

namespace {

// Empty when ReduceLongitude(x) is fmod's remainder moved into [0, 360)
// bit for bit, the sign of a zero included; what differed otherwise.
QString ReductionMismatch(double x)
{
    // fmod is exact and keeps the sign of x: -390 leaves -30, which the next step turns into 330.
    double expected = std::fmod(x, 360.0);
    // Minus zero is not below 0, so it passes unchanged: -360 is expected to reduce to -0, not to
    // 0.
    if (expected < 0)
        expected += 360.0;
    // A tiny negative remainder plus 360 can round up to 360, and that counts as 0.
    expected = expected >= 360.0 ? 0.0 : expected;
    const double reduced = ReduceLongitude(x);
    // Comparing bits tells 0 from -0, which == does not. Two NaNs may differ in their bits, so any
    // NaN is accepted for another.
    if (std::bit_cast<uint64_t>(reduced) == std::bit_cast<uint64_t>(expected)
        || (std::isnan(reduced) && std::isnan(expected)))
        return QString();
    // Seventeen significant digits identify a double uniquely, so the value in the message can be
    // used to repeat the failure.
    return QString::number(x, 'g', 17) + QStringLiteral(" -> ") + QString::number(reduced, 'g', 17)
        + QStringLiteral(" against ") + QString::number(expected, 'g', 17);
}

} // namespace

// At each value and at its neighbours among the doubles; then over values
// of every magnitude up to 2^60, and multiples of 360 and their neighbours.
void SunTest::reductionIsTheRemainder()
{
    QFETCH(double, degrees);
    for (double x : {std::nextafter(degrees, -INFINITY), degrees, std::nextafter(degrees, INFINITY)}) {
        const QString mismatch = ReductionMismatch(x);
        QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
    }
}

void SunTest::reductionOverManyValues()
{
    XorShift64 next(0x9E3779B97F4A7C15ULL);
    for (int i = 0; i < 200000; ++i) {
        const double sign = next() % 2 ? 1 : -1;
        // Odd rounds scale a 53-bit integer by a power of two from 2^7 down to 2^-46, which
        // spreads the values over many magnitudes. Even rounds take multiples of 360 below 360 *
        // 2^40, about 4e14, which is under 2^53 and so exact.
        const double x = i % 2 ? sign * std::ldexp(double(next() >> 11), -int(next() % 54) + 7)
                               : sign * 360.0 * double(next() % (uint64_t(1) << 40));
        for (double v : {x, std::nextafter(x, -INFINITY), std::nextafter(x, INFINITY)}) {
            const QString mismatch = ReductionMismatch(v);
            QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
        }
    }
}

// 1992 October 13.0 TD: Meeus rounds his intermediate values, hence 2e-5.
void SunTest::meeusExample25a()
{
    const ModernSunPlace sun = ModernSunAtJde(2448908.5);
    // (2448908.5 - 2451545) / 36525 = -0.072183436. This is plain arithmetic with no rounded
    // intermediate value, so it is held to 1e-9.
    QVERIFY2(std::fabs(sun.centuries - -0.072183436) < 1e-9, ShownDegrees(sun.centuries));
    QVERIFY2(std::fabs(sun.meanLongitude - 201.80720) < 2e-5, ShownDegrees(sun.meanLongitude));
    QVERIFY2(std::fabs(sun.meanAnomaly - 278.99397) < 2e-5, ShownDegrees(sun.meanAnomaly));
    QVERIFY2(std::fabs(sun.centre - -1.89732) < 2e-5, ShownDegrees(sun.centre));
    // The centre is added here, whereas the equation of the old models is subtracted: 201.80720 -
    // 1.89732 = 199.90988.
    QVERIFY2(std::fabs(sun.trueLongitude - 199.90988) < 2e-5, ShownDegrees(sun.trueLongitude));
    QVERIFY2(std::fabs(sun.apparentLongitude - 199.90895) < 2e-5, ShownDegrees(sun.apparentLongitude));
}

// Chapter 25's Sun at chapter 27's instants of every year -1000..3000.
void SunTest::modernSunAtTheEquinoxes()
{
    for (int year = kFirstSeasonsYear; year <= kLastSeasonsYear; ++year) {
        for (const SolarEvent event : kSolarEvents) {
            // The result of SolarEventJde is dereferenced unchecked, which relies on the year
            // staying within the loop's bounds.
            const double longitude = ModernSunAtJde(*SolarEventJde(year, event)).apparentLongitude;
            const double off = LongitudeDifference(longitude, TrueLongitudeOfEvent(event));
            // Written as "not below" so that a NaN fails as well. The Sun moves about a degree a
            // day, so 0.015 degrees is some 22 minutes of time.
            if (!(std::fabs(off) < 0.015))
                QFAIL(QByteArray::number(year) + " event " + QByteArray::number(int(event)) + ": "
                      + ShownDegrees(off));
        }
    }
}

// Ptolemy's autumn equinox of 132 beside the modern Sun, about 1.4
// degrees behind it. The modern figures were computed apart from the
// program, from chapter 25 and the Delta T of year 132 + 8.5 / 12.
void SunTest::sideBySide()
{
    const double days = DaysSincePtolemyEpoch(AthyrSeven());
    // The third model has no eccentricity and is fixed at longitude 0 at this very instant, which
    // puts it almost opposite the modern Sun.
    const std::vector<EccentricSunModel> models = {
        PtolemySunModel(),
        FixedSunModel(Arc(65, 30), 2.5, Arc(365, 14, 48), SolarEvent::SeptemberEquinox, days),
        FixedSunModel(0, 0, 365.25, SolarEvent::MarchEquinox, days),
    };
    const SunsOnDate suns = SunsOn(AthyrSeven(), models);
    QVERIFY2(std::fabs(suns.deltaT - 9282.562219554833) < 1e-6, ShownDegrees(suns.deltaT));
    // The Julian day plus Delta T in days: 1769539.00023148 + 9282.5622 / 86400 = 1769539.1076685.
    // Doubles of this size are about 2.3e-10 apart, so 1e-9 leaves room for a few roundings.
    QVERIFY2(std::fabs(suns.julianEphemerisDay - 1769539.1076685442) < 1e-9, ShownDegrees(suns.julianEphemerisDay));
    QVERIFY2(std::fabs(suns.modern.apparentLongitude - 181.39755678028138) < 1e-9,
             ShownDegrees(suns.modern.apparentLongitude));
    // Ends the test before the indexing below if a place is missing; places come in the order of
    // the models given.
    QCOMPARE(suns.models.size(), models.size());
    QVERIFY2(std::fabs(suns.models[0].place.trueLongitude - Arc(180, 0, 21)) < kToTheSecond,
             ShownDegrees(suns.models[0].place.trueLongitude));
    // Model less modern, so negative means behind the sky: 180;0,21 is 180.00583, and 180.00583 -
    // 181.39756 = -1.39173.
    QVERIFY2(std::fabs(suns.models[0].difference - -1.39172561597411) < 1e-8, ShownDegrees(suns.models[0].difference));
    QVERIFY2(std::fabs(suns.models[1].difference - (180 - 181.39755678028138)) < 1e-8,
             ShownDegrees(suns.models[1].difference));
    // A Sun at 0 beside one at 181.4: the difference is taken the short way round.
    QVERIFY2(std::fabs(suns.models[2].difference - (360 - 181.39755678028138)) < 1e-8,
             ShownDegrees(suns.models[2].difference));
}

void SunTest::keptSunsAreTheSuns_data()
{
    QTest::addColumn<double>("julianDay");
    // In days, multiplied by the round's number, so every instant of a row keeps the same time of
    // day.
    QTest::addColumn<int>("step");
    QTest::newRow("Ptolemy's day, a day apart") << 1769539.00023148 << 1;
    QTest::newRow("about 1200, a year apart") << 2159000.25 << 365;
    QTest::newRow("before the Nabonassar era, by months") << 1400000.75 << 29;
    QTest::newRow("J2000, by decades") << 2451545.0 << 3652;
}

namespace {

// Stricter than QCOMPARE, which lets doubles differ by a small relative amount.
bool SameBits(double a, double b)
{
    return std::bit_cast<uint64_t>(a) == std::bit_cast<uint64_t>(b);
}

} // namespace

// SunsOn into a SunsOnDate kept from one instant to the next, over lists of
// theories that grow and shrink, gives the very doubles of each theory's
// place and of the modern Sun alone.
void SunTest::keptSunsAreTheSuns()
{
    QFETCH(double, julianDay);
    QFETCH(int, step);
    const std::span<const SolarTheory> all = BuiltInTheories();
    QVERIFY(all.size() >= 2);
    // Declared outside the loop on purpose of the test: each round writes over what the last one
    // left, so a value not refreshed would show up.
    SunsOnDate kept;
    for (std::size_t i = 0; i < 3 * all.size(); ++i) {
        // Between 1 and the number of theories. With five theories the counts run 4, 1, 3, 5, 2
        // and repeat.
        const std::size_t count = 1 + (i * 7 + 3) % all.size();
        // Even rounds take theories from the front of the list and odd ones from the back, so a
        // slot of the kept result can be filled by different theories in turn.
        const std::span<const SolarTheory> theories = all.subspan(i % 2 ? all.size() - count : 0, count);
        const Instant at = InstantAtJulianDay(julianDay + double(i) * step);
        SunsOn(at, theories, kept);
        // An empty list of models in a fresh result gives the modern Sun alone, as the yardstick
        // for the kept one.
        const SunsOnDate modern = SunsOn(at, std::span<const EccentricSunModel>());
        QVERIFY(SameBits(kept.julianDay, modern.julianDay) && SameBits(kept.deltaT, modern.deltaT)
                && SameBits(kept.julianEphemerisDay, modern.julianEphemerisDay)
                && SameBits(kept.daysSinceEpoch, modern.daysSinceEpoch)
                && SameBits(kept.modern.apparentLongitude, modern.modern.apparentLongitude));
        // After a longer list the surplus places must be gone; this also guards the indexing that
        // follows.
        QCOMPARE(kept.models.size(), count);
        for (std::size_t m = 0; m < count; ++m) {
            const ModelBesideModern &a = kept.models[m];
            const TheoryPlace b = TheoryPlaceAt(theories[m], at);
            // Worked out anew from the two separate results, so the kept difference is checked
            // against more than its own place.
            const double difference = LongitudeDifference(b.place.trueLongitude, modern.modern.apparentLongitude);
            QVERIFY2(SameBits(a.place.meanLongitude, b.place.meanLongitude) && SameBits(a.place.meanAnomaly, b.place.meanAnomaly)
                         && SameBits(a.place.equation, b.place.equation) && SameBits(a.place.trueLongitude, b.place.trueLongitude)
                         && SameBits(a.apogee, b.apogee) && SameBits(a.daysSinceEra, b.daysSinceEra)
                         && SameBits(a.difference, difference),
                     theories[m].key.c_str());
        }
    }
}

// Supplies main with a QCoreApplication and no GUI. The moc output is included after it because
// the Q_OBJECT class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(SunTest)
#include "tst_sun.moc"
