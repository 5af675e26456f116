/*
 * Checks the instants of equinoxes and solstices and the season lengths derived from them, for the
 * years -1000 to 3000. The first slots compare the resource with the file named by the build and
 * test the parser, on the shipped text and on texts with a piece replaced. The later ones follow
 * the data upwards: SolarEventJde for one event, SeasonInstantsOf for the five instants that bound
 * a year's seasons, and ModernSeasonsOf for the days between them. One table of mean instants
 * serves the years up to 999 and another those from 1000, so the chosen years crowd around that
 * change and the ends of the range.
 */
#include "core/model/modern/equinoxdata.h"
#include "core/model/modern/equinoxes.h"

#include <QFile>
#include <QTest>

#include <bit>
#include <climits>
#include <cmath>
#include <cstdint>

using namespace velkaris;

// The expected instants and lengths were evaluated from the file's
// formulas and coefficients with 50 significant digits. Double arithmetic
// keeps them to well within kTolerance (under a millisecond).

namespace {

// In days, so about 0.86 ms. Near Julian day 2450000 neighbouring doubles are some 4.7e-10 apart,
// which leaves room for about twenty such steps of rounding.
constexpr double kTolerance = 1e-8;

QByteArray ResourceText()
{
    QFile file(QStringLiteral(":/data/meeus-equinoxes.tsv"));
    // The parser slots edit this text, so a missing resource stops the program at once and does
    // not let them run on nothing.
    if (!file.open(QIODevice::ReadOnly))
        qFatal("the resource is missing");
    return file.readAll();
}

std::string_view View(const QByteArray &text)
{
    // The view points into the caller's QByteArray and carries its length, so that array must
    // outlive the parse and stay unchanged during it.
    return std::string_view(text.constData(), size_t(text.size()));
}

// For values that have to be identical: coefficients read from the same figures, or one instant
// reached by two calls. Results held against the tables of expected values get kTolerance instead.
bool SameBits(double a, double b)
{
    return std::bit_cast<uint64_t>(a) == std::bit_cast<uint64_t>(b);
}

QByteArray Message(const char *what, double got, double want)
{
    // Ten decimals show two places beyond the tolerance, enough to see by how much a value misses.
    return QByteArray(what) + ": " + QByteArray::number(got, 'f', 10) + ", expected "
        + QByteArray::number(want, 'f', 10);
}

} // namespace

class EquinoxesTest : public QObject
{
    Q_OBJECT

private slots:
    void resourceIsTheShippedFile();
    void shippedCoefficients();
    void parseAccepts_data();
    void parseAccepts();
    void parseRefuses_data();
    void parseRefuses();
    void meeusExample27a();
    void instants_data();
    void instants();
    void seasons_data();
    void seasons();
    void nextMarchIsTheNextYearsEquinox();
    void outsideTheRange_data();
    void outsideTheRange();
};

void EquinoxesTest::resourceIsTheShippedFile()
{
    // Bytes are compared, so a change to the file that did not reach the compiled resource fails
    // here.
    QFile shipped(QStringLiteral(VELKARIS_EQUINOX_FILE));
    QVERIFY(shipped.open(QIODevice::ReadOnly));
    QCOMPARE(ResourceText(), shipped.readAll());
}

void EquinoxesTest::shippedCoefficients()
{
    const EquinoxData &data = ShippedEquinoxData();
    // The number of an event is its row in both tables. The samples take coefficients from both
    // ends of a row and the first and last of the 24 terms, where a shift by one place would show.
    const auto march = static_cast<int>(SolarEvent::MarchEquinox);
    const auto december = static_cast<int>(SolarEvent::DecemberSolstice);
    const struct {
        const char *what;
        double got, want;
    } values[] = {
        {"27.A march c0", data.table27A[march][0], 1721139.29189},
        {"27.A march c4", data.table27A[march][4], -0.00071},
        {"27.A december c1", data.table27A[december][1], 365242.88257},
        {"27.B march c0", data.table27B[march][0], 2451623.80984},
        {"27.B december c4", data.table27B[december][4], 0.00032},
        {"first term A", data.terms[0].a, 485},
        {"first term B", data.terms[0].b, 324.96},
        {"first term C", data.terms[0].c, 1934.136},
        {"last term A", data.terms[23].a, 8},
        {"last term B", data.terms[23].b, 15.45},
        {"last term C", data.terms[23].c, 16859.074},
    };
    for (const auto &value : values)
        QVERIFY2(SameBits(value.got, value.want), Message(value.what, value.got, value.want));
}

void EquinoxesTest::parseAccepts_data()
{
    QTest::addColumn<QByteArray>("from");
    QTest::addColumn<QByteArray>("to");

    const QByteArray march =
        "27.B\tmarch\t2451623.80984\t365242.37404\t0.05169\t-0.00411\t-0.00057\n";
    const QByteArray june =
        "27.B\tjune\t2451716.56767\t365241.62603\t0.00325\t0.00888\t-0.00030\n";
    QTest::newRow("the shipped text") << QByteArray() << QByteArray();
    // The last term ends the text, so taking away its newline leaves a final line without one,
    // which must still count as a term.
    QTest::newRow("no newline at the end") << QByteArray("16859.074\n") << QByteArray("16859.074");
    QTest::newRow("a comment between rows") << march << "# 27.B\n" + march;
    // A row carries its table and event, so the order of the rows is free. March and June of 27.B
    // follow each other in the file, which lets one replacement swap them.
    QTest::newRow("rows in another order") << march + june << june + march;
}

// Each text gives the coefficients of the shipped one.
void EquinoxesTest::parseAccepts()
{
    QFETCH(QByteArray, from);
    QFETCH(QByteArray, to);
    QByteArray text = ResourceText();
    QVERIFY(text.contains(from));
    text.replace(from, to);
    // The view is read while text is still alive in this scope; the result is then compared figure
    // by figure with the shipped data.
    const EquinoxData data = ParseEquinoxData(View(text));
    const EquinoxData &shipped = ShippedEquinoxData();
    // Four events with five coefficients each, in both tables.
    for (int event = 0; event < 4; ++event) {
        for (int i = 0; i < 5; ++i) {
            QVERIFY(SameBits(data.table27A[event][i], shipped.table27A[event][i]));
            QVERIFY(SameBits(data.table27B[event][i], shipped.table27B[event][i]));
        }
    }
    for (int i = 0; i < 24; ++i) {
        QVERIFY(SameBits(data.terms[i].a, shipped.terms[i].a));
        QVERIFY(SameBits(data.terms[i].b, shipped.terms[i].b));
        QVERIFY(SameBits(data.terms[i].c, shipped.terms[i].c));
    }
}

void EquinoxesTest::parseRefuses_data()
{
    QTest::addColumn<QByteArray>("from");
    QTest::addColumn<QByteArray>("to");
    QTest::addColumn<QString>("message");

    const QString meanHeader = "the header \"table\tevent\tc0\tc1\tc2\tc3\tc4\"";
    QTest::newRow("empty") << QByteArray() << QByteArray()
                           << "the file ends before " + meanHeader;
    QTest::newRow("no header") << QByteArray("table\tevent") << QByteArray("table event")
                               << "line 10: " + meanHeader + " is expected";
    QTest::newRow("unknown table") << QByteArray("27.B\tjune") << QByteArray("27.C\tjune")
                                   << "line 16: \"27.C\" is neither table 27.A nor 27.B";
    QTest::newRow("unknown event") << QByteArray("27.A\tseptember") << QByteArray("27.A\tautumn")
                                   << "line 13: \"autumn\" is no event";
    // The December row becomes a second June, so there are still eight rows. Counting them would
    // not notice it; the repeat has to be caught at the row itself.
    QTest::newRow("a row twice") << QByteArray("27.B\tdecember") << QByteArray("27.B\tjune")
                                 << "line 18: a second row for 27.B june";
    QTest::newRow("seven rows")
        << QByteArray("27.A\tdecember\t1721414.39987\t365242.88257\t-0.00769\t-0.00933\t-0.00006\n")
        << QByteArray() << "line 18: 8 rows of mean instants are expected";
    QTest::newRow("a coefficient missing") << QByteArray("\t-0.00006\n") << QByteArray("\n")
                                           << "line 14: a row of the mean instants has 7 fields";
    QTest::newRow("a decimal comma") << QByteArray("365242.37404") << QByteArray("365242,37404")
                                     << "line 15: \"365242,37404\" is no number";
    // The number format is narrow: neither a leading plus nor a comma is taken, though the value
    // would be clear to a reader.
    QTest::newRow("a plus sign") << QByteArray("\t0.00325") << QByteArray("\t+0.00325")
                                 << "line 16: \"+0.00325\" is no number";
    // Common number parsers read inf as a value, so being finite is a condition of its own.
    QTest::newRow("infinity") << QByteArray("\t0.00888\t") << QByteArray("\tinf\t")
                              << "line 16: \"inf\" is no number";
    QTest::newRow("an empty field") << QByteArray("\t0.00337\t") << QByteArray("\t\t")
                                    << "line 17: \"\" is no number";
    QTest::newRow("no terms header") << QByteArray("\nA\tB\tC\n") << QByteArray("\nA\tB\n")
                                     << "line 19: the header \"A\tB\tC\" is expected";
    QTest::newRow("an empty line") << QByteArray("\nA\tB\tC\n") << QByteArray("\n\nA\tB\tC\n")
                                   << "line 19: the header \"A\tB\tC\" is expected";
    QTest::newRow("a term of two fields") << QByteArray("\n8\t15.45\t16859.074")
                                          << QByteArray("\n8\t15.45")
                                          << "line 43: a periodic term has 3 fields";
    // A missing term is noticed when the text runs out, so the message has no line number. A term
    // too many is met on its own line, 44.
    QTest::newRow("23 terms") << QByteArray("8\t15.45\t16859.074\n") << QByteArray()
                              << "the file ends before the 24 periodic terms";
    QTest::newRow("25 terms") << QByteArray("16859.074\n") << QByteArray("16859.074\n1\t2\t3\n")
                              << "line 44: the file goes on after the 24th periodic term";
}

// A row with `from` empty parses `to` alone.
void EquinoxesTest::parseRefuses()
{
    QFETCH(QByteArray, from);
    QFETCH(QByteArray, to);
    QFETCH(QString, message);
    QByteArray text = to;
    if (!from.isEmpty()) {
        text = ResourceText();
        // Makes sure that the case really damages the text: if the piece were gone from the
        // shipped file, replace() would change nothing and the parser would rightly accept the
        // result.
        QVERIFY(text.contains(from));
        text.replace(from, to);
    }
    // QFAIL ends the slot when the parser returns normally. The message is compared whole, so a
    // change of wording in the parser has to be carried into the table.
    try {
        ParseEquinoxData(View(text));
        QFAIL("the text was accepted");
    } catch (const EquinoxDataError &error) {
        QCOMPARE(QString::fromUtf8(error.what()), message);
    }
}

void EquinoxesTest::meeusExample27a()
{
    // An example at five decimals, apart from the longer values in instants_data: 2437837.3924482
    // rounds to 2437837.39245.
    const std::optional<double> jde = SolarEventJde(1962, SolarEvent::JuneSolstice);
    QVERIFY(jde);
    QCOMPARE(QString::number(*jde, 'f', 5), QStringLiteral("2437837.39245"));
}

void EquinoxesTest::instants_data()
{
    QTest::addColumn<int>("year");
    QTest::addColumn<double>("march");
    QTest::addColumn<double>("june");
    QTest::addColumn<double>("september");
    QTest::addColumn<double>("december");
    QTest::addColumn<double>("nextMarch");

    QTest::newRow("-1000, 27.A's first") << -1000 << 1355897.2172841946 << 1355991.4671948214
                                         << 1356083.0970227239 << 1356171.5187288453
                                         << 1356262.4600857801;
    QTest::newRow("0, 1 BC") << 0 << 1721139.2854208033 << 1721233.2490084953 << 1721325.6986467885
                             << 1721414.3917923405 << 1721504.5282664021;
    // The next March of 999 is the same number as the March of 1000 in the row below,
    // 2086381.4851845614, so this year begins with an instant from one table and ends with one
    // from the other.
    QTest::newRow("999, 27.A's last") << 999 << 2086016.2475289593 << 2086109.6916142585
                                      << 2086202.840042201 << 2086292.021416919
                                      << 2086381.4851845614;
    QTest::newRow("1000, 27.B's first") << 1000 << 2086381.4851845614 << 2086474.9337306113
                                        << 2086568.0821673131 << 2086657.2643419096
                                        << 2086746.7302834133;
    QTest::newRow("1962") << 1962 << 2437744.6044234514 << 2437837.3924482405
                          << 2437931.0253737731 << 2438020.8440617383 << 2438109.8475962006;
    QTest::newRow("2000") << 2000 << 2451623.8169943926 << 2451716.5755480495
                          << 2451810.2284056334 << 2451900.0685689849 << 2451989.063937689;
    // The last year still has a next March, that of 3001, although SolarEventJde gives no answer
    // when asked for 3001 itself.
    QTest::newRow("3000, the last") << 3000 << 2816866.2279394009 << 2816958.2039690093
                                    << 2817052.1175617766 << 2817142.7209737551
                                    << 2817231.4692970722;
}

void EquinoxesTest::instants()
{
    QFETCH(int, year);
    QFETCH(double, march);
    QFETCH(double, june);
    QFETCH(double, september);
    QFETCH(double, december);
    QFETCH(double, nextMarch);
    const std::optional<SeasonInstants> got = SeasonInstantsOf(year);
    QVERIFY(got);
    const struct {
        const char *what;
        double got, want;
        SolarEvent event;
    } values[] = {
        {"march", got->march, march, SolarEvent::MarchEquinox},
        {"june", got->june, june, SolarEvent::JuneSolstice},
        {"september", got->september, september, SolarEvent::SeptemberEquinox},
        {"december", got->december, december, SolarEvent::DecemberSolstice},
    };
    for (const auto &value : values) {
        QVERIFY2(std::abs(value.got - value.want) <= kTolerance,
                 Message(value.what, value.got, value.want));
        // The single event and the year's instant must be the same double and not merely close, so
        // callers may mix the two functions.
        const std::optional<double> single = SolarEventJde(year, value.event);
        QVERIFY(single);
        QVERIFY2(SameBits(*single, value.got), Message(value.what, *single, value.got));
    }
    // Stands outside the loop because this instant belongs to the following year, and after 3000
    // there is no single event to hold it against.
    QVERIFY2(std::abs(got->nextMarch - nextMarch) <= kTolerance,
             Message("next march", got->nextMarch, nextMarch));
}

void EquinoxesTest::seasons_data()
{
    QTest::addColumn<int>("year");
    QTest::addColumn<double>("spring");
    QTest::addColumn<double>("summer");
    QTest::addColumn<double>("autumn");
    QTest::addColumn<double>("winter");
    QTest::addColumn<double>("yearDays");

    QTest::newRow("-1000") << -1000 << 94.249910626837 << 91.629827902448 << 88.421706121442
                           << 90.941356934823 << 365.24280158555;
    QTest::newRow("0") << 0 << 93.963587692076 << 92.449638293114 << 88.693145552088
                       << 90.136474061586 << 365.24284559886;
    QTest::newRow("999") << 999 << 93.444085299261 << 93.148427942494 << 89.181374717995
                         << 89.463767642359 << 365.23765560211;
    QTest::newRow("1000") << 1000 << 93.448546049951 << 93.148436701755 << 89.182174596495
                          << 89.465941503762 << 365.24509885196;
    // A season is the difference of two instants in instants_data: for spring 2451716.57554805 -
    // 2451623.81699439 = 92.75855366. The four seasons add up to the year, 365.24694330.
    QTest::newRow("2000") << 2000 << 92.758553656898 << 93.652857583901 << 89.840163351519
                          << 88.995368704052 << 365.24694329637;
    QTest::newRow("3000") << 3000 << 91.976029608401 << 93.913592767295 << 90.60341197854
                          << 88.748323317149 << 365.24135767138;
}

void EquinoxesTest::seasons()
{
    QFETCH(int, year);
    QFETCH(double, spring);
    QFETCH(double, summer);
    QFETCH(double, autumn);
    QFETCH(double, winter);
    QFETCH(double, yearDays);
    const std::optional<ModernSeasons> got = ModernSeasonsOf(year);
    QVERIFY(got);
    const struct {
        const char *what;
        double got, want;
    } values[] = {
        {"spring", got->spring, spring},
        {"summer", got->summer, summer},
        {"autumn", got->autumn, autumn},
        {"winter", got->winter, winter},
        {"year", got->year, yearDays},
    };
    // A difference of two Julian days keeps their absolute rounding error, a few 1e-10 of a day,
    // however short the season is. The lengths therefore get the same tolerance as the instants.
    for (const auto &value : values)
        QVERIFY2(std::abs(value.got - value.want) <= kTolerance,
                 Message(value.what, value.got, value.want));
}

// The seasons of 999 end at the equinox of 1000 that table 27.B gives.
void EquinoxesTest::nextMarchIsTheNextYearsEquinox()
{
    // 998 stays within the first table, 999 crosses into the second, and 2999 leads to the last
    // year that can be asked for. 3000 has no place here, since SolarEventJde gives nothing for
    // 3001.
    for (int year : {-1000, 998, 999, 1000, 2999}) {
        const std::optional<double> next = SolarEventJde(year + 1, SolarEvent::MarchEquinox);
        QVERIFY(next);
        // The optional is read without a check because the listed years lie in the range. The
        // message names the year, as the loop has no table rows to do so.
        QVERIFY2(SameBits(SeasonInstantsOf(year)->nextMarch, *next), QByteArray::number(year));
    }
}

void EquinoxesTest::outsideTheRange_data()
{
    QTest::addColumn<int>("year");
    QTest::addColumn<bool>("inRange");

    // The extreme ints guard the step to the following year: year + 1 would overflow for INT_MAX
    // if it were done before the range is tested.
    QTest::newRow("INT_MIN") << INT_MIN << false;
    QTest::newRow("-1001") << -1001 << false;
    QTest::newRow("-1000") << -1000 << true;
    QTest::newRow("3000") << 3000 << true;
    QTest::newRow("3001") << 3001 << false;
    QTest::newRow("INT_MAX") << INT_MAX << false;
}

void EquinoxesTest::outsideTheRange()
{
    QFETCH(int, year);
    QFETCH(bool, inRange);
    // Pinned as numbers because the rows of the table are written around them; both ends belong to
    // the range.
    QCOMPARE(kFirstSeasonsYear, -1000);
    QCOMPARE(kLastSeasonsYear, 3000);
    QCOMPARE(InSeasonsRange(year), inRange);
    for (SolarEvent event : kSolarEvents)
        QCOMPARE(SolarEventJde(year, event).has_value(), inRange);
    // InSeasonsRange and the three functions have to agree on one range, so a caller who has
    // tested the year can count on a value from each.
    QCOMPARE(SeasonInstantsOf(year).has_value(), inRange);
    QCOMPARE(ModernSeasonsOf(year).has_value(), inRange);
}

QTEST_GUILESS_MAIN(EquinoxesTest)
#include "tst_equinoxes.moc"
