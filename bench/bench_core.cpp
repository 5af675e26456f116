// What the checks of the arithmetic cost: one orbit calculation and one
// split and join, each with every operation checked and with the same
// operations unchecked, and the whole calculation with its texts.
//   build/bench/bench_core            (Qt Test's benchmark output)

#include "core/checked.h"
#include "core/orbit.h"
#include "core/sexagesimal.h"
#include "core/truncation.h"

#include <QTest>

#include <cmath>

namespace {

struct CheckedOps {
    static double add(double a, double b) { return Add(a, b); }
    static double sub(double a, double b) { return Sub(a, b); }
    static double mul(double a, double b) { return Mul(a, b); }
    static double div(double a, double b) { return Div(a, b); }
    static double value(double x) { return Checked(x); }
};

struct PlainOps {
    static double add(double a, double b) { return a + b; }
    static double sub(double a, double b) { return a - b; }
    static double mul(double a, double b) { return a * b; }
    static double div(double a, double b) { return a / b; }
    static double value(double x) { return x; }
};

// The orbit calculation in days mode, as the program computes it, without texts.
template <typename Ops>
double Orbit(double springDays, double summerDays, double yearDays)
{
    const double pi = kPi;
    const double springAngle = Ops::div(Ops::mul(springDays, 360.0), yearDays);
    const double summerAngle = Ops::div(Ops::mul(summerDays, 360.0), yearDays);
    const double alfaPlus = Ops::div(Ops::sub(Ops::add(summerAngle, springAngle), 180.0), 2.0);
    const double alfaMinus = Ops::sub(Ops::sub(springAngle, 90.0), alfaPlus);
    const double sinPlus = Ops::value(std::sin(Ops::div(Ops::mul(alfaPlus, pi), 180.0)));
    const double sinMinus = Ops::value(std::sin(Ops::div(Ops::mul(alfaMinus, pi), 180.0)));
    const double tg = Ops::div(sinPlus, sinMinus);
    double alfaA = Ops::div(Ops::mul(Ops::value(std::atan(tg)), 180.0), pi);
    if (alfaA < 0)
        alfaA = Ops::add(alfaA, 180.0);
    const double eks2 = Ops::div(sinPlus, Ops::value(std::sin(Ops::div(Ops::mul(alfaA, pi), 180.0))));
    return TruncateForDisplay(springAngle) + TruncateForDisplay(summerAngle) + TruncateForDisplay(alfaA)
        + TruncateForDisplay(eks2);
}

// Split into six places and join them again, without texts.
template <typename Ops>
double SplitAndJoin(double value)
{
    int places[6];
    places[0] = TruncateToInt32(value);
    double previous = places[0];
    for (int i = 1; i < 6; ++i) {
        value = Ops::mul(Ops::sub(value, previous), 60.0);
        places[i] = TruncateToInt16(value);
        previous = places[i];
    }
    double s = Ops::div(places[2], 60.0);
    s = Ops::add(s, places[1]);
    s = Ops::add(s, Ops::div(places[3], 3600.0));
    s = Ops::add(s, Ops::div(Ops::div(places[4], 60.0), 3600.0));
    s = Ops::add(s, Ops::div(Ops::div(places[5], 3600.0), 3600.0));
    s = Ops::div(s, 60.0);
    return Ops::add(s, places[0]);
}

volatile double gSpring = 94.5, gSummer = 92.5, gYear = 365.25, gValue = 65.42878366868;

} // namespace

class CoreBenchmark : public QObject
{
    Q_OBJECT

private slots:
    void orbitChecked() { double r = 0; QBENCHMARK { r += Orbit<CheckedOps>(gSpring, gSummer, gYear); } QVERIFY(r != 0); }
    void orbitUnchecked() { double r = 0; QBENCHMARK { r += Orbit<PlainOps>(gSpring, gSummer, gYear); } QVERIFY(r != 0); }
    void orbitWithTexts()
    {
        int n = 0;
        QBENCHMARK { n += int(CalculateOrbit(SeasonMode::Days, gSpring, gSummer, gYear).shown.size()); }
        QVERIFY(n != 0);
    }
    void splitJoinChecked() { double r = 0; QBENCHMARK { r += SplitAndJoin<CheckedOps>(gValue); } QVERIFY(r != 0); }
    void splitJoinUnchecked() { double r = 0; QBENCHMARK { r += SplitAndJoin<PlainOps>(gValue); } QVERIFY(r != 0); }
    void splitJoinWithTexts()
    {
        double r = 0;
        QBENCHMARK {
            double value = gValue;
            Sexagesimal record;
            SplitSexagesimal(value, record, [](SexagesimalPlace, const QString &) {});
            r += JoinSexagesimal(record);
        }
        QVERIFY(r != 0);
    }
};

QTEST_APPLESS_MAIN(CoreBenchmark)
#include "bench_core.moc"
