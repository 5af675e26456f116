// The calculation step by step: every value in the order the window
// computes it, its formula with the numbers put in, and the value as the
// window's field shows it.

#include "tests/support/classical.h"
#include "core/text/numbertext.h"
#include "core/report/orbitsteps.h"
#include "core/report/steptables.h"
#include "core/report/routetexts.h"
#include "core/model/sun/ptolemysunroute.h"
#include "core/model/sun/ptolemysun.h"
#include "core/model/time/instant.h"

#include <QLocale>
#include <QTest>

using namespace velkaris;

namespace {

using F = OrbitField;

// Swaps every comma for the decimal point of the default locale, so one expected text serves both
// locales: "94,5" stays as it is under ru_RU and becomes "94.5" under en_US. The default locale
// must be set before the call, and the text may hold no comma but the decimal one.
QString InLocale(QString text)
{
    return text.replace(',', QLocale().decimalPoint());
}

} // namespace

// Qt Test runs each function named with _data first and then its partner once per row. Fields and
// modes travel through the columns as int, which needs no metatype declaration for the enums, and
// are cast back in the test.
class OrbitStepsTest : public QObject
{
    Q_OBJECT

private slots:
    // The default locale is global to the process, so it is put back after every row, also after
    // one that failed. Without this a row under ru_RU would decide how the next test's numbers are
    // written.
    void cleanup() { QLocale::setDefault(QLocale::c()); }
    void steps_data();
    void steps();
    void sunStepsCountTheDaysWhole_data();
    void sunStepsCountTheDaysWhole();
    void formulas_data();
    void formulas();
    void failedCalculationStopsAtItsStep();
    void eachValueHasItsOwnName_data();
    void eachValueHasItsOwnName();
    void tablesNameTheirColumnsAndRows_data();
    void tablesNameTheirColumnsAndRows();
    void everyStepOfTheRoutesHasItsName();
};

// Two orders of fields, one for each mode, and three sets of inputs in two locales. The expected
// texts are whole strings, so a change in the last digit shown fails the row.
void OrbitStepsTest::steps_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<int>("mode");
    QTest::addColumn<QList<double>>("inputs");
    QTest::addColumn<QList<int>>("fields");
    QTest::addColumn<QStringList>("texts"); // with a decimal comma
    // The three inputs come first in either mode. With the days given, the arcs are derived from
    // them: 94.5 × 360 / 365.25 = 93.14168377823 degrees of spring.
    const QList<int> daysOrder = {int(F::SpringDays), int(F::SummerDays), int(F::YearDays), int(F::SpringAngle),
                                  int(F::SummerAngle), int(F::AlfaPlus), int(F::AlfaMinus), int(F::SinAlfaPlus),
                                  int(F::SinAlfaMinus), int(F::TgAlfaA), int(F::AlfaA), int(F::Eks2), int(F::Eks)};
    // With the arcs given the derivation runs the other way, and the days take the fourth and
    // fifth places: 365.25 × 94.5 / 360 = 95.878125 days of spring. From Alfa+ on the two orders
    // are the same.
    const QList<int> anglesOrder = {int(F::SpringAngle), int(F::SummerAngle), int(F::YearDays), int(F::SpringDays),
                                    int(F::SummerDays), int(F::AlfaPlus), int(F::AlfaMinus), int(F::SinAlfaPlus),
                                    int(F::SinAlfaMinus), int(F::TgAlfaA), int(F::AlfaA), int(F::Eks2), int(F::Eks)};
    for (const char *locale : {"ru_RU", "en_US"}) {
        QTest::addRow("%s: the default days", locale)
            << locale << int(SeasonMode::Days) << QList<double>{94.5, 92.5, 365.25} << daysOrder
            << QStringList{"94,5", "92,5", "365,25", "93,14168377823", "91,17043121149", "2,15605749486",
                           "0,98562628336", "0,03762142178", "0,01720157542", "2,18709163909", Comma(kClassicalAlfaA),
                           Comma(kClassicalEks2), "0,02068372291"};
        // Alfa+ is (94.5 + 92.2 − 180) / 2, which in binary arithmetic falls just short of 3.35.
        // The expected text is the cut 3,34999999999 and not the rounded 3,35, so this row also
        // holds how DoubleToText ends its digits.
        QTest::addRow("%s: the default degrees", locale)
            << locale << int(SeasonMode::Angles) << QList<double>{94.5, 92.2, 365.25} << anglesOrder
            << QStringList{"94,5", "92,2", "365,25", "95,878125", "93,54458333333", "3,34999999999", "1,15",
                           "0,05843522252", "0,02006993878", "2,91157950945", "71,04464873442", "0,06178574005",
                           "0,03089287002"};
        // T-E is zero: the tangent's field keeps its "0".
        QTest::addRow("%s: equal arcs", locale)
            << locale << int(SeasonMode::Angles) << QList<double>{93, 93, 365.25} << anglesOrder
            << QStringList{"93", "93", "365,25", "94,35625", "94,35625", "3", "0", "0,05233595624", "0", "0",
                           "90", "0,05233595624", "0,02616797812"};
    }
}

// The position in the list is part of what is tested: step i must be fields[i], with its value
// written as texts[i].
void OrbitStepsTest::steps()
{
    QFETCH(QString, locale);
    QFETCH(int, mode);
    QFETCH(QList<double>, inputs);
    QFETCH(QList<int>, fields);
    QFETCH(QStringList, texts);
    // Set before the steps are made and before InLocale is called, since both sides of the
    // comparison are to be written in the row's locale.
    QLocale::setDefault(QLocale(locale));
    const OrbitSteps steps = StepsOfOrbit({SeasonMode(mode), {inputs[0], inputs[1], inputs[2]}});
    QVERIFY(!steps.failedStep);
    // Three inputs and ten computed values. QCOMPARE leaves the function when it fails, so the
    // loop below never indexes past the end of a shorter list.
    QCOMPARE(int(steps.steps.size()), 13);
    for (int i = 0; i < 13; ++i) {
        const OrbitStep &step = steps.steps[std::size_t(i)];
        QCOMPARE(int(step.field), fields[i]);
        QCOMPARE(DoubleToText(step.value), InLocale(texts[i]));
        // Only the first three steps are marked as inputs, whichever mode put them there.
        QCOMPARE(step.input, i < 3);
        QVERIFY(!step.name.isEmpty() && !step.formula.isEmpty());
    }
}

// Each row names one field and expects two texts: the formula in words and the same formula with
// the numbers put in. The numbers are those of the earlier steps as they are shown, with a decimal
// comma, so the rows hold for the ru_RU locale alone.
void OrbitStepsTest::formulas_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QList<double>>("inputs");
    QTest::addColumn<int>("field");
    QTest::addColumn<QString>("formula");
    QTest::addColumn<QString>("numbers");
    const int days = int(SeasonMode::Days), angles = int(SeasonMode::Angles);
    const QList<double> classical = {94.5, 92.5, 365.25};
    QTest::newRow("the spring arc") << days << classical << int(F::SpringAngle) << "весна° = весна × 360° / год"
                                    << "94,5 × 360 / 365,25";
    QTest::newRow("spring in days") << angles << QList<double>{94.5, 92.2, 365.25} << int(F::SpringDays)
                                    << "весна = год × весна° / 360°" << "365,25 × 94,5 / 360";
    QTest::newRow("Alfa+") << days << classical << int(F::AlfaPlus) << "Alfa+ = (весна + лето − 180°) / 2"
                           << "(93,14168377823 + 91,17043121149 − 180) / 2";
    QTest::newRow("Alfa-") << days << classical << int(F::AlfaMinus) << "Alfa- = весна − 90° − Alfa+"
                           << "93,14168377823 − 90 − 2,15605749486";
    QTest::newRow("O-E, with the window's Pi") << days << classical << int(F::SinAlfaPlus)
                                               << "O-E = sin(Alfa+ × Pi / 180°)" << "sin(2,15605749486 × 3,141592654 / 180)";
    QTest::newRow("the tangent") << days << classical << int(F::TgAlfaA) << "tg(AlfaA) = O-E / T-E"
                                 << "0,03762142178 / 0,01720157542";
    QTest::newRow("AlfaA") << days << classical << int(F::AlfaA)
                           << "AlfaA = arctg(tg AlfaA) × 180° / Pi, плюс 180°, если результат отрицателен"
                           << "arctg(2,18709163909) × 180 / 3,141592654";
    // A spring of 89 and a summer of 95 degrees give Alfa+ = (89 + 95 − 180) / 2 = 2 and Alfa- =
    // 89 − 90 − 2 = −3. The sines then differ in sign, the tangent is −0.6668 and the arctangent
    // about −33.7 degrees, so the numbers must end in + 180, which brings AlfaA to about 146.3.
    QTest::newRow("AlfaA past 90°") << angles << QList<double>{89, 95, 365.25} << int(F::AlfaA)
                                    << "AlfaA = arctg(tg AlfaA) × 180° / Pi, плюс 180°, если результат отрицателен"
                                    << "arctg(-0,66683594239) × 180 / 3,141592654 + 180";
    QTest::newRow("Eks2") << days << classical << int(F::Eks2) << "Eks2 = O-E / sin(AlfaA × Pi / 180°)"
                          << QString("0,03762142178 / sin(") + Comma(kClassicalAlfaA) + " × 3,141592654 / 180)";
    // Equal arcs of 93 give Alfa+ = 3 and Alfa- = 93 − 90 − 3 = 0, so T-E is 0 and the usual
    // division has no meaning. The step must then show the formula of that case, with O-E = sin 3°
    // = 0.05233595624 taken over as Eks2.
    QTest::newRow("Eks2 when T-E is 0") << angles << QList<double>{93, 93, 365.25} << int(F::Eks2)
                                        << "T-E = 0: Eks2 = O-E" << "0,05233595624";
    // The angle is fixed in this case and not computed, so the text of the numbers is empty, as it
    // is for an input.
    QTest::newRow("AlfaA when T-E is 0") << angles << QList<double>{93, 93, 365.25} << int(F::AlfaA)
                                         << "T-E = 0: линия апсид на линии солнцестояний, AlfaA = 90°" << "";
    QTest::newRow("Eks") << days << classical << int(F::Eks) << "Eks = Eks2 / 2" << Comma(kClassicalEks2) + " / 2";
    QTest::newRow("an input") << days << classical << int(F::YearDays) << "дано" << "";
}

void OrbitStepsTest::formulas()
{
    QFETCH(int, mode);
    QFETCH(QList<double>, inputs);
    QFETCH(int, field);
    QFETCH(QString, formula);
    QFETCH(QString, numbers);
    QLocale::setDefault(QLocale("ru_RU"));
    const OrbitSteps steps = StepsOfOrbit({SeasonMode(mode), {inputs[0], inputs[1], inputs[2]}});
    // The step is sought by its field, because its place in the list depends on the mode. Reaching
    // the end of the loop means that the field is missing, which must fail and not pass unnoticed.
    for (const OrbitStep &step : steps.steps) {
        if (int(step.field) != field)
            continue;
        QCOMPARE(step.formula, formula);
        QCOMPARE(step.numbers, numbers);
        return;
    }
    QFAIL("no such step");
}

// A failure keeps the steps already computed and names the first one that could not be; the failed
// step itself is not in the list.
void OrbitStepsTest::failedCalculationStopsAtItsStep()
{
    // A year of no days: the inputs, then nothing, and the step that failed.
    const OrbitSteps steps = StepsOfOrbit({SeasonMode::Days, {94.5, 92.5, 0}});
    QCOMPARE(int(steps.steps.size()), 3);
    QVERIFY(steps.failedStep && *steps.failedStep == F::SpringAngle);
    // An overflow at Alfa+: what came before it is there.
    const OrbitSteps later = StepsOfOrbit({SeasonMode::Angles, {1.7e308, 1.7e308, 0}});
    QCOMPARE(int(later.steps.size()), 5);
    QVERIFY(later.failedStep && *later.failedStep == F::AlfaPlus);
}

void OrbitStepsTest::eachValueHasItsOwnName_data()
{
    QTest::addColumn<int>("field");
    QTest::addColumn<QString>("name");
    const std::pair<F, const char *> names[] = {
        {F::SpringDays, "Весна, дни"},
        {F::SummerDays, "Лето, дни"},
        {F::YearDays, "Длина года, дни"},
        {F::SpringAngle, "Дуга весны 1-2, град"},
        {F::SummerAngle, "Дуга лета 2-3, град"},
        {F::AlfaPlus, "Alfa+ = дуга 1C, град"},
        {F::AlfaMinus, "Alfa- = дуга d2, град"},
        {F::SinAlfaPlus, "sin(Alfa+) = 1K = O-E"},
        {F::SinAlfaMinus, "sin(Alfa-) = 2N = T-E"},
        {F::TgAlfaA, "tg(AlfaA)"},
        {F::AlfaA, "AlfaA = угол 1TA, град"},
        {F::Eks2, "Eks2 = эксцентриситет T-O"},
        {F::Eks, "Eks = половина Eks2"},
    };
    for (const auto &[field, name] : names)
        QTest::newRow(name) << int(field) << QString::fromUtf8(name);
}

// The name of each value is its own: the steps and the tables show the
// quantity that the value is.
void OrbitStepsTest::eachValueHasItsOwnName()
{
    QFETCH(int, field);
    QFETCH(QString, name);
    QCOMPARE(OrbitStepName(F(field)), name);
}

void OrbitStepsTest::tablesNameTheirColumnsAndRows_data()
{
    QTest::addColumn<QString>("table");
    QTest::addColumn<QStringList>("columns");
    QTest::newRow("the program's steps") << "program" << QStringList{"key", "step", "formula", "value", "notation"};
    QTest::newRow("Ptolemy's route") << "ptolemy" << QStringList{"key", "step", "ptolemy", "exact", "printed"};
    QTest::newRow("the Sun's steps") << "sun" << QStringList{"key", "step", "ptolemy", "exact"};
}

// The fraction of a day in the first Julian day must not show in the count: 1769539 − 1448638 =
// 320901 = 879 × 365 + 66. Neither locale may put a separator between the thousands.
void OrbitStepsTest::sunStepsCountTheDaysWhole_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<double>("julianDay");
    QTest::addColumn<QStringList>("row"); // the step, Ptolemy's figure and the exact
    // Athyr 7 of 880, 2 hours after noon: 320901 days after Thoth 1 of the
    // year 1, 879 Egyptian years of 365 days and 66 days.
    for (const char *locale : {"ru_RU", "en_US"}) {
        QTest::addRow("%s: Athyr 7 of 880", locale)
            << locale << 1769539.0002314814
            << QStringList{"Дней от эпохи (египетских лет 879, дней 66)", "320901", "320901"};
    }
    // Before the epoch: 365 days and one more, one year and a day less.
    QTest::newRow("a year and a day before") << "ru_RU" << 1448638.0 - 366
                                             << QStringList{"Дней от эпохи (египетских лет -2, дней 364)", "-366", "-366"};
}

// The days since the epoch are a count, not a fraction of the places, and
// stand as the Egyptian years and days that a user of the tables took.
void OrbitStepsTest::sunStepsCountTheDaysWhole()
{
    QFETCH(QString, locale);
    QFETCH(double, julianDay);
    QFETCH(QStringList, row);
    QLocale::setDefault(QLocale(locale));
    // The count must read the same at one place and at four, since the places concern only the
    // fractions of the other rows.
    for (int places : {1, 4}) {
        const StepTable steps = SunStepTable(InstantAtJulianDay(julianDay), PtolemySunModel(), places, Rounding::Nearest);
        QVERIFY(!steps.rows.empty());
        QCOMPARE(steps.rows.front().first(), QString("days"));
        // The key is checked above, and mid(1) leaves the three cells that the row of data holds.
        QCOMPARE(steps.rows.front().mid(1), row);
    }
}

// Each table's columns by their keys, a title for each but the key's, a
// cell for each column in every row, and no two rows under one key or one
// name.
void OrbitStepsTest::tablesNameTheirColumnsAndRows()
{
    QFETCH(QString, table);
    QFETCH(QStringList, columns);
    const OrbitInputs classical{SeasonMode::Days, {94.5, 92.5, 365.25}};
    // The name of the row chooses the builder, and whatever is neither "program" nor "ptolemy"
    // gets the Sun's table.
    const StepTable steps = table == "program" ? ProgramStepTable(classical)
        : table == "ptolemy"                   ? PtolemyStepTable(classical, 1, Rounding::Nearest)
                                               : SunStepTable(InstantAtJulianDay(1769539), PtolemySunModel(), 1,
                                                              Rounding::Nearest);
    // The columns are compared before the titles and cells, because the checks below index both by
    // the positions of the expected columns.
    QCOMPARE(steps.columns, columns);
    QCOMPARE(steps.titles.size(), columns.size());
    QVERIFY(steps.titles[0].isEmpty());
    for (qsizetype i = 1; i < steps.titles.size(); ++i)
        QVERIFY2(!steps.titles[i].isEmpty(), qPrintable(columns[i]));
    QVERIFY(!steps.rows.empty());
    QStringList keys, names;
    for (const QStringList &row : steps.rows) {
        QCOMPARE(row.size(), columns.size());
        QVERIFY2(!row[1].isEmpty(), qPrintable(row[0]));
        // Both lists hold only the rows already passed, so the check comes before the row's own
        // key and name are added.
        QVERIFY2(!keys.contains(row[0]) && !names.contains(row[1]), qPrintable(row.join(" | ")));
        keys << row[0];
        names << row[1];
    }
    if (table == "program") {
        // In the order of the fields, each under its own name.
        for (std::size_t i = 0; i < kOrbitFieldCount; ++i) {
            // The row number serves as the field's number here, so reordering the enum, the keys
            // or the rows alone breaks this test.
            QCOMPARE(keys[qsizetype(i)], QString::fromLatin1(kOrbitFieldKeys[i]));
            QCOMPARE(names[qsizetype(i)], OrbitStepName(F(i)));
        }
    }
}

// Every step of both routes, and every reason a step can fail, has its
// words, and no two steps of a route share a name.
void OrbitStepsTest::everyStepOfTheRoutesHasItsName()
{
    QStringList names;
    for (const PtolemyStepInfo &step : PtolemySteps()) {
        QVERIFY2(RouteStepSource(step.key), step.key);
        QVERIFY2(!names.contains(RouteStepName(step.key)), step.key);
        names << RouteStepName(step.key);
    }
    // Names need to differ only within one route; the two routes may share some.
    names.clear();
    // The Sun's steps are read from a computed route, so an instant and a model are needed, though
    // only the keys of the steps matter here.
    const SunRoute sun = ComputeSunRoute(InstantAtJulianDay(1769539), PtolemySunModel(), 1, Rounding::Nearest);
    QCOMPARE(int(sun.steps.size()), 12);
    for (const SunRouteStep &step : sun.steps) {
        QVERIFY2(SunStepSource(step.info.key), step.info.key);
        QVERIFY2(!names.contains(SunStepName(step.info.key)), step.info.key);
        names << SunStepName(step.info.key);
    }
    // The failures are listed by hand: a new one has to be added here for its words to be checked.
    for (PtolemyFailure failure : {PtolemyFailure::ArcAbove180, PtolemyFailure::ChordAbove120,
                                   PtolemyFailure::DivisionByZero, PtolemyFailure::TooLarge,
                                   PtolemyFailure::ArcNotPositive, PtolemyFailure::ArcOfHalfCircle})
        QVERIFY2(FailureSource(PtolemyFailureInfoOf(failure).key), PtolemyFailureInfoOf(failure).key);
    // Two names compared in full, one from each route, tie a key to its words; the loops above
    // would not notice names exchanged between steps.
    QCOMPARE(RouteStepName("te_120"), QString("T-E при T-O = 120"));
    QCOMPARE(SunStepName("hours"), QString("Часов после полудня"));
}

// The tests run without an application object. The .moc file is included below because the class
// with Q_OBJECT is defined in this source file and not in a header.
QTEST_APPLESS_MAIN(OrbitStepsTest)
#include "tst_orbitsteps.moc"
