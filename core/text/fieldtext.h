#pragma once

#include "core/model/numbers/sexagesimal.h"

#include <QString>

#include <functional>
#include <optional>

namespace velkaris {

// The numbers of the window's fields and of velkaris-calc's arguments: a
// decimal number in the locale (numbertext.h) or the historians' notation
// (notation.h); and the texts of the converter's six place fields.

// A number read from a field's text.
struct FieldNumber {
    double value = 0;
    // For a text in the notation, the places as written (notation.h).
    std::optional<Sexagesimal> writtenPlaces;
};

// Reads a decimal number or the notation: "94,5" (ru_RU), "93;9",
// "65°25′39″". Throws NumberError for a text that is neither, or a bad
// notation ("93;60").
FieldNumber ReadFieldNumber(const QString &text);

// The value of ReadFieldNumber.
double TextToDouble(const QString &text);

// The places that the converter shows for a number read from a field: those
// written in the notation, or else the split of its value (SplitPlaces),
// which keeps its remainder in `value`. Before anything else, `value` gets
// the number's value. Throws NumberError, with `record` unchanged, when the
// whole part does not fit 32 bits.
//   "65;25,43,37,16,20" -> 65, 25, 43, 37, 16, 20, where the split of its
//   double would end in 19
void PlacesOfFieldNumber(const FieldNumber &number, double &value, Sexagesimal &record);

using ShowPlace = std::function<void(SexagesimalPlace, const QString &)>;

// Hands the text of each place of `record` to `show`, from Parts down to
// Fifths: Int32ToText for the parts, Int16ToText for the others.
void ShowPlaces(const Sexagesimal &record, const ShowPlace &show);

// Reads `text` (ReadFieldNumber), finds its places (PlacesOfFieldNumber) and
// shows them (ShowPlaces): what "10->60" does. `value` holds the value read
// as soon as it is read. Throws NumberError for a text that is no number,
// with `value` and `record` unchanged, and as PlacesOfFieldNumber.
void SplitSexagesimalText(const QString &text, double &value, Sexagesimal &record, const ShowPlace &show);

// The notation of the number of a field's text, as historians write it
// (SexagesimalNotation): "0,986" -> "0;59,9,36", "93;9,0" -> "93;9"; empty
// for a text that is no number or a value beyond 32 bits. Never fails.
QString SexagesimalNotationOfText(const QString &text);

} // namespace velkaris
