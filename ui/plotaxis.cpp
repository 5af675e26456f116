#include "ui/plotaxis.h"

#include "core/text/numbertext.h"

#include <cmath>

namespace velkaris {

namespace {

// The value of the tick k * mantissa * 10^exponent: the whole number of
// units exactly, scaled by a power of ten in one rounding, so that its text
// is the decimal itself (0.034, not 0.034000000000000004).
double TickValue(long long k, int mantissa, int exponent)
{
    const double units = double(k * mantissa);
    return exponent < 0 ? units / std::pow(10.0, -exponent) : units * std::pow(10.0, exponent);
}

} // namespace

AxisTicks PlaceTicks(double low, double high)
{
    AxisTicks ticks;
    const double raw = (high - low) / 6;
    int exponent = int(std::floor(std::log10(raw)));
    int mantissa = 0;
    for (int m : {1, 2, 5}) {
        if (m * std::pow(10.0, exponent) >= raw) {
            mantissa = m;
            break;
        }
    }
    if (mantissa == 0) {
        mantissa = 1;
        ++exponent;
    }
    const double step = TickValue(1, mantissa, exponent);
    for (auto k = (long long)std::ceil(low / step); k <= (long long)std::floor(high / step); ++k) {
        ticks.multiples.push_back(k);
        ticks.values.push_back(TickValue(k, mantissa, exponent));
        ticks.labels << InProse(DoubleToText(ticks.values.back()));
    }
    return ticks;
}

ValueAxis AxisOver(double low, double high)
{
    return {low, high, PlaceTicks(low, high)};
}

QString InProse(QString numberText)
{
    return numberText.replace(u'-', QChar(0x2212));
}

} // namespace velkaris
