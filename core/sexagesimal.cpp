#include "core/sexagesimal.h"

#include "core/checked.h"
#include "core/notation.h"
#include "core/numbererror.h"
#include "core/numbertext.h"
#include "core/truncation.h"

#include <algorithm>
#include <charconv>
#include <iterator>

void SplitPlaces(double &value, Sexagesimal &record)
{
    record.Parts = TruncateToInt32(value);
    double previous = record.Parts;
    for (int16_t *place : {&record.Minutes, &record.Seconds, &record.Thirds, &record.Fourths,
                           &record.Fifths}) {
        value = Mul(Sub(value, previous), 60.0);
        *place = TruncateToInt16(value);
        previous = *place;
    }
}

void SplitSexagesimal(double &value, Sexagesimal &record, const ShowPlace &show)
{
    SplitPlaces(value, record);
    ShowPlaces(record, show);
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
    record = *written;
    ShowPlaces(record, show);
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

void AppendNotation(std::string &out, const Sexagesimal &r)
{
    const int32_t places[] = {r.Parts, r.Minutes, r.Seconds, r.Thirds, r.Fourths, r.Fifths};
    // A sign, ten digits of the parts, five places of up to six characters.
    char text[1 + 10 + 5 * 6];
    char *end = text;
    if (std::any_of(std::begin(places), std::end(places), [](int32_t p) { return p < 0; }))
        *end++ = '-';
    for (int i = 0; i < 6; ++i) {
        if (i)
            *end++ = i == 1 ? ';' : ',';
        const int64_t magnitude = places[i] < 0 ? -int64_t(places[i]) : places[i];
        end = std::to_chars(end, std::end(text), magnitude).ptr;
    }
    out.append(text, end);
}

bool AppendSexagesimalNotation(std::string &out, double value)
{
    Sexagesimal r;
    try {
        SplitPlaces(value, r);
    } catch (const NumberError &) {
        return false;
    }
    AppendNotation(out, r);
    return true;
}

QString SexagesimalNotation(double value)
{
    std::string notation;
    return AppendSexagesimalNotation(notation, value) ? QString::fromLatin1(notation) : QString();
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
    std::string notation;
    AppendNotation(notation, r);
    return QString::fromLatin1(notation);
}
