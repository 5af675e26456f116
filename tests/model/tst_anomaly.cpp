// The anomaly of the simple eccentric, its inverse and its greatest value,
// and the seasons of a model, against exact texts and a round trip.

#include "core/model/anomaly.h"
#include "core/model/numbererror.h"
#include "core/text/numbertext.h"
#include "core/model/orbit.h"
#include "core/model/truncation.h"

#include <QLocale>
#include <QTest>

#include <cmath>

using namespace velkaris;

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
    const SeasonArcs arcs = SeasonArcsOfModel(0.04136744582, 65.42878366868);
    QVERIFY(std::fabs(DaysOfArc(arcs.spring, 365.25) - 94.5) < 2e-10);
    QVERIFY(std::fabs(DaysOfArc(arcs.summer, 365.25) - 92.5) < 2e-10);
    QCOMPARE(Shown(DaysOfArc(arcs.autumn, 365.25)), QString("88.12500000012"));
    QCOMPARE(Shown(DaysOfArc(arcs.winter, 365.25)), QString("90.12500000004"));
}

QTEST_APPLESS_MAIN(AnomalyTest)
#include "tst_anomaly.moc"
