#pragma once

#include <QString>

#include <cstdint>

// Conversions between the text of a field and a number, in the user's locale
// (QLocale(), the system's unless the program sets another default). All of
// them throw NumberError, and have no other effect, when they fail.
//
// Reading. A number is an optional sign, digits with at most one decimal
// separator, and an optional exponent; blanks around it are ignored.
// Examples for a locale with a decimal comma (ru_RU):
//   "94,5" -> 94.5   " 365,25 " -> 365.25   "-2,5" -> -2.5   ",5" -> 0.5
//   "1,5e3" -> 1500  "94.5" -> 94.5 (see below)
//   "", "abc", "1 000", "inf", "nan", "1e400" -> NumberError
// Group separators are refused, never skipped: in a locale whose group
// separator is the point, "94.5" must not silently become 945.
// Where the decimal separator is the comma and the point is not the group
// separator (ru_RU, not de_DE), the point is read as a decimal separator too,
// so that a number typed on a numeric keypad reads as meant.
// A value too small for a double that would have to read as zero ("1e-400")
// is refused as well: a non-zero entry never becomes 0 unnoticed. Values
// within the subnormal range ("1e-320") read as the nearest subnormal.
//
// The historians' notation is read too ("93;9", "65°25′39″"): notation.h
// tells how, and which texts that have its marks are refused.
double TextToDouble(const QString &text);

// The same for decimal numbers alone: a text with a mark of the notation is
// no number here.
double TextToPlainDouble(const QString &text);

// The text read as by TextToPlainDouble, which must be a whole number and fit
// the type; the notation is not read here. A text with a fraction is refused
// rather than cut: "59,5" -> NumberError, while "59", "59,0" and "5,9e1" -> 59. Out of range: "32768"
// for 16 bits, "2147483648" for 32 bits -> NumberError.
int16_t TextToInt16(const QString &text);
int32_t TextToInt32(const QString &text);

// The shortest text that TextToDouble reads back as the very same double,
// with the locale's decimal separator and no group separators. Magnitudes
// from 1e-11 up to 1e21 are written out in full ("93,14168377823",
// "0,00000000001"), others with an exponent ("1E+300"). Zero of either sign
// is written as the locale's zero digit alone ("0"; "٠" in ar_EG), as
// Int16ToText writes it. Never fails.
QString DoubleToText(double x);

// The same text into `buffer`, without allocating, for writers of many
// numbers; returns its length in UTF-16 code units.
inline constexpr int kNumberTextCapacity = 64;
int DoubleToText(double x, char16_t (&buffer)[kNumberTextCapacity]);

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

// Whole numbers, without group separators: 2147483647 -> "2147483647".
QString Int16ToText(int16_t x);
QString Int32ToText(int32_t x);
