/*
 * Checks fixed-point base-60 numbers, held as a count of units of 60^-places, so 5589 units at 1
 * place are 93;9. Values are built from doubles, whole numbers and ratios, combined by arithmetic,
 * and turned back into text, digits or a double. The conversion and arithmetic tests reduce a call
 * to one string through Outcome and compare it with Expected, so results and failures go through
 * the same comparison. They run a row once under Rounding::Nearest and once under Rounding::Cut.
 * The text test changes the default locale, which cleanup() puts back between rows.
 */
#include "core/model/numbers/fixedplaces.h"

#include <QLocale>
#include <QMap>
#include <QTest>

#include <bit>
#include <cmath>
#include <functional>
#include <limits>
#include <string>

using namespace velkaris;

namespace {

// The largest count of units. The rows expect -kMax as the lower end, not the lowest qint64, so
// the range reaches equally far on both sides of zero.
constexpr qint64 kMax = std::numeric_limits<qint64>::max();

// Gives the same words that the data rows use for failures. The switch has no default, so a
// compiler that warns about unhandled enumerators can point out a new one; until it has a case it
// comes out as "?", which no row expects.
QString FailureName(FixedFailure failure)
{
    switch (failure) {
    case FixedFailure::TooLarge: return "TooLarge";
    case FixedFailure::NotFinite: return "NotFinite";
    case FixedFailure::DivisionByZero: return "DivisionByZero";
    case FixedFailure::NegativeRoot: return "NegativeRoot";
    }
    return "?";
}

// The units of what `compute` gives, or the name of its failure; a result
// at other places than `places` says so.
QString Outcome(const std::function<FixedSexagesimal()> &compute, int places)
{
    // Only a FixedError becomes an outcome. An unrelated exception leaves this function, so it
    // cannot pass for an expected failure.
    try {
        const FixedSexagesimal value = compute();
        // Units mean nothing without their places: 60 units are 1;0 at one place but 0;1,0 at two.
        // Equal units at other places must therefore not match.
        if (value.places != places)
            return QString("at %1 places").arg(value.places);
        return QString::number(value.units);
    } catch (const FixedError &error) {
        return FailureName(error.failure);
    }
}

// The expected outcome of a row: its units, or the failure's name.
QString Expected(qint64 units, const QString &failure)
{
    // A named failure wins over the units, so the zeros in the unit columns of failing rows are
    // never compared.
    return failure.isEmpty() ? QString::number(units) : failure;
}

// These two differ in decimal sign and digit grouping, so text that followed the default locale
// would show up as a mismatch.
const char *const kLocales[] = {"ru_RU", "en_US"};

} // namespace

// Qt Test runs a slot once for each row added by the slot of the same name ending in _data.
// Q_OBJECT stands in a .cpp file here, which is why the generated .moc is included at the end.
class FixedPlacesTest : public QObject
{
    Q_OBJECT

private slots:
    // Runs after each row, also after a failed one, so a locale set by text() does not reach the
    // next row.
    void cleanup() { QLocale::setDefault(QLocale::c()); }

    void fromDouble_data();
    void fromDouble();
    void arithmetic_data();
    void arithmetic();
    void text_data();
    void text();
    void toDouble_data();
    void toDouble();
};

void FixedPlacesTest::fromDouble_data()
{
    QTest::addColumn<double>("x");
    QTest::addColumn<int>("places");
    // Nearest carries an exact half away from zero: 0.125 is 7.5 units at one place and gives 8,
    // and -0.125 gives -8. Cut drops the fraction toward zero, giving 7 and -7.
    QTest::addColumn<qint64>("nearest");
    QTest::addColumn<qint64>("cut");
    QTest::addColumn<QString>("failure");

    // x * 60 in doubles is 5590.5, 10.5 and 160.5; the doubles lie below.
    QTest::newRow("93.175 below a half") << 93.175 << 1 << qint64(5590) << qint64(5590) << "";
    QTest::newRow("0.175 below a half") << 0.175 << 1 << qint64(10) << qint64(10) << "";
    QTest::newRow("-0.175 below a half") << -0.175 << 1 << qint64(-10) << qint64(-10) << "";
    QTest::newRow("2.675 below a half") << 2.675 << 1 << qint64(160) << qint64(160) << "";
    // 0.025 lies above the half of 1.5 minutes.
    QTest::newRow("0.025 above a half") << 0.025 << 1 << qint64(2) << qint64(1) << "";
    QTest::newRow("-0.025 beyond a half") << -0.025 << 1 << qint64(-2) << qint64(-1) << "";
    QTest::newRow("0.125 a half") << 0.125 << 1 << qint64(8) << qint64(7) << "";
    QTest::newRow("-0.125 a half") << -0.125 << 1 << qint64(-8) << qint64(-7) << "";
    // One third of 60^5 is exactly 259200000 units, but the double 1.0 / 3 lies slightly below a
    // third. Cut therefore loses a whole unit while Nearest gets it back.
    QTest::newRow("1/3 at fifths") << 1.0 / 3 << 5 << qint64(259200000) << qint64(259199999) << "";
    QTest::newRow("-1/3 at fifths") << -1.0 / 3 << 5 << qint64(-259200000) << qint64(-259199999)
                                    << "";
    QTest::newRow("0.001 at fifths") << 0.001 << 5 << qint64(777600) << qint64(777600) << "";
    QTest::newRow("0.1 at fifths") << 0.1 << 5 << qint64(77760000) << qint64(77760000) << "";
    QTest::newRow("94.5 at fourths") << 94.5 << 4 << qint64(1224720000) << qint64(1224720000) << "";
    QTest::newRow("123456.789 at thirds") << 123456.789 << 3 << qint64(26666666424)
                                          << qint64(26666666424) << "";
    QTest::newRow("zero") << 0.0 << 3 << qint64(0) << qint64(0) << "";
    QTest::newRow("minus zero") << -0.0 << 3 << qint64(0) << qint64(0) << "";
    // Far less than half a unit is still a valid input: it becomes 0 and is not a failure.
    QTest::newRow("smallest subnormal") << 5e-324 << 5 << qint64(0) << qint64(0) << "";
    QTest::newRow("1e-300") << 1e-300 << 1 << qint64(0) << qint64(0) << "";
    // 60^5 is 777600000, so 1e10 needs 7.776e18 units and fits below kMax, about 9.223e18. The
    // next row, 1.2e10, would need about 9.331e18.
    QTest::newRow("1e10 at fifths") << 1e10 << 5 << qint64(7776000000000000000)
                                    << qint64(7776000000000000000) << "";
    QTest::newRow("1.2e10 at fifths") << 1.2e10 << 5 << qint64(0) << qint64(0) << "TooLarge";
    // Doubles of this size are 32 apart, so one step adds 32 * 60 = 1920 units. This one ends 127
    // units below kMax, and the next double is already past it.
    QTest::newRow("largest that fits at 1") << 1.5372286728091293e+17 << 1
                                            << qint64(9223372036854775680)
                                            << qint64(9223372036854775680) << "";
    QTest::newRow("the next double") << 1.5372286728091296e+17 << 1 << qint64(0) << qint64(0)
                                     << "TooLarge";
    QTest::newRow("-1e30") << -1e30 << 1 << qint64(0) << qint64(0) << "TooLarge";
    QTest::newRow("largest double") << std::numeric_limits<double>::max() << 1 << qint64(0)
                                    << qint64(0) << "TooLarge";
    // Infinity and NaN have a failure of their own; huge but finite values such as -1e30 report
    // TooLarge.
    QTest::newRow("infinity") << std::numeric_limits<double>::infinity() << 1 << qint64(0)
                              << qint64(0) << "NotFinite";
    QTest::newRow("NaN") << std::nan("") << 1 << qint64(0) << qint64(0) << "NotFinite";
}

void FixedPlacesTest::fromDouble()
{
    QFETCH(double, x);
    QFETCH(int, places);
    QFETCH(qint64, nearest);
    QFETCH(qint64, cut);
    QFETCH(QString, failure);

    QCOMPARE(Outcome([&] { return FixedFromDouble(x, places, Rounding::Nearest); }, places),
             Expected(nearest, failure));
    QCOMPARE(Outcome([&] { return FixedFromDouble(x, places, Rounding::Cut); }, places),
             Expected(cut, failure));
}

void FixedPlacesTest::arithmetic_data()
{
    QTest::addColumn<QString>("op");
    // What the operands mean depends on the operation. They are mostly units at `places`, but
    // "scaled" multiplies a by the plain fraction b / c, "ratio" divides the plain integers a and
    // b, and "whole" takes a as a whole number. Operands an operation does not use are 0.
    QTest::addColumn<qint64>("a");
    QTest::addColumn<qint64>("b");
    QTest::addColumn<qint64>("c");
    QTest::addColumn<int>("places");
    QTest::addColumn<qint64>("nearest");
    QTest::addColumn<qint64>("cut");
    QTest::addColumn<QString>("failure");

    struct Row {
        const char *name, *op;
        qint64 a, b, c;
        int places;
        // Sums, differences and whole numbers are exact, so both columns agree for them. A result
        // that fits must come out even when an intermediate does not fit 64 bits: kMax * kMax /
        // kMax has to give kMax.
        qint64 nearest, cut;
        const char *failure;
    };
    // At one place a product is divided by 60 and a quotient multiplied by it: 136 * 136 / 60 =
    // 308.27 gives 308, and 60 * 60 / 7 = 514.29 gives 514. A root takes the 60 under its sign,
    // sqrt(120 * 60) = 84.85, hence 85 or 84. A hypotenuse needs no scale: sqrt(136^2 + 62^2) =
    // 149.47 gives 149. The smallest whole number that fails is kMax / 60 + 1, since kMax is 60
    // times the integer kMax / 60, plus 7.
    const Row rows[] = {
        {"93;9 + 91;11", "sum", 5589, 5471, 0, 1, 11060, 11060, ""},
        {"a sum beyond the units", "sum", kMax, 1, 0, 1, 0, 0, "TooLarge"},
        {"4;20 - 180;0", "difference", 260, 10800, 0, 1, -10540, -10540, ""},
        {"a difference down to the most negative", "difference", -kMax + 1, 1, 0, 1, -kMax, -kMax,
         ""},
        {"a difference below it", "difference", -kMax, 1, 0, 1, 0, 0, "TooLarge"},
        {"2;16 squared", "product", 136, 136, 0, 1, 308, 308, ""},
        {"a product of a half", "product", 5, 6, 0, 1, 1, 0, ""},
        {"a negative product of a half", "product", -5, 6, 0, 1, -1, 0, ""},
        {"the largest units times 1", "product", kMax, 60, 0, 1, kMax, kMax, ""},
        {"a product beyond the units", "product", kMax, 61, 0, 1, 0, 0, "TooLarge"},
        {"1;0 / 0;7", "quotient", 60, 7, 0, 1, 514, 514, ""},
        {"a quotient of a half", "quotient", 1, 120, 0, 1, 1, 0, ""},
        {"a negative quotient of a half", "quotient", 1, -120, 0, 1, -1, 0, ""},
        {"the largest units by 1", "quotient", kMax, 60, 0, 1, kMax, kMax, ""},
        {"a quotient by 0", "quotient", 60, 0, 0, 1, 0, 0, "DivisionByZero"},
        {"360 * 94;30 / 365;15", "productQuotient", 21600, 5670, 21915, 1, 5589, 5588, ""},
        {"a product of 2^126 divided", "productQuotient", kMax, kMax, kMax, 3, kMax, kMax, ""},
        {"a product quotient by 0", "productQuotient", 60, 60, 0, 1, 0, 0, "DivisionByZero"},
        {"half of 4;21", "scaled", 261, 1, 2, 1, 131, 130, ""},
        {"half of -4;21", "scaled", -261, 1, 2, 1, -131, -130, ""},
        {"twice 2;29", "scaled", 149, 2, 1, 1, 298, 298, ""},
        {"twice the largest units", "scaled", kMax, 2, 1, 1, 0, 0, "TooLarge"},
        {"scaled by 1/0", "scaled", 1, 1, 0, 1, 0, 0, "DivisionByZero"},
        {"root of 2;0", "squareRoot", 120, 0, 0, 1, 85, 84, ""},
        {"root just below a half", "squareRoot", 59, 0, 0, 1, 59, 59, ""},
        {"root of 2;0 at fifths", "squareRoot", 1555200000, 0, 0, 5, 1099692466, 1099692466,
         ""},
        {"root of the largest units at fifths", "squareRoot", kMax, 0, 0, 5, 84688216983582,
         84688216983582, ""},
        {"root of 0", "squareRoot", 0, 0, 0, 1, 0, 0, ""},
        {"root of a negative", "squareRoot", -1, 0, 0, 1, 0, 0, "NegativeRoot"},
        {"hypotenuse of 2;16 and 1;2", "hypotenuse", 136, 62, 0, 1, 149, 149, ""},
        {"hypotenuse of 3 and 4", "hypotenuse", 3, 4, 0, 1, 5, 5, ""},
        {"hypotenuse of root 20, below a half", "hypotenuse", 4, 2, 0, 1, 4, 4, ""},
        {"hypotenuse of root 13, above a half", "hypotenuse", 3, 2, 0, 1, 4, 3, ""},
        {"hypotenuse of negatives", "hypotenuse", -3, -2, 0, 1, 4, 3, ""},
        {"hypotenuse of the largest and 0", "hypotenuse", kMax, 0, 0, 1, kMax, kMax, ""},
        {"hypotenuse beyond the units", "hypotenuse", kMax, kMax, 0, 1, 0, 0, "TooLarge"},
        {"2/7", "ratio", 2, 7, 0, 1, 17, 17, ""},
        {"-1/120, half a minute", "ratio", -1, 120, 0, 1, -1, 0, ""},
        {"1/3 at fifths", "ratio", 1, 3, 0, 5, 259200000, 259200000, ""},
        {"a ratio beyond the units", "ratio", kMax, 1, 0, 1, 0, 0, "TooLarge"},
        {"a ratio over 0", "ratio", 1, 0, 0, 1, 0, 0, "DivisionByZero"},
        {"whole 90", "whole", 90, 0, 0, 1, 5400, 5400, ""},
        {"whole -180 at fourths", "whole", -180, 0, 0, 4, -2332800000, -2332800000, ""},
        {"a whole beyond the units", "whole", kMax / 60 + 1, 0, 0, 1, 0, 0, "TooLarge"},
    };
    // The text members are wrapped in QString because a value must have exactly the type of its
    // column.
    for (const Row &row : rows)
        QTest::newRow(row.name) << QString(row.op) << row.a << row.b << row.c << row.places
                                << row.nearest << row.cut << QString(row.failure);
}

void FixedPlacesTest::arithmetic()
{
    QFETCH(QString, op);
    QFETCH(qint64, a);
    QFETCH(qint64, b);
    QFETCH(qint64, c);
    QFETCH(int, places);
    QFETCH(qint64, nearest);
    QFETCH(qint64, cut);
    QFETCH(QString, failure);

    const FixedSexagesimal fa{a, places}, fb{b, places}, fc{c, places};
    // The lambdas hold the locals by reference, so the map must not outlive this call. Entries
    // that leave the rounding rule unnamed ignore it, and both runs then make the same call.
    const QMap<QString, std::function<FixedSexagesimal(Rounding)>> ops = {
        {"sum", [&](Rounding) { return FixedSum(fa, fb); }},
        {"difference", [&](Rounding) { return FixedDifference(fa, fb); }},
        {"product", [&](Rounding rule) { return FixedProduct(fa, fb, rule); }},
        {"quotient", [&](Rounding rule) { return FixedQuotient(fa, fb, rule); }},
        {"productQuotient", [&](Rounding rule) { return FixedProductQuotient(fa, fb, fc, rule); }},
        {"scaled", [&](Rounding rule) { return FixedScaled(fa, b, c, rule); }},
        {"squareRoot", [&](Rounding rule) { return FixedSquareRoot(fa, rule); }},
        {"hypotenuse", [&](Rounding rule) { return FixedHypotenuse(fa, fb, rule); }},
        {"ratio", [&](Rounding rule) { return FixedFromRatio(a, b, places, rule); }},
        {"whole", [&](Rounding) { return FixedFromWhole(a, places); }},
    };
    // For an unknown name, value() would return an empty std::function, and calling it throws
    // std::bad_function_call. This check reports a mistyped op in a row directly.
    QVERIFY(ops.contains(op));
    const auto compute = ops.value(op);
    QCOMPARE(Outcome([&] { return compute(Rounding::Nearest); }, places),
             Expected(nearest, failure));
    QCOMPARE(Outcome([&] { return compute(Rounding::Cut); }, places), Expected(cut, failure));
}

void FixedPlacesTest::text_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<qint64>("units");
    QTest::addColumn<int>("places");
    QTest::addColumn<QString>("expected");

    struct Row {
        const char *name;
        qint64 units;
        int places;
        const char *expected;
    };
    // Places are written in full, with their zeros: 335340 = 93 * 3600 + 9 * 60 + 0 gives 93;9,0.
    // The sign must survive a whole part of 0, as in -0;59, and kMax = 153722867280912930 * 60 + 7
    // tests the widest whole part.
    const Row rows[] = {
        {"trailing zero kept", 335340, 2, "93;9,0"},
        {"one place", 11060, 1, "184;20"},
        {"negative below one", -59, 1, "-0;59"},
        {"zeros before a place", 21, 3, "0;0,0,21"},
        {"zero", 0, 1, "0;0"},
        {"smallest negative at fifths", -1, 5, "-0;0,0,0,0,1"},
        {"largest at 1", kMax, 1, "153722867280912930;7"},
        {"most negative at fifths", -kMax, 5, "-11861332351;55,20,15,30,7"},
    };
    // The locale goes into the row name to keep names distinct when the same rows are added again.
    for (const char *locale : kLocales)
        for (const Row &row : rows)
            QTest::addRow("%s, %s", locale, row.name)
                << QString(locale) << row.units << row.places << QString(row.expected);
}

void FixedPlacesTest::text()
{
    QFETCH(QString, locale);
    QFETCH(qint64, units);
    QFETCH(int, places);
    QFETCH(QString, expected);
    QLocale::setDefault(QLocale(locale));

    const FixedSexagesimal value{units, places};
    QCOMPARE(QString::fromStdString(FixedText(value)), expected);
    // The string starts with some text so that overwriting it, instead of appending, would fail
    // the comparison.
    std::string appended = "x";
    AppendFixedText(appended, value);
    QCOMPARE(QString::fromStdString(appended), "x" + expected);

    // The same text written from the parts.
    const FixedPlaceDigits digits = FixedDigitsOf(value);
    QCOMPARE(digits.places, places);
    // The sign is a separate flag because a whole part of 0 cannot carry it: -59 units at one
    // place have whole 0 and digit 59.
    QString fromDigits = QString(digits.negative ? "-" : "") + QString::number(digits.whole);
    // Only the first `places` entries of the digits are read. The first follows a semicolon and
    // the later ones a comma.
    for (int i = 0; i < digits.places; ++i)
        fromDigits += (i == 0 ? ";" : ",") + QString::number(digits.digits[std::size_t(i)]);
    QCOMPARE(fromDigits, expected);
}

void FixedPlacesTest::toDouble_data()
{
    QTest::addColumn<qint64>("units");
    QTest::addColumn<int>("places");
    QTest::addColumn<double>("expected");

    QTest::newRow("93;9") << qint64(5589) << 1 << 93.15;
    QTest::newRow("-91;11") << qint64(-5471) << 1 << -91.18333333333334;
    QTest::newRow("one third") << qint64(1) << 3 << 4.6296296296296296e-06;
    // From 2^53 on, doubles no longer hold every integer, so this row sits at the edge where units
    // still convert exactly before the division by 60.
    QTest::newRow("2^53 minutes") << qint64(9007199254740992) << 1 << 150119987579016.53;
}

void FixedPlacesTest::toDouble()
{
    QFETCH(qint64, units);
    QFETCH(int, places);
    QFETCH(double, expected);
    const double got = FixedToDouble({units, places});
    // QCOMPARE accepts doubles that are merely close. Comparing the bits demands the exact double,
    // and the 17 digits in the message are enough to tell neighbouring doubles apart.
    QVERIFY2(std::bit_cast<quint64>(got) == std::bit_cast<quint64>(expected),
             qPrintable(QString::number(got, 'g', 17)));
}

// Creates a QCoreApplication only, so the test runs without a display.
QTEST_GUILESS_MAIN(FixedPlacesTest)
#include "tst_fixedplaces.moc"
