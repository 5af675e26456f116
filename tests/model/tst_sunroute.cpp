#include "core/model/egyptiancalendar.h"
#include "core/model/equinoxes.h"
#include "core/model/deltat.h"
#include "core/model/modelseasons.h"
#include "core/model/ptolemysun.h"
#include "core/model/ptolemysunroute.h"
#include "core/model/sundrift.h"

#include <QTest>

#include <cmath>
#include <string_view>

using namespace velkaris;

Q_DECLARE_METATYPE(Rounding)

// The Sun on a date in Ptolemy's arithmetic, and the equinoxes and
// solstices of a year by a model.
class SunRouteTest : public QObject
{
    Q_OBJECT

private slots:
    void checkFigures_data();
    void checkFigures();
    void stepsAgainstExactFractions_data();
    void stepsAgainstExactFractions();
    void interpolationRoundsOnce_data();
    void interpolationRoundsOnce();
    void equationTable_data();
    void equationTable();
    void modelSeasons_data();
    void modelSeasons();
    void ptolemysAutumnEquinoxOf132();
    void ptolemysDriftAcrossTheYears();
};

// Nabonassar 880 Athyr 7, 2 hours after noon.
double CheckInstant()
{
    return JulianDayOfEgyptian({EgyptianEra::Nabonassar, 880, 2, 7}, 2);
}

const SunRouteStep *StepOf(const SunRoute &route, std::string_view key)
{
    for (const SunRouteStep &step : route.steps) {
        if (key == step.info.key)
            return &step;
    }
    return nullptr;
}

QString Text(FixedSexagesimal value)
{
    return QString::fromStdString(FixedText(value, TrailingZeros::Kept));
}

const char *RuleName(Rounding rule)
{
    return rule == Rounding::Nearest ? "nearest" : "cut";
}

void SunRouteTest::checkFigures_data()
{
    QTest::addColumn<Rounding>("rule");
    QTest::addColumn<QStringList>("expected"); // key=value at one place
    QTest::newRow("nearest") << Rounding::Nearest
                             << QStringList{"days=320901;0", "hours=2;0", "daily_motion=0;59,8,17,13,12,31",
                                            "motion=211;26", "epoch_longitude=330;45", "mean_longitude=182;11",
                                            "apogee=65;30", "anomaly=116;41", "equation=2;10", "true_longitude=180;1"};
    QTest::newRow("cut") << Rounding::Cut
                         << QStringList{"days=320901;0", "hours=2;0", "daily_motion=0;59,8,17,13,12,31",
                                        "motion=211;25", "epoch_longitude=330;45", "mean_longitude=182;10",
                                        "apogee=65;30", "anomaly=116;40", "equation=2;10", "true_longitude=180;0"};
}

void SunRouteTest::checkFigures()
{
    QFETCH(Rounding, rule);
    QFETCH(QStringList, expected);
    const SunRoute route = ComputeSunRoute(CheckInstant(), PtolemySunModel(), 1, rule);
    QVERIFY(!route.failure);
    QStringList got;
    for (const SunRouteStep &step : route.steps)
        got << QString(step.info.key) + "=" + Text(step.value);
    QCOMPARE(got.mid(0, expected.size()), expected);
    // The exact values, to the second: 211;25,43, 182;10,43, 116;40,43,
    // 2;10,22, 180;0,21.
    const auto exact = [&](const char *key) {
        return Text(FixedFromDouble(StepOf(route, key)->exact, 2, Rounding::Nearest));
    };
    QCOMPARE(exact("motion"), QString("211;25,43"));
    QCOMPARE(exact("mean_longitude"), QString("182;10,43"));
    QCOMPARE(exact("anomaly"), QString("116;40,43"));
    QCOMPARE(exact("equation"), QString("2;10,22"));
    QCOMPARE(exact("true_longitude"), QString("180;0,21"));
    // The table gives the same equation here at one place.
    QCOMPARE(Text(StepOf(route, "table_equation")->value), QString("2;10"));
}

void SunRouteTest::stepsAgainstExactFractions_data()
{
    QTest::addColumn<double>("julianDay");
    QTest::addColumn<bool>("ptolemy"); // or a model fixed by an equinox
    QTest::addColumn<int>("places");
    QTest::addColumn<Rounding>("rule");
    const struct {
        const char *name;
        double julianDay;
    } instants[] = {
        {"Athyr 7 of 880", CheckInstant()},
        {"before the epoch", 1448638.0 - 1234.56789},
        {"an anomaly above 180", 1769539.0 + 200.3},
        {"al-Battani's time", 2042671.7},
        {"1600", 2305447.25},
    };
    for (const auto &instant : instants) {
        for (bool ptolemy : {true, false}) {
            for (int places = kPtolemyMinPlaces; places <= kPtolemyMaxPlaces; ++places) {
                for (Rounding rule : {Rounding::Nearest, Rounding::Cut})
                    QTest::addRow("%s, %s, %d, %s", instant.name, ptolemy ? "Ptolemy" : "fixed", places,
                                  RuleName(rule))
                        << instant.julianDay << ptolemy << places << rule;
            }
        }
    }
}

// The route recomputed from its own values in whole units, with 128-bit
// fractions: each step is its inputs' exact result rounded once.
void SunRouteTest::stepsAgainstExactFractions()
{
    QFETCH(double, julianDay);
    QFETCH(bool, ptolemy);
    QFETCH(int, places);
    QFETCH(Rounding, rule);
    const EccentricSunModel model = ptolemy ? PtolemySunModel()
                                            : FixedSunModel(82.28, 2.07, 365.24, SolarEvent::SeptemberEquinox,
                                                            DaysSincePtolemyEpoch(2042671.7));
    const SunRoute route = ComputeSunRoute(julianDay, model, places, rule);
    QVERIFY(!route.failure);
    const auto value = [&](const char *key) { return StepOf(route, key)->value; };
    using Wide = __int128;
    const int64_t unit = UnitsPerWhole(places);
    const Wide circle = 360 * Wide(unit);
    const auto lessCircles = [circle](Wide units) { return ((units % circle) + circle) % circle; };
    const auto rounded = [rule](Wide n, Wide d) {
        const bool negative = (n < 0) != (d < 0);
        Wide q = (n < 0 ? -n : n) / (d < 0 ? -d : d), r = (n < 0 ? -n : n) % (d < 0 ? -d : d);
        if (rule == Rounding::Nearest && 2 * r >= (d < 0 ? -d : d))
            ++q;
        return negative ? -q : q;
    };

    const double t = DaysSincePtolemyEpoch(julianDay);
    QCOMPARE(value("days").units, int64_t(std::floor(t)) * unit);
    QCOMPARE(value("days").places, places);
    QCOMPARE(value("daily_motion").places, 6);
    // motion = daily * (days + hours / 24), less whole circles
    const Wide hours = Wide(std::floor(t)) * 24 * unit + value("hours").units;
    const Wide motion = lessCircles(rounded(Wide(value("daily_motion").units) * hours * unit,
                                            Wide(24) * unit * UnitsPerWhole(6)));
    QCOMPARE(Wide(value("motion").units), motion);
    QCOMPARE(Wide(value("mean_longitude").units), lessCircles(value("epoch_longitude").units + motion));
    QCOMPARE(Wide(value("anomaly").units), lessCircles(Wide(value("mean_longitude").units) - value("apogee").units));
    QCOMPARE(Wide(value("true_longitude").units),
             lessCircles(Wide(value("mean_longitude").units) - value("equation").units));
    QCOMPARE(Wide(value("table_true_longitude").units),
             lessCircles(Wide(value("mean_longitude").units) - value("table_equation").units));
    // Every value at the route's places but the daily motion, every longitude
    // within the circle.
    for (const SunRouteStep &step : route.steps) {
        if (std::string_view(step.info.key) != "daily_motion")
            QCOMPARE(step.value.places, places);
    }
    // The equation is added beyond 180 degrees of anomaly, by both ways.
    const bool beyond = value("anomaly").units > 180 * unit;
    QVERIFY(!beyond || value("equation").units <= 0);
    QVERIFY(!beyond || value("table_equation").units <= 0);
    // The table's equation stays within a unit or two of the formula's at
    // these places, and both within a step of the exact value.
    QVERIFY2(std::abs(value("table_equation").units - value("equation").units) <= 2 + unit / 60,
             qPrintable(Text(value("table_equation")) + " against " + Text(value("equation"))));
    // The daily motion's six places carry its own rounding over the days.
    const double exactTrue = StepOf(route, "true_longitude")->exact;
    const double routeTrue = FixedToDouble(value("true_longitude"));
    const double allowed = 3.0 / double(unit) + std::abs(t) * 0.5 / double(UnitsPerWhole(6));
    QVERIFY2(std::abs(routeTrue - exactTrue) < allowed || std::abs(routeTrue - exactTrue) > 360 - allowed,
             qPrintable(QString("%1 against %2").arg(routeTrue, 0, 'g', 17).arg(exactTrue, 0, 'g', 17)));
}

void SunRouteTest::interpolationRoundsOnce_data()
{
    QTest::addColumn<double>("x");
    QTest::addColumn<Rounding>("rule");
    QTest::addColumn<QString>("expected");
    // Between 114 -> 2;17 and 117 -> 2;14 at one place: the value read off
    // the line is rounded or truncated as a whole, not its correction.
    QTest::newRow("116;40, nearest") << 116 + 40 / 60.0 << Rounding::Nearest << "2;14";
    QTest::newRow("116;40, cut") << 116 + 40 / 60.0 << Rounding::Cut << "2;14";
    QTest::newRow("114;30, nearest") << 114.5 << Rounding::Nearest << "2;17";
    QTest::newRow("114;30, cut") << 114.5 << Rounding::Cut << "2;16";
    QTest::newRow("on a row") << 117.0 << Rounding::Cut << "2;14";
}

void SunRouteTest::interpolationRoundsOnce()
{
    QFETCH(double, x);
    QFETCH(Rounding, rule);
    QFETCH(QString, expected);
    const auto at = [](double value) { return FixedFromDouble(value, 1, Rounding::Nearest); };
    QCOMPARE(Text(FixedInterpolated(at(114), at(2 + 17 / 60.0), at(117), at(2 + 14 / 60.0), at(x), rule)), expected);
}

void SunRouteTest::equationTable_data()
{
    QTest::addColumn<int>("places");
    QTest::addColumn<Rounding>("rule");
    for (int places = 1; places <= 4; ++places) {
        for (Rounding rule : {Rounding::Nearest, Rounding::Cut})
            QTest::addRow("%d, %s", places, RuleName(rule)) << places << rule;
    }
}

void SunRouteTest::equationTable()
{
    QFETCH(int, places);
    QFETCH(Rounding, rule);
    const std::vector<SunEquationRow> table = SunEquationTable(2.5, places, rule);
    // The Almagest's layout: 6 to 90 by 6, then 93 to 180 by 3.
    QCOMPARE(table.size(), std::size_t(45));
    QCOMPARE(table.front().anomaly, 6);
    QCOMPARE(table[14].anomaly, 90);
    QCOMPARE(table[15].anomaly, 93);
    QCOMPARE(table.back().anomaly, 180);
    QCOMPARE(table.back().equation.units, int64_t(0));
    const int64_t unit = UnitsPerWhole(places);
    for (const SunEquationRow &row : table) {
        const double radians = row.anomaly * M_PI / 180;
        const double equation = std::atan2(2.5 * std::sin(radians), 60 + 2.5 * std::cos(radians)) * 180 / M_PI;
        QCOMPARE(row.equation.units, FixedFromDouble(equation, places, rule).units);
    }
    if (places == 1) {
        QCOMPARE(Text(table.front().equation), QString("0;14"));
        QCOMPARE(Text(table[14].equation), QString("2;23"));
    }
    // Between the rows linearly, rounded once; beyond 180 the entry of 360
    // less the anomaly, added.
    const auto at = [&](double degrees) {
        return EquationFromTable(table, FixedFromDouble(degrees, places, Rounding::Nearest), rule);
    };
    QCOMPARE(at(90).units, table[14].equation.units);
    QCOMPARE(at(0).units, int64_t(0));
    QCOMPARE(at(360 - 93).units, -table[15].equation.units);
    const int64_t half = (table[0].equation.units + table[1].equation.units);
    // At 9, halfway between 6 and 12.
    const int64_t nine = at(9).units;
    QVERIFY2(std::abs(2 * nine - half) <= 1, qPrintable(QString::number(nine)));
    // At 3, halfway from 0 to the first row.
    QVERIFY(std::abs(2 * at(3).units - table[0].equation.units) <= 1);
    QVERIFY(unit > 0);
}

void SunRouteTest::modelSeasons_data()
{
    QTest::addColumn<int>("year");
    QTest::addColumn<bool>("ptolemy");
    for (int year : {-1000, -146, 132, 880, 1600, 2000, 3000}) {
        QTest::addRow("%d, Ptolemy", year) << year << true;
        QTest::addRow("%d, fixed", year) << year << false;
    }
}

void SunRouteTest::modelSeasons()
{
    QFETCH(int, year);
    QFETCH(bool, ptolemy);
    const EccentricSunModel model = ptolemy
        ? PtolemySunModel()
        : FixedSunModel(102.9, 1.0, 365.2422, SolarEvent::MarchEquinox, DaysSincePtolemyEpoch(2451623.8));
    const std::optional<std::array<ModelSeasonInstant, 4>> seasons = ModelSeasonsOfYear(year, model);
    QVERIFY(seasons);
    for (std::size_t i = 0; i < 4; ++i) {
        const ModelSeasonInstant &instant = (*seasons)[i];
        QCOMPARE(int(instant.event), int(kSolarEvents[i]));
        // The model's true longitude is the event's there.
        const double reached = SunPlaceOf(model, DaysSincePtolemyEpoch(instant.model)).trueLongitude;
        QVERIFY2(std::abs(LongitudeDifference(reached, TrueLongitudeOfEvent(instant.event))) < 1e-8,
                 qPrintable(QString::number(reached, 'g', 17)));
        // The modern instant is chapter 27's in UT.
        const double jde = *SolarEventJde(year, instant.event);
        QVERIFY(std::abs(instant.modern - (jde - DeltaTAt(jde) / 86400)) < 1e-9);
        QVERIFY(std::abs(instant.differenceHours - (instant.model - instant.modern) * 24) < 1e-9);
        // No model drifts by half a year.
        QVERIFY2(std::abs(instant.differenceHours) < 24 * 40, qPrintable(QString::number(instant.differenceHours)));
    }
    QVERIFY(!ModelSeasonsOfYear(kLastSeasonsYear + 1, model));
    QVERIFY(!ModelSeasonsOfYear(kFirstSeasonsYear - 1, model));
}

void SunRouteTest::ptolemysAutumnEquinoxOf132()
{
    // About 8 minutes before Athyr 7, 2 hours after noon: the true longitude
    // there is 180;0,21, and the Sun moves about 1;0,11 a day.
    const std::optional<std::array<ModelSeasonInstant, 4>> seasons = ModelSeasonsOfYear(132, PtolemySunModel());
    QVERIFY(seasons);
    const double minutes = ((*seasons)[2].model - CheckInstant()) * 24 * 60;
    QVERIFY2(minutes > -8.6 && minutes < -8.2, qPrintable(QString::number(minutes)));
    // A model fixed by that equinox finds it again.
    const EccentricSunModel fixed = FixedSunModel(65.5, 2.5, 365 + 14 / 60.0 + 48 / 3600.0,
                                                  SolarEvent::SeptemberEquinox, DaysSincePtolemyEpoch(CheckInstant()));
    const std::optional<std::array<ModelSeasonInstant, 4>> again = ModelSeasonsOfYear(132, fixed);
    QVERIFY(again);
    QVERIFY2(std::abs((*again)[2].model - CheckInstant()) * 86400 < 1e-3,
             qPrintable(QString::number(((*again)[2].model - CheckInstant()) * 86400)));
}

void SunRouteTest::ptolemysDriftAcrossTheYears()
{
    // Ptolemy's year of 365;14,48 days is longer than the tropical year by
    // about 0.0046 days, so his Sun falls behind the sky by about 0.0045
    // degrees a year; within a year the difference swings by his equation's
    // error, up to about 2 degrees.
    const std::vector<YearDrift> drift = DriftByYear(PtolemySunModel(), kFirstDriftYear, kLastDriftYear);
    QCOMPARE(drift.size(), std::size_t(kLastDriftYear - kFirstDriftYear + 1));
    QCOMPARE(drift.front().year, kFirstDriftYear);
    QCOMPARE(drift.back().year, kLastDriftYear);
    for (const YearDrift &year : drift) {
        QVERIFY2(year.least <= year.mean && year.mean <= year.greatest, qPrintable(QString::number(year.year)));
        QVERIFY2(year.greatest - year.least > 0.2 && year.greatest - year.least < 3,
                 qPrintable(QString("%1: %2 to %3").arg(year.year).arg(year.least).arg(year.greatest)));
    }
    const double perYear = (drift.back().mean - drift.front().mean) / double(kLastDriftYear - kFirstDriftYear);
    QVERIFY2(perYear < -0.004 && perYear > -0.005, qPrintable(QString::number(perYear, 'g', 6)));
    // In his own time his Sun stood about a degree behind.
    const YearDrift &ptolemysTime = drift[std::size_t(137 - kFirstDriftYear)];
    QCOMPARE(ptolemysTime.year, 137);
    QVERIFY2(ptolemysTime.mean < -0.5 && ptolemysTime.mean > -2, qPrintable(QString::number(ptolemysTime.mean)));
}

QTEST_APPLESS_MAIN(SunRouteTest)
#include "tst_sunroute.moc"
