#include "core/sexagesimal.h"

#include "core/checked.h"
#include "core/notation.h"
#include "core/numbererror.h"
#include "core/numbertext.h"
#include "core/truncation.h"

#include <charconv>
#include <iterator>

void SplitPlaces(double &value, Sexagesimal &record)
{
    record.Parts = TruncateToInt32(value);
    // Once the parts fit 32 bits, each remainder lies within (-1, 1) and
    // each place within (-60, 60): no step below can overflow or fail, so
    // the checks are left out, and the conversion to an integer does the
    // cut. The operations are the same, and so are the results.
    // Written out place by place: a loop's end would be mispredicted.
    const auto next = [&value](double previous) {
        value = (value - previous) * 60.0;
        return static_cast<int16_t>(value); // converting cuts toward zero
    };
    record.Minutes = next(record.Parts);
    record.Seconds = next(record.Minutes);
    record.Thirds = next(record.Seconds);
    record.Fourths = next(record.Thirds);
    record.Fifths = next(record.Fourths);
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

namespace {

// The digits of |place| at `end`; returns the new end.
char *WriteMagnitude(char *end, char *limit, int32_t place)
{
    const uint32_t magnitude = place < 0 ? 0u - uint32_t(place) : uint32_t(place);
    if (magnitude >= 100)
        return std::to_chars(end, limit, magnitude).ptr;
    // The places below the parts are under 60: one digit or two, written
    // without a branch, which would be mispredicted half of the time.
    const uint32_t tens = magnitude / 10, ones = magnitude % 10;
    const bool two = tens != 0;
    end[0] = char('0' + (two ? tens : ones));
    end[1] = char('0' + ones);
    return end + 1 + two;
}

} // namespace

void AppendNotation(std::string &out, const Sexagesimal &r)
{
    // A sign, ten digits of the parts, five places of up to six characters.
    char text[1 + 10 + 5 * 6];
    char *const limit = std::end(text);
    char *end = text;
    if ((r.Parts | r.Minutes | r.Seconds | r.Thirds | r.Fourths | r.Fifths) < 0) // any negative
        *end++ = '-';
    end = WriteMagnitude(end, limit, r.Parts);
    *end++ = ';';
    end = WriteMagnitude(end, limit, r.Minutes);
    for (const int16_t place : {r.Seconds, r.Thirds, r.Fourths, r.Fifths}) {
        *end++ = ',';
        end = WriteMagnitude(end, limit, place);
    }
    out.append(text, std::size_t(end - text));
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
