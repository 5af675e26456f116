#include "core/model/numbers/sexagesimal.h"

#include "core/model/numbers/checked.h"
#include "core/model/numbers/truncation.h"

#include <initializer_list>

namespace velkaris {

void SplitPlaces(double &value, Sexagesimal &record)
{
    record.Parts = TruncateToInt32(value);
    // Once the parts fit 32 bits, each remainder lies within (-1, 1) and
    // each place within (-60, 60): no step below can overflow or fail, so
    // the checks are left out, and the conversion to an integer does the
    // cut. The operations are the same, and so are the results.
    double previous = record.Parts;
    for (int16_t *place : {&record.Minutes, &record.Seconds, &record.Thirds, &record.Fourths,
                           &record.Fifths}) {
        value = (value - previous) * 60.0;
        *place = static_cast<int16_t>(value); // converting cuts toward zero
        previous = *place;
    }
}

double JoinPlaces(double parts, double minutes, double seconds, double thirds, double fourths,
                  double fifths)
{
    // The fourths and fifths are divided in two steps each: one division by
    // 216000 or 12960000 would round differently in the last bits.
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

} // namespace velkaris
