/*
 * Checks the historical data sets: their keys and texts, the season lengths and the year as
 * doubles, and the two lists of sexagesimal figures that a set carries. Qt Test calls the slots in
 * the order of their declaration and feeds a slot from the table built by the slot of the same
 * name with _data. The tables name a set by its key; SetOf turns the key into the set, and Text
 * and FiguresText turn its C strings into QStrings that can be compared. Lengths are compared bit
 * by bit, not with a tolerance.
 */
#include "core/model/orbit/datasets.h"

#include <QSet>
#include <QRegularExpression>
#include <QTest>

#include <bit>
#include <cstdint>

using namespace velkaris;

namespace {

// A null pointer becomes the visible text "(none)", so a table can expect a missing figure in the
// same column as a found one.
QString Text(const char *utf8)
{
    return utf8 ? QString::fromUtf8(utf8) : QStringLiteral("(none)");
}

// "key text; key text; ...", the figures in their order.
QString FiguresText(std::span<const PrintedFigure> figures)
{
    QStringList parts;
    for (const PrintedFigure &figure : figures)
        parts << Text(figure.key) + QLatin1Char(' ') + Text(figure.text);
    return parts.join(QStringLiteral("; "));
}

// Stricter than QCOMPARE, which takes two doubles as equal when they are merely close: here a
// difference in the last bit fails, and so would -0.0 against 0.0.
bool SameBits(double a, double b)
{
    return std::bit_cast<uint64_t>(a) == std::bit_cast<uint64_t>(b);
}

QByteArray Message(double got, double want)
{
    // Seventeen significant digits tell any two different doubles apart, so the two sides of a
    // failed bit comparison do not print alike.
    return QByteArray::number(got, 'g', 17) + " != " + QByteArray::number(want, 'g', 17);
}

const DataSet &SetOf(const QString &key)
{
    const DataSet *set = FindDataSet(key.toStdString());
    // A wrong key in a table aborts the whole program here, so the callers can use the reference
    // without a check.
    if (!set)
        qFatal("no data set %s", qPrintable(key));
    return *set;
}

} // namespace

class DataSetsTest : public QObject
{
    Q_OBJECT

private slots:
    void keysInOrder();
    void inputs_data();
    void inputs();
    void printedFigures_data();
    void printedFigures();
    void hipparchusRoute();
    void lookups_data();
    void lookups();
    void unknownKeys();
};

// Every key a word of small Latin letters, each found again, none twice.
void DataSetsTest::keysInOrder()
{
    QStringList keys;
    for (const DataSet &set : DataSets()) {
        QVERIFY2(QRegularExpression("^[a-z]+$").match(Text(set.key)).hasMatch(), set.key);
        QVERIFY2(!keys.contains(Text(set.key)), set.key);
        keys << Text(set.key);
        // Compares addresses: the lookup has to hand out the element of DataSets() itself, not an
        // equal set elsewhere.
        QCOMPARE(FindDataSet(set.key), &set);
    }
    // The sets that the window's menu and the plots begin with, in order.
    QCOMPARE(keys.mid(0, 3), QStringList({"callippus", "hipparchus", "battani"}));
}

void DataSetsTest::inputs_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("epoch");
    // Counted astronomically, with 1 BC as year 0, so 330 BC is 1 - 330 = -329.
    QTest::addColumn<int>("epochYear");
    QTest::addColumn<QString>("springText");
    QTest::addColumn<double>("springDays");
    QTest::addColumn<QString>("summerText");
    QTest::addColumn<double>("summerDays");
    QTest::addColumn<QString>("yearText");
    QTest::addColumn<double>("yearDays");
    // The same values from the whole number of the last place: 93;35 is
    // 5615 sixtieths, one correctly rounded quotient.
    QTest::addColumn<double>("springExact");
    QTest::addColumn<double>("summerExact");
    QTest::addColumn<double>("yearExact");
    QTest::addColumn<QString>("source");

    QTest::newRow("callippus")
        << "callippus" << "Каллипп, ок. 330 до н. э." << "ок. 330 до н. э." << -329
        << "94" << 94.0 << "92" << 92.0 << "365¼" << 365 + 1 / 4.0
        << 94.0 << 92.0 << 1461 / 4.0 << "папирус «Искусство Евдокса»";
    QTest::newRow("hipparchus")
        << "hipparchus" << "Гиппарх, II в. до н. э. (Альмагест III.4)" << "II в. до н. э." << -144
        << "94½" << 94 + 1 / 2.0 << "92½" << 92 + 1 / 2.0 << "365¼" << 365 + 1 / 4.0
        << 189 / 2.0 << 185 / 2.0 << 1461 / 4.0
        << "Птолемей, Альмагест III.4 (Heiberg 1898, с. 233–239)";
    // Sexagesimal places are added from the last one up: 26 / 60 + 14 is divided by 60 again and
    // joined to 365. The exact column has the whole count of 3600ths, 365 * 3600 + 14 * 60 + 26 =
    // 1314866. The 60.0 keeps the division out of int, where 35 / 60 would be 0.
    QTest::newRow("battani")
        << "battani" << "аль-Баттани, IX в. (по Копернику)" << "IX в." << 880
        << "93;35" << 35 / 60.0 + 93 << "93;2" << 2 / 60.0 + 93
        << "365;14,26" << (26 / 60.0 + 14) / 60.0 + 365
        << 5615 / 60.0 << 5582 / 60.0 << 1314866 / 3600.0
        << "Коперник, De revolutionibus III.16";
}

void DataSetsTest::inputs()
{
    QFETCH(QString, key);
    const DataSet &set = SetOf(key);
    QCOMPARE(Text(set.key), key);
    QTEST(Text(set.name), "name");
    QTEST(Text(set.epoch), "epoch");
    QTEST(set.epochYear, "epochYear");
    QTEST(Text(set.spring.text), "springText");
    QTEST(Text(set.summer.text), "summerText");
    QTEST(Text(set.year.text), "yearText");
    QTEST(Text(set.source), "source");

    QFETCH(double, springDays);
    QFETCH(double, summerDays);
    QFETCH(double, yearDays);
    QFETCH(double, springExact);
    QFETCH(double, summerExact);
    QFETCH(double, yearExact);
    // Each length is held against two ways of writing it, so the stored double must be what both
    // the sum by places and the single quotient round to.
    const struct {
        double got, written, exact;
    } values[] = {
        {set.spring.days, springDays, springExact},
        {set.summer.days, summerDays, summerExact},
        {set.year.days, yearDays, yearExact},
    };
    for (const auto &value : values) {
        QVERIFY2(SameBits(value.got, value.written), Message(value.got, value.written));
        QVERIFY2(SameBits(value.got, value.exact), Message(value.got, value.exact));
    }
    // 93;35 d is 93.58333... d.
    if (key == "battani")
        QCOMPARE(QString::number(set.spring.days, 'f', 5), QStringLiteral("93.58333"));
}

void DataSetsTest::printedFigures_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("figures");

    QTest::newRow("callippus: his autumn and winter")
        << "callippus" << "autumn_days 89; winter_days 90";
    QTest::newRow("hipparchus") << "hipparchus"
                                << "eccentricity 2;29,30; apogee 65;30; autumn_days 88;7,30; "
                                   "winter_days 90;7,30; max_equation 2;23; max_equation_at 92;23";
    QTest::newRow("battani: the apogee only") << "battani" << "apogee 82;17";
}

void DataSetsTest::printedFigures()
{
    QFETCH(QString, key);
    // One joined string checks keys, texts, order and number at once; a figure too many fails just
    // as a missing one does.
    QTEST(FiguresText(SetOf(key).printed), "figures");
}

void DataSetsTest::hipparchusRoute()
{
    // The steps hang together, which matters when one is changed: 93;9 + 91;11 = 184;20, less 180
    // is the excess 4;20, half of it is alfa_plus 2;10, and 93;9 - 90 - 2;10 leaves alfa_minus
    // 0;59. Further on, 90 - 24;30 gives the apogee 65;30, and 90 + 2;23 gives max_equation_at
    // 92;23.
    QCOMPARE(FiguresText(SetOf("hipparchus").route),
             QStringLiteral("spring_arc 93;9; summer_arc 91;11; arc_sum 184;20; excess 4;20; "
                            "excess_chord 4;32; oe 2;16; alfa_plus 2;10; alfa_minus 0;59; "
                            "alfa_minus_double 1;58; alfa_minus_chord 2;4; te 1;2; "
                            "eccentricity 2;29,30; te_120 49;46; apsis_arc 49; apsis_angle 24;30; "
                            "apogee 65;30; autumn_arc 86;51; winter_arc 88;49; "
                            "autumn_days 88;7,30; winter_days 90;7,30; eccentricity_120 5; "
                            "max_equation_arc 4;46; max_equation 2;23; max_equation_at 92;23"));
    QVERIFY(SetOf("callippus").route.empty());
    QVERIFY(SetOf("battani").route.empty());
}

void DataSetsTest::lookups_data()
{
    QTest::addColumn<QString>("set");
    QTest::addColumn<bool>("inRoute");
    QTest::addColumn<QString>("figure");
    QTest::addColumn<QString>("text");

    QTest::newRow("first printed") << "hipparchus" << false << "eccentricity" << "2;29,30";
    QTest::newRow("last printed") << "hipparchus" << false << "max_equation_at" << "92;23";
    // The key exists in the hipparchus set, so a search that strayed beyond the chosen set would
    // find 2;29,30 here.
    QTest::newRow("not printed") << "battani" << false << "eccentricity" << "(none)";
    QTest::newRow("first step") << "hipparchus" << true << "spring_arc" << "93;9";
    QTest::newRow("last step") << "hipparchus" << true << "max_equation_at" << "92;23";
    QTest::newRow("step in an empty route") << "callippus" << true << "spring_arc" << "(none)";
    // This is the beginning of alfa_minus_chord, so a comparison over just the length asked for
    // would return 2;4.
    QTest::newRow("a key's beginning is no key") << "hipparchus" << true << "alfa_minus_c"
                                                 << "(none)";
}

void DataSetsTest::lookups()
{
    QFETCH(QString, set);
    QFETCH(bool, inRoute);
    QFETCH(QString, figure);
    const DataSet &data = SetOf(set);
    QTEST(Text(FindFigure(inRoute ? data.route : data.printed, figure.toStdString())), "text");
}

void DataSetsTest::unknownKeys()
{
    // A key has to match whole and in its case. No match gives a null pointer, which SetOf turns
    // into an abort.
    QVERIFY(FindDataSet("") == nullptr);
    QVERIFY(FindDataSet("Hipparchus") == nullptr);
    QVERIFY(FindDataSet("hipparchus ") == nullptr);
    QVERIFY(FindDataSet("hip") == nullptr);
}

// Runs the slots under a QCoreApplication, without a window system. The moc output is included
// after it because the class with Q_OBJECT is defined in a .cpp and not in a header.
QTEST_GUILESS_MAIN(DataSetsTest)
#include "tst_datasets.moc"
