#pragma once

// Helpers for the tests of the core: the split with its texts, and exact
// comparisons of doubles.

#include "core/text/fieldtext.h"
#include "core/text/notation.h"
#include "core/model/numbers/sexagesimal.h"

#include <QString>

#include <cstring>

namespace velkaris {

// SplitPlaces, then the text of each place, as "10->60" shows them.
inline void SplitSexagesimal(double &value, Sexagesimal &record, const ShowPlace &show)
{
    SplitPlaces(value, record);
    ShowPlaces(record, show);
}

inline bool SameDouble(double a, double b)
{
    return std::memcmp(&a, &b, sizeof a) == 0;
}

// The double with every digit that tells it apart.
inline QString Exact(double x)
{
    return QString::number(x, 'g', 17);
}

} // namespace velkaris
