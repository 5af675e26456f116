#include "core/sexagesimal.h"

#include "core/checked.h"
#include "core/notation.h"
#include "core/numbererror.h"
#include "core/numbertext.h"
#include "core/truncation.h"

void SplitSexagesimal(double &value, Sexagesimal &record, const ShowPlace &show)
{
    record.Parts = TruncateToInt32(value);
    show(SexagesimalPlace::Parts, Int32ToText(record.Parts));

    double previous = record.Parts;
    const auto nextPlace = [&](int16_t &place, SexagesimalPlace which) {
        value = Mul(Sub(value, previous), 60.0);
        place = TruncateToInt16(value);
        show(which, Int16ToText(place));
        previous = place;
    };
    nextPlace(record.Minutes, SexagesimalPlace::Minutes);
    nextPlace(record.Seconds, SexagesimalPlace::Seconds);
    nextPlace(record.Thirds, SexagesimalPlace::Thirds);
    nextPlace(record.Fourths, SexagesimalPlace::Fourths);
    nextPlace(record.Fifths, SexagesimalPlace::Fifths);
}

void SplitSexagesimalText(const QString &text, double &value, Sexagesimal &record,
                          const ShowPlace &show)
{
    const double read = TextToDouble(text);
    const std::optional<Sexagesimal> written = ReadNotationPlaces(text);
    value = read;
    if (!written) {
        SplitSexagesimal(value, record, show);
        return;
    }
    const Sexagesimal &w = *written;
    using P = SexagesimalPlace;
    record.Parts = w.Parts;
    show(P::Parts, Int32ToText(w.Parts));
    const std::pair<int16_t Sexagesimal::*, P> lower[] = {
        {&Sexagesimal::Minutes, P::Minutes}, {&Sexagesimal::Seconds, P::Seconds},
        {&Sexagesimal::Thirds, P::Thirds},   {&Sexagesimal::Fourths, P::Fourths},
        {&Sexagesimal::Fifths, P::Fifths},
    };
    for (const auto &[place, which] : lower) {
        record.*place = w.*place;
        show(which, Int16ToText(w.*place));
    }
}

double JoinPlaces(double parts, double minutes, double seconds, double thirds, double fourths,
                  double fifths)
{
    double s = Div(seconds, 60.0);
    s = Add(s, minutes);
    s = Add(s, Div(thirds, 3600.0));
    s = Add(s, Div(Div(fourths, 60.0), 3600.0));
    s = Add(s, Div(Div(fifths, 3600.0), 3600.0));
    s = Div(s, 60.0);
    return Add(s, parts);
}

double JoinSexagesimal(const Sexagesimal &r)
{
    return JoinPlaces(r.Parts, r.Minutes, r.Seconds, r.Thirds, r.Fourths, r.Fifths);
}

namespace {

QString NotationOf(const Sexagesimal &r)
{
    const bool negative = r.Parts < 0 || r.Minutes < 0 || r.Seconds < 0 || r.Thirds < 0
        || r.Fourths < 0 || r.Fifths < 0;
    const auto magnitude = [](qint64 place) { return QString::number(place < 0 ? -place : place); };
    return (negative ? QStringLiteral("-") : QString()) + magnitude(r.Parts) + QLatin1Char(';')
        + magnitude(r.Minutes) + QLatin1Char(',') + magnitude(r.Seconds) + QLatin1Char(',')
        + magnitude(r.Thirds) + QLatin1Char(',') + magnitude(r.Fourths) + QLatin1Char(',')
        + magnitude(r.Fifths);
}

} // namespace

QString SexagesimalNotation(double value)
{
    Sexagesimal r;
    try {
        SplitSexagesimal(value, r, [](SexagesimalPlace, const QString &) {});
    } catch (const NumberError &) {
        return {};
    }
    return NotationOf(r);
}

QString SexagesimalNotationOfText(const QString &text)
{
    double value = 0;
    Sexagesimal r;
    try {
        SplitSexagesimalText(text, value, r, [](SexagesimalPlace, const QString &) {});
    } catch (const NumberError &) {
        return {};
    }
    return NotationOf(r);
}
