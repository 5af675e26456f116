// The least-squares fit of a table of the equation: the figures of an
// independent fit for Maimonides's table, the program's own tables rounded
// and fitted back, a scribe's errors found, the DISHAS sample's short span,
// the sine variant, the displacements, a table over the whole circle, and
// the tables that cannot be fitted.

#include "tests/support/equationtables.h"

#include "core/model/numbers/fixedplaces.h"
#include "core/model/orbit/tablefit.h"
#include "core/text/equationtable.h"

#include <QLocale>
#include <QTest>

#include <algorithm>
#include <cmath>

using namespace velkaris;

namespace {

// A value in the notation at `places`, as a historian compares it.
QString Notation(double value, int places)
{
    return QString::fromStdString(FixedText(FixedFromDouble(value, places, Rounding::Nearest)));
}

// A residue as it is shown, to the hundredth of a unit.
QString Units(double residue)
{
    return QString::number(residue, 'f', 2);
}

TableAnalysis AnalyseFile(const char *name)
{
    const EquationTable table = ReadEquationTable(DataFile(name));
    return AnalyseEquationTable(table.entries(), UnitOfPlaces(table.scale, table.places), {});
}

// The arguments of the flagged entries, in the order left out.
QList<double> FlaggedArguments(const TableAnalysis &analysis, const std::vector<TableEntry> &table)
{
    QList<double> arguments;
    for (const LeftOutEntry &out : analysis.flagged)
        arguments << table[out.entry].argument;
    return arguments;
}

double LargestResidue(const std::vector<double> &residues)
{
    double largest = 0;
    for (double residue : residues)
        largest = std::max(largest, std::abs(residue));
    return largest;
}

} // namespace

class TableFitTest : public QObject
{
    Q_OBJECT

private slots:
    void init() { QLocale::setDefault(QLocale::c()); }
    void maimonides();
    void roundTrips_data();
    void roundTrips();
    void scribalErrors();
    void dishasSampleSpansTooLittle();
    void sineVariant();
    void displacements_data();
    void displacements();
    void flagsAboveOneAndAHalfUnits_data();
    void flagsAboveOneAndAHalfUnits();
    void wholeCircle();
    void entriesBeyondAnyEquation();
    void refusals_data();
    void refusals();
};

void TableFitTest::maimonides()
{
    const TableAnalysis analysis = AnalyseFile(kMaimonidesTable);
    QCOMPARE(analysis.sign, 1);
    QCOMPARE(analysis.unit, 1.0 / 60);
    const double e = analysis.final().parameters.e;
    QCOMPARE(Notation(e, 2), QString("2;4,46"));
    QCOMPARE(QString::number(e, 'f', 4), QString("2.0796"));
    QCOMPARE(analysis.first().parameters.e, e); // nothing left out
    QVERIFY(analysis.flagged.empty());
    const TableGreatestEquation greatest = GreatestEquationOfTable({}, analysis.final().parameters);
    QCOMPARE(Notation(greatest.equation, 2), QString("1;59,10"));
    QCOMPARE(Notation(greatest.argument, 1), QString("91;59"));
    QCOMPARE(Units(analysis.rms), QString("0.32"));
    QCOMPARE(Units(analysis.largest), QString("0.54"));
    QVERIFY(!analysis.shortSpan && !analysis.residuesRemain);
    // The start and the steps: e0 = 60 sin 1;59, and sums that never grow
    // beyond their rounding; the last step leaves S'(e) = 0 to the last digits.
    QCOMPARE(analysis.first().iterations.front().parameters.e, 60 * std::sin(119.0 / 60 * M_PI / 180));
    QVERIFY(analysis.first().iterations.size() >= 2);
    for (std::size_t i = 1; i < analysis.first().iterations.size(); ++i) {
        const double before = analysis.first().iterations[i - 1].sumOfSquares;
        QVERIFY(analysis.first().iterations[i].sumOfSquares <= before * (1 + 1e-12));
    }
    QCOMPARE(QString::number(e, 'f', 12), QString("2.079557099067"));
    // Its standard error, from the residues' variance over 16 degrees of freedom.
    QCOMPARE(QString::number(analysis.final().errors.e, 'f', 6), QString("0.001889"));

    // Al-Battani's eccentricity, 2;4,45, gives a greatest equation of
    // 1;59,9, where he prints 1;59,10.
    EquationParameters battani;
    battani.e = 2 + 4 / 60.0 + 45 / 3600.0;
    QCOMPARE(Notation(GreatestEquationOfTable({}, battani).equation, 2), QString("1;59,9"));
}

void TableFitTest::roundTrips_data()
{
    QTest::addColumn<double>("e");
    QTest::addColumn<int>("places");
    QTest::addColumn<QString>("notation"); // of the fitted e, to the seconds
    QTest::addColumn<QString>("decimal");
    QTest::addColumn<QString>("largest"); // against the fitted e
    const double battani = 2 + 4 / 60.0 + 45 / 3600.0;
    QTest::newRow("2;30 in minutes") << 2.5 << 1 << "2;29,59" << "2.49972" << "0.48";
    QTest::newRow("2;30 in seconds") << 2.5 << 2 << "2;30,0" << "2.499997" << "0.45";
    QTest::newRow("2;4,45 in minutes") << battani << 1 << "2;4,44" << "2.0788" << "0.51";
    QTest::newRow("2;4,45 in seconds") << battani << 2 << "2;4,45" << "2.07915" << "0.49";
}

// The program's own table, rounded once, fits back to its e within a
// place, every residue within half a unit but where the fitted e differs.
void TableFitTest::roundTrips()
{
    QFETCH(double, e);
    QFETCH(int, places);
    QFETCH(QString, notation);
    QFETCH(QString, decimal);
    QFETCH(QString, largest);
    const std::vector<TableEntry> table = AlmagestLayoutTable(e, places);
    QCOMPARE(table.size(), std::size_t(45));
    const TableAnalysis analysis = AnalyseEquationTable(table, std::pow(60.0, -places), {});
    const double fitted = analysis.final().parameters.e;
    QCOMPARE(Notation(fitted, 2), notation);
    QCOMPARE(QString::number(fitted, 'f', decimal.size() - 2), decimal);
    QCOMPARE(Units(analysis.largest), largest);
    QVERIFY(analysis.flagged.empty());
    // The table's own e leaves every residue within half a unit: it was
    // computed exactly and rounded once.
    EquationParameters own;
    own.e = e;
    QVERIFY(LargestResidue(ResiduesOf(table, std::pow(60.0, -places), {}, own, 1)) <= 0.5);
}

void TableFitTest::scribalErrors()
{
    const std::vector<TableEntry> exact = AlmagestLayoutTable(2.5, 1);
    const std::vector<TableEntry> table = MiscopiedTable();
    // The three entries as the scribe found them and as he wrote them.
    for (const auto &[argument, was, written] : {std::tuple{30.0, "1;9", "2;9"}, std::tuple{120.0, "2;7", "1;7"},
                                                 std::tuple{162.0, "0;46", "1;16"}}) {
        const auto at = std::find_if(table.begin(), table.end(), [&](const TableEntry &t) { return t.argument == argument; });
        QCOMPARE(Notation(exact[std::size_t(at - table.begin())].entry, 1), QString(was));
        QCOMPARE(Notation(at->entry, 1), QString(written));
    }
    const TableAnalysis analysis = AnalyseEquationTable(table, 1.0 / 60, {});
    QCOMPARE(Notation(analysis.first().parameters.e, 2), QString("2;29,15"));
    QCOMPARE(FlaggedArguments(analysis, table), (QList<double>{30, 120, 162}));
    QCOMPARE(Notation(analysis.final().parameters.e, 2), QString("2;29,58"));
    QCOMPARE(QString::number(analysis.final().parameters.e, 'f', 4), QString("2.4995"));
    QCOMPARE(analysis.final().entries, std::size_t(42));
    QCOMPARE(analysis.fits.size(), std::size_t(4)); // the first, and one after each left out
    QVERIFY(!analysis.residuesRemain);
    // Each was left out for a residue above 1.5 units, and stays above it.
    for (const LeftOutEntry &out : analysis.flagged) {
        QVERIFY(std::abs(out.residue) > kFlaggedResidue);
        QVERIFY(std::abs(analysis.residues[out.entry]) > kFlaggedResidue);
    }
}

// Nineteen entries over 18 degrees: a third are left out and residues
// above 1.5 units remain.
void TableFitTest::dishasSampleSpansTooLittle()
{
    const EquationTable table = ReadEquationTable(DataFile(kDishasSample));
    const std::vector<TableEntry> entries = table.entries();
    const TableAnalysis analysis = AnalyseEquationTable(entries, UnitOfPlaces(table.scale, table.places), {});
    QCOMPARE(analysis.sign, -1);
    QCOMPARE(analysis.span, 18.0);
    QVERIFY(analysis.shortSpan);
    QCOMPARE(FlaggedArguments(analysis, entries), (QList<double>{19, 18, 17, 16, 15, 14}));
    QCOMPARE(analysis.flagged.size(), entries.size() / 3);
    QVERIFY(analysis.residuesRemain);
    QCOMPARE(QString::number(analysis.final().parameters.e, 'f', 3), QString("2.237"));
    QVERIFY(analysis.final().parameters.e >= 0);
}

// A table computed with the sine fits the sine variant back to its e,
// and the simple eccentric less well.
void TableFitTest::sineVariant()
{
    TableFitChoice sine;
    sine.form = EquationForm::Sine;
    EquationParameters model;
    model.e = 2.5;
    std::vector<TableEntry> table;
    for (int argument = 6; argument <= 180; argument += 6) {
        const double exact = TableCurveAt(sine, model, 1, argument);
        table.push_back({double(argument), FixedToDouble(FixedFromDouble(exact, 2, Rounding::Nearest))});
    }
    QCOMPARE(Notation(TableCurveAt(sine, model, 1, 90), 2), QString("2;23,17")); // asin(2;30 / 60)
    const TableAnalysis bySine = AnalyseEquationTable(table, 1.0 / 3600, sine);
    const TableAnalysis byEccentric = AnalyseEquationTable(table, 1.0 / 3600, {});
    QCOMPARE(Notation(bySine.final().parameters.e, 2), QString("2;30,0"));
    QVERIFY2(bySine.largest <= 0.5, qPrintable(Units(bySine.largest)));
    QVERIFY2(byEccentric.rms > 10 * bySine.rms, qPrintable(Units(byEccentric.rms) + " " + Units(bySine.rms)));
    // The sine variant's greatest equation falls at 90 degrees.
    QCOMPARE(GreatestEquationOfTable(sine, bySine.final().parameters).argument, 90.0);
}

void TableFitTest::displacements_data()
{
    QTest::addColumn<int>("sign");
    QTest::newRow("positive below 180") << 1;
    QTest::newRow("negative below 180") << -1;
}

// A displaced table: the argument moved by d and the entries by c, c
// with the table's sign as q.
void TableFitTest::displacements()
{
    QFETCH(int, sign);
    TableFitChoice both;
    both.fitArgument = both.fitEntries = true;
    EquationParameters model;
    model.e = 2.5;
    model.d = 1.5;
    model.c = 2.5;
    std::vector<TableEntry> table;
    for (int argument = 0; argument <= 360; argument += 6) {
        const double exact = TableCurveAt(both, model, sign, argument);
        table.push_back({double(argument), FixedToDouble(FixedFromDouble(exact, 2, Rounding::Nearest))});
    }
    QCOMPARE(TableCurveAt(both, model, sign, 0), sign * (EquationOfCentre(2.5 / 60, 1.5) + 2.5));
    const TableAnalysis fitted = AnalyseEquationTable(table, 1.0 / 3600, both);
    QCOMPARE(fitted.sign, sign);
    const EquationParameters &p = fitted.final().parameters;
    QVERIFY2(std::abs(p.e - 2.5) < 3 * fitted.final().errors.e, qPrintable(QString::number(p.e, 'g', 10)));
    QVERIFY2(std::abs(p.d - 1.5) < 3 * fitted.final().errors.d, qPrintable(QString::number(p.d, 'g', 10)));
    QVERIFY2(std::abs(p.c - 2.5) < 3 * fitted.final().errors.c, qPrintable(QString::number(p.c, 'g', 10)));
    QVERIFY(fitted.final().errors.d > 0 && fitted.final().errors.c > 0);
    QVERIFY(fitted.flagged.empty());
    QVERIFY2(fitted.largest < 0.6, qPrintable(Units(fitted.largest)));
    // Held at 0, the displacements leave large residues.
    const TableAnalysis held = AnalyseEquationTable(table, 1.0 / 3600, {});
    QVERIFY(held.rms > 100);
    QCOMPARE(held.final().errors.d, 0.0);
    QCOMPARE(GreatestEquationOfTable(both, p).argument,
             90 + std::asin(p.e / 60) * 180 / M_PI - p.d);
}

void TableFitTest::flagsAboveOneAndAHalfUnits_data()
{
    QTest::addColumn<double>("error"); // units of the last place, added to one entry
    QTest::addColumn<bool>("flagged");
    QTest::newRow("1.7 units") << 1.7 << true;
    QTest::newRow("1.4 units") << 1.4 << false;
    QTest::newRow("-1.7 units") << -1.7 << true;
}

// One entry of an exact table moved: flagged above 1.5 units, not below.
void TableFitTest::flagsAboveOneAndAHalfUnits()
{
    QFETCH(double, error);
    QFETCH(bool, flagged);
    std::vector<TableEntry> table;
    ForEachAnomalyArgument(std::nullopt, [&](double argument) {
        table.push_back({argument, AnomalyRowAt(2.5 / 60, argument).equation});
        return true;
    });
    table[20].entry += error / 3600;
    const TableAnalysis analysis = AnalyseEquationTable(table, 1.0 / 3600, {});
    QCOMPARE(FlaggedArguments(analysis, table), flagged ? QList<double>{table[20].argument} : QList<double>{});
    QVERIFY(!analysis.residuesRemain);
}

void TableFitTest::wholeCircle()
{
    for (int sign : {1, -1}) {
        std::vector<TableEntry> table;
        for (int argument = 0; argument <= 360; argument += 6) {
            const double exact = sign * AnomalyRowAt(2.5 / 60, argument).equation;
            table.push_back({double(argument), FixedToDouble(FixedFromDouble(exact, 1, Rounding::Nearest))});
        }
        QVERIFY(table[40].entry * sign < 0); // past 180 the other sign
        const TableAnalysis analysis = AnalyseEquationTable(table, 1.0 / 60, {});
        QCOMPARE(analysis.sign, sign);
        QCOMPARE(Notation(analysis.final().parameters.e, 1), QString("2;30"));
        QVERIFY(analysis.flagged.empty() && analysis.largest <= 0.5);
        QCOMPARE(analysis.span, 360.0);
    }
}

// An entry of 90 degrees or more is no equation of any e below R: the fit
// stays below R, for either model, and leaves out what it can.
void TableFitTest::entriesBeyondAnyEquation()
{
    const std::vector<TableEntry> table{{0, 0.5}, {181, 136}, {90, 2}};
    for (EquationForm form : {EquationForm::Eccentric, EquationForm::Sine}) {
        TableFitChoice choice;
        choice.form = form;
        const TableAnalysis analysis = AnalyseEquationTable(table, 0.1, choice);
        QVERIFY(analysis.final().parameters.e >= 0 && analysis.final().parameters.e < 60);
        QVERIFY(std::isfinite(analysis.rms));
        QCOMPARE(analysis.flagged.size(), std::size_t(1)); // a third of three
    }
}

void TableFitTest::refusals_data()
{
    QTest::addColumn<int>("entries");
    QTest::addColumn<bool>("fitDisplacements");
    QTest::addColumn<bool>("oneArgument");
    QTest::addColumn<int>("fault");
    QTest::newRow("e from one entry") << 1 << false << false << int(TableFitFault::TooFewEntries);
    QTest::newRow("e, d and c from three") << 3 << true << false << int(TableFitFault::TooFewEntries);
    QTest::newRow("e, d and c at one argument") << 5 << true << true << int(TableFitFault::Undetermined);
    QTest::newRow("at 0 and 180 alone") << 4 << false << false << int(TableFitFault::Undetermined);
}

void TableFitTest::refusals()
{
    QFETCH(int, entries);
    QFETCH(bool, fitDisplacements);
    QFETCH(bool, oneArgument);
    QFETCH(int, fault);
    std::vector<TableEntry> table;
    for (int i = 0; i < entries; ++i)
        table.push_back({oneArgument ? 30.0 : (i % 2) * 180.0 + (entries > 3 ? 0 : 30.0 * (i + 1)), 0.5});
    TableFitChoice choice;
    choice.fitArgument = choice.fitEntries = fitDisplacements;
    try {
        AnalyseEquationTable(table, 1.0 / 60, choice);
        QFAIL("fitted");
    } catch (const TableFitError &error) {
        QCOMPARE(int(error.fault), fault);
    }
}

QTEST_APPLESS_MAIN(TableFitTest)
#include "tst_tablefit.moc"
