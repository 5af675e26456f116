/*
 * Checks the conversions between numbers and the text a user sees or types, together with the cut
 * to eleven decimals and the checked arithmetic, against fixed tables, against QLocale and against
 * std::from_chars. A test with a matching _data function runs once per row of its table; the
 * others loop over values of their own. Most tests set the default QLocale first, since the
 * conversions take digits, signs and separators from it, and cleanup() puts the C locale back
 * afterwards. The UTF-8 writers are instead handed a NumberSymbols, which has to be fetched after
 * the locale is set. Random values come from fixed seeds, so a failing value turns up again on the
 * next run.
 */
#include "tests/support/xorshift.h"
#include "tests/support/classical.h"
#include "tests/support/coretest.h"

#include "core/model/numbers/checked.h"
#include "core/model/numbers/numbererror.h"
#include "core/text/numbersymbols.h"
#include "core/text/numbertext.h"
#include "core/text/numbertextqt.h"
#include "tests/support/qtreference.h"
#include "core/model/numbers/truncation.h"

#include <QLocale>
#include <QTest>

#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <string>

using namespace velkaris;

namespace {

// Both UTF-8 table functions cross their rows with this list, so a locale added here multiplies
// the rows of all four UTF-8 and shown-text tests.
constexpr const char *kUtf8Locales[] = {"C", "ru_RU", "de_DE", "ar_EG"};

// The value's text in UTF-8 by AppendDoubleText, after text already there,
// must be DoubleToText's, and QLocale's wherever QLocale writes an exponent
// the program can read back; returns an empty text, or what differed.
QString Utf8Mismatch(double value, const NumberSymbols &symbols)
{
    // The "x" stands for text already in the buffer. It must still be in front afterwards, which
    // shows that the writer appends and does not overwrite; substr(1) then takes it off before the
    // comparison.
    std::string utf8 = "x";
    AppendDoubleText(utf8, value, symbols);
    const QString text = QString::fromStdString(utf8.substr(1));
    // DoubleToText follows the current locale while AppendDoubleText uses the symbols passed in,
    // so the caller must have taken the symbols from the locale that is now the default.
    const QString expected = DoubleToText(value);
    QString byQLocale = QtDoubleToText(value);
    // Only the case of the exponent letter may differ from QLocale's text, so that is levelled
    // here and everything else has to match character by character.
    byQLocale.replace(QLatin1Char('e'), QLatin1Char('E'));
    const bool exponentE = QLocale().exponential().compare("e", Qt::CaseInsensitive) == 0;
    // Infinities and NaN are left out of the comparison with QLocale but are still compared with
    // DoubleToText. Where the locale's exponent sign is not an "e", only texts without an exponent
    // are held against QLocale.
    const bool qlocaleComparable = std::isfinite(value) && (exponentE || !text.contains('E'));
    if (utf8.front() != 'x' || text != expected || (qlocaleComparable && text != byQLocale))
        return Exact(value) + ": " + text + " against " + expected + " (QLocale " + byQLocale + ")";
    return QString();
}

// The display cut's text written in one road (AppendShownText) against the
// cut and then the writer of the value (ShownText).
QString ShownMismatch(double value, const NumberSymbols &symbols)
{
    // As in Utf8Mismatch, the leading "x" reveals a writer that replaces the buffer's text instead
    // of adding to it.
    std::string utf8 = "x";
    AppendShownText(utf8, value, symbols);
    const QString text = QString::fromStdString(utf8.substr(1));
    // ShownText takes no symbols, so here too the default locale must be the one the symbols came
    // from.
    const QString expected = ShownText(value);
    if (utf8.front() != 'x' || text != expected)
        return Exact(value) + ": " + text + " against " + expected;
    return QString();
}

} // namespace

// Qt Test finds the tests through the private slots and pairs each with the slot of the same name
// plus _data. Renaming one of a pair without the other leaves the test without its rows, and
// QFETCH then fails.
class NumberTextTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this after each test function and after each row of a table, even a failed
    // one. Without it a locale set by one test would stay the default for the next.
    void cleanup() { QLocale::setDefault(QLocale::c()); }

    void textToDouble_data();
    void textToDouble();
    void textToDoubleRefuses_data();
    void textToDoubleRefuses();
    void textToInteger_data();
    void textToInteger();
    void doubleToText_data();
    void doubleToText();
    void doubleToTextReadsBack_data();
    void doubleToTextReadsBack();
    void integerToText();
    void fixedDecimalText_data();
    void fixedDecimalText();
    void truncateToInteger_data();
    void truncateToInteger();
    void truncateForDisplay_data();
    void truncateForDisplay();
    void truncatedResultsReadBack();
    void quickConversionsMatchQLocale_data();
    void quickConversionsMatchQLocale();
    void localeWithOtherDigits();
    void utf8TextIsTheText_data();
    void utf8TextIsTheText();
    void utf8TextOverManyValues_data();
    void utf8TextOverManyValues();
    void shownTextIsTheCutText_data();
    void shownTextIsTheCutText();
    // Calling the other table function directly gives this test the same "locale" column and rows,
    // so both random tests cover the same locales.
    void shownTextOverManyValues_data() { utf8TextOverManyValues_data(); }
    void shownTextOverManyValues();
    void decimalsReadAsFromChars_data();
    void decimalsReadAsFromChars();
    void everyLocaleReadsWhatItWrites();
    void fixedLocaleKeepsItsSymbols();
    void checkedArithmetic_data();
    void checkedArithmetic();
};

// Texts that must be accepted, with the exact double they give. The keypad point rows show that a
// point is read as the decimal separator in ru_RU, although that locale writes a comma.
void NumberTextTest::textToDouble_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("value");

    QTest::newRow("ru: comma") << "ru_RU" << "94,5" << 94.5;
    QTest::newRow("ru: year") << "ru_RU" << "365,25" << 365.25;
    QTest::newRow("ru: zero") << "ru_RU" << "0" << 0.0;
    QTest::newRow("ru: negative") << "ru_RU" << "-2,5" << -2.5;
    QTest::newRow("ru: blanks around") << "ru_RU" << " 92,5 " << 92.5;
    QTest::newRow("ru: exponent") << "ru_RU" << "1,5e3" << 1500.0;
    QTest::newRow("ru: keypad point") << "ru_RU" << "94.5" << 94.5;
    QTest::newRow("ru: keypad point, exponent") << "ru_RU" << "-1.25E-2" << -0.0125;
    // A subnormal result is still a valid number. Only a text that would vanish to zero, such as
    // "1e-400" in the table of refusals, is an error.
    QTest::newRow("ru: subnormal") << "ru_RU" << "1e-320" << 1e-320;
    QTest::newRow("ru: largest double") << "ru_RU" << "1,7976931348623157e308"
                                        << std::numeric_limits<double>::max();
    QTest::newRow("de: comma") << "de_DE" << "94,5" << 94.5;
    QTest::newRow("en: point") << "en_US" << "94.5" << 94.5;
    QTest::newRow("en: sexagesimal join") << "en_US" << "0.9859999987139917" << 0.9859999987139917;
    QTest::newRow("en: exponent") << "en_US" << "1E+300" << 1e300;
}

void NumberTextTest::textToDouble()
{
    QFETCH(QString, locale);
    QFETCH(QString, text);
    QFETCH(double, value);
    QLocale::setDefault(QLocale(locale));
    const double got = TextToDouble(text);
    // The comparison is a plain == because QCOMPARE compares doubles with a tolerance and would
    // let an error in the last digits pass.
    QVERIFY2(got == value, qPrintable(Exact(got)));
}

void NumberTextTest::textToDoubleRefuses_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("text");

    // These texts are refused whatever the separators are. "1e400" must not become infinity and
    // "1e-400" must not quietly become 0; "inf" and "nan" are refused although many parsers take
    // them.
    for (const char *locale : {"ru_RU", "en_US"}) {
        const QString l = locale;
        QTest::addRow("%s: empty", locale) << l << "";
        QTest::addRow("%s: blanks", locale) << l << "   ";
        QTest::addRow("%s: letters", locale) << l << "весна";
        QTest::addRow("%s: inf", locale) << l << "inf";
        QTest::addRow("%s: -inf", locale) << l << "-inf";
        QTest::addRow("%s: nan", locale) << l << "nan";
        QTest::addRow("%s: beyond the double range", locale) << l << "1e400";
        QTest::addRow("%s: below the double range", locale) << l << "1e-400";
        QTest::addRow("%s: sign only", locale) << l << "-";
        QTest::addRow("%s: hexadecimal", locale) << l << "0x10";
        QTest::addRow("%s: number and text", locale) << l << "94 дня";
    }
    QTest::newRow("ru: both separators") << "ru_RU" << "1.000,5";
    QTest::newRow("ru: group separator") << "ru_RU" << QString("1\u00a0000");
    // The point is de_DE's group separator: "94.5" must not become 945.
    QTest::newRow("de: point") << "de_DE" << "94.5";
    // Refused outright, since the text could be meant as 1000 or as 1.
    QTest::newRow("de: grouped") << "de_DE" << "1.000";
    // The comma is en_US's group separator: "94,5" must not become 945.
    QTest::newRow("en: comma") << "en_US" << "94,5";
}

void NumberTextTest::textToDoubleRefuses()
{
    QFETCH(QString, locale);
    QFETCH(QString, text);
    QLocale::setDefault(QLocale(locale));
    // The exception must be a NumberError; a returned value or another type of exception fails the
    // row.
    QVERIFY_THROWS_EXCEPTION(NumberError, TextToDouble(text));
}

// One text is read at both widths. Where a fits column is false the conversion must throw, and the
// 0 beside it is only a filler that is not compared.
void NumberTextTest::textToInteger_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("fits16");
    QTest::addColumn<int>("value16");
    QTest::addColumn<bool>("fits32");
    QTest::addColumn<qlonglong>("value32");

    QTest::newRow("whole") << "59" << true << 59 << true << 59LL;
    QTest::newRow("negative") << "-21" << true << -21 << true << -21LL;
    // What counts is the value, not the spelling: "59,0" and "5,9e1" are both the whole number 59
    // and are accepted.
    QTest::newRow("whole with a zero fraction") << "59,0" << true << 59 << true << 59LL;
    QTest::newRow("exponent") << "5,9e1" << true << 59 << true << 59LL;
    QTest::newRow("keypad point") << "12.0" << true << 12 << true << 12LL;
    QTest::newRow("fraction is refused, not cut") << "59,5" << false << 0 << false << 0LL;
    // Cutting would give 0, which fits both widths, so this row shows that the refusal comes from
    // the fraction and not from the range. TruncateToInt16 and TruncateToInt32, in contrast, do
    // cut -0.7 to 0.
    QTest::newRow("negative fraction") << "-0,7" << false << 0 << false << 0LL;
    QTest::newRow("16-bit top") << "32767" << true << 32767 << true << 32767LL;
    QTest::newRow("16-bit bottom") << "-32768" << true << -32768 << true << -32768LL;
    QTest::newRow("above 16 bits") << "32768" << false << 0 << true << 32768LL;
    QTest::newRow("40000") << "40000" << false << 0 << true << 40000LL;
    QTest::newRow("32-bit top") << "2147483647" << false << 0 << true << 2147483647LL;
    // The LL suffix makes the literal 64 bits wide before the minus is applied, so the value is
    // exact and matches the qlonglong column.
    QTest::newRow("32-bit bottom") << "-2147483648" << false << 0 << true << -2147483648LL;
    QTest::newRow("above 32 bits") << "2147483648" << false << 0 << false << 0LL;
    QTest::newRow("3000000000") << "3000000000" << false << 0 << false << 0LL;
    QTest::newRow("letters") << "минуты" << false << 0 << false << 0LL;
    QTest::newRow("empty") << "" << false << 0 << false << 0LL;
    QTest::newRow("nan") << "nan" << false << 0 << false << 0LL;
}

void NumberTextTest::textToInteger()
{
    QFETCH(QString, text);
    QFETCH(bool, fits16);
    QFETCH(int, value16);
    QFETCH(bool, fits32);
    QFETCH(qlonglong, value32);
    // One comma locale serves every row, which is why the table has no locale column and writes
    // its fractions with a comma, except for the keypad point row.
    QLocale::setDefault(QLocale("ru_RU"));
    // The widths are checked independently, so that "40000" must throw at 16 bits and still give
    // 40000 at 32. The casts give both sides of QCOMPARE the same type, which it requires.
    if (fits16)
        QCOMPARE(int(TextToInt16(text)), value16);
    else
        QVERIFY_THROWS_EXCEPTION(NumberError, TextToInt16(text));
    if (fits32)
        QCOMPARE(qlonglong(TextToInt32(text)), value32);
    else
        QVERIFY_THROWS_EXCEPTION(NumberError, TextToInt32(text));
}

// The "ru" column is also the text expected in de_DE, because no group separators are written and
// the decimal separator is a comma in both.
void NumberTextTest::doubleToText_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("ru");
    QTest::addColumn<QString>("en");

    QTest::newRow("result") << 93.14168377823 << "93,14168377823" << "93.14168377823";
    QTest::newRow("short") << 94.5 << "94,5" << "94.5";
    QTest::newRow("whole") << 90.0 << "90" << "90";
    QTest::newRow("negative") << -0.05233595624 << "-0,05233595624" << "-0.05233595624";
    // The value must keep all its nines; a writer that rounds to fewer digits would show 3.35.
    QTest::newRow("run of nines") << 3.34999999999 << "3,34999999999" << "3.34999999999";
    QTest::newRow("zero") << 0.0 << "0" << "0";
    // The sign of a negative zero is dropped, so reading the text back gives a positive zero. The
    // tests that read back allow for this.
    QTest::newRow("negative zero") << -0.0 << "0" << "0";
    // 1e-11 is still written out in full, while 1e-12 in the last row takes an exponent. The
    // switch lies between the two, so the smallest nonzero result of the display cut appears
    // without one.
    QTest::newRow("smallest cut result") << 1e-11 << "0,00000000001" << "0.00000000001";
    QTest::newRow("shortest that reads back") << 0.9859999987139917
                                              << "0,9859999987139917" << "0.9859999987139917";
    QTest::newRow("no group separator") << 2147483647.0 << "2147483647" << "2147483647";
    QTest::newRow("large") << 1e300 << "1E+300" << "1E+300";
    QTest::newRow("tiny") << 1e-12 << "1E-12" << "1E-12";
}

void NumberTextTest::doubleToText()
{
    QFETCH(double, value);
    QFETCH(QString, ru);
    QFETCH(QString, en);
    QLocale::setDefault(QLocale("ru_RU"));
    QCOMPARE(DoubleToText(value), ru);
    QLocale::setDefault(QLocale("de_DE"));
    QCOMPARE(DoubleToText(value), ru);
    QLocale::setDefault(QLocale("en_US"));
    QCOMPARE(DoubleToText(value), en);
}

void NumberTextTest::doubleToTextReadsBack_data()
{
    QTest::addColumn<double>("value");
    // The values lie where a shortest text is easily got wrong: fractions without an exact binary
    // form, both sides of 1e-11, powers of ten up to 1e22 (the last one a double holds exactly),
    // and the largest, least normal and least subnormal doubles.
    const double values[] = {
        0.1, 0.3, 1.0 / 3, -2.0 / 3, 93.14168377823, kClassicalAlfaAValue, 1e-11, 9.99999999999e-12,
        123456.78901234567, 1e20, 1e21, 1e22, 1.7976931348623157e308, -1.7976931348623157e308,
        2.2250738585072014e-308, 4.9406564584124654e-324, 1.0 / 777600000,
    };
    for (double v : values)
        QTest::addRow("%s", qPrintable(Exact(v))) << v;
}

void NumberTextTest::doubleToTextReadsBack()
{
    QFETCH(double, value);
    for (const char *locale : {"ru_RU", "de_DE", "en_US", "C"}) {
        QLocale::setDefault(QLocale(locale));
        const QString text = DoubleToText(value);
        const double back = TextToDouble(text);
        // The text must carry enough digits to give the same double again. The locale goes into
        // the message because the row's name holds only the value.
        QVERIFY2(SameDouble(back, value), qPrintable(QString(locale) + ": " + text));
    }
}

void NumberTextTest::integerToText()
{
    for (const char *locale : {"ru_RU", "en_US"}) {
        QLocale::setDefault(QLocale(locale));
        QCOMPARE(Int16ToText(0), QString("0"));
        QCOMPARE(Int16ToText(-59), QString("-59"));
        QCOMPARE(Int16ToText(32767), QString("32767"));
        QCOMPARE(Int32ToText(2147483647), QString("2147483647"));
        // The least 32-bit value is written as -2147483647 - 1 because 2147483648 does not fit an
        // int, and negating it would give a wider type.
        QCOMPARE(Int32ToText(-2147483647 - 1), QString("-2147483648"));
        QCOMPARE(TextToInt32(Int32ToText(-2147483647 - 1)), -2147483647 - 1);
        QCOMPARE(TextToInt16(Int16ToText(-32768)), int16_t(-32768));
    }
}

// Unlike the display cut, this conversion rounds and keeps trailing zeros: 0.5355 with two
// decimals becomes 0.54 and 2.0 becomes 2.00.
void NumberTextTest::fixedDecimalText_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<QString>("text");
    QTest::newRow("comma, rounded up") << "ru_RU" << 0.5355 << 2 << "0,54";
    QTest::newRow("point, rounded up") << "en_US" << 0.5355 << 2 << "0.54";
    QTest::newRow("zeros kept") << "ru_RU" << 2.0 << 2 << "2,00";
    // -0.001 rounds to zero at two decimals, and the sign has to go with it; otherwise the text
    // would be "-0,00".
    QTest::newRow("no negative zero") << "ru_RU" << -0.001 << 2 << "0,00";
    QTest::newRow("negative") << "en_US" << -18.449 << 2 << "-18.45";
    // 59.5 is an exact tie. Rounding away from zero and rounding to the even neighbour both give
    // 60, so this row does not settle which of them is used.
    QTest::newRow("none") << "ru_RU" << 59.5 << 0 << "60";
    // Both the digits and the decimal separator must come from the locale.
    QTest::newRow("Arabic digits") << "ar_EG" << 0.25 << 2 << "٠٫٢٥";
}

void NumberTextTest::fixedDecimalText()
{
    QFETCH(QString, locale);
    QFETCH(double, value);
    QFETCH(int, decimals);
    QFETCH(QString, text);
    QLocale::setDefault(QLocale(locale));
    QCOMPARE(FixedDecimalText(value, decimals), text);
}

void NumberTextTest::truncateToInteger_data()
{
    QTest::addColumn<double>("x");
    QTest::addColumn<bool>("fits16");
    QTest::addColumn<int>("value16");
    QTest::addColumn<bool>("fits32");
    QTest::addColumn<qlonglong>("value32");

    const double inf = std::numeric_limits<double>::infinity();
    QTest::newRow("59.9999") << 59.9999 << true << 59 << true << 59LL;
    QTest::newRow("-0.7") << -0.7 << true << 0 << true << 0LL;
    QTest::newRow("-2.9 toward zero") << -2.9 << true << -2 << true << -2LL;
    QTest::newRow("32767.9") << 32767.9 << true << 32767 << true << 32767LL;
    QTest::newRow("32768") << 32768.0 << false << 0 << true << 32768LL;
    QTest::newRow("-32768.9") << -32768.9 << true << -32768 << true << -32768LL;
    QTest::newRow("-32769") << -32769.0 << false << 0 << true << -32769LL;
    QTest::newRow("2147483647.5") << 2147483647.5 << false << 0 << true << 2147483647LL;
    QTest::newRow("2147483648") << 2147483648.0 << false << 0 << false << 0LL;
    QTest::newRow("-2147483648.9") << -2147483648.9 << false << 0 << true << -2147483648LL;
    QTest::newRow("-2147483649") << -2147483649.0 << false << 0 << false << 0LL;
    QTest::newRow("infinity") << inf << false << 0 << false << 0LL;
    // NaN compares false with every bound, so a range check written as "below the least or above
    // the greatest" would let it through. It has to throw.
    QTest::newRow("nan") << std::nan("") << false << 0 << false << 0LL;
}

void NumberTextTest::truncateToInteger()
{
    QFETCH(double, x);
    QFETCH(bool, fits16);
    QFETCH(int, value16);
    QFETCH(bool, fits32);
    QFETCH(qlonglong, value32);
    if (fits16)
        QCOMPARE(int(TruncateToInt16(x)), value16);
    else
        QVERIFY_THROWS_EXCEPTION(NumberError, TruncateToInt16(x));
    if (fits32)
        QCOMPARE(qlonglong(TruncateToInt32(x)), value32);
    else
        QVERIFY_THROWS_EXCEPTION(NumberError, TruncateToInt32(x));
}

// The cut multiplies by 1e11, drops the fraction and divides again. The product is itself rounded
// to a double, and that decides whether a value such as 0.3 or 0.29 stays as typed.
void NumberTextTest::truncateForDisplay_data()
{
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("cut");

    QTest::newRow("spring arc") << 93.14168377823408 << 93.14168377823;
    QTest::newRow("short value unchanged") << 94.5 << 94.5;
    QTest::newRow("negative, toward zero") << -0.05233595624977125 << -0.05233595624;
    QTest::newRow("0.3: product rounds to whole") << 0.3 << 0.3;
    // 0.29 * 1e11 comes out just below 29000000000, so the cut leaves 28999999999 and the result
    // is 0.28999999999. These rows pin that behaviour; rounding before the cut would break them.
    QTest::newRow("0.29: product just below") << 0.29 << 0.28999999999;
    QTest::newRow("1.15: product just below") << 1.15 << 1.14999999999;
    QTest::newRow("below 1e-11") << 9.9e-12 << 0.0;
    // The cut of a small negative value may be -0.0, which the test's == takes as equal to 0.0.
    // DoubleToText drops that sign later.
    QTest::newRow("negative below 1e-11") << -9.9e-12 << 0.0;
    // 1e-11 * 1e11 rounds to just below 1.
    QTest::newRow("1e-11, product below 1") << 1e-11 << 0.0;
    QTest::newRow("1.5e-11") << 1.5e-11 << 1e-11;
    QTest::newRow("whole") << 90.0 << 90.0;
    // 1e300 * 1e11 is beyond the double range, so multiplying blindly would give infinity. A value
    // this large has no fraction to cut and must come back unchanged.
    QTest::newRow("1e300 does not overflow") << 1e300 << 1e300;
    QTest::newRow("largest double") << std::numeric_limits<double>::max()
                                    << std::numeric_limits<double>::max();
    QTest::newRow("-1e300") << -1e300 << -1e300;
}

void NumberTextTest::truncateForDisplay()
{
    QFETCH(double, x);
    QFETCH(double, cut);
    const double got = TruncateForDisplay(x);
    QVERIFY2(got == cut, qPrintable(Exact(got)));
    QVERIFY(std::isfinite(got));
}

void NumberTextTest::truncatedResultsReadBack()
{
    // Every cut value below 1000 is written with all its digits and reads
    // back as the same double; the "10->60" buttons depend on it.
    QLocale::setDefault(QLocale("ru_RU"));
    double x = 0.000123456789012345;
    for (int i = 0; i < 2000; ++i) {
        // Each value is made from the one before, and fmod keeps its magnitude below 1000. The
        // factor at the end alternates the sign, starting with a negative value: the first x is
        // about -0.12437.
        x = std::fmod(x * 7.3890560989306495 + 0.1234567, 1000.0) * (i % 2 ? 1 : -1);
        const double cut = TruncateForDisplay(x);
        const QString text = DoubleToText(cut);
        // A nonzero cut value is at least 1e-11 in magnitude, which is still written without an
        // exponent.
        QVERIFY2(!text.contains('E'), qPrintable(text));
        // A cut to zero is accepted separately because a negative zero is written as "0" and reads
        // back as positive.
        QVERIFY2(SameDouble(TextToDouble(text), cut) || cut == 0, qPrintable(text));
        // The sign is removed so that the next value grows from a positive one.
        x = std::fabs(x);
    }
}

void NumberTextTest::quickConversionsMatchQLocale_data()
{
    QTest::addColumn<QString>("locale");
    // Comma and point, point and comma grouping, a narrow blank as group
    // separator, a minus sign that is not a hyphen.
    for (const char *locale : {"ru_RU", "de_DE", "en_US", "C", "fr_FR", "de_CH", "sv_SE"})
        QTest::newRow(locale) << QString(locale);
}

void NumberTextTest::quickConversionsMatchQLocale()
{
    // The quick conversions must read and write exactly as QLocale does,
    // within this program's rules.
    QFETCH(QString, locale);
    QLocale::setDefault(QLocale(locale));
    // QLocale writes an exponent that it cannot read back in some locales
    // ("×10^" in sv_SE); the quick road writes and reads "E" there.
    const bool exponentE = QLocale().exponential().compare("e", Qt::CaseInsensitive) == 0;
    // One generator feeds both halves of this test, so changing how many numbers the first loop
    // draws also changes the texts built in the second.
    XorShift64 next(0x9E3779B97F4A7C15ULL);
    for (int i = 0; i < 20000; ++i) {
        double x;
        // Taking 64 random bits as a double reaches every exponent, though few such values look
        // like ordinary numbers. memcpy is the permitted way to reinterpret the bits.
        const quint64 bits = next();
        std::memcpy(&x, &bits, sizeof x);
        // Every third value is replaced by a quotient of a whole number from -1000000000 to
        // 1000000000 and a divisor from 1 to 100000, which brings in magnitudes that people really
        // use.
        if (i % 3 == 0)
            x = double(qint64(next() % 2000000001) - 1000000000) / double(1 + next() % 100000);
        // Random bits also form infinities and NaN, which have no text that TextToDouble accepts.
        if (!std::isfinite(x))
            continue;
        // Values as the display cut leaves them are written by a road of their own.
        for (double value : {x, TruncateForDisplay(x), TruncateForDisplay(std::fmod(x, 1e5))}) {
            const QString quick = DoubleToText(value);
            if (exponentE || !quick.contains('E'))
                QCOMPARE(quick, QtDoubleToText(value).replace('e', 'E'));
            // A negative zero is expected back as 0.0, since its sign is not written. Reading back
            // is checked even where the comparison with QLocale had to be skipped.
            QVERIFY2(SameDouble(TextToDouble(quick), value == 0 ? 0.0 : value), qPrintable(quick));
        }
    }

    // Texts are built from up to six of these pieces, so most are malformed. They include the
    // Unicode minus, no-break and narrow blanks and both apostrophes, which some of the locales
    // use as sign or group separator, and "e400", which overflows.
    const QString pieces[] = {"0", "1", "9", "94", "5", ",", ".", "-", "+", "e", "E", " ", "\u00a0",
                              "\u2212", "\u202f", "x", "'", "\u2019", "e-3", "e400", "00", ""};
    for (int i = 0; i < 20000; ++i) {
        QString text;
        const int length = int(next() % 7);
        for (int j = 0; j < length; ++j)
            text += pieces[next() % std::size(pieces)];
        // In a locale whose exponent sign is not "e", QLocale and the quick reader are meant to
        // differ on such texts, so they cannot be compared.
        if (!exponentE && text.contains('e', Qt::CaseInsensitive))
            continue;
        // Both readers must agree on whether a text is a number at all; the values are compared
        // only when both have accepted it. A text that just one of them refuses is a mismatch.
        bool quickFailed = false, qtFailed = false;
        double quick = 0, qt = 0;
        try { quick = TextToDouble(text); } catch (const NumberError &) { quickFailed = true; }
        try { qt = QtTextToDouble(text); } catch (const NumberError &) { qtFailed = true; }
        QVERIFY2(quickFailed == qtFailed && (quickFailed || SameDouble(quick, qt)),
                 qPrintable(QString("[%1]: %2 vs %3").arg(text, quickFailed ? "fails" : Exact(quick),
                                                           qtFailed ? "fails" : Exact(qt))));
    }
}

// While a FixedNumberLocale lives, reading and writing keep the symbols of the default locale at
// the time it was made, whatever setDefault does meanwhile.
void NumberTextTest::fixedLocaleKeepsItsSymbols()
{
    QLocale::setDefault(QLocale("ru_RU"));
    {
        const FixedNumberLocale fixed;
        QLocale::setDefault(QLocale("en_US"));
        QCOMPARE(DoubleToText(94.5), QString("94,5"));
        QCOMPARE(TextToDouble("94,5"), 94.5);
        {
            // The default is en_US when the nested object is made, yet the text keeps its comma:
            // an inner object does not take new symbols while an outer one lives.
            const FixedNumberLocale nested;
            QCOMPARE(DoubleToText(2.5), QString("2,5"));
        }
        // The end of the nested object must not release the symbols that the outer one still
        // holds.
        QCOMPARE(DoubleToText(2.5), QString("2,5"));
    }
    // Once none lives, the conversions follow the default again.
    QCOMPARE(DoubleToText(94.5), QString("94.5"));
    // The comma is a group separator again here, so the very text that was read inside the block
    // is now refused.
    QVERIFY_THROWS_EXCEPTION(NumberError, TextToDouble("94,5"));
}

void NumberTextTest::localeWithOtherDigits()
{
    // Arabic-Indic digits are written, and what is written reads back.
    QLocale::setDefault(QLocale("ar_EG"));
    for (double x : {94.5, -2.5, 0.9859999987139917, 1e300, 93.14168377823}) {
        const QString text = DoubleToText(x);
        // The text must hold no ASCII 9 or 5, digits that all these values but 1e300 contain. For
        // 1e300 only the reading back below says anything.
        QVERIFY2(!text.contains('9') && !text.contains('5'), qPrintable(text));
        QVERIFY(SameDouble(TextToDouble(text), x));
    }
    QCOMPARE(TextToInt16(Int16ToText(-59)), int16_t(-59));
    // Zero is written with the locale's digit too, as the tangent's "0" is.
    QCOMPARE(DoubleToText(0.0), Int16ToText(0));
    // Even with other digits, a negative zero is written just as QLocale writes the positive one.
    QCOMPARE(DoubleToText(-0.0), QtDoubleToText(0.0));
}

void NumberTextTest::utf8TextIsTheText_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<double>("value");
    constexpr double kInfinity = std::numeric_limits<double>::infinity();
    // The values sit at places where a writer may change its method: around 1e-11 and 1e21, with
    // eleven and twelve decimals, and at powers of two. At a power of two the gap between doubles
    // doubles, so the neighbours below are closer than those above.
    const struct {
        const char *name;
        double value;
    } values[] = {
        {"0", 0.0}, {"-0", -0.0}, {"a result", 93.14168377823}, {"negative", -0.05233595624},
        {"short", 94.5}, {"whole", 90.0}, {"run of nines", 3.34999999999},
        {"the smallest cut result", 1e-11}, {"just below it", std::nextafter(1e-11, 0.0)},
        {"9.99999999999e-12", 9.99999999999e-12}, {"tiny", 1e-12}, {"-tiny", -1.5e-300},
        {"subnormal", std::numeric_limits<double>::denorm_min()}, {"least normal", std::numeric_limits<double>::min()},
        {"largest", std::numeric_limits<double>::max()}, {"-largest", -std::numeric_limits<double>::max()},
        {"1e20", 1e20}, {"1e21", 1e21}, {"just below 1e21", std::nextafter(1e21, 0.0)}, {"1e22", 1e22},
        {"0.29 cut", TruncateForDisplay(0.29)}, {"0.3", 0.3}, {"eleven decimals", 0.12345678901},
        {"twelve decimals", 0.123456789012}, {"0.99999999999", 0.99999999999}, {"1 - 1e-12", 1 - 1e-12},
        {"the shortest is long", 0.9859999987139917}, {"a third", 1.0 / 3},
        {"below 65536", 65535.99999999999}, {"65536", 65536.0}, {"65536.00000000001", 65536.00000000001},
        {"below 2^19", 524287.9999999999}, {"2^19", 524288.0}, {"2^19 and a half", 524288.5},
        {"a Julian day", 2000000.5}, {"a Julian day in TT", 2000000.037694844}, {"ten decimals", 551362.0831018519},
        {"below 2^23", 8388607.999999999}, {"2^23", 8388608.0}, {"below 2^26", 67108863.99999999},
        {"2^26", 67108864.0}, {"2^31", 2147483648.0}, {"2^53 - 1", 9007199254740991.0}, {"2^53", 9007199254740992.0},
        {"2^53 + 2", 9007199254740994.0}, {"123456789012345678", 123456789012345678.0},
        {"2^20", 1048576.0}, {"2^-20", 0x1p-20}, {"2^-3", 0.125}, {"2^19 + 2^-33", 524288.0 + 0x1p-33},
        {"infinite", kInfinity}, {"-infinite", -kInfinity}, {"NaN", std::numeric_limits<double>::quiet_NaN()},
    };
    // Every value is tested in each locale, and the row's name joins the two so that a failure
    // shows which pair it was.
    for (const char *locale : kUtf8Locales)
        for (const auto &v : values)
            QTest::addRow("%s, %s", locale, v.name) << QString(locale) << v.value;
}

// The UTF-8 writer gives the very text of DoubleToText and of QLocale, at
// each value, its neighbours among the doubles and their display cuts, in
// a point and a comma locale and one whose digits are not 0-9.
void NumberTextTest::utf8TextIsTheText()
{
    QFETCH(QString, locale);
    QFETCH(double, value);
    QLocale::setDefault(QLocale(locale));
    // Fetched after setDefault, so that the symbols belong to this row's locale; in the other
    // order the two texts would be written for different locales.
    const NumberSymbols &symbols = CurrentNumberSymbols();
    // Two doubles below the value, the value itself and two above. At infinity the steps upward
    // stay there and the steps downward give the largest finite doubles; NaN stays NaN.
    double around[] = {std::nextafter(std::nextafter(value, -INFINITY), -INFINITY), std::nextafter(value, -INFINITY),
                       value, std::nextafter(value, INFINITY), std::nextafter(std::nextafter(value, INFINITY), INFINITY)};
    for (double x : around) {
        // The negated value checks the sign on the same digits, and the cut value brings in texts
        // of at most eleven decimals.
        for (double v : {x, -x, TruncateForDisplay(x)}) {
            const QString mismatch = Utf8Mismatch(v, symbols);
            QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
        }
    }
}

void NumberTextTest::utf8TextOverManyValues_data()
{
    QTest::addColumn<QString>("locale");
    for (const char *locale : kUtf8Locales)
        QTest::newRow(locale) << QString(locale);
}

void NumberTextTest::utf8TextOverManyValues()
{
    QFETCH(QString, locale);
    QLocale::setDefault(QLocale(locale));
    const NumberSymbols &symbols = CurrentNumberSymbols();
    // The seed is the same for each locale, so all rows test the same values and a failure in just
    // one of them points to its symbols.
    XorShift64 next(0x2545F4914F6CDD1DULL);
    for (int i = 0; i < 40000; ++i) {
        double x;
        switch (i % 4) {
        // Infinities and NaN are not filtered out here, because Utf8Mismatch still compares them
        // with DoubleToText.
        case 0: { // any double
            const quint64 bits = next();
            std::memcpy(&x, &bits, sizeof x);
            break;
        }
        // Wholes above 2^53 are rounded when they become doubles, so the quotient often needs all
        // of 16 or 17 digits to read back.
        case 1: // a whole of up to 17 digits over a power of ten, 10^0 to 10^14
            x = double(next() % 100000000000000000ULL) / std::pow(10.0, double(next() % 15));
            break;
        // The exponent runs from -13 to 8.99999 in steps of 0.00001, which covers both sides of
        // the switch to exponent writing near 1e-11.
        case 2: // a magnitude from 1e-13 to 1e9, as the commands write them
            x = std::pow(10.0, double(next() % 2200000) / 100000 - 13) * (next() % 2 ? 1 : -1);
            break;
        // The whole is below 2^53 and so exact, and ldexp only moves its exponent by -20 to -59.
        // The value is therefore a true binary fraction with a finite decimal expansion.
        default: // a binary fraction, whose decimals can end in a tie
            x = std::ldexp(double(next() % (quint64(1) << 53)), -int(20 + next() % 40));
            break;
        }
        for (double v : {x, TruncateForDisplay(x)}) {
            const QString mismatch = Utf8Mismatch(v, symbols);
            QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
        }
    }
}

void NumberTextTest::shownTextIsTheCutText_data()
{
    // This call also adds the two columns, so it has to come before the rows added below.
    utf8TextIsTheText_data();
    // Most of the added values lie near 65536, where doubles just below are 2^-37 apart, or near
    // 1e-11, where a cut result turns to zero. 90071.99254740991 times 1e11 is 2^53 - 1, the edge
    // of exact whole numbers in a double.
    const double values[] = {65535.999999999995, 65535.99999999999, 65536 - 0x1p-37, -65535.99999999999,
                             65536 * (1 - 0x1p-53), 90071.99254740991, 1e-11 * (1 + 0x1p-52), -1e-11,
                             4.99999999999e-12, 10000.00000000001, 99999.99999999999, 0.00000000009};
    for (const char *locale : kUtf8Locales)
        for (double value : values)
            QTest::addRow("%s, %.17g", locale, value) << QString(locale) << value;
}

// The display cut's text of each value and of its neighbours among the
// doubles, by the one road, is that of the cut value.
void NumberTextTest::shownTextIsTheCutText()
{
    QFETCH(QString, locale);
    QFETCH(double, value);
    QLocale::setDefault(QLocale(locale));
    const NumberSymbols &symbols = CurrentNumberSymbols();
    // x first goes two doubles down and then climbs through five values, ending two above the
    // start. Each is tested with both signs, since the cut goes toward zero.
    double x = value;
    for (int i = 0; i < 2; ++i)
        x = std::nextafter(x, -INFINITY);
    for (int i = 0; i < 5; ++i, x = std::nextafter(x, INFINITY)) {
        for (double v : {x, -x}) {
            const QString mismatch = ShownMismatch(v, symbols);
            QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
        }
    }
}

void NumberTextTest::shownTextOverManyValues()
{
    QFETCH(QString, locale);
    QLocale::setDefault(QLocale(locale));
    const NumberSymbols &symbols = CurrentNumberSymbols();
    // The rows carry only a locale; all 40000 values are drawn here and are the same in each of
    // them.
    XorShift64 next(0x9E3779B97F4A7C15ULL);
    for (int i = 0; i < 40000; ++i) {
        double x;
        switch (i % 3) {
        // Up to 9.99999 million, so this case falls on both sides of 65536 as well as of 1e-11.
        case 0: // a magnitude from 1e-13 to 1e7, as the commands write them
            x = std::pow(10.0, double(next() % 2000000) / 100000 - 13) * (next() % 2 ? 1 : -1);
            break;
        // The whole stays below 6553600000000000, which is 65536 * 1e11, so the quotient lies
        // below the band's end. One step to a neighbour can move the value across the point where
        // the eleventh decimal changes.
        case 1: // a whole of eleven decimals and its neighbours
            x = std::nextafter(double(next() % 6553600000000000ULL) / 1e11, (next() % 3) * 1e6 - 1e6);
            break;
        // Offsets are up to a million steps of 2^-37 to either side, about 0.0000073. Below 65536
        // each step is one double; above it doubles are 2^-36 apart, so an odd step is rounded to
        // a neighbour.
        default: // the band's end, 65536
            x = 65536 + (double(next() % 2000001) - 1000000) * 0x1p-37;
            break;
        }
        const QString mismatch = ShownMismatch(x, symbols);
        QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
    }
}

void NumberTextTest::decimalsReadAsFromChars_data()
{
    QTest::addColumn<QString>("locale");
    for (const char *locale : {"C", "ru_RU", "de_DE"})
        QTest::newRow(locale) << QString(locale);
}

// Decimals of 1 to 18 digits, the point anywhere among them or none, read
// as the very double that std::from_chars reads from them.
void NumberTextTest::decimalsReadAsFromChars()
{
    QFETCH(QString, locale);
    QLocale::setDefault(QLocale(locale));
    // The locale's separator is put in only at the end, because std::from_chars knows no locale
    // and needs a point.
    const QString separator = QLocale().decimalPoint();
    XorShift64 next(0x853C49E6748FEA9BULL);
    for (int i = 0; i < 50000; ++i) {
        // 18 digits go beyond 2^53, which has 16, so many of these numbers have no exact whole in
        // a double and correct rounding is put to the test.
        const int digits = 1 + int(next() % 18);
        std::string ascii = next() % 2 ? "-" : "";
        // With three digits, 0 gives ".123", 1 gives "1.23" and 3 gives "123", as the loop ends
        // before it reaches the point. A text ending in a point does not occur.
        const int point = int(next() % (digits + 1)); // digits before the point; all of them: none
        for (int d = 0; d < digits; ++d) {
            if (d == point)
                ascii += '.';
            // In about a quarter of the texts the first digit is forced to 0, which makes leading
            // zeros, and so fewer significant digits, more frequent than chance would.
            ascii += char('0' + (d == 0 && next() % 4 == 0 ? 0 : next() % 10));
        }
        double expected = 0;
        // std::from_chars gives the double nearest to the decimal, which makes it a reference
        // independent of Qt.
        std::from_chars(ascii.data(), ascii.data() + ascii.size(), expected);
        QString text = QString::fromStdString(ascii);
        text.replace(QLatin1Char('.'), separator);
        QVERIFY2(SameDouble(TextToDouble(text), expected), qPrintable(text + " -> " + Exact(TextToDouble(text))));
    }
}

void NumberTextTest::everyLocaleReadsWhatItWrites()
{
    // Digits beyond the first plane (ccp, Adlam), signs of three characters
    // with direction marks (ks_IN), exponents that QLocale writes as "×10^":
    // whatever the locale, a number written reads back as the same number.
    for (const QLocale &locale : QLocale::matchingLocales(QLocale::AnyLanguage, QLocale::AnyScript,
                                                           QLocale::AnyTerritory)) {
        QLocale::setDefault(locale);
        for (double x : {94.5, -2.5, 0.0, -0.9859999987139917, 1e300, -1.5e-300, 93.14168377823, 2147483648.0}) {
            const QString text = DoubleToText(x);
            // 1 is not among the values tested, so a read that left it untouched would be noticed.
            double read = 1;
            // Caught here so that the failure names the locale and the text; with hundreds of
            // locales in one test, the exception alone would not tell which one failed.
            try {
                read = TextToDouble(text);
            } catch (const NumberError &) {
                QFAIL(qPrintable(locale.name() + ": cannot read back " + text));
            }
            QVERIFY2(SameDouble(read, x == 0 ? 0.0 : x), qPrintable(locale.name() + ": " + text));
        }
        for (int32_t x : {0, 59, -59, 2147483647, -2147483647 - 1}) {
            const QString text = Int32ToText(x);
            try {
                // The whole number must come back through the integer reader as well, including
                // the least 32-bit value, whose magnitude is one more than the greatest.
                QCOMPARE(TextToInt32(text), x);
            } catch (const NumberError &) {
                QFAIL(qPrintable(locale.name() + ": cannot read back " + text));
            }
        }
        // The integer and the double writer must use the same digits, or a number would look
        // different depending on its type.
        QCOMPARE(Int16ToText(7), QString(DoubleToText(7.0)));
    }
    // A locale whose digits lie beyond the first plane writes them.
    QLocale::setDefault(QLocale("ccp_BD"));
    // The digits 1, 2 and 5 are U+11137, U+11138 and U+1113B here. Each takes two UTF-16 units in
    // a QString, so a writer that adds an offset to a single QChar could not produce them.
    QCOMPARE(DoubleToText(-12.5), QString::fromUtf8("-\U00011137\U00011138.\U0001113B"));
}

void NumberTextTest::checkedArithmetic_data()
{
    QTest::addColumn<double>("a");
    QTest::addColumn<double>("b");
    QTest::addColumn<double>("c");
    QTest::addColumn<bool>("fails");
    QTest::addColumn<double>("value"); // when it does not fail
    // Div(Mul(a, b), c): the shape of the arcs from days, each operation checked.
    QTest::newRow("94.5 * 360 / 0") << 94.5 << 360.0 << 0.0 << true << 0.0;
    // Plain floating point would give NaN here and infinity in the row before; both must be
    // reported as a failure instead of being returned.
    QTest::newRow("0 * 360 / 0") << 0.0 << 360.0 << 0.0 << true << 0.0;
    // The quotient would fit again; the product's overflow must not hide.
    QTest::newRow("product overflows") << 1e308 << 360.0 << 1e10 << true << 0.0;
    // The product, 3.6e302, is still in range, and only the division by 1e-20 exceeds it. Together
    // with the row before, this shows that each operation checks its own result.
    QTest::newRow("quotient overflows") << 1e300 << 360.0 << 1e-20 << true << 0.0;
    // Underflow to zero is no failure.
    QTest::newRow("underflow gives 0") << 1e-300 << 1e-10 << 1e100 << false << 0.0;
    // The product first: 92.5 * (360 / 365.25) would be 91.17043121149896.
    QTest::newRow("product before quotient") << 92.5 << 360.0 << 365.25 << false << 91.17043121149898;
}

void NumberTextTest::checkedArithmetic()
{
    QFETCH(double, a);
    QFETCH(double, b);
    QFETCH(double, c);
    QFETCH(bool, fails);
    QFETCH(double, value);
    if (fails) {
        QVERIFY_THROWS_EXCEPTION(NumberError, Div(Mul(a, b), c));
    } else {
        const double got = Div(Mul(a, b), c);
        // The last row differs from the other order of operations only in the final digit, 98
        // against 96, so a tolerant comparison would miss a reordering.
        QVERIFY2(SameDouble(got, value), qPrintable(Exact(got)));
    }
}

QTEST_APPLESS_MAIN(NumberTextTest)
#include "tst_numbertext.moc"
