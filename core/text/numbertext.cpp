#include "core/text/numbertext.h"

#include "core/model/numbers/numbererror.h"
#include "core/text/numbersymbols.h"
#include "core/text/numbertextqt.h"
#include "core/model/numbers/truncation.h"

#include <QVarLengthArray>

#include <algorithm>
#include <charconv>
#include <cmath>

namespace velkaris {

// The conversions take the quick road: the text is checked and rewritten
// with ASCII symbols, then read by std::from_chars, and numbers are written
// by std::to_chars and given the locale's symbols. QLocale gives the same
// results, but for the exponent: the quick road always writes and reads "E"
// (and "e"), since QLocale cannot read back the exponent that it writes for
// some locales ("×10^" in sv_SE), nor in ks_IN even a minus sign that it
// writes. A locale with digits of its own (ar_EG) has them written, and read
// beside 0-9.

namespace {

using Ascii = QVarLengthArray<char, 64>;

// Copies an optional sign at `i` as '-' or nothing, and moves past it.
void ReadSign(QStringView text, qsizetype &i, const NumberSymbols &s, Ascii &out)
{
    if (const qsizetype minus = s.minusAt(text, i)) {
        out.append('-');
        i += minus;
    } else {
        i += s.plusAt(text, i);
    }
}

// Copies the digits at `i` as ASCII and moves past them; returns how many.
int ReadDigits(QStringView text, qsizetype &i, const NumberSymbols &s, Ascii &out)
{
    int digits = 0;
    qsizetype length = 0;
    for (int digit; i < text.size() && (digit = s.digitAt(text, i, length)) >= 0; i += length, ++digits)
        out.append(char('0' + digit));
    return digits;
}

// The text as "-ddd.ddde-dd", or false when it is no number: an optional
// sign, digits with at most one decimal separator, an optional exponent,
// blanks around.
bool ToAscii(QStringView text, const NumberSymbols &s, Ascii &out)
{
    text = text.trimmed();
    qsizetype i = 0;
    ReadSign(text, i, s, out);
    int digits = ReadDigits(text, i, s, out);
    if (const qsizetype separator = s.decimalAt(text, i)) {
        out.append('.');
        i += separator;
        digits += ReadDigits(text, i, s, out);
    }
    if (digits == 0)
        return false;
    if (i < text.size() && (text[i] == u'e' || text[i] == u'E')) {
        out.append('e');
        ++i;
        ReadSign(text, i, s, out);
        if (ReadDigits(text, i, s, out) == 0)
            return false;
    }
    return i == text.size();
}

double QuickTextToDouble(QStringView text, const NumberSymbols &s)
{
    Ascii ascii;
    if (!ToAscii(text, s, ascii))
        throw NumberError();
    double value = 0;
    const auto [end, error] = std::from_chars(ascii.data(), ascii.data() + ascii.size(), value);
    // Out of range covers both a value beyond the largest double and one
    // that would have to read as zero; neither is accepted.
    if (error != std::errc() || end != ascii.data() + ascii.size() || !std::isfinite(value))
        throw NumberError();
    return value;
}

// The shortest digits of x that read back as x, and the decimal exponent of
// the first: 93.14 -> "9314", 1.
struct ShortestDigits {
    char digits[24];
    int count = 0;
    int exponent = 0;
    bool negative = false;
};

// A value that the display cut leaves, w / 1e11 for a whole w, has as its
// shortest digits those of w with trailing zeros dropped, as long as doubles
// lie closer together than 1e-11 there: below 1e4 in magnitude. Those are
// most of the numbers that the program writes, and this is much quicker.
bool CutValueDigits(double x, ShortestDigits &d)
{
    if (!(std::fabs(x) < 1e4))
        return false;
    const double scaled = std::nearbyint(x * kDisplayScale);
    if (scaled / kDisplayScale != x || scaled == 0)
        return false;
    const auto whole = static_cast<unsigned long long>(std::fabs(scaled));
    d.negative = x < 0;
    const auto written = std::to_chars(d.digits, d.digits + sizeof d.digits, whole);
    const int n = int(written.ptr - d.digits);
    d.count = n;
    while (d.count > 1 && d.digits[d.count - 1] == '0')
        --d.count;
    d.exponent = n - 1 - 11;
    return true;
}

ShortestDigits DigitsOf(double x)
{
    ShortestDigits d;
    if (CutValueDigits(x, d))
        return d;
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, x, std::chars_format::scientific);
    const std::string_view sci(buffer, result.ptr - buffer); // "-d.ddde+XX"
    d.negative = sci.front() == '-';
    const std::size_t e = sci.find('e');
    std::from_chars(sci.data() + e + (sci[e + 1] == '+' ? 2 : 1), sci.data() + sci.size(), d.exponent);
    for (std::size_t i = d.negative ? 1 : 0; i < e; ++i)
        if (sci[i] != '.')
            d.digits[d.count++] = sci[i];
    return d;
}

// Writes the locale's digit `digit` at out[size]; returns the new size.
int PutDigit(char16_t *out, int size, const NumberSymbols &s, int digit)
{
    const char32_t point = s.zeroPoint + char32_t(digit);
    if (QChar::requiresSurrogates(point)) {
        out[size++] = QChar::highSurrogate(point);
        out[size++] = QChar::lowSurrogate(point);
    } else {
        out[size++] = char16_t(point);
    }
    return size;
}

// Shortest digits as Qt writes them, in full or with an exponent, into
// `out`; returns the length. At most a sign of four units, "0," with ten
// zeros and 17 digits of two units each (56 in all): 62 units.
int QuickDoubleToText(double x, const NumberSymbols &s, char16_t (&out)[kNumberTextCapacity])
{
    const ShortestDigits shortest = DigitsOf(x);
    const char *digits = shortest.digits;
    const int count = shortest.count;
    const int exponent = shortest.exponent;

    int size = 0;
    const auto put = [&](char digit, int times = 1) {
        for (int i = 0; i < times; ++i)
            size = PutDigit(out, size, s, digit - '0');
    };
    const auto putSymbols = [&](const QString &symbols) {
        for (QChar c : symbols)
            out[size++] = c.unicode();
    };
    const auto putDecimal = [&] { putSymbols(s.decimal); };
    if (shortest.negative)
        putSymbols(s.minus);
    const double magnitude = std::fabs(x);
    if (magnitude >= 1e-11 && magnitude < 1e21) {
        if (exponent < 0) {
            put('0');
            putDecimal();
            put('0', -exponent - 1);
            for (int i = 0; i < count; ++i)
                put(digits[i]);
        } else {
            for (int i = 0; i < count || i <= exponent; ++i) {
                if (i == exponent + 1)
                    putDecimal();
                put(i < count ? digits[i] : '0');
            }
        }
    } else {
        put(digits[0]);
        if (count > 1)
            putDecimal();
        for (int i = 1; i < count; ++i)
            put(digits[i]);
        out[size++] = u'E';
        putSymbols(exponent < 0 ? s.minus : s.plus);
        const int shown = exponent < 0 ? -exponent : exponent;
        if (shown >= 100)
            put(char('0' + shown / 100));
        put(char('0' + shown / 10 % 10));
        put(char('0' + shown % 10));
    }
    return size;
}

double WholeNumber(const QString &text)
{
    const double value = DecimalTextToDouble(text);
    if (value != TruncateTowardZero(value))
        throw NumberError();
    return value;
}

QString IntegerToText(int32_t x)
{
    const NumberSymbols &s = CurrentNumberSymbols();
    if (!s.simple)
        return s.locale.toString(x);
    const QByteArray ascii = QByteArray::number(qint64(x < 0 ? -qint64(x) : x));
    char16_t digits[2 * 10];
    int size = 0;
    for (char c : ascii)
        size = PutDigit(digits, size, s, c - '0');
    const QString text(reinterpret_cast<const QChar *>(digits), size);
    return x < 0 ? s.minus + text : text;
}

} // namespace

QString QtDoubleToText(double x)
{
    const QLocale &locale = CurrentNumberSymbols().locale;
    if (x == 0)
        return locale.toString(0);
    const double magnitude = std::fabs(x);
    const char format = (magnitude >= 1e-11 && magnitude < 1e21) ? 'f' : 'e';
    return locale.toString(x, format, QLocale::FloatingPointShortest);
}

double DecimalTextToDouble(const QString &text)
{
    return QuickTextToDouble(text, CurrentNumberSymbols());
}

int DoubleToText(double x, char16_t (&buffer)[kNumberTextCapacity])
{
    const NumberSymbols &s = CurrentNumberSymbols();
    if (s.simple && std::isfinite(x) && x != 0)
        return QuickDoubleToText(x, s, buffer);
    const QString text = (s.simple && x == 0) ? s.zero : QtDoubleToText(x);
    const int size = int(qMin(text.size(), qsizetype(kNumberTextCapacity)));
    std::copy_n(text.utf16(), size, buffer);
    return size;
}

QString DoubleToText(double x)
{
    char16_t buffer[kNumberTextCapacity];
    const int size = DoubleToText(x, buffer);
    return QString(reinterpret_cast<const QChar *>(buffer), size);
}

int16_t TextToInt16(const QString &text)
{
    return TruncateToInt16(WholeNumber(text));
}

int32_t TextToInt32(const QString &text)
{
    return TruncateToInt32(WholeNumber(text));
}

QString Int16ToText(int16_t x)
{
    return IntegerToText(x);
}

QString Int32ToText(int32_t x)
{
    return IntegerToText(x);
}

QString ShownText(double x)
{
    return DoubleToText(TruncateForDisplay(x));
}

QString FixedDecimalText(double x, int decimals)
{
    // Rounded here, so that a value that rounds to zero is written as the
    // zero that it is (QLocale writes -0.001 at 2 as "-0,00", -0.0 as "0,00").
    const double scale = std::pow(10.0, decimals);
    return CurrentNumberSymbols().locale.toString(std::round(x * scale) / scale, 'f', decimals);
}

} // namespace velkaris
