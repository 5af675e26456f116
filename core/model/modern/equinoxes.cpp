/*
 * Computes the instants of the equinoxes and solstices from the shipped coefficients, and the
 * lengths of the seasons as differences between them. The public functions check the year first
 * and return nothing outside the range, without loading the table; EventJde then does the
 * arithmetic with no check of its own. ModernSeasonsOf builds on SeasonInstantsOf and passes its
 * empty result on.
 */
#include "core/model/modern/equinoxes.h"

#include "core/model/numbers/angles.h"

#include <cmath>
#include <numbers>

namespace velkaris {

namespace {

// The first year of table 27.B; the years before it are table 27.A's.
constexpr int kFirstYearOfTable27B = 1000;


// The instant of the event by the file's formulas, for any year: the
// range is checked by the callers.
double EventJde(const EquinoxData &data, int year, SolarEvent event)
{
    const bool early = year < kFirstYearOfTable27B;
    const MeanInstantCoefficients &c =
        (early ? data.table27A : data.table27B)[static_cast<int>(event)];
    // The year is scaled to thousands, counted from 0 or from 2000: 999 gives 0.999, 1000 gives -1
    // and 1962 gives -0.038.
    const double y = early ? year / 1000.0 : (year - 2000) / 1000.0;
    const double y2 = y * y;
    const double y3 = y2 * y;
    const double y4 = y3 * y;
    const double jde0 = c[0] + c[1] * y + c[2] * y2 + c[3] * y3 + c[4] * y4;

    const double t = (jde0 - 2451545.0) / 36525;
    const double w = 35999.373 * t - 2.47;
    // The cosine terms add up to at most 0.0341 either way, so dL stays near 1 and the division
    // below cannot meet a zero.
    const double dL = 1 + 0.0334 * CosOfDegrees(w) + 0.0007 * CosOfDegrees(2 * w);
    double s = 0;
    for (const PeriodicTerm &term : data.terms)
        s += term.a * CosOfDegrees(term.b + term.c * t);
    return jde0 + 0.00001 * s / dL;
}

} // namespace

bool InSeasonsRange(int year)
{
    return year >= kFirstSeasonsYear && year <= kLastSeasonsYear;
}

std::optional<double> SolarEventJde(int year, SolarEvent event)
{
    if (!InSeasonsRange(year))
        return std::nullopt;
    return EventJde(ShippedEquinoxData(), year, event);
}

std::optional<SeasonInstants> SeasonInstantsOf(int year)
{
    if (!InSeasonsRange(year))
        return std::nullopt;
    const EquinoxData &data = ShippedEquinoxData();
    SeasonInstants instants;
    instants.march = EventJde(data, year, SolarEvent::MarchEquinox);
    instants.june = EventJde(data, year, SolarEvent::JuneSolstice);
    instants.september = EventJde(data, year, SolarEvent::SeptemberEquinox);
    instants.december = EventJde(data, year, SolarEvent::DecemberSolstice);
    // EventJde is called directly because SolarEventJde would refuse 3001, which the year 3000
    // needs here.
    instants.nextMarch = EventJde(data, year + 1, SolarEvent::MarchEquinox);
    return instants;
}

std::optional<ModernSeasons> ModernSeasonsOf(int year)
{
    const std::optional<SeasonInstants> instants = SeasonInstantsOf(year);
    if (!instants)
        return std::nullopt;
    ModernSeasons seasons;
    seasons.spring = instants->june - instants->march;
    seasons.summer = instants->september - instants->june;
    seasons.autumn = instants->december - instants->september;
    seasons.winter = instants->nextMarch - instants->december;
    // Equals the sum of the four seasons up to rounding, since the instants between cancel out.
    seasons.year = instants->nextMarch - instants->march;
    return seasons;
}

} // namespace velkaris
