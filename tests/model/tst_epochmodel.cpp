/*
 * Checks the orbit models computed from season lengths, first from lengths given in days and then
 * from the seasons of a calendar year. ModelTexts turns a run of model fields into texts, and the
 * tables hold the same ten texts, so results are compared as decimals and not bit by bit.
 * EpochModelOf has to reach its model through the seasons of the year, and ForEachEpochModel has
 * to hand such models to a callback, one after another, over a range of years.
 */
#include "tests/support/classical.h"
#include "core/model/orbit/epochmodel.h"
#include "core/text/numbertext.h"

#include "tests/support/coretest.h"

#include <QLocale>
#include <QTest>

#include <climits>

using namespace velkaris;

// The expected values were computed apart from the program: the formulas of
// the shipped file and the window's calculation in days mode, each written
// operation rounded to a double in the written order, then cut after the
// eleventh decimal and written as the shortest decimal.

namespace {

// The fields that the model shows, SpringAngle to Eks, as C-locale texts.
QStringList ModelTexts(const OrbitFieldValues &fields)
{
    QStringList texts;
    // Walks the enumerators by number, so the ten fields from SpringAngle to Eks have to stay next
    // to each other in OrbitField, in the order of the tables.
    for (int field = int(OrbitField::SpringAngle); field <= int(OrbitField::Eks); ++field)
        texts << DoubleToText(fields[std::size_t(field)]);
    return texts;
}

} // namespace

class EpochModelTest : public QObject
{
    Q_OBJECT

private slots:
    // Runs before the other slots. The expected texts have a decimal point, and cut in epochModel
    // looks for one, whatever locale the machine has set.
    void initTestCase() { QLocale::setDefault(QLocale::c()); }

    void daysModel_data();
    void daysModel();
    void daysModelFailsAsTheWindowDoes();
    void epochModel_data();
    void epochModel();
    void noModelOutsideTheRange();
    void years_data();
    void years();
};

void EpochModelTest::daysModel_data()
{
    QTest::addColumn<double>("spring");
    QTest::addColumn<double>("summer");
    QTest::addColumn<double>("year");
    QTest::addColumn<QStringList>("shown"); // spring_angle ... eks
    QTest::newRow("Hipparchus") << 94.5 << 92.5 << 365.25
        << QStringList{"93.14168377823", "91.17043121149", "2.15605749486", "0.98562628336", "0.03762142178",
                       "0.01720157542", "2.18709163909", kClassicalAlfaA, kClassicalEks2, "0.02068372291"};
    // Spring takes 94 * 360 / 365.25 = 92.64887 degrees, summer 90.67762. Half of what their sum
    // has above 180 is the third text, 1.66324, and 92.64887 - 90 - 1.66324 is the fourth,
    // 0.98563. The next two are the sines of these angles, the seventh is their quotient 1.68735,
    // the eighth the angle with that tangent, and the last is half of the ninth.
    QTest::newRow("Callippus") << 94.0 << 92.0 << 365.25
        << QStringList{"92.64887063655", "90.67761806981", "1.66324435318", "0.98562628336", "0.02902501332",
                       "0.01720157542", "1.6873462236", "59.34704198318", "0.03373937752", "0.01686968876"};
    // The one row whose inputs run past eleven decimals, as 93;35 is 93.58333..., so it alone can
    // show that the input fields are not cut.
    QTest::newRow("al-Battani") << 35 / 60.0 + 93 << 2 / 60.0 + 93 << (26 / 60.0 + 14) / 60.0 + 365
        << QStringList{"92.24057812735", "91.69846965394", "1.96952389064", "0.2710542367", "0.03436790736",
                       "0.00473077123", "7.26475782695", "82.16244165555", "0.03469197678", "0.01734598839"};
    // Equal seasons: no tangent, the apsis on the solstice line.
    QTest::newRow("equal seasons") << 91.3125 << 91.3125 << 365.25
        << QStringList{"90", "90", "0", "0", "0", "0", "0", "90", "0", "0"};
}

// In the row of equal seasons 91.3125 is a quarter of 365.25, so both arcs are 90 degrees and both
// sines zero. Their quotient would be 0 / 0; the model has to give 0 for it and 90 for the angle.
void EpochModelTest::daysModel()
{
    QFETCH(double, spring);
    QFETCH(double, summer);
    QFETCH(double, year);
    QFETCH(QStringList, shown);
    const OrbitFieldValues fields = OrbitModelOf({SeasonMode::Days, {spring, summer, year}});
    QCOMPARE(ModelTexts(fields), shown);
    // The inputs as read, not cut.
    QVERIFY(SameDouble(fields[std::size_t(OrbitField::SpringDays)], spring));
    QVERIFY(SameDouble(fields[std::size_t(OrbitField::SummerDays)], summer));
    QVERIFY(SameDouble(fields[std::size_t(OrbitField::YearDays)], year));
}

void EpochModelTest::daysModelFailsAsTheWindowDoes()
{
    try {
        OrbitModelOf({SeasonMode::Days, {94.5, 92.5, 0}});
        QFAIL("a year of no days gave a model");
    } catch (const OrbitStepError &failure) {
        // The spring angle divides by the year, so a year of zero has to fail at that first step.
        // A later step in the error would mean that a bad value had travelled on.
        QCOMPARE(int(failure.step), int(OrbitField::SpringAngle));
    }
}

void EpochModelTest::epochModel_data()
{
    QTest::addColumn<int>("year");
    QTest::addColumn<QString>("spring"); // the uncut seasons, as the fields would hold them
    QTest::addColumn<QString>("summer");
    QTest::addColumn<QString>("yearDays");
    // The model from the seasons as the fields show them, cut after the
    // eleventh decimal: what the window computes from those texts.
    QTest::addColumn<QStringList>("shown");
    // Summer is longer than spring here, so the fourth text and the tangent are negative. The
    // angle then lies in the second quadrant, 180 - 76.714 = 103.286, and not below zero.
    QTest::newRow("2000") << 2000 << "92.75855365721509" << "93.65285758394748" << "365.24694329686463"
        << QStringList{"91.42603361763", "92.30749044986", "1.86676203374", "-0.44072841611", "0.03257537983",
                       "-0.00769208611", "-4.23492136683", "103.28599434098", "0.03347123482", "0.01673561741"};
    QTest::newRow("-1000, the first year") << -1000 << "94.24991062702611" << "91.62982790241949"
        << "365.24280158570036"
        << QStringList{"92.89701995062", "90.31454665678", "1.6057833037", "1.29123664691", "0.02802253692",
                       "0.02253442331", "1.24354355697", "51.19537421488", "0.03595918254", "0.01797959127"};
    // The last year of table 27.A; its next March equinox is 27.B's.
    QTest::newRow("999") << 999 << "93.4440852990374" << "93.14842794253491" << "365.2376556019299"
        << QStringList{"92.10405934791", "91.8126418374", "1.95835059265", "0.14570875525", "0.03417301108",
                       "0.00254309478", "13.4375687648", "85.74399496289", "0.03426750672", "0.01713375336"};
    // The last text is shorter because half of 0.03268196001 is 0.016340980005; the cut after
    // eleven decimals leaves zeros at the end, and these are dropped.
    QTest::newRow("3000, the last year") << 3000 << "91.97602960839868" << "93.91359276743606"
        << "365.2413576710969"
        << QStringList{"90.65613727358", "92.56589563638", "1.61101645498", "-0.9548791814", "0.02811383665",
                       "-0.0166650142", "-1.68699746137", "120.65815296025", "0.03268196001", "0.01634098"};
}

void EpochModelTest::epochModel()
{
    QFETCH(int, year);
    QFETCH(QString, spring);
    QFETCH(QString, summer);
    QFETCH(QString, yearDays);
    QFETCH(QStringList, shown);
    const std::optional<EpochModel> model = EpochModelOf(year);
    QVERIFY(model);
    QCOMPARE(model->year, year);
    QCOMPARE(DoubleToText(model->seasons.spring), spring);
    QCOMPARE(DoubleToText(model->seasons.summer), summer);
    QCOMPARE(DoubleToText(model->seasons.year), yearDays);
    QCOMPARE(ModelTexts(model->fields), shown);
    // Positions 7 and 8, counted from 0, are the angle and the doubled eks; the accessors have to
    // agree with the fields.
    QCOMPARE(DoubleToText(model->alfaA()), shown[7]);
    QCOMPARE(DoubleToText(model->eks2()), shown[8]);
    // The inputs as the fields show them: the seasons' texts cut after the
    // eleventh decimal.
    const auto cut = [](const QString &text) {
        // The 12 covers the point and eleven decimals: 92.75855365721509 has its point at index 2,
        // so 14 characters stay, 92.75855365721. The lambda counts on a point being there, as it
        // is in the table's texts.
        QString shown = text.left(text.indexOf('.') + 12);
        while (shown.endsWith('0'))
            shown.chop(1);
        return shown;
    };
    QCOMPARE(DoubleToText(model->fields[std::size_t(OrbitField::SpringDays)]), cut(spring));
    QCOMPARE(DoubleToText(model->fields[std::size_t(OrbitField::SummerDays)]), cut(summer));
    QCOMPARE(DoubleToText(model->fields[std::size_t(OrbitField::YearDays)]), cut(yearDays));
}

void EpochModelTest::noModelOutsideTheRange()
{
    // A model also needs the March equinox of the following year, and year + 1 would overflow for
    // INT_MAX, so the range has to be tested before such arithmetic.
    for (int year : {-1001, 3001, INT_MIN, INT_MAX})
        QVERIFY2(!EpochModelOf(year), qPrintable(QString::number(year)));
}

void EpochModelTest::years_data()
{
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("last");
    QTest::addColumn<int>("step");
    QTest::addColumn<QList<int>>("years");
    QTest::newRow("a step that passes the end") << 1000 << 1010 << 7 << QList<int>{1000, 1007};
    QTest::newRow("one year") << 0 << 0 << 10 << QList<int>{0};
    QTest::newRow("the last years") << 2998 << 3000 << 1 << QList<int>{2998, 2999, 3000};
    QTest::newRow("the largest step") << -1000 << 3000 << INT_MAX << QList<int>{-1000};
    QTest::newRow("no step") << 0 << 10 << 0 << QList<int>{};
    // The run is refused as a whole: the years 2990 to 3000 have models, but none is handed out.
    QTest::newRow("an end outside the range") << 2990 << 3001 << 1 << QList<int>{};
    QTest::newRow("backwards") << 10 << 0 << 1 << QList<int>{};
}

void EpochModelTest::years()
{
    QFETCH(int, first);
    QFETCH(int, last);
    QFETCH(int, step);
    QFETCH(QList<int>, years);
    QList<int> handed;
    // A failed QVERIFY returns from the callback and not from the slot, so the run goes on and the
    // failure stays recorded. The model of a run must equal the one asked for alone.
    ForEachEpochModel(first, last, step, [&handed](const EpochModel &model) {
        handed << model.year;
        const std::optional<EpochModel> alone = EpochModelOf(model.year);
        QVERIFY(SameDouble(model.alfaA(), alone->alfaA()) && SameDouble(model.eks2(), alone->eks2()));
    });
    QCOMPARE(handed, years);

    // The plot's years.
    int count = 0, previous = kFirstSeasonsYear - kEpochPlotStep;
    // previous starts one step before the first year, at -1010, so the first call passes the same
    // check as the later ones. From -1000 to 3000 in tens there are 4000 / 10 + 1 = 401 years,
    // both ends included.
    ForEachEpochModel(kFirstSeasonsYear, kLastSeasonsYear, kEpochPlotStep, [&](const EpochModel &model) {
        QCOMPARE(model.year, previous + 10);
        previous = model.year;
        ++count;
    });
    QCOMPARE(count, 401);
    QCOMPARE(previous, 3000);
}

QTEST_GUILESS_MAIN(EpochModelTest)
#include "tst_epochmodel.moc"
