/*
 * Checks the split of a double into whole parts and five successive sixtieths, and the joining of
 * such a record back into a double. Split rows lead from a value to a list of six places and join
 * rows from a list to a value, with two small converters between list and record. Further cases
 * hold the order and text of the callbacks, the remainder left in the value, the refusal of parts
 * beyond 32 bits, and the widest records.
 */
#include "tests/support/classical.h"
#include "tests/support/coretest.h"

#include "core/model/numbers/numbererror.h"
#include "core/model/numbers/sexagesimal.h"

#include <QLocale>
#include <QTest>

#include <cmath>

using namespace velkaris;

namespace {

using Places = QList<qlonglong>; // Parts, Minutes, Seconds, Thirds, Fourths, Fifths

Places PlacesOf(const Sexagesimal &r)
{
    return {r.Parts, r.Minutes, r.Seconds, r.Thirds, r.Fourths, r.Fifths};
}

// Needs a list of six entries in the order of Places. The casts are written out because brace
// initialization refuses to narrow a qlonglong variable; the lower places have to fit 16 bits.
Sexagesimal RecordOf(const Places &p)
{
    return {int32_t(p[0]), int16_t(p[1]), int16_t(p[2]), int16_t(p[3]), int16_t(p[4]), int16_t(p[5])};
}


} // namespace

class SexagesimalTest : public QObject
{
    Q_OBJECT

private slots:
    void split_data();
    void split();
    void splitShowsEachPlaceInOrder();
    void splitKeepsTheRemainder();
    void splitBeyond32BitsChangesNothing();
    void join_data();
    void join();
    void joinOfExtremePlaces();
};

void SexagesimalTest::split_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<Places>("places");
    QTest::newRow("94.5") << 94.5 << Places{94, 30, 0, 0, 0, 0};
    QTest::newRow("-2.5") << -2.5 << Places{-2, -30, 0, 0, 0, 0};
    // 0.0001 is 21.6 thirds, so the thirds are -21; what is left falls just short of 36 fourths
    // and gives -35 and -59.
    QTest::newRow("-0.0001: parts 0, lower places negative") << -0.0001 << Places{0, 0, 0, -21, -35, -59};
    // 0.5125 is 30 minutes 45 seconds on paper, but the computed seconds fall a hair short of 45.
    // Places are cut off, not rounded, hence 44,59,59,59.
    QTest::newRow("12.5125: run of 59s") << 12.5125 << Places{12, 30, 44, 59, 59, 59};
    QTest::newRow("93.14") << 93.14 << Places{93, 8, 24, 0, 0, 0};
    QTest::newRow("2.156") << 2.156 << Places{2, 9, 21, 36, 0, 0};
    QTest::newRow("0.986") << 0.986 << Places{0, 59, 9, 35, 59, 59};
    QTest::newRow("2147483647.99") << 2147483647.99 << Places{2147483647, 59, 24, 0, 0, 7};
    QTest::newRow("-2147483648.5") << -2147483648.5 << Places{-2147483648LL, -30, 0, 0, 0, 0};
    QTest::newRow("shown AlfaA of the defaults") << kClassicalAlfaAValue << Places{65, 25, 43, 37, 16, 20};
    QTest::newRow("zero") << 0.0 << Places{0, 0, 0, 0, 0, 0};
}

void SexagesimalTest::split()
{
    QFETCH(double, value);
    QFETCH(Places, places);
    Sexagesimal record;
    SplitSexagesimal(value, record, [](SexagesimalPlace, const QString &) {});
    QCOMPARE(PlacesOf(record), places);
}

void SexagesimalTest::splitShowsEachPlaceInOrder()
{
    // The texts must be plain digits with an ASCII minus whatever the default locale is.
    QLocale::setDefault(QLocale("ru_RU"));
    double value = -0.0001;
    Sexagesimal record;
    QList<SexagesimalPlace> order;
    QStringList texts;
    SplitSexagesimal(value, record, [&](SexagesimalPlace place, const QString &text) {
        order << place;
        texts << text;
    });
    using P = SexagesimalPlace;
    QCOMPARE(order, (QList<P>{P::Parts, P::Minutes, P::Seconds, P::Thirds, P::Fourths, P::Fifths}));
    QCOMPARE(texts, (QStringList{"0", "0", "0", "-21", "-35", "-59"}));
    QLocale::setDefault(QLocale::c());
}

void SexagesimalTest::splitKeepsTheRemainder()
{
    double value = 1.0000001;
    Sexagesimal record;
    SplitSexagesimal(value, record, [](SexagesimalPlace, const QString &) {});
    // 0.0000001 is 77.76 fifths, that is one fourth and 17.76 fifths. The record takes 17, and the
    // value, passed by reference, is left holding 17.76.
    QCOMPARE(int(record.Fifths), 17);
    QVERIFY2(std::fabs(value - 17.76) < 0.01, qPrintable(Exact(value)));
}

void SexagesimalTest::splitBeyond32BitsChangesNothing()
{
    for (double bad : {2147483648.0, -2147483649.0, 3e9}) {
        double value = bad;
        // Nonzero places to begin with, so that a write made before the exception would show.
        Sexagesimal record{1, 2, 3, 4, 5, 6};
        int shown = 0;
        QVERIFY_THROWS_EXCEPTION(NumberError, SplitSexagesimal(value, record, [&](SexagesimalPlace, const QString &) {
            ++shown;
        }));
        QCOMPARE(PlacesOf(record), (Places{1, 2, 3, 4, 5, 6}));
        QCOMPARE(shown, 0);
        QVERIFY(value == bad);
    }
}

void SexagesimalTest::join_data()
{
    QTest::addColumn<Places>("places");
    QTest::addColumn<double>("value");
    QTest::newRow("94;30") << Places{94, 30, 0, 0, 0, 0} << 94.5;
    QTest::newRow("split of 0.986 joins below it") << Places{0, 59, 9, 35, 59, 59} << 0.9859999987139917;
    QTest::newRow("75 minutes") << Places{0, 75, 0, 0, 0, 0} << 1.25;
    QTest::newRow("mixed signs") << Places{1, -30, 0, 0, 0, 0} << 0.5;
    QTest::newRow("one fifth") << Places{0, 0, 0, 0, 0, 1} << 1.0 / 777600000;
    QTest::newRow("93;8,24") << Places{93, 8, 24, 0, 0, 0} << 93.14;
    QTest::newRow("-2;-30") << Places{-2, -30, 0, 0, 0, 0} << -2.5;
    QTest::newRow("zero") << Places{0, 0, 0, 0, 0, 0} << 0.0;
    // Fourths and fifths are divided in two steps each; one division by
    // 216000 or by 12960000 would give another last digit.
    QTest::newRow("31 fourths") << Places{0, 0, 0, 0, 31, 0} << 2.391975308641976e-06;
    QTest::newRow("31 fifths") << Places{0, 0, 0, 0, 0, 31} << 3.9866255144032916e-08;
}

void SexagesimalTest::join()
{
    QFETCH(Places, places);
    QFETCH(double, value);
    const double got = JoinSexagesimal(RecordOf(places));
    // Compared with == because QCOMPARE lets doubles pass that differ only in their last digits.
    QVERIFY2(got == value, qPrintable(Exact(got)));
}

void SexagesimalTest::joinOfExtremePlaces()
{
    // The lower places add 546.12 + 9.10 + 0.15 and a little more, about 555.4, so the sum leaves
    // the range of int32_t and has to be formed in double.
    const double top = JoinSexagesimal({2147483647, 32767, 32767, 32767, 32767, 32767});
    QVERIFY(top > 2147483647.0 && top < 2147484204.0);
    const double bottom = JoinSexagesimal({-2147483647 - 1, -32768, -32768, -32768, -32768, -32768});
    QVERIFY(bottom < -2147483648.0 && bottom > -2147484204.0);
}

QTEST_APPLESS_MAIN(SexagesimalTest)
#include "tst_sexagesimal.moc"
