#pragma once

#include "core/model/sun/solartheory.h"
#include "core/text/equationtable.h"
#include "core/text/instanttext.h"

#include <QByteArray>
#include <QString>

#include <exception>
#include <optional>
#include <utility>

namespace velkaris {

// A solar theory (solartheory.h) as a historian types it from his source:
// UTF-8 lines "KEY = VALUE", blanks around either allowed, "#" starting a
// comment to the end of the line, empty lines skipped. Each key once:
//
//   key            the outputs' prefix: ASCII letters, digits and "_"
//   name, source   free text; the name is the key where it is left out
//   era            an instant of instanttext.h, UT: the start of the era's day
//   whole_days     yes or no (no where left out): days since the era counted whole
//   mean_at_era    the mean longitude at the era
//   mean_motion    degrees a day; or mean_motion_N, N one of 1, 10, 100,
//                  1000, 10000: the period sums, degrees in N days
//   apogee_at_era  0 where left out
//   apogee_motion  as the mean's; a fixed apogee where left out
//   eccentricity   in parts of `radius` (60 where left out); or
//   equation_table a file of a table of the equation (equationtable.h), its
//                  path relative to the theory's file, with `argument`
//                  interpolated (where left out) or whole_degree
//
// Numbers are decimals with a point, in any locale, or the notation
// (notation.h), the semicolon notation to six places: a rate of
// 0;59,8,17,13,12,31 is kept exact to its sixths.

enum class TheoryFileFault {
    FileUnreadable,    // the file `text` cannot be opened: `reason`
    FileTooLarge,      // the file is longer than kLongestTheoryFile
    NotUtf8,           // line: not UTF-8
    NoEquals,          // line: no "KEY = VALUE"
    UnknownKey,        // line: `key`
    KeyTwice,          // line: `key`, first given on `firstLine`
    EmptyValue,        // line: `key` has no value
    BadKeyName,        // line: the value of key is not letters, digits and "_"
    NotANumber,        // line: `key`'s `text` is no number
    NotYesOrNo,        // line: whole_days
    BadArgumentRule,   // line: argument is neither interpolated nor whole_degree
    NoInstant,         // line: era; `instant` says why
    MotionTwice,       // line: `key` where the rate and the sums of one motion are both given
    MotionOutOfRange,  // line: mean_motion `text` is no year of kShortestModelYear to kLongestModelYear days
    SumMissing,        // line: `key` is given, and the sum of a longer period, `text`, is not
    TooLarge,          // line: `key` `text` is not below kLargestApogee in size
    EccentricityOutOfRange, // line: not 0 <= e < radius
    RadiusNotPositive, // line
    TwoEquations,      // line: eccentricity and equation_table both given
    Alone,             // line: `key` (radius, argument) without the key it goes with
    TableUnreadable,   // line: equation_table `text` cannot be opened: `reason`
    BadTable,          // line: equation_table `text`: `table` says why
    EmptyTable,        // line: equation_table `text` has no entries
    ArgumentTwice,     // line: equation_table `text` has two entries at one argument, `reason`
    Missing,           // the file lacks `key`
};

// The longest file read.
inline constexpr qsizetype kLongestTheoryFile = qsizetype(1) << 20;

class TheoryFileError : public std::exception
{
public:
    TheoryFileError(TheoryFileFault fault, int line, QString key = {}, QString text = {})
        : fault(fault), line(line), key(std::move(key)), text(std::move(text))
    {
    }
    const char *what() const noexcept override { return "not a solar theory"; }

    TheoryFileFault fault;
    int line = 0; // counted from 1; 0 for the whole file
    QString key;
    QString text;
    int firstLine = 0;
    QString reason; // TableUnreadable: the system's
    std::optional<InstantTextError> instant;
    std::optional<EquationTableError> table;
};

// The theory of the file's text; `folder` is where its equation_table's
// path starts. Throws TheoryFileError.
SolarTheory ReadTheoryText(const QByteArray &text, const QString &folder);

// The theory of the file at `path`. Throws TheoryFileError.
SolarTheory ReadTheoryFile(const QString &path);

} // namespace velkaris
