#include "core/text/notation.h"

#include "core/model/numbers/fixedplaces.h"
#include "core/model/numbers/numbererror.h"
#include "core/text/numbersymbols.h"

#include <QByteArray>

#include <charconv>
#include <iterator>

namespace velkaris {

namespace {

constexpr char16_t kDegree = u'\u00b0';
constexpr char16_t kPrime = u'\u2032';
constexpr char16_t kDoublePrime = u'\u2033';

bool IsMinuteMark(QChar c) { return c == kPrime || c == u'\''; }
bool IsSecondMark(QChar c) { return c == kDoublePrime || c == u'"'; }

[[noreturn]] void Bad() { throw NumberError(); }

constexpr int64_t kLargestWhole = 2147483647;

// Walks the text with the locale's symbols, failing at anything that is
// not where it should be.
class Reader
{
public:
    Reader(QStringView text, const NumberSymbols &symbols) : text_(text), s_(symbols) {}

    bool atEnd() const { return i_ == text_.size(); }
    QChar peek() const { return atEnd() ? QChar() : text_[i_]; }
    void skip() { ++i_; }
    void skipBlanks()
    {
        while (!atEnd() && text_[i_].isSpace())
            ++i_;
    }

    // An optional sign; true for a minus.
    bool sign()
    {
        if (const qsizetype minus = s_.minusAt(text_, i_)) {
            i_ += minus;
            return true;
        }
        i_ += s_.plusAt(text_, i_);
        return false;
    }

    // One or more digits as a whole number, at most `limit`; with `ascii`,
    // they are copied there as ASCII digits.
    double whole(double limit, std::string *ascii = nullptr)
    {
        double value = 0;
        int digits = 0;
        qsizetype length = 0;
        for (int digit; !atEnd() && (digit = s_.digitAt(text_, i_, length)) >= 0; i_ += length, ++digits) {
            value = value * 10 + digit;
            if (value > limit)
                Bad();
            if (ascii)
                *ascii += char('0' + digit);
        }
        if (digits == 0)
            Bad();
        return value;
    }

    // Digits with an optional fraction after the locale's decimal separator;
    // `fractional` is set when it had one.
    double decimal(bool &fractional)
    {
        std::string ascii;
        const double value = whole(4294967296.0, &ascii);
        fractional = false;
        if (const qsizetype separator = s_.decimalAt(text_, i_)) {
            i_ += separator;
            ascii += '.';
            whole(1e300, &ascii);
            fractional = true;
        }
        if (!fractional)
            return value;
        double read = 0;
        std::from_chars(ascii.data(), ascii.data() + ascii.size(), read);
        return read;
    }

private:
    QStringView text_;
    const NumberSymbols &s_;
    qsizetype i_ = 0;
};

struct ReadPlaces {
    double places[6] = {};
    bool negative = false;
    bool fractional = false; // a unit with a decimal fraction
    int written = 0;         // the places after the whole part
};

void ReadSemicolonNotation(Reader &in, ReadPlaces &read)
{
    double (&places)[6] = read.places;
    places[0] = in.whole(read.negative ? kLargestWhole + 1 : kLargestWhole);
    if (in.peek() != u';')
        Bad();
    in.skip();
    int count = 0;
    for (;;) {
        in.skipBlanks();
        if (count == 5)
            Bad();
        places[++count] = in.whole(59);
        read.written = count;
        if (in.atEnd())
            break;
        if (in.peek() != u',')
            Bad();
        in.skip();
    }
}

void ReadDegreeNotation(Reader &in, ReadPlaces &read)
{
    double (&units)[6] = read.places;
    int count = 0;
    while (!in.atEnd()) {
        if (count == 3 || read.fractional)
            Bad(); // a unit after the seconds, or after a fraction
        units[count] = in.decimal(read.fractional);
        const QChar mark = in.peek();
        const bool right = (count == 0 && mark == kDegree) || (count == 1 && IsMinuteMark(mark))
            || (count == 2 && IsSecondMark(mark));
        if (!right)
            Bad();
        if (count == 0 ? units[0] >= kLargestWhole + 1 : units[count] >= 60)
            Bad();
        in.skip();
        in.skipBlanks();
        read.written = count;
        ++count;
    }
    if (count == 0)
        Bad();
}

} // namespace

std::optional<NotationNumber> ReadNotation(QStringView text)
{
    bool semicolon = false, degrees = false;
    for (const QChar unit : text) {
        // Most texts are ASCII, where only three characters mark a notation,
        // and most of their characters are digits, which are passed by.
        const char16_t c = unit.unicode();
        if (c - u'0' < 10u)
            continue;
        if (c < 0x80) {
            semicolon |= c == u';';
            degrees |= c == u'\'' || c == u'"';
        } else if (c == kDegree || c == kPrime || c == kDoublePrime) {
            degrees = true;
        }
    }
    if (!semicolon && !degrees)
        return std::nullopt;
    if (semicolon && degrees)
        Bad();

    Reader in(text.trimmed(), CurrentNumberSymbols());
    ReadPlaces read;
    read.negative = in.sign();
    if (semicolon)
        ReadSemicolonNotation(in, read);
    else
        ReadDegreeNotation(in, read);

    const double (&p)[6] = read.places;
    const double magnitude = JoinPlaces(p[0], p[1], p[2], p[3], p[4], p[5]);
    NotationNumber number;
    number.value = read.negative ? -magnitude : magnitude;
    number.placesWritten = read.written;
    if (!read.fractional) {
        const double sign = read.negative ? -1 : 1;
        number.places = Sexagesimal{int32_t(sign * p[0]), int16_t(sign * p[1]), int16_t(sign * p[2]),
                                    int16_t(sign * p[3]), int16_t(sign * p[4]), int16_t(sign * p[5])};
    }
    return number;
}

void AppendNotation(std::string &out, const Sexagesimal &r)
{
    const int32_t places[] = {r.Parts, r.Minutes, r.Seconds, r.Thirds, r.Fourths, r.Fifths};
    bool negative = false;
    for (int32_t place : places)
        negative = negative || place < 0;
    // A sign, then six places of up to ten digits, each after its separator.
    char text[1 + 6 * 11];
    char *end = text;
    if (negative)
        *end++ = '-';
    for (int i = 0; i < 6; ++i) {
        if (i > 0)
            *end++ = i == 1 ? ';' : ',';
        const uint32_t magnitude = places[i] < 0 ? 0u - uint32_t(places[i]) : uint32_t(places[i]);
        end = std::to_chars(end, std::end(text), magnitude).ptr;
    }
    out.append(text, std::size_t(end - text));
}

namespace {

// Whether the locale writes its numbers in ASCII digits and "-", as the
// notation is first written: then it is kept as it is.
bool WritesAsciiNotation(const NumberSymbols &s)
{
    return s.zeroUnit == u'0' && s.minus.size() == 1 && s.minus[0] == u'-';
}

// `ascii` at the end of `out` in UTF-8, its digits and minus the locale's
// (its digits follow its zero in Unicode, as Int16ToText writes them).
void AppendInLocale(std::string &out, std::string_view ascii, const NumberSymbols &s)
{
    const QByteArray minus = s.minus.toUtf8();
    for (const char c : ascii) {
        if (c >= '0' && c <= '9') {
            const char32_t digit = s.zeroPoint + char32_t(c - '0');
            const QByteArray utf8 = QString::fromUcs4(&digit, 1).toUtf8();
            out.append(utf8.constData(), std::size_t(utf8.size()));
        } else if (c == '-') {
            out.append(minus.constData(), std::size_t(minus.size()));
        } else {
            out += c;
        }
    }
}

} // namespace

bool AppendSexagesimalNotation(std::string &out, double value)
{
    return AppendSexagesimalNotation(out, value, CurrentNumberSymbols());
}

bool AppendSexagesimalNotation(std::string &out, double value, const NumberSymbols &s)
{
    constexpr int kFifths = 5;
    FixedSexagesimal fifths;
    try {
        fifths = FixedFromDouble(value, kFifths, Rounding::Nearest);
    } catch (const FixedError &) {
        return false;
    }
    // Whole parts from -2147483648 to 2147483647, as the reader takes them.
    const int64_t perWhole = UnitsPerWhole(kFifths);
    if (fifths.units >= (kLargestWhole + 1) * perWhole || fifths.units <= -(kLargestWhole + 2) * perWhole)
        return false;
    if (WritesAsciiNotation(s)) {
        AppendFixedText(out, fifths, TrailingZeros::Dropped);
    } else {
        std::string ascii;
        AppendFixedText(ascii, fifths, TrailingZeros::Dropped);
        AppendInLocale(out, ascii, s);
    }
    return true;
}

QString SexagesimalNotation(double value)
{
    std::string notation;
    return AppendSexagesimalNotation(notation, value) ? QString::fromUtf8(notation) : QString();
}

QString LocaleNotation(std::string_view ascii)
{
    const NumberSymbols &s = CurrentNumberSymbols();
    if (WritesAsciiNotation(s))
        return QString::fromUtf8(ascii.data(), qsizetype(ascii.size()));
    std::string text;
    AppendInLocale(text, ascii, s);
    return QString::fromStdString(text);
}

QString FixedNotation(FixedSexagesimal value, TrailingZeros zeros)
{
    return LocaleNotation(FixedText(value, zeros));
}

} // namespace velkaris
