#include "core/text/numbertext.h"

#include "core/model/numbers/numbererror.h"
#include "core/text/numbersymbols.h"
#include "core/text/numbertextqt.h"
#include "core/model/numbers/truncation.h"

#include <QByteArray>
#include <QVarLengthArray>

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstring>
#include <string_view>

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

// The value of "-ddd.ddd" without an exponent, of at most 15 digits with
// at least one after a point, as std::from_chars reads it, by the exact
// road: the digits as a whole below 2^53 and 10^decimals are both exact,
// and their quotient is rounded once, correctly. False for other texts.
bool ReadShortDecimal(const Ascii &ascii, double &value)
{
    const char *c = ascii.data();
    const char *const end = c + ascii.size();
    const bool negative = c != end && *c == '-';
    c += negative ? 1 : 0;
    uint64_t whole = 0;
    int digits = 0, decimals = -1;
    for (; c != end; ++c) {
        if (*c == '.') {
            if (decimals >= 0)
                return false;
            decimals = 0;
            continue;
        }
        if (*c < '0' || *c > '9' || ++digits > 15)
            return false;
        whole = whole * 10 + uint64_t(*c - '0');
        decimals += decimals >= 0 ? 1 : 0;
    }
    if (digits == 0 || decimals == 0)
        return false;
    static constexpr double kPowers[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    const double magnitude = double(whole) / kPowers[decimals < 0 ? 0 : decimals];
    value = negative ? -magnitude : magnitude;
    return true;
}

bool IsAsciiBlank(char16_t c)
{
    return c <= u' ' && (c == u' ' || (c >= u'\t' && c <= u'\r')); // one comparison for most
}

// The value of a text of ASCII alone, blanks, an optional sign, at most 15
// digits with at most one separator and a digit after it, read in one pass
// as ToAscii and ReadShortDecimal read it, in a locale whose signs and
// separator are ASCII and digits 0-9; false for any other text, which the
// whole reader then reads or refuses.
bool ReadPlainDecimal(QStringView text, const NumberSymbols &s, double &value)
{
    if (!s.asciiSymbols)
        return false;
    const char16_t *c = text.utf16();
    const char16_t *end = c + text.size();
    while (c != end && IsAsciiBlank(*c))
        ++c;
    while (end != c && IsAsciiBlank(end[-1]))
        --end;
    bool negative = false;
    if (c != end && (*c == s.minusUnit || *c == u'-')) {
        negative = true;
        ++c;
    } else if (c != end && (*c == s.plusUnit || *c == u'+')) {
        ++c;
    }
    // The digits before the separator and after it, each run in a loop of
    // its own; a whole of more than 15 digits, which has wrapped, is refused.
    uint64_t whole = 0;
    const char16_t *const first = c;
    for (; c != end && unsigned(*c - u'0') < 10u; ++c)
        whole = whole * 10 + uint64_t(*c - u'0');
    int digits = int(c - first), decimals = -1;
    if (c != end && (*c == s.decimalUnit || (s.pointAsDecimal && *c == u'.'))) {
        const char16_t *const fraction = ++c;
        for (; c != end && unsigned(*c - u'0') < 10u; ++c)
            whole = whole * 10 + uint64_t(*c - u'0');
        decimals = int(c - fraction);
        digits += decimals;
    }
    if (c != end || digits == 0 || digits > 15 || decimals == 0)
        return false;
    static constexpr double kPowers[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    const double magnitude = double(whole) / kPowers[decimals < 0 ? 0 : decimals];
    value = negative ? -magnitude : magnitude;
    return true;
}

double QuickTextToDouble(QStringView text, const NumberSymbols &s)
{
    if (double value; ReadPlainDecimal(text, s, value))
        return value;
    Ascii ascii;
    if (!ToAscii(text, s, ascii))
        throw NumberError();
    if (double value; ReadShortDecimal(ascii, value))
        return value;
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

// The decimals, at most eleven, that the doubles below each magnitude are
// closer together than (10^-decimals), and the scale for them. Below that
// magnitude, a double x that a whole w over the scale gives back (w / 10^d
// rounds to x) has as its shortest digits those of w, trailing zeros
// dropped: no other number of d decimals or fewer reads back as x. The
// wholes stay below 2^53, where they are exact. The display cut leaves such
// values, w / 1e11 below 65536, which are most of the numbers that the
// program writes; this is much quicker than the search for the shortest.
struct ScaledDecimals {
    double below;
    int decimals;
    double scale;
};
constexpr ScaledDecimals kScaledDecimals[] = {
    {65536.0, 11, 1e11},  // the doubles 2^-37 apart below 2^16
    {524288.0, 10, 1e10}, // 2^-34 below 2^19
    {8388608.0, 9, 1e9},  // 2^-30 below 2^23: the Julian days
    {67108864.0, 8, 1e8}, // 2^-27 below 2^26
};

bool CutValueDigits(double x, ShortestDigits &d)
{
    const double magnitude = std::fabs(x);
    for (const ScaledDecimals &scaled : kScaledDecimals) {
        if (!(magnitude < scaled.below))
            continue;
        const double whole = std::nearbyint(magnitude * scaled.scale);
        if (whole / scaled.scale != magnitude || whole == 0)
            return false;
        d.negative = x < 0;
        const auto written = std::to_chars(d.digits, d.digits + sizeof d.digits, static_cast<unsigned long long>(whole));
        const int n = int(written.ptr - d.digits);
        d.count = n;
        while (d.count > 1 && d.digits[d.count - 1] == '0')
            --d.count;
        d.exponent = n - 1 - scaled.decimals;
        return true;
    }
    return false;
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

// Lays out the shortest digits of x as Qt writes them, in full or with an
// exponent, through `out`, which puts digits (ASCII '0'-'9') and the
// locale's symbols.
template <typename Writer>
void LayOut(double x, Writer &out)
{
    const ShortestDigits shortest = DigitsOf(x);
    const char *digits = shortest.digits;
    const int count = shortest.count;
    const int exponent = shortest.exponent;

    if (shortest.negative)
        out.minus();
    const double magnitude = std::fabs(x);
    if (magnitude >= 1e-11 && magnitude < 1e21) {
        if (exponent < 0) {
            out.digit('0');
            out.decimal();
            out.digit('0', -exponent - 1);
            out.digits(digits, count);
        } else if (count <= exponent + 1) {
            out.digits(digits, count);
            out.digit('0', exponent + 1 - count);
        } else {
            out.digits(digits, exponent + 1);
            out.decimal();
            out.digits(digits + exponent + 1, count - exponent - 1);
        }
    } else {
        out.digit(digits[0]);
        if (count > 1)
            out.decimal();
        out.digits(digits + 1, count - 1);
        out.exponent(exponent < 0);
        const int shown = exponent < 0 ? -exponent : exponent;
        if (shown >= 100)
            out.digit(char('0' + shown / 100));
        out.digit(char('0' + shown / 10 % 10));
        out.digit(char('0' + shown % 10));
    }
}

// Writes UTF-16 units in the locale's digits. At most a sign of four
// units, "0," with ten zeros and 17 digits of two units each (56 in all):
// 62 units.
class Utf16Writer
{
public:
    Utf16Writer(const NumberSymbols &s, char16_t (&out)[kNumberTextCapacity]) : s_(s), out_(out) {}

    void digit(char digit, int times = 1)
    {
        for (int i = 0; i < times; ++i)
            size_ = PutDigit(out_, size_, s_, digit - '0');
    }
    void digits(const char *digits, int count)
    {
        for (int i = 0; i < count; ++i)
            digit(digits[i]);
    }
    void decimal() { put(s_.decimal); }
    void minus() { put(s_.minus); }
    void exponent(bool negative)
    {
        out_[size_++] = u'E';
        put(negative ? s_.minus : s_.plus);
    }
    int size() const { return size_; }

private:
    void put(const QString &symbols)
    {
        for (QChar c : symbols)
            out_[size_++] = c.unicode();
    }

    const NumberSymbols &s_;
    char16_t (&out_)[kNumberTextCapacity];
    int size_ = 0;
};

// Writes UTF-8 bytes for a locale whose digits are 0-9 (asciiDigits): at
// most a sign of twelve bytes, 21 digits, a separator of six, ten zeros, an
// exponent's mark, sign and three digits: 68 bytes.
class Utf8Writer
{
public:
    static constexpr int kCapacity = 80;

    explicit Utf8Writer(const NumberSymbols &s) : s_(s) {}

    void digit(char digit, int times = 1)
    {
        for (int i = 0; i < times; ++i)
            *end_++ = digit;
    }
    void digits(const char *digits, int count)
    {
        std::copy_n(digits, count, end_);
        end_ += count;
    }
    void decimal() { put(s_.decimalUtf8); }
    void minus() { put(s_.minusUtf8); }
    void exponent(bool negative)
    {
        *end_++ = 'E';
        put(negative ? s_.minusUtf8 : s_.plusUtf8);
    }
    std::string_view text() const { return {bytes_, std::size_t(end_ - bytes_)}; }

private:
    void put(const std::string &symbols)
    {
        end_ = std::copy(symbols.begin(), symbols.end(), end_);
    }

    const NumberSymbols &s_;
    char bytes_[kCapacity];
    char *end_ = bytes_;
};

// The digits of 0 to 99, two by two.
constexpr char kDigitPairs[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

void PutPair(char *at, uint32_t pair)
{
    std::memcpy(at, kDigitPairs + 2 * pair, 2);
}

// Writes the four digits of v below 10000 at `at`.
void PutFour(char *at, uint32_t v)
{
    PutPair(at, v / 100);
    PutPair(at + 2, v % 100);
}

// Writes the n lowest decimal digits of v, leading zeros included, so that
// they end at `end`: by fours and pairs, in 32 bits where v fits them.
[[gnu::always_inline]] inline void PutLowDigits(char *end, uint64_t v, int n)
{
    for (; n >= 8; n -= 8, v /= 100000000) {
        const auto low = uint32_t(v % 100000000);
        end -= 8;
        PutFour(end, low / 10000);
        PutFour(end + 4, low % 10000);
    }
    auto rest = uint32_t(v);
    if (n >= 4) {
        end -= 4;
        PutFour(end, rest % 10000);
        rest /= 10000;
        n -= 4;
    }
    if (n >= 2) {
        end -= 2;
        PutPair(end, rest % 100);
        rest /= 100;
        n -= 2;
    }
    if (n)
        *--end = char('0' + rest % 10);
}

// How many decimal digits v has, one for 0.
int DigitCount(uint64_t v)
{
    int n = 1;
    for (uint64_t power = 10; n < 20 && v >= power; power *= 10)
        ++n;
    return n;
}

constexpr uint64_t kPowersOfTen[] = {1, 10, 100, 1000, 10000, 100000, 1000000, 10000000, 100000000,
                                     1000000000, 10000000000, 100000000000, 1000000000000,
                                     10000000000000, 100000000000000, 1000000000000000,
                                     10000000000000000, 100000000000000000};

// The shortest digits of the magnitude m as a whole w over 10^decimals,
// for `from` decimals or more, up to 17, by exact whole arithmetic: m is
// M / 2^k, and the doubles that read back as m lie within half its spacing
// 2^-k, so that w / 10^d does where |w 2^k - M 10^d| < 10^d / 2. The first
// number of decimals that has such a w has the shortest, and the w nearest
// to m is the one that the search for the shortest picks. False where none
// is found, or where the choice turns on a tie or a bound of the interval,
// which reads back by the rounding to even (and a power of two, whose
// interval is not even), for std::to_chars to decide.
bool ShortestScaled(double m, int from, uint64_t &w, int &decimals)
{
    using Wide = unsigned __int128;
    const auto bits = std::bit_cast<uint64_t>(m);
    const int biased = int(bits >> 52); // m is positive and normal
    const uint64_t mantissa = (bits & ((uint64_t(1) << 52) - 1)) | (uint64_t(1) << 52); // m = M / 2^k
    const int k = 1075 - biased;
    if (mantissa == uint64_t(1) << 52 || biased == 0 || k <= 0 || k > 120)
        return false;
    const Wide unit = Wide(1) << k;
    for (int d = from; d <= 17; ++d) {
        const Wide scaled = Wide(mantissa) * kPowersOfTen[d]; // m 10^d 2^k
        const Wide below = scaled >> k;
        const Wide remainder = scaled - (below << k);
        if (2 * remainder == unit)
            return false;
        const bool up = 2 * remainder > unit;
        const Wide distance = up ? unit - remainder : remainder;
        if (2 * distance == kPowersOfTen[d])
            return false;
        if (2 * distance < kPowersOfTen[d]) {
            const Wide nearest = below + (up ? 1 : 0);
            if (nearest >> 63)
                return false;
            w = uint64_t(nearest);
            decimals = d;
            return true;
        }
    }
    return false;
}

// Copies a symbol of the locale to `at`, a one-byte one without a call.
char *PutSymbol(char *at, const std::string &symbol)
{
    if (symbol.size() == 1) {
        *at = symbol[0];
        return at + 1;
    }
    return std::copy(symbol.begin(), symbol.end(), at);
}

// Writes w / 1e11, w below 2^16 x 1e11, at `end`: the whole part, and the
// separator and the fraction without its trailing zeros where there is
// one; returns the end.
[[gnu::always_inline]] inline char *PutElevenDecimals(char *end, uint64_t w, const std::string &decimal)
{
    const auto integer = uint32_t(w / 100000000000);
    const uint64_t fraction = w - uint64_t(integer) * 100000000000;
    const int integerDigits = integer < 10 ? 1 : integer < 100 ? 2 : integer < 1000 ? 3 : integer < 10000 ? 4 : 5;
    PutLowDigits(end + integerDigits, integer, integerDigits);
    end += integerDigits;
    if (fraction != 0) {
        end = PutSymbol(end, decimal);
        const auto high = uint32_t(fraction / 1000); // eight places, then three
        const auto low = uint32_t(fraction - uint64_t(high) * 1000);
        PutFour(end, high / 10000);
        PutFour(end + 4, high % 10000);
        PutPair(end + 8, low / 10);
        end[10] = char('0' + low % 10);
        end += 11;
        while (end[-1] == '0')
            --end;
    }
    return end;
}

// Writes the whole w over 10^decimals: digits, the separator and the
// fraction without its trailing zeros, at `end`.
void PutWholeOverPower(uint64_t w, int decimals, const std::string &decimal, char *&end)
{
    const uint64_t power = kPowersOfTen[decimals];
    const uint64_t integer = w / power;
    const uint64_t fraction = w - integer * power;
    const int integerDigits = DigitCount(integer);
    PutLowDigits(end + integerDigits, integer, integerDigits);
    end += integerDigits;
    if (fraction != 0) {
        char *const places = PutSymbol(end, decimal);
        PutLowDigits(places + decimals, fraction, decimals);
        end = places + decimals;
        while (end[-1] == '0')
            --end;
    }
}

// The magnitude m, below 2^26, in full at `end`, with the digits that the
// search for the shortest would give, found by whole arithmetic: directly
// where a whole over the power of ten of kScaledDecimals gives m back, the
// display cut's values; by the exact search from those decimals where
// not. False, and nothing written, where neither finds them.
bool PutScaled(double m, const std::string &decimal, char *&end)
{
    for (const ScaledDecimals &scaled : kScaledDecimals) {
        if (!(m < scaled.below))
            continue;
        const double whole = std::nearbyint(m * scaled.scale);
        uint64_t w = static_cast<uint64_t>(whole);
        int decimals = scaled.decimals;
        if ((whole / scaled.scale != m || whole == 0) && !ShortestScaled(m, scaled.decimals, w, decimals))
            return false;
        PutWholeOverPower(w, decimals, decimal, end);
        return true;
    }
    return false;
}

// The shortest digits of the magnitude m, from 1e-11 to 2^53, where the
// whole part is exact: in full, with the locale's separator, at `end`.
void PutShortestInFull(double m, const std::string &decimal, char *&end)
{
    char buffer[40];
    const char *written = std::to_chars(buffer, buffer + sizeof buffer, m, std::chars_format::fixed).ptr;
    const char *point = std::find(static_cast<const char *>(buffer), written, '.');
    end = std::copy(static_cast<const char *>(buffer), point, end);
    if (point != written) {
        end = PutSymbol(end, decimal);
        end = std::copy(point + 1, written, end);
    }
}

int QuickDoubleToText(double x, const NumberSymbols &s, char16_t (&out)[kNumberTextCapacity])
{
    Utf16Writer writer(s, out);
    LayOut(x, writer);
    return writer.size();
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

char *PutDoubleText(char *at, double x, const NumberSymbols &s)
{
    if (s.asciiDigits && std::isfinite(x) && x != 0) {
        // The two common cases by roads of their own, at a fraction of the
        // general layout's cost.
        char *end = at;
        if (x < 0)
            end = PutSymbol(end, s.minusUtf8);
        const double magnitude = std::fabs(x);
        // The display cut's values below 2^16 first, by the whole of 1e-11
        // units that gives them back (kScaledDecimals), however it rounds:
        // no other whole does.
        if (magnitude >= 1e-11 && magnitude < 65536) {
            const auto w = static_cast<uint64_t>(magnitude * 1e11 + 0.5);
            if (double(w) / 1e11 == magnitude)
                return PutElevenDecimals(end, w, s.decimalUtf8);
        }
        if (magnitude >= 1e-11 && PutScaled(magnitude, s.decimalUtf8, end))
            return end;
        if (magnitude >= 1e-11 && magnitude < 0x1p53) {
            PutShortestInFull(magnitude, s.decimalUtf8, end);
            return end;
        }
        Utf8Writer writer(s);
        LayOut(x, writer);
        const std::string_view text = writer.text();
        return std::copy(text.begin(), text.end(), at);
    }
    if (s.asciiDigits && x == 0) {
        *at = '0';
        return at + 1;
    }
    const QByteArray utf8 = DoubleToText(x).toUtf8();
    return std::copy_n(utf8.constData(), std::min(utf8.size(), qsizetype(kNumberTextBytes)), at);
}

void AppendDoubleText(std::string &out, double x, const NumberSymbols &s)
{
    char bytes[kNumberTextBytes];
    out.append(bytes, std::size_t(PutDoubleText(bytes, x, s) - bytes));
}

char *PutShownText(char *at, double x, const NumberSymbols &s)
{
    // Below 2^16 the doubles lie less than 1e-11 apart, so that of the
    // numbers of eleven decimals or fewer only w / 1e11 reads back as the cut
    // value: its digits are the shortest, those of w without trailing zeros.
    const double product = x * kDisplayScale;
    if (!(s.asciiDigits && std::fabs(product) < 65536 * kDisplayScale))
        return PutDoubleText(at, TruncateForDisplay(x), s);
    const auto cut = static_cast<int64_t>(product); // toward zero, as the cut
    char *end = at;
    if (cut == 0) {
        *end = '0';
        return end + 1;
    }
    if (cut < 0)
        end = PutSymbol(end, s.minusUtf8);
    const uint64_t w = cut < 0 ? uint64_t(-cut) : uint64_t(cut);
    return PutElevenDecimals(end, w, s.decimalUtf8);
}

void AppendShownText(std::string &out, double x, const NumberSymbols &s)
{
    char bytes[kNumberTextBytes];
    out.append(bytes, std::size_t(PutShownText(bytes, x, s) - bytes));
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
