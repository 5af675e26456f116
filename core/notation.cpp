/*
 * Reads sexagesimal text into six places, a sign and a fraction flag, from which the two public
 * functions make a double or the signed places. ReadNotation looks for marks, decides which
 * notation is meant, reads the sign and hands the Reader to the function for that notation. The
 * Reader holds the one position in the text and moves it on, so the steps must run in the order of
 * the text. Faults are thrown as NumberError through Bad.
 */
#include "core/notation.h"

#include "core/numbererror.h"
#include "core/sexagesimal.h"

#include <QLocale>

namespace {

constexpr char16_t kDegree = u'\u00b0';
constexpr char16_t kPrime = u'\u2032';
constexpr char16_t kDoublePrime = u'\u2033';

bool IsMinuteMark(QChar c) { return c == kPrime || c == QLatin1Char('\''); }
bool IsSecondMark(QChar c) { return c == kDoublePrime || c == QLatin1Char('"'); }

// The comma is left out because it can also be a decimal separator: "2,5" has no mark and so is no
// notation.
bool IsNotationMark(QChar c)
{
    return c == QLatin1Char(';') || c == kDegree || IsMinuteMark(c) || IsSecondMark(c);
}

bool IsDigit(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }

[[noreturn]] void Bad() { throw NumberError(); }

// Walks the text, failing at anything that is not where it should be.
class Reader
{
public:
    explicit Reader(QStringView text) : text_(text) {}

    bool atEnd() const { return i_ == text_.size(); }
    // At the end this gives a null QChar, which is neither digit nor mark, so callers can test the
    // next character without asking atEnd first.
    QChar peek() const { return atEnd() ? QChar() : text_[i_]; }
    // Does not check for the end; callers skip after peek has matched a character.
    void skip() { ++i_; }
    void skipBlanks()
    {
        while (!atEnd() && text_[i_].isSpace())
            ++i_;
    }

    // An optional sign; true for a minus.
    bool sign(const QLocale &locale)
    {
        const QChar c = peek();
        const bool minus = c == QLatin1Char('-') || c == QChar(0x2212)
            || QStringView(locale.negativeSign()) == QStringView(&c, 1);
        const bool plus = c == QLatin1Char('+') || QStringView(locale.positiveSign()) == QStringView(&c, 1);
        if (minus || plus)
            skip();
        return minus;
    }

    // One or more digits as a whole number, at most `limit`.
    double whole(double limit)
    {
        if (!IsDigit(peek()))
            Bad();
        double value = 0;
        while (IsDigit(peek())) {
            value = value * 10 + (peek().unicode() - '0');
            // Tested after each digit, so a long run of digits stops early. With a limit of 59,
            // "60" fails at its second digit and "059" passes.
            if (value > limit)
                Bad();
            skip();
        }
        return value;
    }

    // Digits with an optional fraction after the locale's separator; true
    // in `fractional` when it had one.
    double decimal(const QLocale &locale, bool &fractional)
    {
        const qsizetype start = i_;
        // The value is dropped: this call checks the digits and moves past them. The caller
        // applies the tighter limits of each unit.
        whole(4294967296.0);
        fractional = false;
        const QChar c = peek();
        // A point also counts where the locale's separator is a comma, unless the point groups
        // digits there, as in de_DE.
        const bool separator = QStringView(locale.decimalPoint()) == QStringView(&c, 1)
            || (c == QLatin1Char('.') && locale.decimalPoint() == QLatin1String(",")
                && locale.groupSeparator() != QLatin1String("."));
        if (separator) {
            skip();
            whole(1e300); // the digits of the fraction, read again below
            fractional = true;
        }
        QString ascii = text_.sliced(start, i_ - start).toString();
        // The C locale expects a point: "2,5" becomes "2.5" and is converted in one go, whole part
        // and fraction together.
        if (fractional)
            ascii[ascii.indexOf(c)] = QLatin1Char('.');
        return QLocale::c().toDouble(ascii);
    }

private:
    QStringView text_;
    qsizetype i_ = 0;
};

constexpr double kLargestWhole = 2147483647;

struct ReadPlaces {
    double places[6] = {};
    // Kept apart from the places, since a whole part of 0 read as an integer has no sign: "-0;30"
    // is -0.5.
    bool negative = false;
    bool fractional = false; // a unit with a decimal fraction
};

void ReadSemicolonNotation(Reader &in, ReadPlaces &read)
{
    double (&places)[6] = read.places;
    const bool negative = read.negative;
    // The least 32-bit integer is -2147483648, so a negative value may go one further.
    places[0] = in.whole(negative ? kLargestWhole + 1 : kLargestWhole);
    if (in.peek() != QLatin1Char(';'))
        Bad();
    in.skip();
    int count = 0;
    for (;;) {
        in.skipBlanks();
        // Five places are already stored; a sixth would be written past the end of the array.
        if (count == 5)
            Bad();
        places[++count] = in.whole(59);
        if (in.atEnd())
            break;
        if (in.peek() != QLatin1Char(','))
            Bad();
        in.skip();
    }
}

void ReadDegreeNotation(Reader &in, const QLocale &locale, ReadPlaces &read)
{
    double (&units)[6] = read.places;
    int count = 0;
    // A reference, so that decimal sets the flag in the result and the next turn sees it: "2.5°3′"
    // fails at the 3.
    bool &fractional = read.fractional;
    while (!in.atEnd()) {
        if (count == 3 || fractional)
            Bad(); // a unit after the seconds, or after a fraction
        units[count] = in.decimal(locale, fractional);
        const QChar mark = in.peek();
        // Each mark must stand at its own position, so "30′" without degrees fails.
        const bool right = (count == 0 && mark == QChar(kDegree)) || (count == 1 && IsMinuteMark(mark))
            || (count == 2 && IsSecondMark(mark));
        if (!right)
            Bad();
        if (count == 0 ? units[0] >= kLargestWhole + 1 : units[count] >= 60)
            Bad();
        in.skip();
        in.skipBlanks();
        ++count;
    }
    if (count == 0)
        Bad();
}

std::optional<ReadPlaces> ReadNotation(QStringView text)
{
    bool semicolon = false, degrees = false;
    for (QChar c : text) {
        if (c == QLatin1Char(';'))
            semicolon = true;
        else if (IsNotationMark(c))
            degrees = true;
    }
    if (!semicolon && !degrees)
        return std::nullopt;
    if (semicolon && degrees)
        Bad();

    const QLocale locale;
    // Trimmed first, because a blank after the last place would fail the comma test in
    // ReadSemicolonNotation.
    Reader in(text.trimmed());
    ReadPlaces read;
    read.negative = in.sign(locale);
    if (semicolon)
        ReadSemicolonNotation(in, read);
    else
        ReadDegreeNotation(in, locale, read);
    return read;
}

} // namespace

std::optional<double> ReadSexagesimalNotation(QStringView text)
{
    const std::optional<ReadPlaces> read = ReadNotation(text);
    if (!read)
        return std::nullopt;
    const double (&p)[6] = read->places;
    const double magnitude = JoinPlaces(p[0], p[1], p[2], p[3], p[4], p[5]);
    return read->negative ? -magnitude : magnitude;
}

std::optional<Sexagesimal> ReadNotationPlaces(QStringView text)
{
    const std::optional<ReadPlaces> read = ReadNotation(text);
    if (!read || read->fractional)
        return std::nullopt;
    const double sign = read->negative ? -1 : 1;
    const double (&p)[6] = read->places;
    // The sign is applied while the place is still a double: 2147483648 does not fit int32_t, but
    // -2147483648 does.
    return Sexagesimal{int32_t(sign * p[0]), int16_t(sign * p[1]), int16_t(sign * p[2]),
                       int16_t(sign * p[3]), int16_t(sign * p[4]), int16_t(sign * p[5])};
}
