// Seeded random texts and numbers against the number conversions and the
// sexagesimal arithmetic. A short run is part of the suite; a longer one:
//   VELKARIS_FUZZ_ITERATIONS=50000000 VELKARIS_FUZZ_SEED=7 build/tests/tst_fuzz

#include "tests/support/coretest.h"
#include "tests/support/seeded.h"

#include "core/model/numbers/numbererror.h"
#include "core/text/numbertext.h"
#include "core/model/numbers/sexagesimal.h"
#include "core/model/numbers/truncation.h"

#include <QLocale>

#include <QTest>

#include <cmath>
#include <cstring>
#include <limits>

using namespace velkaris;

namespace {

// Throws seeded random doubles and near-number texts at the number readers and writers, the
// truncation and the sexagesimal split and join, and checks rules that must hold for each input
// instead of expected results. AnyFiniteDouble supplies the numbers and AnyText builds its texts
// partly from them, both drawing from the generator passed in. init fetches the count and the seed
// before each test, and each test starts its own generator from the seed plus its own offset.
double AnyFiniteDouble(Random &random)
{
    for (;;) {
        double x;
        const quint64 bits = random.next();
        // Copies the bits unchanged into a double, so tiny, huge, infinite and NaN values can all
        // come up.
        std::memcpy(&x, &bits, sizeof x);
        switch (random.below(4)) {
        // Numbers of ordinary size: a whole number from -2000000000 to 2000000000 divided by 1 to
        // 1000000.
        case 0: x = double(qint64(random.next() % 4000000001ULL) - 2000000000) / (1 + random.below(1000000)); break;
        // The shift leaves 53 bits, as many as a double holds exactly; the power of two then runs
        // from -140 to 59.
        case 1: x = std::ldexp(double(random.next() >> 11), random.below(200) - 140); break;
        default: break;
        }
        // Raw bits may be an infinity or a NaN; then the loop draws again.
        if (std::isfinite(x))
            return random.below(2) ? x : -x;
    }
}

// A text near a number: a written number with a few characters changed,
// or characters that numbers are made of, or anything at all.
QString AnyText(Random &random)
{
    // Besides ASCII: no-break spaces, the minus sign U+2212, the Arabic-Indic digits 0 and 9 and
    // an invisible Arabic mark.
    static const char16_t alphabet[] = u"0123456789,.-+eE \u00a0\u2212\u202f\u0660\u0669\u061c'x";
    QString text;
    // Two cases of four share the edited number, so about half of the texts start from a written
    // number.
    switch (random.below(4)) {
    case 0:
    case 1: {
        text = DoubleToText(AnyFiniteDouble(random));
        for (int edits = random.below(4); edits > 0; --edits) {
            // The position may be just past the end. That suits an insertion; removing and
            // replacing check for it first.
            const int at = random.below(int(text.size()) + 1);
            // The array ends in a terminating zero, and the -1 keeps it from being drawn.
            const QChar c(alphabet[random.below(int(std::size(alphabet)) - 1)]);
            switch (random.below(3)) {
            case 0: text.insert(at, c); break;
            case 1: if (at < text.size()) text.remove(at, 1); break;
            default: if (at < text.size()) text[at] = c; break;
            }
        }
        break;
    }
    case 2:
        for (int n = random.below(24); n > 0; --n)
            text += QChar(alphabet[random.below(int(std::size(alphabet)) - 1)]);
        break;
    default:
        // Code units from 1 to 0xD7FF: no zero character and no surrogates.
        for (int n = random.below(12); n > 0; --n)
            text += QChar(char16_t(random.below(0xD7FF) + 1));
        break;
    }
    return text;
}

const char *const kLocales[] = {"ru_RU", "en_US", "de_DE", "C", "sv_SE", "ar_EG", "fr_FR"};


} // namespace

class FuzzTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup() { QLocale::setDefault(QLocale::c()); }
    void readingFailsOrGivesAFiniteNumberInRange_data();
    void readingFailsOrGivesAFiniteNumberInRange();
    void writtenNumbersReadBack_data();
    void writtenNumbersReadBack();
    void truncationNeverFails();
    void splitAndJoinNeverFailInRange();

private:
    quint64 iterations_ = 0;
    quint64 seed_ = 0;
};

void FuzzTest::init()
{
    // A variable that is unset or no number gives the default.
    iterations_ = EnvNumber("VELKARIS_FUZZ_ITERATIONS", 30000);
    seed_ = EnvNumber("VELKARIS_FUZZ_SEED", 20101);
}

void FuzzTest::readingFailsOrGivesAFiniteNumberInRange_data()
{
    QTest::addColumn<QString>("locale");
    for (const char *locale : kLocales)
        QTest::newRow(locale) << QString(locale);
}

void FuzzTest::readingFailsOrGivesAFiniteNumberInRange()
{
    QFETCH(QString, locale);
    QLocale::setDefault(QLocale(locale));
    // Each locale starts from the same seed.
    Random random(seed_);
    for (quint64 i = 0; i < iterations_; ++i) {
        const QString text = AnyText(random);
        double value = 0;
        bool read = true;
        try {
            // Result and success are kept, because the two integer readers below are judged
            // against them.
            value = TextToDouble(text);
        } catch (const NumberError &) {
            read = false;
        }
        QVERIFY2(!read || std::isfinite(value), qPrintable(text));
        try {
            const int16_t place = TextToInt16(text);
            // An integer may be read only where the double was read too, and with the same value.
            QVERIFY2(read && double(place) == value, qPrintable(text));
        } catch (const NumberError &) {
            // A refusal needs a cause: no number, a fraction, or out of range. "32768" may be
            // refused here, "59" may not.
            QVERIFY2(!read || value != std::trunc(value) || value < -32768 || value > 32767,
                     qPrintable(text));
        }
        try {
            const int32_t parts = TextToInt32(text);
            QVERIFY2(read && double(parts) == value, qPrintable(text));
        } catch (const NumberError &) {
            QVERIFY2(!read || value != std::trunc(value) || value < -2147483648.0
                         || value > 2147483647.0,
                     qPrintable(text));
        }
    }
}

void FuzzTest::writtenNumbersReadBack_data()
{
    readingFailsOrGivesAFiniteNumberInRange_data();
}

void FuzzTest::writtenNumbersReadBack()
{
    QFETCH(QString, locale);
    QLocale::setDefault(QLocale(locale));
    Random random(seed_ + 1);
    for (quint64 i = 0; i < iterations_; ++i) {
        const double x = AnyFiniteDouble(random);
        const QString text = DoubleToText(x);
        double back = 0;
        try {
            back = TextToDouble(text);
        } catch (const NumberError &) {
            QFAIL(qPrintable("cannot read back " + text + " of " + Exact(x)));
        }
        // Equality alone cannot tell 0 from -0, so the signs are compared as well. A negative zero
        // has to come back as a positive one.
        QVERIFY2(back == x && std::signbit(back) == (std::signbit(x) && x != 0),
                 qPrintable(text + " of " + Exact(x)));
    }
    for (int16_t place : {int16_t(-32768), int16_t(-59), int16_t(0), int16_t(59), int16_t(32767)})
        QCOMPARE(TextToInt16(Int16ToText(place)), place);
}

void FuzzTest::truncationNeverFails()
{
    QLocale::setDefault(QLocale("ru_RU"));
    Random random(seed_ + 2);
    for (quint64 i = 0; i < iterations_; ++i) {
        const double x = AnyFiniteDouble(random);
        const double cut = TruncateForDisplay(x);
        QVERIFY2(std::isfinite(cut), qPrintable(Exact(x)));
        // Cutting must not move a number away from zero; the factor leaves room for rounding in
        // the last bits.
        QVERIFY2(std::fabs(cut) <= std::fabs(x) * (1 + 1e-15), qPrintable(Exact(x)));
        if (std::fabs(x) < 1000)
            QVERIFY2(TextToDouble(DoubleToText(cut)) == cut, qPrintable(Exact(x)));
    }
}

void FuzzTest::splitAndJoinNeverFailInRange()
{
    Random random(seed_ + 3);
    for (quint64 i = 0; i < iterations_; ++i) {
        double value = AnyFiniteDouble(random);
        // Only a whole part beyond this bound excuses an error. A split that succeeds beyond it is
        // accepted too.
        const bool fits = std::fabs(std::trunc(value)) <= 2147483647.0;
        Sexagesimal record;
        try {
            SplitSexagesimal(value, record, [](SexagesimalPlace, const QString &) {});
            for (int16_t place : {record.Minutes, record.Seconds, record.Thirds, record.Fourths, record.Fifths})
                QVERIFY(place >= -59 && place <= 59);
        } catch (const NumberError &) {
            QVERIFY2(!fits, qPrintable(Exact(value)));
        }
        // The casts keep the low bits, so the places go far beyond the 59 that a split gives.
        const Sexagesimal places{int32_t(random.next()), int16_t(random.next()), int16_t(random.next()),
                                 int16_t(random.next()), int16_t(random.next()), int16_t(random.next())};
        const double joined = JoinSexagesimal(places);
        // The largest sum is 2147483648 + 32768/60 + 32768/3600 + ..., about 2147484203.4, just
        // under the bound.
        QVERIFY(std::isfinite(joined) && std::fabs(joined) < 2147484204.0);
    }
}

QTEST_APPLESS_MAIN(FuzzTest)
#include "tst_fuzz.moc"
