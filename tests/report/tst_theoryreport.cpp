/*
 * Checks how a solar theory is reported: as a worked solution, as a table of steps, by name, and
 * as the message for a faulty theory file. Built-in theories are fetched by key and their output
 * is compared with texts fixed here, or, for Ptolemy, with the output of SunSolution. The expected
 * texts depend on the default locale and the installed interface language, both global to the
 * process, so init and cleanup set them around each test.
 */
#include "core/model/sun/ptolemysun.h"
#include "core/model/sun/solartheories.h"
#include "core/report/theoryreport.h"
#include "i18n/interfacelanguage.h"

#include <QLocale>
#include <QTest>

using namespace velkaris;

// Lets the fault travel through QFETCH as a test column. The macro has to stand outside any
// namespace and before the first use of the type as a column.
Q_DECLARE_METATYPE(velkaris::TheoryFileFault)

namespace {

const Instant kTammuz14 = InstantOfCalendarDate({1178, 6, 30}, 16, Calendar::Julian);

// Ignores the error and gives one fixed text, so a message that embeds the reason can be compared
// whole. It stays English in both wordings.
QString WhyNoInstant(const InstantTextError &) { return QStringLiteral(" is no instant"); }

} // namespace

class TheoryReportTest : public QObject
{
    Q_OBJECT

private slots:
    // The Russian locale supplies the decimal comma that "104,99027777777" expects.
    void init() { QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia)); }
    // Runs after a failed test too, so the English that names() installs does not reach the next
    // one.
    void cleanup() { InstallInterfaceLanguage(InterfaceLanguage::Russian, Catalogues::Program); }
    void ptolemysSolutionIsHisTables();
    void maimonidesSteps_data();
    void maimonidesSteps();
    void names();
    void failures_data();
    void failures();
};

// Ptolemy's theory is worked as his tables are, under their own name.
void TheoryReportTest::ptolemysSolutionIsHisTables()
{
    const Instant at = InstantOfEgyptianDate({EgyptianEra::Nabonassar, 880, 2, 7}, 2);
    const WorkedSolution theory = TheorySolution(at, *FindBuiltInTheory("ptolemy"), "Athyr 7", {}, 2, Rounding::Cut);
    const WorkedSolution tables = SunSolution(at, PtolemySunModel(), "Athyr 7", {}, 2, Rounding::Cut);
    // Both calls get the same instant, date text, places and rounding, so a difference can come
    // only from the way the theory is worked.
    QCOMPARE(theory.title, tables.title);
    QCOMPARE(theory.lines, tables.lines);
    QCOMPARE(theory.table.rows, tables.table.rows);
}

// Maimonides' steps, in his order, at the places asked; the notation of
// each value is rounded or truncated as the rule says.
void TheoryReportTest::maimonidesSteps_data()
{
    QTest::addColumn<int>("rule");
    QTest::addColumn<QString>("mean");
    // The rule is passed as an int and cast back in the test. Both rules give 105;37 because what
    // follows the minute is less than half of one.
    QTest::newRow("nearest") << int(Rounding::Nearest) << "105;37";
    QTest::newRow("cut") << int(Rounding::Cut) << "105;37";
}

void TheoryReportTest::maimonidesSteps()
{
    QFETCH(int, rule);
    QFETCH(QString, mean);
    const StepTable table = TheoryStepTable(kTammuz14, *FindBuiltInTheory("maimonides"), 1, Rounding(rule));
    QCOMPARE(table.columns, QStringList({"key", "step", "notation", "exact"}));
    QMap<QString, QStringList> rows;
    QStringList keys;
    for (const QStringList &row : table.rows) {
        keys << row[0];
        rows.insert(row[0], row);
    }
    // The list is compared in order, which the map cannot show since it sorts by key. There is no
    // "table_argument" here: the anomaly is under 180 and is looked up as it is.
    QCOMPARE(keys, QStringList({"days_since_era", "mean_sum_100", "mean_motion", "mean_at_era", "mean_longitude",
                                "apogee_sum_100", "apogee_motion", "apogee_at_era", "apogee", "anomaly",
                                "anomaly_taken", "table_low", "table_high", "equation", "true_longitude"}));
    QCOMPARE(rows["mean_longitude"][2], mean);
    QCOMPARE(rows["days_since_era"][1], QString("Полных дней от эпохи"));
    QCOMPARE(rows["table_low"][1], QString("Строка таблицы 10°"));
    // This is 104;59,25 in decimals, 104 + 59/60 + 25/3600 = 104.990277..., cut after the eleventh
    // decimal; rounding would end it in 8. The rule touches the notation column, not this one.
    QCOMPARE(rows["true_longitude"][3], QString("104,99027777777"));
    // Above 180 the table is read at 360 less the course, and added.
    const StepTable later = TheoryStepTable(InstantOfCalendarDate({1178, 12, 30}, 16, Calendar::Julian),
                                            *FindBuiltInTheory("maimonides"), 1, Rounding(rule));
    QStringList laterKeys;
    for (const QStringList &row : later.rows)
        laterKeys << row[0];
    QVERIFY(laterKeys.contains("table_argument"));
    QCOMPARE(later.rows.back()[0], QString("true_longitude"));
}

void TheoryReportTest::names()
{
    const SolarTheory &maimonides = *FindBuiltInTheory("maimonides");
    QCOMPARE(TheoryName(maimonides), QString("Маймонид, Мишне Тора"));
    QVERIFY(InstallInterfaceLanguage(InterfaceLanguage::English, Catalogues::Program));
    QCOMPARE(TheoryName(maimonides), QString("Maimonides, Mishneh Torah"));
    SolarTheory file;
    file.name = "al-Battānī";
    // A theory with a name of its own is shown under it unchanged, even with English installed.
    QCOMPARE(TheoryName(file), QString("al-Battānī"));
    const WorkedSolution solution = TheorySolution(kTammuz14, maimonides, "1178-06-30 16:00", {}, 2, Rounding::Nearest);
    QCOMPARE(solution.title, QString("The Sun on a date: Maimonides, Mishneh Torah"));
    QVERIFY(solution.lines.join(u' ').contains("Hilkhot Kiddush ha-Hodesh 12–13"));
}

// Every fault's message in English and in the window's Russian.
void TheoryReportTest::failures_data()
{
    QTest::addColumn<TheoryFileFault>("fault");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("english");
    QTest::addColumn<QString>("russian");
    using F = TheoryFileFault;
    QTest::newRow("unknown key") << F::UnknownKey << "nmae" << "line 4: unknown key \"nmae\"" << "строка 4: неизвестный ключ «nmae»";
    QTest::newRow("twice") << F::KeyTwice << "name" << "line 4: name is given again, first on line 2"
                           << "строка 4: name задан повторно, впервые в строке 2";
    QTest::newRow("not a number") << F::NotANumber << "mean_at_era" << "line 4: mean_at_era \"x\" is not a valid number"
                                  << "строка 4: mean_at_era \"x\" — не число";
    QTest::newRow("no instant") << F::NoInstant << "era" << "line 4: era \"x\" is no instant" << "строка 4: era \"x\" is no instant";
    QTest::newRow("alone") << F::Alone << "radius" << "line 4: radius goes with eccentricity"
                           << "строка 4: radius задаётся вместе с eccentricity";
    QTest::newRow("missing") << F::Missing << "era" << "the file lacks era" << "в файле нет era";
    // Missing has a special case: for eccentricity the message names equation_table as well, as
    // either would do.
    QTest::newRow("no equation") << F::Missing << "eccentricity" << "the file gives neither eccentricity nor equation_table"
                                 << "в файле нет ни eccentricity, ни equation_table";
}

void TheoryReportTest::failures()
{
    QFETCH(TheoryFileFault, fault);
    QFETCH(QString, key);
    QFETCH(QString, english);
    QFETCH(QString, russian);
    // A missing key has no line to point at, so it gets 0 and its message names none.
    TheoryFileError error(fault, fault == TheoryFileFault::Missing ? 0 : 4, key, "x");
    error.firstLine = 2;
    if (fault == TheoryFileFault::NoInstant)
        error.instant = InstantTextError(InstantTextFault::NoInstant, std::nullopt);
    QCOMPARE(TheoryFileFailure(error, Wording::English, WhyNoInstant), english);
    QCOMPARE(TheoryFileFailure(error, Wording::Translated, WhyNoInstant), russian);
}

QTEST_MAIN(TheoryReportTest)
#include "tst_theoryreport.moc"
