#pragma once

#include <QRectF>
#include <QString>
#include <QStringList>

#include <vector>

namespace velkaris {

// The ticks of a plot's value axis over [low, high]: four to seven, at the
// multiples of one step of 1, 2 or 5 times a power of ten, with their texts
// in the locale and a negative one with the minus sign U+2212, as prose
// writes it.
//   0.0316 .. 0.0352 -> 0.032, 0.033, 0.034, 0.035 (the step 0.001)
struct AxisTicks {
    std::vector<long long> multiples; // of the step
    std::vector<double> values;
    QStringList labels;
};
AxisTicks PlaceTicks(double low, double high);

// A plot's value axis: the range that a panel spans from its foot to its
// top, and the ticks placed over it.
struct ValueAxis {
    double low = 0;
    double high = 1;
    AxisTicks ticks;

    // How high a value stands in `panel`.
    double yOf(double value, const QRectF &panel) const
    {
        return panel.bottom() - (value - low) / (high - low) * panel.height();
    }
};
ValueAxis AxisOver(double low, double high);

// A number's text as prose and a plot's lettering write it: the text of the
// locale with a minus sign U+2212 for the hyphen-minus. "-750" -> "−750".
QString InProse(QString numberText);

} // namespace velkaris
