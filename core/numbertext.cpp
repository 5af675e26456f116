#include "core/numbertext.h"

#include "core/notation.h"
#include "core/numbererror.h"
#include "core/numbertextqt.h"
#include "core/truncation.h"

#include <QLocale>
#include <QVarLengthArray>

#include <algorithm>
#include <charconv>
#include <cmath>

// Most conversions take the quick road: the text is checked and rewritten
// with ASCII symbols, then read by std::from_chars, and numbers are written
// by std::to_chars and given the locale's symbols. Both roads give the same
// results, but for the exponent: the quick road always writes and reads "E"
// (and "e"), since QLocale cannot read back the exponent that it writes for
// some locales ("×10^" in sv_SE). A locale with digits of its own (ar_EG)
// has them written, and read beside 0-9. Only locales whose symbols are no
// single UTF-16 characters go through QLocale itself.

namespace {

QLocale NumberLocale()
{
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator | QLocale::RejectGroupSeparator);
    return locale;
}

bool ReadsPointAsDecimal(const QLocale &locale)
{
    return locale.decimalPoint() == QLatin1String(",")
        && locale.groupSeparator() != QLatin1String(".");
}

// The symbols of the locale in use, found again only when it changes.
struct Symbols {
    QLocale source;
    bool quick = false; // digits and separator of one UTF-16 character each
    QChar zero, decimal;
    QString minus, plus; // ar_EG marks the sign's direction: two characters
    bool pointAsDecimal = false;
};

QChar SingleChar(const QString &text)
{
    return text.size() == 1 ? text[0] : QChar();
}

// How many FixedNumberLocale live in this thread.
thread_local int fixedLocaleScopes = 0;

const Symbols &CurrentSymbols()
{
    thread_local Symbols symbols;
    thread_local bool known = false;
    if (known && fixedLocaleScopes > 0)
        return symbols;
    const QLocale current;
    if (!known || current != symbols.source) {
        const QLocale locale = NumberLocale();
        symbols.source = current;
        symbols.zero = SingleChar(locale.zeroDigit());
        symbols.decimal = SingleChar(locale.decimalPoint());
        symbols.minus = locale.negativeSign();
        symbols.plus = locale.positiveSign();
        // A longer sign would not fit the buffer of QuickDoubleToText.
        symbols.pointAsDecimal = ReadsPointAsDecimal(locale);
        symbols.quick = !symbols.zero.isNull() && !symbols.decimal.isNull()
            && !symbols.minus.isEmpty() && symbols.minus.size() <= 2
            && !symbols.plus.isEmpty() && symbols.plus.size() <= 2
            && symbols.decimal != QLatin1Char('e') && symbols.decimal != QLatin1Char('E');
        known = true;
    }
    return symbols;
}

// The length of the sign that stands at `i`, or 0.
qsizetype SignAt(const QString &text, qsizetype i, qsizetype end, const QString &localeSign, QChar ascii)
{
    if (i >= end)
        return 0;
    if (QStringView(text).sliced(i, end - i).startsWith(localeSign))
        return localeSign.size();
    return text[i] == ascii || (ascii == QLatin1Char('-') && text[i] == QChar(0x2212)) ? 1 : 0;
}

// The value of a digit, 0-9 or the locale's own, or -1.
int DigitValue(QChar c, const Symbols &s)
{
    if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
        return c.unicode() - '0';
    if (c.unicode() >= s.zero.unicode() && c.unicode() <= s.zero.unicode() + 9)
        return c.unicode() - s.zero.unicode();
    return -1;
}

using Ascii = QVarLengthArray<char, 64>;

// Copies an optional sign at `i` as '-' or nothing, and moves past it.
void ReadSign(const QString &text, qsizetype &i, qsizetype end, const Symbols &s, Ascii &out)
{
    if (const qsizetype minus = SignAt(text, i, end, s.minus, QLatin1Char('-'))) {
        out.append('-');
        i += minus;
    } else {
        i += SignAt(text, i, end, s.plus, QLatin1Char('+'));
    }
}

// The text as "-ddd.ddde-dd", or false when it is no number: an optional
// sign, digits with at most one decimal separator, an optional exponent,
// blanks around.
bool ToAscii(const QString &text, const Symbols &s, Ascii &out)
{
    qsizetype i = 0, end = text.size();
    while (i < end && text[i].isSpace())
        ++i;
    while (end > i && text[end - 1].isSpace())
        --end;
    ReadSign(text, i, end, s, out);
    int digits = 0;
    bool separator = false;
    for (; i < end; ++i) {
        const QChar c = text[i];
        if (const int digit = DigitValue(c, s); digit >= 0) {
            out.append(char('0' + digit));
            ++digits;
        } else if (!separator && (c == s.decimal || (s.pointAsDecimal && c == QLatin1Char('.')))) {
            out.append('.');
            separator = true;
        } else {
            break;
        }
    }
    if (digits == 0)
        return false;
    if (i < end && (text[i] == QLatin1Char('e') || text[i] == QLatin1Char('E'))) {
        out.append('e');
        ++i;
        ReadSign(text, i, end, s, out);
        int exponentDigits = 0;
        for (; i < end && DigitValue(text[i], s) >= 0; ++i, ++exponentDigits)
            out.append(char('0' + DigitValue(text[i], s)));
        if (exponentDigits == 0)
            return false;
    }
    return i == end;
}

double QuickTextToDouble(const QString &text, const Symbols &s)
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

// Shortest digits as Qt writes them, in full or with an exponent, into
// `out`; returns the length. At most a sign of two, "0," with ten zeros and
// 17 digits, or 21 digits.
int QuickDoubleToText(double x, const Symbols &s, char16_t (&out)[kNumberTextCapacity])
{
    const ShortestDigits shortest = DigitsOf(x);
    const char *digits = shortest.digits;
    const int count = shortest.count;
    const int exponent = shortest.exponent;
    const bool negative = shortest.negative;

    int size = 0;
    const char16_t zero = s.zero.unicode();
    const auto put = [&](char digit, int times = 1) {
        for (int i = 0; i < times; ++i)
            out[size++] = char16_t(zero + (digit - '0'));
    };
    const auto putSymbols = [&](const QString &symbols) {
        for (QChar c : symbols)
            out[size++] = c.unicode();
    };
    if (negative)
        putSymbols(s.minus);
    const double magnitude = std::fabs(x);
    if (magnitude >= 1e-11 && magnitude < 1e21) {
        if (exponent < 0) {
            put('0');
            out[size++] = s.decimal.unicode();
            put('0', -exponent - 1);
            for (int i = 0; i < count; ++i)
                put(digits[i]);
        } else {
            for (int i = 0; i < count || i <= exponent; ++i) {
                if (i == exponent + 1)
                    out[size++] = s.decimal.unicode();
                put(i < count ? digits[i] : '0');
            }
        }
    } else {
        put(digits[0]);
        if (count > 1)
            out[size++] = s.decimal.unicode();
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
    const double value = TextToPlainDouble(text);
    if (value != TruncateTowardZero(value))
        throw NumberError();
    return value;
}

QString IntegerToText(int32_t x)
{
    const Symbols &s = CurrentSymbols();
    if (!s.quick)
        return NumberLocale().toString(x);
    QString text = QString::number(qint64(x < 0 ? -qint64(x) : x));
    for (QChar &c : text)
        c = QChar(char16_t(s.zero.unicode() + (c.unicode() - '0')));
    return x < 0 ? s.minus + text : text;
}

} // namespace

double QtTextToDouble(const QString &text)
{
    const QLocale locale = NumberLocale();
    bool ok = false;
    double value = locale.toDouble(text, &ok);
    if (!ok && ReadsPointAsDecimal(locale) && text.contains(QLatin1Char('.'))) {
        QString withComma = text;
        withComma.replace(QLatin1Char('.'), locale.decimalPoint());
        value = locale.toDouble(withComma, &ok);
    }
    // QLocale accepts "inf" and "nan"; neither is a number for this program.
    if (!ok || !std::isfinite(value))
        throw NumberError();
    return value;
}

QString QtDoubleToText(double x)
{
    const QLocale locale = NumberLocale();
    if (x == 0)
        return locale.toString(0);
    const double magnitude = std::fabs(x);
    const char format = (magnitude >= 1e-11 && magnitude < 1e21) ? 'f' : 'e';
    return locale.toString(x, format, QLocale::FloatingPointShortest);
}

double TextToPlainDouble(const QString &text)
{
    const Symbols &s = CurrentSymbols();
    return s.quick ? QuickTextToDouble(text, s) : QtTextToDouble(text);
}

double TextToDouble(const QString &text)
{
    if (const std::optional<double> notation = ReadSexagesimalNotation(text))
        return *notation;
    return TextToPlainDouble(text);
}

int DoubleToText(double x, char16_t (&buffer)[kNumberTextCapacity])
{
    const Symbols &s = CurrentSymbols();
    if (s.quick && std::isfinite(x) && x != 0)
        return QuickDoubleToText(x, s, buffer);
    const QString text = (s.quick && x == 0) ? QString(s.zero) : QtDoubleToText(x);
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

FixedNumberLocale::FixedNumberLocale()
{
    CurrentSymbols(); // the default as it is now
    ++fixedLocaleScopes;
}

FixedNumberLocale::~FixedNumberLocale()
{
    --fixedLocaleScopes;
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
