#pragma once

#include <QString>

#include <cstdint>
#include <string>

namespace velkaris {

struct NumberSymbols;

// Conversions between decimal number texts and numbers, in the locale in use
// (numbersymbols.h). Reading throws NumberError, and has no other effect,
// when it fails. A field's text may also be in the historians' notation:
// fieldtext.h reads both.
//
// Reading. A number is an optional sign, digits with at most one decimal
// separator, and an optional exponent; blanks around it are ignored.
// Examples for a locale with a decimal comma (ru_RU):
//   "94,5" -> 94.5   " 365,25 " -> 365.25   "-2,5" -> -2.5   ",5" -> 0.5
//   "1,5e3" -> 1500  "94.5" -> 94.5 (the point as decimal separator)
//   "−2,5" -> -2.5 (U+2212)   "", "abc", "1 000", "inf", "nan", "1e400",
//   "93;9" -> NumberError
// The digits are 0-9 and the locale's own ("٩٣٫٥" in ar_EG); the minus
// signs, the locale's own, '-' and U+2212.
// Group separators are refused, never skipped: in a locale whose group
// separator is the point, "94.5" must not silently become 945.
// A value too small for a double that would have to read as zero ("1e-400")
// is refused as well: a non-zero entry never becomes 0 unnoticed. Values
// within the subnormal range ("1e-320") read as the nearest subnormal.
double DecimalTextToDouble(const QString &text);

// The text read as by DecimalTextToDouble, which must be a whole number and
// fit the type. A text with a fraction is refused rather than cut: "59,5" ->
// NumberError, while "59", "59,0" and "5,9e1" -> 59. Out of range: "32768"
// for 16 bits, "2147483648" for 32 bits -> NumberError.
int16_t TextToInt16(const QString &text);
int32_t TextToInt32(const QString &text);

// The shortest text that DecimalTextToDouble reads back as the very same
// double, with the locale's digits and decimal separator and no group
// separators. Magnitudes from 1e-11 up to 1e21 are written out in full
// ("93,14168377823", "0,00000000001"), others with an exponent ("1E+300").
// Zero of either sign is written as the locale's zero digit alone ("0"; "٠"
// in ar_EG), as Int16ToText writes it. Never fails.
QString DoubleToText(double x);

// The same text into `buffer`, without allocating, for writers of many
// numbers; returns its length in UTF-16 code units.
inline constexpr int kNumberTextCapacity = 64;
int DoubleToText(double x, char16_t (&buffer)[kNumberTextCapacity]);

// The same text in UTF-8 at the end of `out`, in the locale of `symbols`:
// CurrentNumberSymbols(), looked up once by a writer of many numbers. Where
// the locale's digits are 0-9 it is written straight as bytes, which is much
// quicker than through UTF-16; in others (ar_EG) through DoubleToText.
void AppendDoubleText(std::string &out, double x, const NumberSymbols &symbols);

// The same text at `at`, which has room for kNumberTextBytes bytes; returns
// its end. For writers that lay out a whole line themselves.
inline constexpr int kNumberTextBytes = 4 * kNumberTextCapacity;
char *PutDoubleText(char *at, double x, const NumberSymbols &symbols);

// A result as the program shows it everywhere: cut after the eleventh
// decimal (TruncateForDisplay), then written as DoubleToText writes it.
QString ShownText(double x);

// ShownText(x) in UTF-8 at the end of `out`: AppendDoubleText of the cut
// value. Below 2^16, where the cut's whole of 1e-11 units is the text's
// digits, in one road from that whole.
void AppendShownText(std::string &out, double x, const NumberSymbols &symbols);
char *PutShownText(char *at, double x, const NumberSymbols &symbols);

// Whole numbers, without group separators: 2147483647 -> "2147483647".
QString Int16ToText(int16_t x);
QString Int32ToText(int32_t x);

// x rounded to `decimals` decimals (0 to 15), a half away from zero, and
// written with exactly that many, as a printed table's column is: 0.5355 at
// 2 -> "0,54" (ru_RU), 2 at 2 -> "2,00", -0.001 at 2 -> "0,00". x must be
// finite.
QString FixedDecimalText(double x, int decimals);

} // namespace velkaris
