// What the checks of the arithmetic cost: the program's orbit calculation
// (ComputeOrbit) and its split and join, against the same steps written out
// without checks, and the whole calculation with its texts; and one instant
// read, written in both calendars and put through Ptolemy's tables and the
// modern Sun; and the least-squares fit of a table of the equation of ten
// thousand entries over the circle, e, d and c fitted (the goal: under 50 ms
// in a Release build on one core).
//   build/bench/bench_core            (Qt Test's benchmark output)

#include "core/model/modern/modernsun.h"
#include "core/model/orbit/orbit.h"
#include "core/model/sun/ptolemysun.h"
#include "core/model/numbers/sexagesimal.h"
#include "core/model/orbit/tablefit.h"
#include "core/model/numbers/fixedplaces.h"
#include "core/model/numbers/truncation.h"
#include "core/text/fieldtext.h"
#include "core/text/instanttext.h"
#include "core/text/numbertext.h"

#include <QTest>

#include <cmath>
#include <vector>

using namespace velkaris;

namespace {

volatile double gSpring = 94.5, gSummer = 92.5, gYear = 365.25, gValue = 65.42878366868;

// The steps of ComputeOrbit in days mode, with its cuts and the same call
// for each shown value, but no check.
double UncheckedOrbit(OrbitValues &v, const ShowField &show)
{
    Param &p = v.param;
    const auto cut = [&show](OrbitField field, double value) { show(field, TruncateForDisplay(value)); };
    p.SpringAngle = (p.SpringDays * 360.0) / p.YearDays;
    cut(OrbitField::SpringAngle, p.SpringAngle);
    p.SummerAngle = (p.SummerDays * 360.0) / p.YearDays;
    cut(OrbitField::SummerAngle, p.SummerAngle);
    p.AlfaPlus = ((p.SummerAngle + p.SpringAngle) - 180.0) / 2.0;
    cut(OrbitField::AlfaPlus, p.AlfaPlus);
    p.AlfaMinus = (p.SpringAngle - 90.0) - p.AlfaPlus;
    cut(OrbitField::AlfaMinus, p.AlfaMinus);
    v.SinAlfaPlus = std::sin((p.AlfaPlus * kPi) / 180.0);
    cut(OrbitField::SinAlfaPlus, v.SinAlfaPlus);
    v.SinAlfaMinus = std::sin((p.AlfaMinus * kPi) / 180.0);
    cut(OrbitField::SinAlfaMinus, v.SinAlfaMinus);
    show(OrbitField::TgAlfaA, 0);
    v.TgAlfaA = v.SinAlfaPlus / v.SinAlfaMinus;
    cut(OrbitField::TgAlfaA, v.TgAlfaA);
    const double t = (std::atan(v.TgAlfaA) * 180.0) / kPi;
    v.AlfaA = t < 0 ? t + 180.0 : t;
    v.Eks2 = v.SinAlfaPlus / std::sin((v.AlfaA * kPi) / 180.0);
    cut(OrbitField::AlfaA, v.AlfaA);
    cut(OrbitField::Eks2, v.Eks2);
    show(OrbitField::Eks, TruncateTowardZero((v.Eks2 * kDisplayScale) / 2.0) / kDisplayScale);
    return v.Eks2;
}

// The split and the join of sexagesimal.cpp, without checks and texts.
double UncheckedSplitAndJoin(double value)
{
    int places[6];
    places[0] = TruncateToInt32(value);
    double previous = places[0];
    for (int i = 1; i < 6; ++i) {
        value = (value - previous) * 60.0;
        places[i] = TruncateToInt16(value);
        previous = places[i];
    }
    double s = places[2] / 60.0;
    s = s + places[1];
    s = s + places[3] / 3600.0;
    s = s + (places[4] / 60.0) / 3600.0;
    s = s + (places[5] / 3600.0) / 3600.0;
    s = s / 60.0;
    return s + places[0];
}

OrbitValues DefaultInputs()
{
    return OrbitValuesOf({SeasonMode::Days, {gSpring, gSummer, gYear}});
}

} // namespace

class CoreBenchmark : public QObject
{
    Q_OBJECT

private slots:
    void orbitChecked()
    {
        double r = 0;
        const ShowField show = [&r](OrbitField, double shown) { r += shown; };
        QBENCHMARK {
            OrbitValues v = DefaultInputs();
            ComputeOrbit(SeasonMode::Days, v, show);
        }
        QVERIFY(r != 0);
    }
    void orbitUnchecked()
    {
        double r = 0;
        const ShowField show = [&r](OrbitField, double shown) { r += shown; };
        QBENCHMARK {
            OrbitValues v = DefaultInputs();
            UncheckedOrbit(v, show);
        }
        QVERIFY(r != 0);
    }
    void orbitWithTexts()
    {
        int n = 0;
        QBENCHMARK {
            OrbitValues v = DefaultInputs();
            ComputeOrbit(SeasonMode::Days, v, [&n](OrbitField, double shown) { n += int(DoubleToText(shown).size()); });
        }
        QVERIFY(n != 0);
    }
    void splitJoinWithPlaceTexts()
    {
        double r = 0;
        QBENCHMARK {
            double value = gValue;
            Sexagesimal record;
            SplitPlaces(value, record);
            ShowPlaces(record, [](SexagesimalPlace, const QString &) {});
            r += JoinSexagesimal(record);
        }
        QVERIFY(r != 0);
    }
    void instantThroughCalendarsAndSuns()
    {
        const QString text = QStringLiteral("Nabonassar 880 Athyr 7 2h");
        double r = 0;
        QBENCHMARK {
            const Instant instant = ReadInstantText(text).instant;
            r += CalendarInstantText(instant, Calendar::Julian).size()
                + CalendarInstantText(instant, Calendar::Gregorian).size();
            r += PtolemySunAt(instant.julianDay).trueLongitude + ModernSunAtUt(instant.julianDay).apparentLongitude;
        }
        QVERIFY(r != 0);
    }
    void fitOfTenThousandEntries()
    {
        TableFitChoice choice;
        choice.fitArgument = choice.fitEntries = true;
        EquationParameters model;
        model.e = 2.5;
        model.d = 1;
        model.c = 0.5;
        std::vector<TableEntry> table;
        for (int i = 0; i < 10000; ++i) {
            const double argument = i * 0.036;
            const double exact = TableCurveAt(choice, model, 1, argument);
            table.push_back({argument, FixedToDouble(FixedFromDouble(exact, 2, Rounding::Nearest))});
        }
        double e = 0;
        QBENCHMARK {
            e = AnalyseEquationTable(table, 1.0 / 3600, choice).final().parameters.e;
        }
        QVERIFY(std::abs(e - 2.5) < 1e-4);
    }
    void splitJoinUnchecked() { double r = 0; QBENCHMARK { r += UncheckedSplitAndJoin(gValue); } QVERIFY(r != 0); }
};

QTEST_APPLESS_MAIN(CoreBenchmark)
#include "bench_core.moc"
