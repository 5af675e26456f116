// The anomaly of the simple eccentric, its inverse and its greatest value,
// and the seasons of a model, against exact texts and a round trip.

#include "tests/support/classical.h"
#include "core/model/orbit/anomaly.h"
#include "core/model/numbers/numbererror.h"
#include "core/text/numbertext.h"
#include "core/model/orbit/orbit.h"
#include "core/model/numbers/truncation.h"

#include <QLocale>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <optional>

using namespace velkaris;

Q_DECLARE_METATYPE(std::optional<double>)

namespace {

QString Shown(double x)
{
    return DoubleToText(TruncateForDisplay(x));
}

} // namespace

class AnomalyTest : public QObject
{
    Q_OBJECT

private slots:
    void init() { QLocale::setDefault(QLocale::c()); }
    void equation_data();
    void equation();
    void equationVanishesOnTheApsides();
    void refusesWhatIsNoModel();
    void tableArguments_data();
    void tableArguments();
    void tableStopsWhenAsked();
    void tableStep_data();
    void tableStep();
    void tableRow_data();
    void tableRow();
    void seasonsRoundTrip();
    void seasonsOfTheClassicalModel();
};

void AnomalyTest::equation_data()
{
    QTest::addColumn<double>("eks2");
    QTest::addColumn<double>("argument"); // NaN: the greatest equation's own
    QTest::addColumn<QString>("equation");
    const double atMax = std::nan("");
    // 2;30 parts of 60, a tiny and a large eccentricity.
    struct Case {
        double eks2;
        const char *texts[4];
    };
    const Case cases[] = {
        {0.041666666666666664, {"0", "2.38594403038", "0", "2.38801546326"}},
        {1e-9, {"0", "0.00000005729", "0", "0.00000005729"}},
        {0.9, {"0", "41.98721249581", "0", "64.15806723683"}},
    };
    for (const auto &[eks2, texts] : cases) {
        const double arguments[] = {0, 90, 180, atMax};
        for (int i = 0; i < 4; ++i)
            QTest::addRow("Eks2 %g at %s", eks2, i < 3 ? qPrintable(QString::number(arguments[i])) : "its maximum")
                << eks2 << arguments[i] << QString(texts[i]);
    }
}

void AnomalyTest::equation()
{
    QFETCH(double, eks2);
    QFETCH(double, argument);
    QFETCH(QString, equation);
    const GreatestEquation greatest = GreatestEquationOf(eks2);
    const bool atMax = std::isnan(argument);
    if (atMax) {
        argument = greatest.at;
        QCOMPARE(Shown(greatest.equation), equation);
        QVERIFY(greatest.at == 90 + greatest.equation);
        // Greatest indeed: a little to either side it is smaller.
        QVERIFY(EquationOfCentre(eks2, argument - 1e-4) < EquationOfCentre(eks2, argument));
        QVERIFY(EquationOfCentre(eks2, argument + 1e-4) < EquationOfCentre(eks2, argument));
    }
    const double q = EquationOfCentre(eks2, argument);
    QCOMPARE(Shown(q), equation);
    // The inverse gives the mean anomaly back from the true one.
    QCOMPARE(Shown(MeanAnomalyOf(eks2, argument - q)), Shown(argument));
}

void AnomalyTest::equationVanishesOnTheApsides()
{
    // At the apogee and the perigee the Sun is seen where it moves: no
    // equation at all, however large the eccentricity.
    for (double eks2 : {0.999999999, 0.9, 0.041666666666666664, 1e-9}) {
        for (double argument : {0.0, 180.0, 360.0, -180.0, 540.0, 720.0}) {
            const double q = EquationOfCentre(eks2, argument);
            QVERIFY2(q == 0, qPrintable(QString("Eks2 %1 at %2: %3").arg(eks2).arg(argument).arg(q, 0, 'g', 17)));
        }
    }
    // Elsewhere the reduction keeps the quadrant's sign: the equation is
    // the same a full turn later, and changes sign at the mirror angle.
    for (double argument : {30.0, 93.0, 179.0, 200.0, 355.0}) {
        QCOMPARE(Shown(EquationOfCentre(0.9, argument + 360)), Shown(EquationOfCentre(0.9, argument)));
        QCOMPARE(Shown(EquationOfCentre(0.9, 360 - argument)), Shown(-EquationOfCentre(0.9, argument)));
    }
}

void AnomalyTest::refusesWhatIsNoModel()
{
    for (double eks2 : {1.0, 1.5, -0.01, std::nan("")})
        QVERIFY2(!IsModelEccentricity(eks2), qPrintable(QString::number(eks2)));
    QVERIFY(IsModelEccentricity(0) && IsModelEccentricity(0.999));
    QVERIFY_THROWS_EXCEPTION(NumberError, GreatestEquationOf(1.5));
}

void AnomalyTest::tableArguments_data()
{
    QTest::addColumn<std::optional<double>>("step");
    QTest::addColumn<QList<double>>("start"); // the first arguments
    QTest::addColumn<int>("rows");
    QTest::addColumn<double>("last");
    QTest::newRow("the ancient layout") << std::optional<double>() << QList<double>{6, 12, 18} << 45 << 180.0;
    QTest::newRow("step 90") << std::optional<double>(90) << QList<double>{0, 90, 180} << 3 << 180.0;
    QTest::newRow("step 180") << std::optional<double>(180) << QList<double>{0, 180} << 2 << 180.0;
    QTest::newRow("step 7 stops below 180") << std::optional<double>(7) << QList<double>{0, 7, 14} << 26 << 175.0;
    QTest::newRow("step 0.1 reaches 180") << std::optional<double>(0.1) << QList<double>{0, 0.1, 0.2} << 1801
                                          << 180.0;
}

void AnomalyTest::tableArguments()
{
    QFETCH(std::optional<double>, step);
    QFETCH(QList<double>, start);
    QFETCH(int, rows);
    QFETCH(double, last);
    QList<double> arguments;
    QVERIFY(ForEachAnomalyArgument(step, [&](double a) {
        arguments << a;
        return true;
    }));
    QCOMPARE(arguments.size(), rows);
    QCOMPARE(arguments.mid(0, start.size()), start);
    QCOMPARE(arguments.last(), last);
    QVERIFY(std::is_sorted(arguments.begin(), arguments.end()));
    if (!step) {
        // Every 6 degrees up to 90, then every 3.
        QCOMPARE(arguments[14], 90.0);
        QCOMPARE(arguments[15], 93.0);
    }
}

void AnomalyTest::tableStopsWhenAsked()
{
    int visited = 0;
    QVERIFY(!ForEachAnomalyArgument(std::optional<double>(1e-3), [&](double) { return ++visited < 4; }));
    QCOMPARE(visited, 4);
    visited = 0;
    QVERIFY(!ForEachAnomalyArgument(std::nullopt, [&](double a) { return ++visited, a < 93; }));
    QCOMPARE(visited, 16);
}

void AnomalyTest::tableStep_data()
{
    QTest::addColumn<double>("step");
    QTest::addColumn<AnomalyStepFault>("fault");
    QTest::newRow("180, the largest") << 180.0 << AnomalyStepFault::None;
    QTest::newRow("1") << 1.0 << AnomalyStepFault::None;
    QTest::newRow("just under the limit of rows") << 1.8000002e-5 << AnomalyStepFault::None;
    QTest::newRow("a row beyond the limit") << 1.8e-5 << AnomalyStepFault::TooManyRows;
    QTest::newRow("the least number") << 5e-324 << AnomalyStepFault::TooManyRows;
    QTest::newRow("0") << 0.0 << AnomalyStepFault::OutOfRange;
    QTest::newRow("negative") << -1.0 << AnomalyStepFault::OutOfRange;
    QTest::newRow("beyond 180") << 180.5 << AnomalyStepFault::OutOfRange;
    QTest::newRow("infinite") << HUGE_VAL << AnomalyStepFault::OutOfRange;
    QTest::newRow("NaN") << std::nan("") << AnomalyStepFault::OutOfRange;
}

void AnomalyTest::tableStep()
{
    QFETCH(double, step);
    QFETCH(AnomalyStepFault, fault);
    QCOMPARE(CheckAnomalyStep(step), fault);
}

void AnomalyTest::tableRow_data()
{
    QTest::addColumn<double>("eks2");
    QTest::addColumn<double>("argument");
    QTest::addColumn<QString>("from360");
    QTest::addColumn<QString>("equation");
    QTest::newRow("2;30 parts at 90") << 0.041666666666666664 << 90.0 << "270" << "2.38594403038";
    QTest::newRow("2;30 parts at 0") << 0.041666666666666664 << 0.0 << "360" << "0";
    QTest::newRow("2;30 parts at 180") << 0.041666666666666664 << 180.0 << "180" << "0";
    QTest::newRow("0.9 at 93") << 0.9 << 93.0 << "267" << "43.32550736366";
    QTest::newRow("no eccentricity") << 0.0 << 42.0 << "318" << "0";
}

void AnomalyTest::tableRow()
{
    QFETCH(double, eks2);
    QFETCH(double, argument);
    QFETCH(QString, from360);
    QFETCH(QString, equation);
    const AnomalyRow row = AnomalyRowAt(eks2, argument);
    QCOMPARE(row.argument, argument);
    QCOMPARE(Shown(row.argumentFrom360), from360);
    QCOMPARE(Shown(row.equation), equation);
}

void AnomalyTest::seasonsRoundTrip()
{
    // Seasons -> model (as the window computes it) -> seasons, over a grid.
    for (double spring = 88; spring <= 97; spring += 0.75) {
        for (double summer = 88; summer <= 97; summer += 0.75) {
            OrbitValues v = OrbitValuesOf({SeasonMode::Days, {spring, summer, 365.25}});
            ComputeOrbit(SeasonMode::Days, v, [](OrbitField, double) {});
            if (v.Eks2 < 0)
                continue;
            const SeasonArcs arcs = SeasonArcsOfModel(v.Eks2, v.AlfaA);
            const QString where = QString("%1, %2").arg(spring).arg(summer);
            // Beyond 90 degrees the window's AlfaA is an arctangent plus 180,
            // and with the ten-digit Pi 180 degrees is not quite half a turn:
            // the seasons come back to within 1e-7 days there.
            const double within = v.AlfaA < 90 ? 1e-12 : 1e-7;
            QVERIFY2(std::fabs(DaysOfArc(arcs.spring, 365.25) - spring) < within, qPrintable(where));
            QVERIFY2(std::fabs(DaysOfArc(arcs.summer, 365.25) - summer) < within, qPrintable(where));
            QVERIFY2(std::fabs(arcs.spring + arcs.summer + arcs.autumn + arcs.winter - 360) < 1e-9,
                     qPrintable(where));
        }
    }
}

void AnomalyTest::seasonsOfTheClassicalModel()
{
    // From the figures that the window shows for 94,5 and 92,5 days: the
    // cut inputs give the seasons back to within 2e-10 days.
    const SeasonArcs arcs = SeasonArcsOfModel(kClassicalEks2Value, kClassicalAlfaAValue);
    QVERIFY(std::fabs(DaysOfArc(arcs.spring, 365.25) - 94.5) < 2e-10);
    QVERIFY(std::fabs(DaysOfArc(arcs.summer, 365.25) - 92.5) < 2e-10);
    QCOMPARE(Shown(DaysOfArc(arcs.autumn, 365.25)), QString("88.12500000012"));
    QCOMPARE(Shown(DaysOfArc(arcs.winter, 365.25)), QString("90.12500000004"));
}

QTEST_APPLESS_MAIN(AnomalyTest)
#include "tst_anomaly.moc"
