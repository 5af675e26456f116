// The historians' notation as TextToDouble reads it: the value of each form,
// exactly the join of the same places, and every kind of text refused.

#include "tests/support/classical.h"
#include "tests/support/coretest.h"
#include "tests/support/seeded.h"

#include "core/model/numbers/numbererror.h"
#include "core/text/numbertext.h"
#include "core/model/numbers/sexagesimal.h"
#include "core/text/notation.h"

#include <QLocale>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <limits>

#include <cstring>

using namespace velkaris;

namespace {

// The two differ in what a comma and a point mean: ru_RU writes its fraction after a comma, en_US
// after a point and groups thousands with the comma. Rows run under both show that the notation's
// own separators do not depend on that.
const char *const kLocales[] = {"ru_RU", "en_US"};

// A notation written in ASCII ("-0;0,0,21,36") as split writes its places in
// the locale in use: the whole part by Int32ToText, each place by
// Int16ToText, after the locale's minus; ";" and "," as they are.
QString AsSplitWritesIt(const QString &ascii)
{
    // An empty text stands in the data rows for a value that has no notation. Without this return
    // parts[1] below would be out of range; any other input has to hold a ';'.
    if (ascii.isEmpty())
        return ascii;
    // The sign is taken off as text, since "-0" read as an integer would lose it.
    const bool negative = ascii.startsWith('-');
    const QStringList parts = ascii.mid(negative ? 1 : 0).split(';');
    // 64 bits, because the magnitude of the 32-bit bottom, 2147483648, does not fit int32_t.
    const qint64 whole = parts[0].toLongLong();
    QString text = negative ? QLocale().negativeSign() : QString();
    // Only "-2147483648" gets past the limit: its magnitude has no positive int32_t, so the
    // negative number is written and its minus removed, the sign being in text already.
    text += whole > 2147483647 ? Int32ToText(int32_t(-whole)).remove(QLocale().negativeSign())
                               : Int32ToText(int32_t(whole));
    QStringList places;
    for (const QString &place : parts[1].split(','))
        places << Int16ToText(int16_t(place.toInt()));
    return text + ';' + places.join(',');
}

} // namespace

class NotationTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this after each test function and each data row. The default locale is shared
    // by the whole process, so one left set would change how the next test reads and writes
    // numbers.
    void cleanup() { QLocale::setDefault(QLocale::c()); }

    void reads_data();
    void reads();
    void readsTheLocalesFraction();
    void readsTheLocalesDigitsAndSigns();
    void readsEveryWholeNumberThatDecimalsRead();
    void refuses_data();
    void refuses();
    void placeFieldsReadNoNotation();
    void writes_data();
    void writes();
    void fixedNotationInTheLocale();
    void writtenNotationReadsBackWithinHalfAFifth();
    void splitOfANotationTextShowsItsPlaces_data();
    void splitOfANotationTextShowsItsPlaces();
};

// Each row gives the same number twice, as places to join and as a decimal, so that reads() can
// check the reader against JoinPlaces and JoinPlaces against an independent value.
void NotationTest::reads_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("text");
    // The value is the join of these places, negated when `negative`.
    QTest::addColumn<QList<double>>("places");
    // The sign is kept apart from the places because a whole part of 0 cannot carry it:
    // "-0;0,0,21,35,59" is below zero though its first place is 0.
    QTest::addColumn<bool>("negative");
    QTest::addColumn<double>("value"); // written out, to see the join's rounding

    for (const char *locale : kLocales) {
        const QString l = locale;
        // Adds the row under the locale of the outer loop; the locale in the tag keeps the tags of
        // the two passes distinct.
        const auto row = [&](const char *name, const QString &text, QList<double> places, bool negative,
                             double value) {
            QTest::addRow("%s: %s", locale, name) << l << text << places << negative << value;
        };
        row("Ptolemy's spring", "93;9", {93, 9}, false, 93.15);
        row("Ptolemy's summer", "91;11", {91, 11}, false, 91.18333333333334);
        row("Ptolemy's year", "365;14,48", {365, 14, 48}, false, 365.24666666666667);
        row("a zero place written", "93;9,0", {93, 9, 0}, false, 93.15);
        // One fifth, 1/777600000 or about 1.3e-9, short of 0;59,9,36, which is 0.986.
        row("five places", "0;59,9,35,59,59", {0, 59, 9, 35, 59, 59}, false, 0.9859999987139917);
        row("negative, one sign", "-0;0,0,21,35,59", {0, 0, 0, 21, 35, 59}, true, -9.9998713991769557e-05);
        row("blanks after the separators", " 93; 8, 30 ", {93, 8, 30}, false, 93.14166666666667);
        row("minus sign U+2212", "\u22120;0,0,21,35,59", {0, 0, 0, 21, 35, 59}, true, -9.9998713991769557e-05);
        row("plus sign", "+2;29,30", {2, 29, 30}, false, 2.4916666666666667);
        row("smallest whole part", "-2147483648;0", {2147483648, 0}, true, -2147483648.0);
        row("largest whole part", "2147483647;59", {2147483647, 59}, false, 2147483647.9833333);
        // 65 + 25/60 + 39/3600 = 65.4275; the next rows reach the same value with blanks and with
        // ASCII primes.
        row("degrees, minutes, seconds", "65°25′39″", {65, 25, 39}, false, 65.4275);
        row("with blanks", "65° 25′ 39″", {65, 25, 39}, false, 65.4275);
        row("ASCII primes", "65°25'39\"", {65, 25, 39}, false, 65.4275);
        row("degrees and minutes", "2°23′", {2, 23}, false, 2.3833333333333333);
        row("degrees alone", "90°", {90}, false, 90.0);
        // The sign covers the whole number: -(1 + 30/60) = -1.5, not -1 + 0.5.
        row("negative degrees", "-1°30′", {1, 30}, true, -1.5);
    }
}

// Joins the row's places as magnitudes and negates the result afterwards, so that a negative
// number has to equal its positive twin with the sign turned.
void NotationTest::reads()
{
    QFETCH(QString, locale);
    QFETCH(QString, text);
    QFETCH(QList<double>, places);
    QFETCH(bool, negative);
    QFETCH(double, value);
    QLocale::setDefault(QLocale(locale));
    // The places written, as a table's last place is told, zeros included.
    QCOMPARE(ReadNotation(text).value().placesWritten, int(places.size()) - 1);
    // JoinPlaces takes six places, so the missing ones become 0. This has to follow the count of
    // written places above, which needs the list's own length: "93;9,0" has three entries and thus
    // two places.
    places.resize(6);
    const double joined = JoinPlaces(places[0], places[1], places[2], places[3], places[4], places[5]);
    const double got = TextToDouble(text);
    QVERIFY2(SameDouble(got, negative ? -joined : joined), qPrintable(Exact(got) + " vs " + Exact(joined)));
    // The decimal is a rounded literal, so it is held to a relative 1e-15, about 9e-14 for 93.15,
    // while the join is held to SameDouble.
    QVERIFY2(qAbs(got - value) <= 1e-15 * qAbs(value) + 1e-19, qPrintable(Exact(got)));
}

// With degree signs the last unit may carry a fraction in the locale's own decimal sign, so the
// same text can be a number in one locale and refused in another.
void NotationTest::readsTheLocalesFraction()
{
    QLocale::setDefault(QLocale("ru_RU"));
    QVERIFY(SameDouble(TextToDouble("2°23,3′"), JoinPlaces(2, 23.3, 0)));
    QVERIFY(SameDouble(TextToDouble("2°23′3,5″"), JoinPlaces(2, 23, 3.5)));
    QCOMPARE(ReadNotation(u"2°23,3′").value().placesWritten, 1); // the minutes, their fraction no place
    QVERIFY_THROWS_EXCEPTION(NumberError, TextToDouble("2,5°30′")); // only the last unit
    QLocale::setDefault(QLocale("en_US"));
    QVERIFY(SameDouble(TextToDouble("2°23.3′"), JoinPlaces(2, 23.3, 0)));
    QVERIFY_THROWS_EXCEPTION(NumberError, TextToDouble("2°23,3′")); // en_US groups with the comma
    // The semicolon notation's comma separates places in every locale.
    QVERIFY(SameDouble(TextToDouble("365;14,48"), JoinPlaces(365, 14, 48)));
}

void NotationTest::readsTheLocalesDigitsAndSigns()
{
    QLocale::setDefault(QLocale("ar_EG"));
    QVERIFY(SameDouble(DecimalTextToDouble("٩٣٫٥"), 93.5)); // ٩٣٫٥
    QVERIFY(SameDouble(TextToDouble("٩٣;٩"), 93.15));          // ٩٣;٩
    // The locale's minus carries a direction mark.
    QVERIFY(SameDouble(TextToDouble(QLocale().negativeSign() + "٩٣;٩"), -93.15));
    QVERIFY(SameDouble(TextToDouble("٢°٢٣٫٣′"), JoinPlaces(2, 23.3, 0))); // ٢°٢٣٫٣′
    // Besides the value, the reading gives the places themselves as integers, here 25 minutes and
    // 43 seconds from Arabic digits.
    const std::optional<NotationNumber> read = ReadNotation(u"٦٥;٢٥,٤٣");
    QVERIFY(read && read->places);
    QCOMPARE(read->places->Minutes, int16_t(25));
    QCOMPARE(read->places->Seconds, int16_t(43));
}

void NotationTest::readsEveryWholeNumberThatDecimalsRead()
{
    // In every locale, a whole number as the decimal reader takes it, in the
    // locale's digits and with each of its minus signs, is a whole part of
    // the notation, and a number from 0 to 59 is a place.
    for (const QLocale &locale : QLocale::matchingLocales(QLocale::AnyLanguage, QLocale::AnyScript,
                                                           QLocale::AnyTerritory)) {
        QLocale::setDefault(locale);
        // Written under the locale just set, so the place after the ';' is in that locale's digits
        // too.
        const QString nine = Int16ToText(9);
        // The bottom is spelled -2147483647 - 1 because 2147483648 is no int, and the braced list
        // needs a single element type.
        for (int whole : {0, 7, 59, 93, 365, 2147483647, -1, -93, -2147483647 - 1}) {
            QStringList texts = {Int32ToText(whole)};
            if (whole < 0) {
                const QString magnitude = QString(Int32ToText(whole)).remove(QLocale().negativeSign());
                // A negative number is tried with the locale's minus, the ASCII hyphen and U+2212;
                // where the locale's minus is one of the latter two, that text simply comes twice.
                texts << "-" + magnitude << "−" + magnitude;
            }
            for (const QString &text : texts) {
                double value = 0;
                // The exception is caught so that the failure names the locale and the text that
                // was refused.
                try {
                    value = DecimalTextToDouble(text);
                } catch (const NumberError &) {
                    QFAIL(qPrintable(locale.name() + ": the decimal reader refused " + text));
                }
                QVERIFY2(value == whole, qPrintable(locale.name() + ": " + text));
                const QString notation = text + ";" + nine;
                double read = 0;
                try {
                    read = TextToDouble(notation);
                } catch (const NumberError &) {
                    QFAIL(qPrintable(locale.name() + ": refused " + notation));
                }
                // Converted to double before qAbs, since the magnitude of the 32-bit bottom
                // overflows an int. The places add to the magnitude, so -1 with 9 minutes is
                // -1.15, not -0.85.
                const double magnitude = JoinPlaces(qAbs(double(whole)), 9, 0);
                QVERIFY2(SameDouble(read, whole < 0 ? -magnitude : magnitude), qPrintable(locale.name() + ": " + notation));
            }
        }
        for (int16_t place = 0; place < 60; ++place) {
            const std::optional<NotationNumber> read = ReadNotation(Int32ToText(1) + ";" + Int16ToText(place));
            QVERIFY2(read && read->places && read->places->Minutes == place, qPrintable(locale.name()));
        }
    }
}

void NotationTest::refuses_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("text");
    for (const char *locale : kLocales) {
        const QString l = locale;
        // Among these are places over 59, a sign or a fraction in a place, six places where five
        // are the limit, empty places, units mixed, skipped or out of order, a blank before the
        // separator, and whole parts outside 32 bits. 4294967296 is 2^32, which would come out as
        // 0 if cut to 32 bits.
        for (const char *text : {"93;60", "93;8,75", "93;-8", "93;8.5", "93;8,5,5,5,5,5", "93;,30", "93;",
                                 "93;8,", ";30", "--93;8", "-+93;8", "93;8°", "65°25;39", "2147483648;0",
                                 "93 ;8", "93;8;30", "x;30", "93;8 30", "65°60′", "65°25′60″", "25′",
                                 "65°25″", "65°25′39″10", "65″25′", "2°23,3′4″", "°", "65°-25′",
                                 "4294967296°", "-2147483649;0"}) {
            QTest::addRow("%s: %s", locale, text) << l << QString::fromUtf8(text);
        }
    }
}

void NotationTest::refuses()
{
    QFETCH(QString, locale);
    QFETCH(QString, text);
    QLocale::setDefault(QLocale(locale));
    QVERIFY_THROWS_EXCEPTION(NumberError, TextToDouble(text));
}

// Only TextToDouble takes the notation; the integer readers and the decimal reader have to refuse
// it, while a plain "59" still reads.
void NotationTest::placeFieldsReadNoNotation()
{
    QLocale::setDefault(QLocale("ru_RU"));
    QCOMPARE(TextToInt32("59"), 59);
    QVERIFY_THROWS_EXCEPTION(NumberError, TextToInt32("59;0"));
    QVERIFY_THROWS_EXCEPTION(NumberError, TextToInt16("1°"));
    QVERIFY_THROWS_EXCEPTION(NumberError, DecimalTextToDouble("93;9"));
}

// The expected notation is given in ASCII and turned into the locale's writing by AsSplitWritesIt
// in writes(). An empty one means that the value cannot be written.
void NotationTest::writes_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("notation");
    // ASCII where the locale writes its numbers so (C, ru_RU, en_US), its
    // own digits and minus elsewhere (ar_EG, sv_SE's U+2212).
    for (const char *locale : {"C", "ru_RU", "en_US", "ar_EG", "sv_SE"}) {
        const auto row = [locale](const char *name, double value, const char *notation) {
            QTest::addRow("%s: %s", locale, name) << QString(locale) << value << QString(notation);
        };
        // Rounded to the nearest fifth, where the split's cut would end in
        // a run of 59s or one short.
        row("1.15", 1.15, "1;9");
        row("12.7", 12.7, "12;42");
        row("0.986, the help's Alfa-", 0.986, "0;59,9,36");
        // An exact case: 0.878125 × 60 = 52.6875, 0.6875 × 60 = 41.25, 0.25 × 60 = 15.
        row("spring in days of 94,5 and 92,2 degrees", 95.878125, "95;52,41,15");
        row("AlfaA of the defaults", kClassicalAlfaAValue, "65;25,43,37,16,21");
        row("Eks2 in parts of 60", 2.4820467492, "2;28,55,22,5,52");
        row("winter of the classical model", 90.12499999999, "90;7,30");
        // 90;7,30 is 90.125, only 1e-11 away, far less than half a fifth (about 6.4e-10).
        row("negative, one sign", -0.0001, "-0;0,0,21,36");
        row("negative parts", -2.5, "-2;30");
        // The minutes stay, so that the text is still the notation.
        row("whole", 94.0, "94;0");
        row("zero", 0.0, "0;0");
        row("negative zero", -0.0, "0;0");
        // A negative value that rounds to zero loses its minus as well.
        row("below half a fifth", -1e-12, "0;0");
        row("32-bit bottom", -2147483648.5, "-2147483648;30");
        // Doubles of this size lie about 2.4e-7 apart, so the literal is already 2147483648, one
        // more than the largest positive whole part.
        row("rounds beyond 32 bits", 2147483647.9999999999, "");
        row("beyond 32 bits", 3e9, "");
    }
}

void NotationTest::writes()
{
    QFETCH(QString, locale);
    QFETCH(double, value);
    QFETCH(QString, notation);
    QLocale::setDefault(QLocale(locale));
    const QString written = AsSplitWritesIt(notation);
    QCOMPARE(SexagesimalNotation(value), written);
    // Starts with a letter to show that the text is appended: what was there stays, and a value
    // without a notation returns false and adds nothing.
    std::string utf8 = "x";
    QCOMPARE(AppendSexagesimalNotation(utf8, value), !notation.isEmpty());
    QCOMPARE(QString::fromStdString(utf8), "x" + written);
    if (!notation.isEmpty())
        QCOMPARE(LocaleNotation(notation.toStdString()), written);
    // Where the locale has digits of its own, a single ASCII digit in the text would mean that
    // some place bypassed the locale.
    if (QLocale().zeroDigit() != "0")
        QVERIFY(std::none_of(written.begin(), written.end(), [](QChar c) { return c >= '0' && c <= '9'; }));
}

void NotationTest::fixedNotationInTheLocale()
{
    // The first number counts units of the last place and the second says how many places there
    // are: (93 × 60 + 9) × 60 = 335340 units of the second place.
    const FixedSexagesimal arc{(93 * 60 + 9) * 60, 2}; // 93;9,0
    QLocale::setDefault(QLocale::c());
    QCOMPARE(FixedNotation(arc), QString("93;9,0"));
    QCOMPARE(FixedNotation(arc, TrailingZeros::Dropped), QString("93;9"));
    QLocale::setDefault(QLocale("ar_EG"));
    QCOMPARE(FixedNotation(arc), QString("٩٣;٩,٠"));
    // -59 units of the first place are -0;59, so the minus has to appear although the whole part
    // is 0.
    QCOMPARE(FixedNotation(FixedSexagesimal{-59, 1}), QLocale().negativeSign() + "٠;٥٩");
    QCOMPARE(FixedNotation(arc), AsSplitWritesIt(QString::fromStdString(FixedText(arc))));
}

void NotationTest::writtenNotationReadsBackWithinHalfAFifth()
{
    // What is written reads back as a notation, and within half a fifth of
    // the value; the text of a value so read is the same text again: in
    // ASCII, and in the locale's own digits.
    for (const char *locale : {"ru_RU", "ar_EG"}) {
        QLocale::setDefault(QLocale(locale));
        // Built inside the loop from a constant seed, so both locales start from the same state
        // and a failure can be repeated.
        Random random(0x2545F4914F6CDD1DULL);
        // 777600000 is 60^5, the number of fifths in one whole; rounding to the nearest fifth is
        // off by half of one at most.
        const double halfAFifth = 0.5 / 777600000;
        for (int i = 0; i < 100000; ++i) {
            // The remainder is made signed before the subtraction, giving -2000000000 to
            // 2000000000. The divisor is at least 1, so the quotient stays within the 32-bit whole
            // part and must have a notation.
            const double value = double(qint64(random.next() % 4000000001ULL) - 2000000000)
                / double(1 + random.next() % 1000000);
            const QString text = SexagesimalNotation(value);
            QVERIFY2(!text.isEmpty(), qPrintable(Exact(value)));
            const std::optional<NotationNumber> read = ReadNotation(text);
            QVERIFY2(read, qPrintable(text));
            // The read double itself is rounded: allow for a few of its units.
            const double slack = 4 * std::fabs(value) * std::numeric_limits<double>::epsilon();
            QVERIFY2(std::fabs(read->value - value) <= halfAFifth + slack, qPrintable(text + " of " + Exact(value)));
            // Writing the value read back must not drift to a neighbouring fifth.
            QCOMPARE(SexagesimalNotation(read->value), text);
        }
    }
}

void NotationTest::splitOfANotationTextShowsItsPlaces_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("shown");
    // The last place stays 20 as typed: the places come from the text and are not cut anew from
    // the joined double, which could end one short.
    QTest::newRow("the places as written") << "65;25,43,37,16,20" << QStringList{"65", "25", "43", "37", "16", "20"};
    QTest::newRow("fewer places") << "93;9" << QStringList{"93", "9", "0", "0", "0", "0"};
    // The sign is shown on each place that is not zero, not just on the first.
    QTest::newRow("negative") << "-1°30′" << QStringList{"-1", "-30", "0", "0", "0", "0"};
    // 23,5 minutes are 23 and 30 seconds, but the value is split by cutting, and its double lies a
    // little below, hence 29,59,59,59.
    QTest::newRow("a fraction: the value's split") << "2°23,5′" << QStringList{"2", "23", "29", "59", "59", "59"};
    QTest::newRow("decimal: the value's split") << "0,986" << QStringList{"0", "59", "9", "35", "59", "59"};
}

void NotationTest::splitOfANotationTextShowsItsPlaces()
{
    QFETCH(QString, text);
    QFETCH(QStringList, shown);
    // The rows with "23,5" and "0,986" need a locale whose decimal sign is the comma.
    QLocale::setDefault(QLocale("ru_RU"));
    double value = 0;
    Sexagesimal record;
    QStringList got;
    // The callback gets the places one by one from the whole part to the fifths, so got can be
    // compared with the row in order.
    SplitSexagesimalText(text, value, record, [&got](SexagesimalPlace, const QString &place) { got << place; });
    QCOMPARE(got, shown);
    QCOMPARE(QString::number(record.Parts), shown[0]);
    QCOMPARE(QString::number(record.Fifths), shown[5]);

    // A text that is no number changes nothing.
    double kept = value;
    // "93;60" is refused for its place of 60, and the exception has to come before value or record
    // is written: both still hold the row's result below.
    QVERIFY_THROWS_EXCEPTION(NumberError, SplitSexagesimalText("93;60", kept, record, [](SexagesimalPlace, const QString &) {}));
    QVERIFY(SameDouble(kept, value));
    QCOMPARE(QString::number(record.Parts), shown[0]);
}

// The class is declared in this source file, so its moc output has to be included here. The main
// made by this macro creates no application object.
QTEST_APPLESS_MAIN(NotationTest)
#include "tst_notation.moc"
