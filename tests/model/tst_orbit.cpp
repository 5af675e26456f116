/*
 * Checks the orbit calculation from season lengths, given in days or as arcs in degrees, down to
 * the texts shown. CalculateOrbit returns an ordered list of field texts with a failure flag and
 * the failed step, so the tests can examine the final texts, their order and how far a failing run
 * got. ReadOrbitInputs gets its texts through a callback, which lets the tests see which fields
 * are asked for and what is stored before an error. Numbers are written and read by the default
 * QLocale, so several tests set it first and cleanup() resets it.
 */
#include "core/model/numbers/numbererror.h"
#include "core/model/orbit/orbit.h"
#include "core/text/orbitinputs.h"
#include "tests/support/orbitoutcome.h"

#include <QLocale>
#include <QMap>
#include <QTest>

using namespace velkaris;

namespace {

// Lets the expected strings refer to fields by name. A run shows ten of these twelve, because the
// two season fields that serve as its input are not shown again.
const QMap<QString, OrbitField> kFieldNames = {
    {"SpringDays", OrbitField::SpringDays},   {"SummerDays", OrbitField::SummerDays},
    {"SpringAngle", OrbitField::SpringAngle}, {"SummerAngle", OrbitField::SummerAngle},
    {"AlfaPlus", OrbitField::AlfaPlus},       {"AlfaMinus", OrbitField::AlfaMinus},
    {"SinAlfaPlus", OrbitField::SinAlfaPlus}, {"SinAlfaMinus", OrbitField::SinAlfaMinus},
    {"TgAlfaA", OrbitField::TgAlfaA},         {"AlfaA", OrbitField::AlfaA},
    {"Eks2", OrbitField::Eks2},               {"Eks", OrbitField::Eks},
};

// The last text shown in each field, as the window would end up showing it.
QMap<OrbitField, QString> FinalTexts(const OrbitOutcome &outcome)
{
    QMap<OrbitField, QString> texts;
    // Order matters: a later text replaces an earlier one for the same field. The tangent's field
    // depends on this, as it first gets "0" and then, if there is a quotient, its value.
    for (const auto &shown : outcome.shown)
        texts[shown.field] = shown.text;
    return texts;
}

const char *const kLocales[] = {"ru_RU", "en_US"};

} // namespace

class OrbitTest : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { QLocale::setDefault(QLocale::c()); }

    void results_data();
    void results();
    void fieldOrder_data();
    void fieldOrder();
    void arcsAddingTo180GiveTheSolsticeSide();
    void failures_data();
    void failures();
    void readsInputsOfTheModeOnly();
    void readStoresEachSlotBeforeTheNext();
};

// Covers the special cases of the angle AlfaA. Equal arcs make the divisor, the sine of Alfa-,
// zero, so the quotient is skipped and the angle is 90. A negative arctangent is raised by 180:
// arcs 89 and 95 give a tangent of -0.6668, an arctangent of -33.70 and an angle of 146.30. Eks2
// takes the sign of Alfa+ when that is not 0, so arcs 92 and 86, with Alfa+ at -1, give -0.0552.
void OrbitTest::results_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<bool>("days");
    QTest::addColumn<double>("spring");
    QTest::addColumn<double>("summer");
    QTest::addColumn<double>("year");
    // "Field text; Field text; ..." written with a decimal comma.
    QTest::addColumn<QString>("expected");

    struct Case {
        const char *name;
        bool days;
        // Spring and summer are days or degrees according to `days`; the year is in days in both
        // modes.
        double spring, summer, year;
        // May list just some of the ten fields; those left out are not compared.
        const char *expected;
    };
    // For the default days, 94.5 * 360 / 365.25 = 93.1417, and 92.5 gives 91.1704. Half of what
    // their sum has over 180 is Alfa+, 2.1561, and half their difference is Alfa-, 0.9856. The
    // tangent is the quotient of the sines, 0.03762 / 0.01720 = 2.187, and Eks is half of Eks2.
    // Texts are cut after eleven decimals, not rounded: 80 * 365.25 / 360 = 81.1666... ends in 6.
    const Case cases[] = {
        {"default days", true, 94.5, 92.5, 365.25,
         "SpringAngle 93,14168377823; SummerAngle 91,17043121149; AlfaPlus 2,15605749486;"
         "AlfaMinus 0,98562628336; SinAlfaPlus 0,03762142178; SinAlfaMinus 0,01720157542;"
         "TgAlfaA 2,18709163909; AlfaA 65,42878366868; Eks2 0,04136744582; Eks 0,02068372291"},
        {"default angles, Alfa+ just below 3,35", false, 94.5, 92.2, 365.25,
         "SpringDays 95,878125; SummerDays 93,54458333333; AlfaPlus 3,34999999999; AlfaMinus 1,15;"
         "SinAlfaPlus 0,05843522252; SinAlfaMinus 0,02006993878; TgAlfaA 2,91157950945;"
         "AlfaA 71,04464873442; Eks2 0,06178574005; Eks 0,03089287002"},
        {"equal arcs skip the quotient", false, 93, 93, 365.25,
         "SpringDays 94,35625; SummerDays 94,35625; AlfaPlus 3; AlfaMinus 0;"
         "SinAlfaPlus 0,05233595624; SinAlfaMinus 0; TgAlfaA 0; AlfaA 90;"
         "Eks2 0,05233595624; Eks 0,02616797812"},
        {"equal seasons in days", true, 92, 92, 365.25,
         "AlfaMinus 0; SinAlfaPlus 0,01182639069; SinAlfaMinus 0; TgAlfaA 0; AlfaA 90;"
         "Eks2 0,01182639069"},
        {"both arcs 90", false, 90, 90, 365.25,
         "AlfaPlus 0; AlfaMinus 0; SinAlfaPlus 0; SinAlfaMinus 0; TgAlfaA 0; AlfaA 90;"
         "Eks2 0; Eks 0"},
        {"angles with a year of 0", false, 94.5, 92.2, 0,
         "SpringDays 0; SummerDays 0; AlfaPlus 3,34999999999; AlfaA 71,04464873442;"
         "Eks2 0,06178574005; Eks 0,03089287002"},
        {"negative arctangent", false, 89, 95, 365.25,
         "AlfaPlus 2; AlfaMinus -3; SinAlfaPlus 0,0348994967; SinAlfaMinus -0,05233595624;"
         "TgAlfaA -0,66683594239; AlfaA 146,30321845959; Eks2 0,06290490594; Eks 0,03145245297"},
        {"negative Alfa+", false, 92, 86, 365.25,
         "AlfaPlus -1; AlfaMinus 3; TgAlfaA -0,3334687601; AlfaA 161,55806801898;"
         "Eks2 -0,05516918355; Eks -0,02758459177"},
        {"ten-digit Pi keeps 45 from coming out", false, 88, 90, 365.25,
         "AlfaPlus -1; AlfaMinus -1; TgAlfaA 1; AlfaA 44,99999999412; Eks2 -0,02468142988;"
         "Eks -0,01234071494"},
        {"arcs adding up to 180", false, 100, 80, 365.25,
         "SpringDays 101,45833333333; SummerDays 81,16666666666; AlfaPlus 0; AlfaMinus 10;"
         "SinAlfaPlus 0; SinAlfaMinus 0,17364817768; TgAlfaA 0; AlfaA 0;"
         "Eks2 0,17364817768; Eks 0,08682408884"},
        {"days adding up to 180 degrees", true, 100, 82.625, 365.25,
         "AlfaPlus 0; SinAlfaPlus 0; TgAlfaA 0; AlfaA 0"},
    };
    for (const char *locale : kLocales) {
        for (const Case &c : cases) {
            QTest::addRow("%s, %s", locale, c.name)
                << QString(locale) << c.days << c.spring << c.summer << c.year
                << QString::fromUtf8(c.expected);
        }
    }
}

void OrbitTest::results()
{
    QFETCH(QString, locale);
    QFETCH(bool, days);
    QFETCH(double, spring);
    QFETCH(double, summer);
    QFETCH(double, year);
    QFETCH(QString, expected);
    QLocale::setDefault(QLocale(locale));
    // Has to be read after setDefault, since QLocale() copies the default of that moment.
    const QString separator = QLocale().decimalPoint();

    const OrbitOutcome outcome =
        CalculateOrbit(days ? SeasonMode::Days : SeasonMode::Angles, spring, summer, year);
    QVERIFY(!outcome.failed);
    const auto texts = FinalTexts(outcome);
    // Catches a missing or extra field even when the row does not list it.
    QCOMPARE(texts.size(), 10);
    for (const QString &item : expected.split(';')) {
        const QStringList pair = item.trimmed().split(' ');
        // On a const map, operator[] returns a default value for an unknown name, so a typing
        // error would otherwise be compared with the wrong field.
        QVERIFY2(kFieldNames.contains(pair[0]), qPrintable(pair[0]));
        const OrbitField field = kFieldNames[pair[0]];
        QString want = pair[1];
        want.replace(',', separator);
        QVERIFY2(texts.value(field) == want,
                 qPrintable(pair[0] + ": " + texts.value(field) + ", expected " + want));
    }
}

void OrbitTest::fieldOrder_data()
{
    using F = OrbitField;
    QTest::addColumn<bool>("days");
    QTest::addColumn<double>("spring");
    QTest::addColumn<double>("summer");
    QTest::addColumn<QList<OrbitField>>("order");
    const QList<F> common = {F::AlfaPlus, F::AlfaMinus, F::SinAlfaPlus, F::SinAlfaMinus, F::TgAlfaA};
    const QList<F> tail = {F::AlfaA, F::Eks2, F::Eks};
    // The tangent's field comes twice here: `common` ends with the "0" set at first, and the
    // second entry is the quotient that replaces it.
    QTest::newRow("days") << true << 94.5 << 92.5
                          << (QList<F>{F::SpringAngle, F::SummerAngle} + common + QList<F>{F::TgAlfaA} + tail);
    QTest::newRow("angles") << false << 94.5 << 92.2
                            << (QList<F>{F::SpringDays, F::SummerDays} + common + QList<F>{F::TgAlfaA} + tail);
    // No quotient: the "0" stays in the tangent's field.
    QTest::newRow("equal arcs") << false << 93.0 << 93.0
                                << (QList<F>{F::SpringDays, F::SummerDays} + common + tail);
}

void OrbitTest::fieldOrder()
{
    QFETCH(bool, days);
    QFETCH(double, spring);
    QFETCH(double, summer);
    QFETCH(QList<OrbitField>, order);
    const OrbitOutcome outcome =
        CalculateOrbit(days ? SeasonMode::Days : SeasonMode::Angles, spring, summer, 365.25);
    QList<OrbitField> got;
    for (const auto &shown : outcome.shown)
        got << shown.field;
    QCOMPARE(got, order);
    // Two season results, Alfa+, Alfa-, and their two sines come before it, which makes the
    // tangent's first text index 6 in both modes.
    QCOMPARE(outcome.shown[6].text, QString("0")); // the tangent's field is set to 0 first
}

void OrbitTest::arcsAddingTo180GiveTheSolsticeSide()
{
    // T-O lies on the equinox line: the eccentricity is T-E, the sine of Alfa-,
    // with its sign.
    for (double springDays : {100.0, 80.0}) {
        // Half of the 365.25-day year is 182.625 days, so the two arcs add up to 180 degrees and
        // Alfa+ is 0. 100 and 82.625 days make Alfa- positive, 80 and 102.625 make it negative.
        const double summerDays = 182.625 - springDays;
        const auto texts = FinalTexts(CalculateOrbit(SeasonMode::Days, springDays, summerDays, 365.25));
        QCOMPARE(texts[OrbitField::Eks2], texts[OrbitField::SinAlfaMinus]);
        QCOMPARE(texts[OrbitField::AlfaA], QString("0"));
    }
    // Here Alfa- is (80 - 100) / 2 = -10 degrees, and the minus sign must reach both eccentricity
    // fields.
    const auto texts = FinalTexts(CalculateOrbit(SeasonMode::Angles, 80, 100, 365.25));
    QCOMPARE(texts[OrbitField::SinAlfaMinus], QString("-0.17364817768"));
    QCOMPARE(texts[OrbitField::Eks2], QString("-0.17364817768"));
    QCOMPARE(texts[OrbitField::Eks], QString("-0.08682408884"));
}

void OrbitTest::failures_data()
{
    QTest::addColumn<bool>("days");
    QTest::addColumn<double>("spring");
    QTest::addColumn<double>("summer");
    QTest::addColumn<double>("year");
    // Fields shown before the failed step keep their place in the list, so their count tells how
    // far the run got.
    QTest::addColumn<int>("shownBeforeFailure");
    QTest::addColumn<OrbitField>("failedStep");
    using F = OrbitField;
    // In days mode the year is the divisor, so 0 fails at the first step. In angles mode it is a
    // factor, and results() expects plain zeros for the days.
    QTest::newRow("year of 0 days") << true << 94.5 << 92.5 << 0.0 << 0 << F::SpringAngle;
    QTest::newRow("0 / 0") << true << 0.0 << 0.0 << 0.0 << 0 << F::SpringAngle;
    QTest::newRow("spring arc overflows") << true << 1e308 << 92.5 << 365.25 << 0 << F::SpringAngle;
    // The spring arc is finite and already shown when the summer arc overflows, hence a count of
    // 1.
    QTest::newRow("summer arc overflows") << true << 94.5 << 1e308 << 365.25 << 1 << F::SummerAngle;
    QTest::newRow("days overflow") << false << 1e308 << 92.2 << 365.25 << 0 << F::SpringDays;
    // The tiny year keeps both day counts finite, so two fields are shown. The sum of the arcs,
    // 3.4e308, then exceeds the largest double, about 1.8e308.
    QTest::newRow("sum of arcs overflows") << false << 1.7e308 << 1.7e308 << 1e-10 << 2 << F::AlfaPlus;
}

void OrbitTest::failures()
{
    QFETCH(bool, days);
    QFETCH(double, spring);
    QFETCH(double, summer);
    QFETCH(double, year);
    QFETCH(int, shownBeforeFailure);
    QFETCH(OrbitField, failedStep);
    const OrbitOutcome outcome =
        CalculateOrbit(days ? SeasonMode::Days : SeasonMode::Angles, spring, summer, year);
    QVERIFY(outcome.failed);
    QCOMPARE(int(outcome.shown.size()), shownBeforeFailure);
    QCOMPARE(outcome.failedStep, failedStep);
}

void OrbitTest::readsInputsOfTheModeOnly()
{
    QLocale::setDefault(QLocale("ru_RU"));
    QList<OrbitField> asked;
    // Records each request in order and answers with a valid number, so reading runs to its end
    // and the whole sequence can be compared.
    const ReadField read = [&asked](OrbitField field) {
        asked << field;
        return QString("10");
    };
    Param param;
    ReadOrbitInputs(SeasonMode::Days, param, read);
    QCOMPARE(asked, (QList<OrbitField>{OrbitField::SpringDays, OrbitField::SummerDays, OrbitField::YearDays}));
    asked.clear();
    ReadOrbitInputs(SeasonMode::Angles, param, read);
    QCOMPARE(asked, (QList<OrbitField>{OrbitField::SpringAngle, OrbitField::SummerAngle, OrbitField::YearDays}));
}

void OrbitTest::readStoresEachSlotBeforeTheNext()
{
    QLocale::setDefault(QLocale("ru_RU"));
    Param param;
    const ReadField read = [](OrbitField field) {
        // The comma is the decimal sign of ru_RU, so "94,5" reads as 94.5, while the word given
        // for the summer cannot be read as a number.
        return field == OrbitField::SummerDays ? QString("лето") : QString("94,5");
    };
    QVERIFY_THROWS_EXCEPTION(NumberError, ReadOrbitInputs(SeasonMode::Days, param, read));
    // Spring was stored before the summer text failed. The year stays 0 although its text would
    // have been valid, which shows that reading stops at the first error.
    QVERIFY(param.SpringDays == 94.5);
    QVERIFY(param.SummerDays == 0);
    QVERIFY(param.YearDays == 0);
}

// Creates no application object, so code under test here must not need one.
QTEST_APPLESS_MAIN(OrbitTest)
#include "tst_orbit.moc"
