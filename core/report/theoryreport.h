#pragma once

#include "core/model/numbers/fixedplaces.h"
#include "core/model/sun/solartheory.h"
#include "core/report/tablefitreport.h"
#include "core/report/workedsolution.h"
#include "core/text/theoryfile.h"

#include <QString>

#include <functional>

namespace velkaris {

// The words of the solar theories: their names, their steps and why a
// theory's file does not read.

// The name and the source of a theory for a reader: a built-in one's
// translated in the context "SolarTheories", a file's as typed.
QString TheoryName(const SolarTheory &theory);
QString TheorySource(const SolarTheory &theory);

// The Sun on a date by the theory, step by step in the order its user
// took them: the days since the era, the mean Sun (the period sums, largest
// first, or the rate), the apogee likewise, the anomaly, the equation (by
// the eccentricity, or the argument as taken, the table's rows and the
// interpolation), the true Sun. Columns: key, step, notation (at `places`
// by `rule`), exact (cut after the eleventh decimal).
//   Maimonides, 100 days: mean_sum_100 | ... 100 дн. × 1 | 98;33,53 ...
StepTable TheoryStepTable(const Instant &instant, const SolarTheory &theory, int places, Rounding rule);

// The theory's steps as a worked solution. A theory that is a simple
// eccentric with a rate a day (Ptolemy's, one fixed by an event, a file's
// like them) is worked in Ptolemy's arithmetic (SunSolution), the built-in
// Ptolemy's under his tables' own name; any other by TheoryStepTable.
WorkedSolution TheorySolution(const Instant &at, const SolarTheory &theory, const QString &instant,
                              const QString &theoryName, int places, Rounding rule);

// Why a theory's file does not read, naming the line: "line 3: unknown key
// \"mean_motoin\"". `whyNoInstant` words why an era is no instant, as a
// phrase after era "TEXT" that begins with a blank: " is no instant: ...".
QString TheoryFileFailure(const TheoryFileError &error, Wording wording,
                          const std::function<QString(const InstantTextError &)> &whyNoInstant);

} // namespace velkaris
