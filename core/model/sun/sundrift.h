#pragma once

#include "core/model/sun/eccentricsun.h"
#include "core/model/sun/solartheory.h"

#include <vector>

namespace velkaris {

// How far a model of the Sun stands from the modern Sun across the years:
// for each year, its true longitude less the modern apparent longitude
// (modernsun.h) at noon UT of every day of the year, in the default
// calendar, as the mean of those differences and the least and the
// greatest (the difference swings by up to about 2 degrees within a year).

inline constexpr int kFirstDriftYear = -750;
inline constexpr int kLastDriftYear = 1600;

struct YearDrift {
    int year = 0;
    double mean = 0;     // degrees, model - modern, each day's in (-180, 180]
    double least = 0;
    double greatest = 0;
};

// The years FIRST to LAST (within kFirstDriftYear to kLastDriftYear; the
// caller keeps to it), in order.
//   Ptolemy's tables, 137: mean about -1, least and greatest about -2 and 0
std::vector<YearDrift> DriftByYear(const EccentricSunModel &model, int first, int last);

// The same by a solar theory: by its simple eccentric where it has one
// (EccentricModelOf), so that Ptolemy's theory drifts as his tables do.
std::vector<YearDrift> DriftByYear(const SolarTheory &theory, int first, int last);

} // namespace velkaris
