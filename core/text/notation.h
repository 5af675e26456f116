#pragma once

#include "core/model/numbers/fixedplaces.h"
#include "core/model/numbers/sexagesimal.h"

#include <QString>
#include <QStringView>

#include <optional>
#include <string>
#include <string_view>

namespace velkaris {

struct NumberSymbols;

// The historians' notation, which every field that takes a real number
// accepts besides decimal numbers (fieldtext.h reads both).
//
// The semicolon notation: an optional sign, a whole number, ";", then one to
// five places separated by ",", each a whole number from 0 to 59, the comma
// here in every locale. Blanks are allowed around the text and after each
// separator:
//   "93;9" -> 93.15   "365;14,48" -> 365.24666666666667   "93; 8, 30"
//   "0;59,9,35,59,59" -> 0.9859999987139917   "-0;0,0,21,35,59"   "−2;30"
//   "-2147483648;0", the smallest whole part
// Degrees, minutes and seconds, with ' and " for the prime signs; minutes
// and seconds from 0 to 59, the last unit written may carry a decimal
// fraction with the locale's decimal separator:
//   "65°25′39″"   "65° 25′ 39″"   "65°25'39\""   "2°23′"   "2°23,3′" (ru_RU)
// Digits and signs are those that decimal numbers take in the locale
// (numbersymbols.h): 0-9 and the locale's own ("٩٣;٩" in ar_EG), the
// locale's minus, '-' and U+2212.

// A number read from a text in the notation.
struct NotationNumber {
    // The whole part and the places summed exactly as "60->10" sums them
    // (JoinPlaces); the sign applies to the whole value.
    double value = 0;
    // The places as written, each with the sign of the value: "-1°30′" ->
    // -1, -30, 0, 0, 0, 0. None when the last unit has a fraction
    // ("2°23,3′"). The split of `value` can differ in the last place, since
    // the double lies a little below or above the places written.
    std::optional<Sexagesimal> places;
    // How many places were written after the whole part, zeros included,
    // as a table's last place is told: "93;9" 1, "0;2,10" 2, "93;9,0" 2,
    // "65°25′39″" 2, "90°" 0, "2°23,3′" 1.
    int placesWritten = 0;
};

// Nothing when the text has none of the marks ; ° ′ ″ ' " and so is no
// notation at all. Throws NumberError when it has one but is no good
// notation: a place of 60 or more, a negative or fractional place in the
// semicolon notation, more than five places, an empty place ("93;,30",
// "93;"), two signs, the two notations mixed, a whole part beyond 32 bits.
std::optional<NotationNumber> ReadNotation(QStringView text);

// The places of `record` in the semicolon notation, in ASCII, at the end of
// `out`: "65;25,43,37,16,20". A negative value (any place below zero) has
// one leading minus and unsigned places: "-0;0,0,21,35,59".
void AppendNotation(std::string &out, const Sexagesimal &record);

// The notation of `value` as historians write it, at the end of `out` in
// UTF-8: the value rounded to the nearest fifth (a half away from zero), its
// trailing zero places dropped down to the minutes, in the locale's digits
// and minus sign, as split writes its places (Int32ToText); ";" and "," in
// every locale:
//   1.15 -> "1;9"   0.986 -> "0;59,9,36"   65.42878366868 -> "65;25,43,37,16,21"
//   94 -> "94;0"   -0.0001 -> "-0;0,0,21,36"   -1e-12 -> "0;0"
//   65.42878366868 in ar_EG -> "٦٥;٢٥,٤٣,٣٧,١٦,٢١"
// Read back, the text gives the value within half a fifth. False, and
// nothing appended, when the whole part does not fit 32 bits, as the
// notation reader takes it. (The converter's split cuts the places instead,
// so that its last place can be one less.)
bool AppendSexagesimalNotation(std::string &out, double value);
// The same in the locale of `symbols`, CurrentNumberSymbols() looked up once
// by a writer of many notations.
bool AppendSexagesimalNotation(std::string &out, double value, const NumberSymbols &symbols);

// The same as a text; empty when the whole part does not fit 32 bits.
QString SexagesimalNotation(double value);

// A notation written in ASCII digits ("-0;59,9", as FixedText and
// AppendNotation write it) in the locale's digits and minus sign, as
// AppendSexagesimalNotation writes it: "65;25,43" in ar_EG -> "٦٥;٢٥,٤٣".
// Any other character is kept as it is.
QString LocaleNotation(std::string_view ascii);

// The value with its places, as FixedText writes it, in the locale's
// digits and minus sign: 93;9,0 at 2 places, "٩٣;٩,٠" in ar_EG.
QString FixedNotation(FixedSexagesimal value, TrailingZeros zeros = TrailingZeros::Kept);

} // namespace velkaris
