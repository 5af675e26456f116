#pragma once

#include "core/model/numbers/fixedplaces.h"
#include "core/model/numbers/numbererror.h"

#include <string>
#include <string_view>

#include <vector>

namespace velkaris {

// Ptolemy's table of chords in a circle of diameter 120 (Almagest I.11), as
// the program ships it in data/ptolemy-chords.tsv, and the lookups that his
// route through the table makes. Arcs are in degrees, chords in parts of 60
// to the radius.

// One row of the table, as printed.
struct ChordRow {
    FixedSexagesimal arc;       // 1 place: 0;30, 1;0, 1;30, ..., 180;0
    FixedSexagesimal chord;     // 3 places; printed to seconds: 0;31,25,0
    FixedSexagesimal sixtieths; // 3 places: the part added per minute of arc beyond the row, 0;1,2,50
};

inline constexpr int kChordRowCount = 360;

// Why a lookup has no value.
enum class ChordFailure {
    ArcAbove180,   // an arc beyond 180 degrees either way
    ChordAbove120, // a chord beyond 120 parts either way
};

class ChordError : public NumberError
{
public:
    explicit ChordError(ChordFailure why) : failure(why) {}
    ChordFailure failure;
};

// Reads the table's text: lines of "#" comments, the header
// "arc<TAB>chord<TAB>sixtieths", then 360 rows "d;m,s<TAB>d;m,s<TAB>d;m,s,t"
// whose arcs run every half degree from 0;30 to 180, whose chords rise to
// 120;0,0 and whose sixtieths are positive but for the last. Each figure has
// at most three places, each below 60; "1" is 1;0. Throws ShippedTableError
// naming the line and what is wrong with it ("line 12: arc 2 where 1;30 was
// due").
std::vector<ChordRow> ParseChordTable(std::string_view text);

// The shipped table, read from the program's resources on first use
// (ParseShippedFile).
const std::vector<ChordRow> &ShippedChordTable();

// The chord of `arc` at the arc's places, rounded once by `rule`: the row at
// or below the arc, plus the minutes beyond that row times the row's
// sixtieths. Below 0;30 the count starts from chord 0 at arc 0 with the first
// row's sixtieths. A negative arc gives the negative of its mirror's chord.
//   4;20 at 1 -> 4;11,16 + 20 * 0;1,2,47 = 4;32,11,40 -> 4;32
//   0;10 at 1 -> 10 * 0;1,2,50 = 0;10,28,20 -> 0;10
//   180 -> 120;0     -1;58 -> -2;4 (Nearest), -2;3 (Cut)
// Throws ChordError ArcAbove180 for an arc beyond +-180.
FixedSexagesimal ChordOfArc(FixedSexagesimal arc, Rounding rule);

// The arc of `chord` by the same rule backwards, from the row with the
// largest chord at or below it; below 0;31,25 from chord 0 at arc 0 with the
// first row's sixtieths. A negative chord gives the negative of its mirror's
// arc.
//   49;56 at 1 -> 49 + (49;56 - 49;45,48) / 0;0,57,7 minutes = 49;10,42,.. -> 49;11
//   120 -> 180;0     -0;31,25 -> -0;30
// Throws ChordError ChordAbove120 for a chord beyond +-120.
FixedSexagesimal ArcOfChord(FixedSexagesimal chord, Rounding rule);

} // namespace velkaris
