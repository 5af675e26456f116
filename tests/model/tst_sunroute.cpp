#include "core/model/time/egyptiancalendar.h"
#include "core/model/modern/equinoxes.h"
#include "core/model/time/deltat.h"
#include "core/model/sun/modelseasons.h"
#include "core/model/modern/modernsun.h"
#include "core/model/sun/ptolemysun.h"
#include "core/model/sun/ptolemysunroute.h"
#include "core/model/sun/sundrift.h"

#include <QTest>

#include <algorithm>
#include <cmath>
#include <string_view>

using namespace velkaris;

Q_DECLARE_METATYPE(Rounding)
Q_DECLARE_METATYPE(velkaris::Calendar)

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
    void driftIsTheMeanOfItsYearsDays_data();
    void driftIsTheMeanOfItsYearsDays();
};

// Nabonassar 880 Athyr 7, 2 hours after noon.
const char *CalendarName(Calendar calendar)
{
    switch (calendar) {
    case Calendar::Julian: return "Julian";
    case Calendar::Gregorian: return "Gregorian";
    case Calendar::Default: break;
    }
    return "default";
}

Instant CheckInstant()
{
    return InstantOfEgyptianDate({EgyptianEra::Nabonassar, 880, 2, 7}, 2);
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
        {"Athyr 7 of 880", CheckInstant().julianDay},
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
    const Instant instant = InstantAtJulianDay(julianDay);
    const SunRoute route = ComputeSunRoute(instant, model, places, rule);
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

    const double t = DaysSincePtolemyEpoch(instant);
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
    QTest::addColumn<int>("model");
    QTest::addColumn<Calendar>("calendar");
    const char *const names[] = {"Ptolemy", "a fixed model", "a year of 200 days", "a year of 9000 days",
                                 "an eccentricity of 59.999"};
    for (int model = 0; model < int(std::size(names)); ++model) {
        for (Calendar calendar : {Calendar::Default, Calendar::Julian, Calendar::Gregorian})
            QTest::addRow("%s, %s", names[model], CalendarName(calendar)) << model << calendar;
    }
}

// Every year of the range: each instant at which the model puts the Sun at
// an event's longitude in the civil year is there, once, in time order, and
// no other: none between the year's start and the first, between two, or
// between the last and the year's end.
void SunRouteTest::modelSeasons()
{
    QFETCH(int, model);
    QFETCH(Calendar, calendar);
    const double at2000 = DaysSincePtolemyEpoch(2451623.8);
    const EccentricSunModel models[] = {
        PtolemySunModel(),
        FixedSunModel(102.9, 1.0, 365.2422, SolarEvent::MarchEquinox, at2000),
        FixedSunModel(102.9, 1.0, 200, SolarEvent::MarchEquinox, at2000),
        FixedSunModel(102.9, 1.0, 9000, SolarEvent::MarchEquinox, at2000),
        FixedSunModel(65.5, 59.999, 365.25, SolarEvent::SeptemberEquinox, DaysSincePtolemyEpoch(CheckInstant())),
    };
    const EccentricSunModel &sun = models[model];
    const double modelYear = 360 / sun.meanMotion;
    // A thousandth of a second, in days.
    constexpr double kSlack = 1e-3 / 86400;
    for (int year = kFirstSeasonsYear; year <= kLastSeasonsYear; ++year) {
        const std::optional<std::array<ModelSeasonsOfEvent, 4>> seasons = ModelSeasonsOfYear(year, sun, calendar);
        QVERIFY(seasons);
        const double start = JulianDayOf({year, 1, 1}, 0, calendar);
        const double end = year == kLastCalendarYear ? kEndJulianDay : JulianDayOf({year + 1, 1, 1}, 0, calendar);
        for (std::size_t i = 0; i < 4; ++i) {
            const ModelSeasonsOfEvent &event = (*seasons)[i];
            QCOMPARE(int(event.event), int(kSolarEvents[i]));
            const double jde = *SolarEventJde(year, event.event);
            QVERIFY(std::abs(event.modern - (jde - DeltaTAt(jde) / 86400)) < 1e-9);
            double before = start;
            for (const ModelSeasonInstant &instant : event.model) {
                QVERIFY2(instant.julianDay >= start && instant.julianDay < end, qPrintable(QString::number(year)));
                QVERIFY(instant.julianDay - before < modelYear + kSlack);
                // There the mean longitude is the one that puts the true Sun
                // at the event's. Near the perigee of an eccentricity of almost
                // 60 parts the true Sun runs thousands of times faster than
                // the mean: there the doubles' rounding of the instant moves
                // it by a hundredth of a second of arc, and the mean alone is checked.
                const SunPlace place = SunPlaceOf(sun, DaysSincePtolemyEpoch(instant.julianDay));
                const double mean = MeanLongitudeForTrue(sun.apogee, sun.eccentricity,
                                                         TrueLongitudeOfEvent(event.event));
                QVERIFY2(std::abs(LongitudeDifference(place.meanLongitude, mean)) < 1e-8,
                         qPrintable(QStringLiteral("%1: %2").arg(year).arg(place.meanLongitude, 0, 'g', 17)));
                QVERIFY2(sun.eccentricity > 59
                             || std::abs(LongitudeDifference(place.trueLongitude, TrueLongitudeOfEvent(event.event))) < 1e-8,
                         qPrintable(QStringLiteral("%1: %2").arg(year).arg(place.trueLongitude, 0, 'g', 17)));
                QCOMPARE(instant.differenceHours, (instant.julianDay - event.modern) * 24);
                before = instant.julianDay;
            }
            QVERIFY2(end - before < modelYear + kSlack, qPrintable(QString::number(year)));
        }
    }
    QVERIFY(!ModelSeasonsOfYear(kLastSeasonsYear + 1, sun));
    QVERIFY(!ModelSeasonsOfYear(kFirstSeasonsYear - 1, sun));
}

void SunRouteTest::ptolemysAutumnEquinoxOf132()
{
    // About 8 minutes before Athyr 7, 2 hours after noon: the true longitude
    // there is 180;0,21, and the Sun moves about 1;0,11 a day.
    const std::optional<std::array<ModelSeasonsOfEvent, 4>> seasons = ModelSeasonsOfYear(132, PtolemySunModel());
    QVERIFY(seasons);
    QCOMPARE((*seasons)[2].model.size(), std::size_t(1));
    const double minutes = ((*seasons)[2].model[0].julianDay - CheckInstant().julianDay) * 24 * 60;
    QVERIFY2(minutes > -8.6 && minutes < -8.2, qPrintable(QString::number(minutes)));
    // A model fixed by that equinox finds it again.
    const EccentricSunModel fixed = FixedSunModel(65.5, 2.5, 365 + 14 / 60.0 + 48 / 3600.0,
                                                  SolarEvent::SeptemberEquinox, DaysSincePtolemyEpoch(CheckInstant()));
    const std::optional<std::array<ModelSeasonsOfEvent, 4>> again = ModelSeasonsOfYear(132, fixed);
    QVERIFY(again);
    const double seconds = ((*again)[2].model[0].julianDay - CheckInstant().julianDay) * 86400;
    QVERIFY2(std::abs(seconds) < 1e-3, qPrintable(QString::number(seconds)));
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

void SunRouteTest::driftIsTheMeanOfItsYearsDays_data()
{
    QTest::addColumn<int>("year");
    QTest::addColumn<int>("days");
    QTest::newRow("a common year") << 137 << 365;
    QTest::newRow("a Julian leap year") << 1000 << 366;
    QTest::newRow("the reform's year") << 1582 << 355;
    QTest::newRow("a Gregorian leap year") << 1600 << 366;
    QTest::newRow("a year before 1 BC") << -1 << 365;
}

// A year's mean difference is the mean over the noons of its own dates, as
// the calendar counts them, and of no day of the next year.
void SunRouteTest::driftIsTheMeanOfItsYearsDays()
{
    QFETCH(int, year);
    QFETCH(int, days);
    const EccentricSunModel model = PtolemySunModel();
    double sum = 0;
    int counted = 0;
    for (int month = 1; month <= 12; ++month) {
        for (int day = 1; day <= DaysInMonth(year, month, Calendar::Default); ++day) {
            double noon = 0;
            try {
                noon = JulianDayOf({year, month, day}, 12, Calendar::Default);
            } catch (const DateError &) {
                continue; // removed by the reform
            }
            sum += LongitudeDifference(SunPlaceOf(model, DaysSincePtolemyEpoch(noon)).trueLongitude,
                                       ModernSunAtUt(noon).apparentLongitude);
            ++counted;
        }
    }
    QCOMPARE(counted, days);
    const YearDrift drift = DriftByYear(model, year, year).front();
    QVERIFY2(std::abs(drift.mean - sum / counted) < 1e-12,
             qPrintable(QString("%1 against %2").arg(drift.mean, 0, 'g', 17).arg(sum / counted, 0, 'g', 17)));
}

QTEST_APPLESS_MAIN(SunRouteTest)
#include "tst_sunroute.moc"
