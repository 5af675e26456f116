/*
 * Checks the table of delta T formulas: that the resource equals the file named by the build, that
 * the parser builds the expected rows and refuses damaged text with an exact message, and that the
 * rows give the right seconds at chosen years. The parser slots take the resource text, replace a
 * piece of it and parse the result, so their tables hold just the piece and its replacement.
 * Accepted variants are compared with ShippedDeltaTRows(), which shippedRows samples on its own
 * against literal figures. The value slots go through DeltaTSeconds with a decimal year and
 * through DeltaTAt with a Julian day.
 */
#include "core/model/time/calendar.h"
#include "core/model/time/deltat.h"

#include <QFile>
#include <QTest>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>

using namespace velkaris;

// Lets a Calendar travel in a QVariant, for the columns of atInstants_data. The macro specializes
// a template, so it has to stand outside the namespaces.
Q_DECLARE_METATYPE(velkaris::Calendar)

// The expected values were evaluated from the file's coefficients in exact
// rational arithmetic.

namespace {

QByteArray ResourceText()
{
    QFile file(QStringLiteral(":/data/delta-t.tsv"));
    // Without the text the slots that edit it mean nothing, so a missing resource stops the
    // program and not just one slot.
    if (!file.open(QIODevice::ReadOnly))
        qFatal("the resource is missing");
    return file.readAll();
}

std::string_view View(const QByteArray &text)
{
    // Borrows the bytes without copying them; the QByteArray has to live as long as the view is
    // read.
    return std::string_view(text.constData(), size_t(text.size()));
}

bool SameBits(double a, double b)
{
    return std::bit_cast<uint64_t>(a) == std::bit_cast<uint64_t>(b);
}

// The sizes are compared before the loops index both sides, and the presence of the linear term
// before either one is read. Doubles go through SameBits, so infinite ends compare like any other
// value.
bool SameRows(const std::vector<DeltaTRow> &a, const std::vector<DeltaTRow> &b)
{
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i) {
        const DeltaTRow &x = a[i];
        const DeltaTRow &y = b[i];
        if (!SameBits(x.from, y.from) || !SameBits(x.to, y.to) || x.variable != y.variable
            || !SameBits(x.origin, y.origin) || x.coefficients.size() != y.coefficients.size()
            || x.linear.has_value() != y.linear.has_value())
            return false;
        for (size_t j = 0; j < x.coefficients.size(); ++j) {
            if (!SameBits(x.coefficients[j], y.coefficients[j]))
                return false;
        }
        if (x.linear && (!SameBits(x.linear->factor, y.linear->factor) || !SameBits(x.linear->year, y.linear->year)))
            return false;
    }
    return true;
}

QByteArray Seconds(double value)
{
    // Ten decimals, one more than the tolerance of 1e-9, so a value that just fails still shows
    // its difference.
    return QByteArray::number(value, 'f', 10);
}

} // namespace

class DeltaTTest : public QObject
{
    Q_OBJECT

private slots:
    void resourceIsTheShippedFile();
    void shippedRows();
    void parseAccepts_data();
    void parseAccepts();
    void parseRefuses_data();
    void parseRefuses();
    void borders_data();
    void borders();
    void atInstants_data();
    void atInstants();
};

void DeltaTTest::resourceIsTheShippedFile()
{
    // The macro is a path that the build supplies. Neither side is opened in text mode, so a
    // changed line ending counts as a difference.
    QFile shipped(QStringLiteral(VELKARIS_DELTAT_FILE));
    QVERIFY(shipped.open(QIODevice::ReadOnly));
    QCOMPARE(ResourceText(), shipped.readAll());
}

// The figures of the file as the rows hold them: fractions as quotients,
// the ends infinite, the long-term row as its parabola and linear term.
void DeltaTTest::shippedRows()
{
    // Rows are picked by index, and the indices follow the border years: row 0 ends at -500, row 3
    // begins at 1600, row 10 at 1961 and row 13 at 2050. A row added to the file or split in two
    // moves them.
    const std::vector<DeltaTRow> &rows = ShippedDeltaTRows();
    QCOMPARE(rows.size(), size_t(15));
    const double infinity = std::numeric_limits<double>::infinity();
    QVERIFY(rows.front().from == -infinity && rows.front().to == -500);
    QVERIFY(rows.back().from == 2150 && rows.back().to == infinity);
    const DeltaTRow &r1600 = rows[3];
    QVERIFY(r1600.variable == DeltaTVariable::Years && r1600.origin == 1600);
    // Coefficients stand in rising powers of the variable, so back() belongs to the highest power
    // and front() is the value at the origin.
    QVERIFY(SameBits(r1600.coefficients.back(), 1.0 / 7129));
    QVERIFY(SameBits(rows[10].coefficients[2], -1.0 / 260));
    const DeltaTRow &r500 = rows[2];
    QVERIFY(r500.variable == DeltaTVariable::Centuries && r500.origin == 1000);
    QVERIFY(SameBits(r500.coefficients[6], 0.0083572073));
    QVERIFY(rows[1].origin == 0 && rows[1].variable == DeltaTVariable::Centuries);
    const DeltaTRow &r2050 = rows[13];
    QVERIFY(r2050.linear && r2050.linear->factor == 0.5628 && r2050.linear->year == 2150);
    QVERIFY(r2050.coefficients == (std::vector<double>{-20, 0, 32}) && r2050.origin == 1820);
}

void DeltaTTest::parseAccepts_data()
{
    QTest::addColumn<QByteArray>("from");
    QTest::addColumn<QByteArray>("to");
    // Both pieces are empty, so the replacement changes nothing and the shipped text is parsed as
    // it is.
    QTest::newRow("the shipped text") << QByteArray() << QByteArray();
    const QByteArray last = "2150\tinf\tu=(y-1820)/100\t-20\t0\t32\n";
    QTest::newRow("no newline at the end") << last << last.chopped(1);
    QTest::newRow("a comment between rows") << QByteArray("\n1600\t") << QByteArray("\n# 1600\n1600\t");
    // The numerator of a fraction may itself be a decimal; the quotient must still come out with
    // the same bits.
    QTest::newRow("a fraction as a decimal") << QByteArray("1/7129") << QByteArray("1.0/7129");
}

void DeltaTTest::parseAccepts()
{
    QFETCH(QByteArray, from);
    QFETCH(QByteArray, to);
    QByteArray text = ResourceText();
    QVERIFY(text.contains(from));
    text.replace(from, to);
    QVERIFY(SameRows(ParseDeltaTRows(View(text)), ShippedDeltaTRows()));
}

void DeltaTTest::parseRefuses_data()
{
    QTest::addColumn<QByteArray>("from");
    QTest::addColumn<QByteArray>("to");
    QTest::addColumn<QString>("message");

    const QString header = "the header \"from\tto\tx\tcoefficients\"";
    QTest::newRow("empty") << QByteArray() << QByteArray() << "the file ends before " + header;
    QTest::newRow("no header") << QByteArray("from\tto") << QByteArray("from to")
                               << "line 9: " + header + " is expected";
    // Rows have to join: the row before ends at 500, so a row from 501 would leave the years
    // between without a formula.
    QTest::newRow("a gap") << QByteArray("\n500\t1600") << QByteArray("\n501\t1600")
                           << "line 12: the row begins at 501, not where the row before ends";
    QTest::newRow("-inf in the middle") << QByteArray("\n500\t1600") << QByteArray("\n-inf\t1600")
                                        << "line 12: the row begins at -inf, not where the row before ends";
    QTest::newRow("a row that ends where it begins")
        << QByteArray("1600\t1700\t") << QByteArray("1600\t1600\t")
        << "line 13: the row ends at 1600, not after it begins";
    QTest::newRow("a from that is no number") << QByteArray("\n500\t1600") << QByteArray("\nfive\t1600")
                                              << "line 12: \"five\" is no number";
    QTest::newRow("an unknown variable") << QByteArray("t=y-1600") << QByteArray("v=y-1600")
                                         << "line 13: \"v=y-1600\" is no variable u=(y-C)/100, u=y/100 or t=y-C";
    QTest::newRow("centuries of ten years") << QByteArray("u=(y-1000)/100") << QByteArray("u=(y-1000)/10")
                                            << "line 12: \"u=(y-1000)/10\" is no variable u=(y-C)/100, u=y/100 or t=y-C";
    QTest::newRow("an origin that is no number") << QByteArray("t=y-1700") << QByteArray("t=y-17OO")
                                                  << "line 14: \"t=y-17OO\" is no variable u=(y-C)/100, u=y/100 or t=y-C";
    QTest::newRow("a fraction over zero") << QByteArray("1/7129") << QByteArray("1/0")
                                          << "line 13: \"1/0\" is no number and no fraction";
    QTest::newRow("half a fraction") << QByteArray("1/7129") << QByteArray("1/")
                                     << "line 13: \"1/\" is no number and no fraction";
    QTest::newRow("a decimal comma") << QByteArray("120\t-0.9808") << QByteArray("120\t-0,9808")
                                     << "line 13: \"-0,9808\" is no number";
    // inf is valid as the outer end of the last row, but not as a coefficient.
    QTest::newRow("an infinite coefficient") << QByteArray("\t0.1603\t") << QByteArray("\tinf\t")
                                             << "line 14: \"inf\" is no number";
    QTest::newRow("no coefficient") << QByteArray("\t62.92\t0.32217\t0.005589") << QByteArray()
                                    << "line 22: a row has from, to, x and at least one coefficient";
    // An empty line is not passed over as a comment is; it is taken for a row with too few fields.
    QTest::newRow("an empty line") << QByteArray("\n2150\t") << QByteArray("\n\n2150\t")
                                   << "line 24: a row has from, to, x and at least one coefficient";
    // The escapes are the UTF-8 minus sign and middle dot of the file. In such a literal the
    // character after an escape must not be a hex digit, or it would be drawn into the escape. The
    // first sign alone is replaced, so the message still shows the second as the file has it.
    QTest::newRow("long with ASCII minus signs")
        << QByteArray("long \xe2\x88\x92 0.5628") << QByteArray("long - 0.5628")
        << QString::fromUtf8("line 23: \"long - 0.5628\xc2\xb7(2150 \xe2\x88\x92 y)\" is not \"long \xe2\x88\x92 K\xc2\xb7(Y \xe2\x88\x92 y)\"");
    QTest::newRow("long without its factor")
        << QByteArray("0.5628\xc2\xb7") << QByteArray("0.5628*")
        << QString::fromUtf8("line 23: \"long \xe2\x88\x92 0.5628*(2150 \xe2\x88\x92 y)\" is not \"long \xe2\x88\x92 K\xc2\xb7(Y \xe2\x88\x92 y)\"");
    // The word long stands for one fixed parabola, in centuries from 1820, so the row's own
    // variable has to be that one.
    QTest::newRow("long in another variable")
        << QByteArray("2150\tu=(y-1820)/100\tlong") << QByteArray("2150\tt=y-2000\tlong")
        << "line 23: \"long\" is a parabola in u=(y-1820)/100";
    QTest::newRow("no row to inf") << QByteArray("\n2150\tinf\tu=(y-1820)/100\t-20\t0\t32\n") << QByteArray("\n")
                                   << "the file ends before the row to inf";
    QTest::newRow("a row after inf") << QByteArray("2150\tinf\tu=(y-1820)/100\t-20\t0\t32\n")
                                     << QByteArray("2150\tinf\tu=(y-1820)/100\t-20\t0\t32\ninf\t3000\tt=y-0\t1\n")
                                     << "line 25: the file goes on after the row to inf";
}

// A row with `from` empty parses `to` alone.
void DeltaTTest::parseRefuses()
{
    QFETCH(QByteArray, from);
    QFETCH(QByteArray, to);
    QFETCH(QString, message);
    QByteArray text = to;
    if (!from.isEmpty()) {
        text = ResourceText();
        // If the shipped file changes and no longer has the piece, the case fails here and not
        // with a puzzling message further on.
        QVERIFY(text.contains(from));
        text.replace(from, to);
    }
    // The whole message is compared, line number included. When nothing is thrown, QFAIL ends the
    // slot; an exception of another type is not caught here.
    try {
        ParseDeltaTRows(View(text));
        QFAIL("the text was accepted");
    } catch (const ShippedTableError &error) {
        QCOMPARE(QString::fromUtf8(error.what()), message);
    }
}

void DeltaTTest::borders_data()
{
    QTest::addColumn<double>("year");
    QTest::addColumn<double>("at");    // by the row that begins there
    QTest::addColumn<double>("below"); // by the row that ends there, in the limit
    QTest::newRow("-500") << -500.0 << 17203.6563390625 << 17203.68;
    QTest::newRow("500") << 500.0 << 5710.0446703125 << 5710.1317890625;
    // 1600 is the origin of its own row, so the value there is the bare first coefficient, 120.
    QTest::newRow("1600") << 1600.0 << 120.0 << 120.2511145408;
    QTest::newRow("1700") << 1700.0 << 8.83 << 8.99212792818067;
    QTest::newRow("1800") << 1800.0 << 13.72 << 13.756124361158433;
    QTest::newRow("1860") << 1860.0 << 7.62 << 7.56982;
    QTest::newRow("1900") << 1900.0 << -2.79 << -2.701599631931519;
    QTest::newRow("1920") << 1920.0 << 21.2 << 21.18762;
    QTest::newRow("1941") << 1941.0 << 24.773141433749373 << 24.7722596;
    QTest::newRow("1961") << 1961.0 << 33.579880865652456 << 33.55026227439165;
    QTest::newRow("1986") << 1986.0 << 54.87773753824 << 54.867854938932936;
    QTest::newRow("2005") << 2005.0 << 64.670575 << 64.72064621875;
    // By the row from 2050, u = (2050 - 1820) / 100 = 2.3, and -20 + 32 * 2.3 * 2.3 - 0.5628 *
    // (2150 - 2050) = 149.28 - 56.28 = 93.
    QTest::newRow("2050") << 2050.0 << 93.0 << 93.001;
    // The linear term 0.5628 * (2150 - y) has shrunk to zero here, so the two rows meet. Unlike
    // the other borders, this one cannot tell which row was used.
    QTest::newRow("2150") << 2150.0 << 328.48 << 328.48;
}

// Each row from its first year on, up to the last double below its end.
void DeltaTTest::borders()
{
    QFETCH(double, year);
    QFETCH(double, at);
    QFETCH(double, below);
    const double atGot = DeltaTSeconds(year);
    // A border year belongs to the row that begins there, and the largest double below it still to
    // the row before. Where the rows differ, the smallest jump is about 0.0009 s, at 1941, far
    // above the tolerance, so a wrong row is noticed.
    const double belowGot = DeltaTSeconds(std::nextafter(year, -INFINITY));
    QVERIFY2(std::fabs(atGot - at) < 1e-9, Seconds(atGot));
    QVERIFY2(std::fabs(belowGot - below) < 1e-9, Seconds(belowGot));
}

void DeltaTTest::atInstants_data()
{
    QTest::addColumn<int>("year");
    QTest::addColumn<int>("month");
    QTest::addColumn<int>("day");
    QTest::addColumn<Calendar>("dateCalendar");
    QTest::addColumn<Calendar>("calendar");
    QTest::addColumn<double>("deltaT");
    // y = year + (month - 0.5) / 12 of the date in the calendar asked for.
    QTest::newRow("1992 October 13") << 1992 << 10 << 13 << Calendar::Default << Calendar::Default << 58.96261133332937;
    QTest::newRow("132 September 25") << 132 << 9 << 25 << Calendar::Julian << Calendar::Default << 9282.562219554833;
    QTest::newRow("1500 February 25, Julian") << 1500 << 2 << 25 << Calendar::Julian << Calendar::Julian << 198.19129098866128;
    // 25 February 1500 in the Julian calendar is 6 March in the Gregorian one. The same instant
    // thus gives y = 1500.20833 in place of 1500.125, and a slightly smaller delta T.
    QTest::newRow("the same day, Gregorian March") << 1500 << 2 << 25 << Calendar::Julian << Calendar::Gregorian << 198.10473207205646;
}

void DeltaTTest::atInstants()
{
    QFETCH(int, year);
    QFETCH(int, month);
    QFETCH(int, day);
    QFETCH(Calendar, dateCalendar);
    QFETCH(Calendar, calendar);
    QFETCH(double, deltaT);
    // dateCalendar says how the date is read into a Julian day, calendar how that day is split
    // again into year and month for y. The last two rows of the table differ in the second alone.
    const double got = DeltaTAt(JulianDayOf({year, month, day}, 0, dateCalendar), calendar);
    QVERIFY2(std::fabs(got - deltaT) < 1e-9, Seconds(got));
}

QTEST_GUILESS_MAIN(DeltaTTest)
#include "tst_deltat.moc"
