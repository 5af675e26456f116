/*
 * Turns a field's text into a number and its places, trying the notation first and a decimal
 * number second; places as written take precedence over a split of the double.
 */
#include "core/text/fieldtext.h"

#include "core/text/notation.h"
#include "core/model/numbers/numbererror.h"
#include "core/text/numbertext.h"

namespace velkaris {

FieldNumber ReadFieldNumber(const QString &text)
{
    // A text with a notation mark never falls through to the decimal reader: "93;60" throws here.
    // A unit with a fraction gives a value but no places.
    if (const std::optional<NotationNumber> notation = ReadNotation(text))
        return {notation->value, notation->places};
    return {DecimalTextToDouble(text), std::nullopt};
}

double TextToDouble(const QString &text)
{
    return ReadFieldNumber(text).value;
}

void PlacesOfFieldNumber(const FieldNumber &number, double &value, Sexagesimal &record)
{
    // SplitPlaces starts from this value, so it is set first.
    value = number.value;
    if (number.writtenPlaces)
        record = *number.writtenPlaces;
    else
        SplitPlaces(value, record);
}

void ShowPlaces(const Sexagesimal &record, const ShowPlace &show)
{
    using P = SexagesimalPlace;
    show(P::Parts, Int32ToText(record.Parts));
    show(P::Minutes, Int16ToText(record.Minutes));
    show(P::Seconds, Int16ToText(record.Seconds));
    show(P::Thirds, Int16ToText(record.Thirds));
    show(P::Fourths, Int16ToText(record.Fourths));
    show(P::Fifths, Int16ToText(record.Fifths));
}

void SplitSexagesimalText(const QString &text, double &value, Sexagesimal &record, const ShowPlace &show)
{
    // If this throws, show has not been called for any place.
    PlacesOfFieldNumber(ReadFieldNumber(text), value, record);
    ShowPlaces(record, show);
}

QString SexagesimalNotationOfText(const QString &text)
{
    try {
        // Too large a value gives an empty text without a throw.
        return SexagesimalNotation(TextToDouble(text));
    } catch (const NumberError &) {
        return {};
    }
}

} // namespace velkaris
