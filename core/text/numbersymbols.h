#pragma once

#include <QLocale>
#include <QString>
#include <QStringView>

#include <string>

namespace velkaris {

// The symbols of the number texts of the locale in use (QLocale(): the
// system's, unless the program sets another default). The decimal reader and
// writer (numbertext.h) and the notation reader (notation.h) take their
// digits, signs and separator from here, so that both read the same texts.
struct NumberSymbols {
    QLocale locale;     // the locale in use, writing and reading no group separators
    QString zero;       // its zero digit: "0", "٠" in ar_EG, a surrogate pair in ccp
    QString decimal;    // its decimal separator: ",", ".", "٫"
    QString minus;      // "-", "−" in sv_SE, "؜-" in ar_EG (a direction mark and the hyphen)
    QString plus;       // "+", "؜+" in ar_EG
    char16_t zeroUnit = u'0'; // the zero digit as one UTF-16 unit, when it is one
    char32_t zeroPoint = U'0'; // the zero digit's code point
    // Where the decimal separator is the comma and the point is no group
    // separator (ru_RU, not de_DE), a point is read as the decimal separator
    // too, so that a number typed on a numeric keypad reads as meant.
    bool pointAsDecimal = false;
    // Symbols short enough for the program's own writing of numbers (every
    // locale that Qt knows has them); a locale without is written by QLocale.
    bool simple = false;
    // The signs and the separator in UTF-8, for the writers of UTF-8 output,
    // and whether the digits are 0-9: then a number is written straight as
    // UTF-8 bytes (AppendDoubleText).
    std::string decimalUtf8, minusUtf8, plusUtf8;
    bool asciiDigits = false;
    // The signs and the separator as one UTF-16 unit each, where they are
    // one (0 where not), for the readers' quick comparisons.
    char16_t minusUnit = 0, plusUnit = 0, decimalUnit = 0;
    // Whether those three are ASCII and the digits 0-9, for the quick reader.
    bool asciiSymbols = false;

    // The value of the digit at text[i], 0-9 or the locale's own, or -1;
    // `length` gets its length in UTF-16 units (two for a surrogate pair).
    int digitAt(QStringView text, qsizetype i, qsizetype &length) const
    {
        const char16_t c = text[i].unicode();
        length = 1;
        if (c >= u'0' && c <= u'9')
            return c - u'0';
        if (zero.size() == 1)
            return c >= zeroUnit && c <= zeroUnit + 9 ? c - zeroUnit : -1;
        if (QChar::isHighSurrogate(c) && i + 1 < text.size() && QChar::isLowSurrogate(text[i + 1].unicode())) {
            const char32_t point = QChar::surrogateToUcs4(c, text[i + 1].unicode());
            length = 2;
            return point >= zeroPoint && point <= zeroPoint + 9 ? int(point - zeroPoint) : -1;
        }
        return -1;
    }

    // The length of the minus sign at text[i], or 0: the locale's own, the
    // hyphen-minus, or U+2212, the minus sign of typography.
    qsizetype minusAt(QStringView text, qsizetype i) const
    {
        if (i >= text.size())
            return 0;
        const char16_t c = text[i].unicode();
        if (minusUnit)
            return c == minusUnit || c == u'-' || c == u'\u2212' ? 1 : 0;
        if (text.sliced(i).startsWith(minus))
            return minus.size();
        return c == u'-' || c == u'\u2212' ? 1 : 0;
    }

    // The length of the plus sign at text[i], the locale's or '+', or 0.
    qsizetype plusAt(QStringView text, qsizetype i) const
    {
        if (i >= text.size())
            return 0;
        if (plusUnit)
            return text[i] == plusUnit || text[i] == u'+' ? 1 : 0;
        if (text.sliced(i).startsWith(plus))
            return plus.size();
        return text[i] == u'+' ? 1 : 0;
    }

    // The length of the decimal separator at text[i], or 0.
    qsizetype decimalAt(QStringView text, qsizetype i) const
    {
        if (i >= text.size())
            return 0;
        if (decimalUnit)
            return text[i] == decimalUnit || (pointAsDecimal && text[i] == u'.') ? 1 : 0;
        if (text.sliced(i).startsWith(decimal))
            return decimal.size();
        return pointAsDecimal && text[i] == u'.' ? 1 : 0;
    }
};

// The symbols of the locale in use, found again only when it has changed.
const NumberSymbols &CurrentNumberSymbols();

// While one lives, the conversions of this thread keep the locale that was
// the default when it was made, instead of looking at each call whether
// the default has changed: for long runs in which nothing changes it, such
// as velkaris-calc's table, where that look costs a tenth of the time.
class FixedNumberLocale
{
public:
    FixedNumberLocale();
    ~FixedNumberLocale();
    FixedNumberLocale(const FixedNumberLocale &) = delete;
    FixedNumberLocale &operator=(const FixedNumberLocale &) = delete;
};

} // namespace velkaris
