#pragma once

#include "core/sexagesimal.h"

#include <QStringView>

#include <optional>

// Reading the historians' notation, which every field that takes a real
// number accepts besides decimal numbers (numbertext.h).
//
// The semicolon notation: an optional sign, a whole number, ";", then one to
// five places separated by ",", each a whole number from 0 to 59, the comma
// here in every locale. Blanks are allowed around the text and after each
// separator:
//   "93;9" -> 93.15   "365;14,48" -> 365.24666666666667   "93; 8, 30"
//   "0;59,9,35,59,59" -> 0.9859999987139917   "-0;0,0,21,35,59"
// Degrees, minutes and seconds, with ' and " for the prime signs; minutes
// and seconds from 0 to 59, the last unit written may carry a decimal
// fraction with the locale's decimal separator:
//   "65°25′39″"   "65° 25′ 39″"   "65°25'39\""   "2°23′"   "2°23,3′" (ru_RU)
// The value is the whole part and the places summed exactly as "60->10"
// sums them (JoinPlaces); the sign applies to the whole value.
//
// Returns nothing when the text has none of the marks ; ° ′ ″ ' " and so is
// no notation at all. Throws NumberError when it has one but is no good
// notation: a place of 60 or more, a negative or fractional place in the
// semicolon notation, more than five places, an empty place ("93;,30",
// "93;"), two signs, the two notations mixed, a whole part beyond 32 bits.
std::optional<double> ReadSexagesimalNotation(QStringView text);

// The places that a notation text writes, each with the sign of the value,
// as the split would give them: "65;25,43,37,16,20" -> 65, 25, 43, 37, 16,
// 20 and "-1°30′" -> -1, -30, 0, 0, 0, 0. Nothing for a text that is no
// notation or whose last unit has a fraction ("2°23,3′"). The split of the
// value that the text reads as can differ in the last place, since the
// double lies a little below or above the places written. Throws as
// ReadSexagesimalNotation.
std::optional<Sexagesimal> ReadNotationPlaces(QStringView text);
