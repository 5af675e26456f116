#pragma once

#include "core/model/sun/sundrift.h"
#include "ui/plotaxis.h"
#include "ui/yearplot.h"

#include <QString>

#include <vector>

namespace velkaris {

// One model's distance from the modern Sun, year by year: DriftByYear over
// kFirstDriftYear..kLastDriftYear, named in the language of the program.
struct SunDriftSeries {
    QString name;                // "Таблицы Птолемея"
    std::vector<YearDrift> years; // in order, the same years in every series of a plot
};

// The models less the modern Sun across the years, drawn: for each series
// the band from the least to the greatest difference of each year, and the
// yearly mean as a line through it, in degrees against the years, the axes
// lettered in the locale's numbers.
//
// The cursor (YearPlot) stops at every year: Left and Right move it one.
// It starts at the year 137. cursorText() tells its year and each series'
// values there; the tooltip tells them too.
class SunPlot : public YearPlot
{
    Q_OBJECT

public:
    explicit SunPlot(QWidget *parent = nullptr);

    // The series drawn, each in a colour of its own, the first in the
    // highlight colour, and named in the legend above the panel, on as many
    // lines as it takes; the cursor keeps its year.
    void setSeries(std::vector<SunDriftSeries> series);
    const std::vector<SunDriftSeries> &series() const { return series_; }

    int cursorYear() const { return kFirstDriftYear + cursorStop(); }
    void setCursorYear(int year); // clamped to the years
    // "Год 137: Таблицы Птолемея — среднее −1,06…°, наименьшее −2,1…°,
    // наибольшее 0,1…°"; empty while there is no series.
    QString cursorText() const override;

    // Where a difference of a year is drawn, in the widget's coordinates.
    QPointF pointOf(double year, double degrees) const;
    // The year whose column lies nearest to x.
    int yearAt(double x) const { return kFirstDriftYear + stopAt(x); }

protected:
    void drawPlot(QPainter &painter) const override;
    void drawCursor(QPainter &painter) const override;
    QRectF yearsPanel() const override { return panel(); }
    int stopNearest(double year) const override;
    bool showsValuesAt(const QPointF &at) const override;

private:
    QRectF panel() const;
    void drawSeries(QPainter &painter, const QRectF &area) const;
    void drawLegend(QPainter &painter, const QRectF &area) const;
    QColor colourOf(std::size_t series) const;
    QString legendText(const SunDriftSeries &series) const;
    std::vector<QPointF> legendPlaces(double width) const;
    int extraLegendLines(double width) const;

    std::vector<SunDriftSeries> series_;
    ValueAxis axis_{.low = -3, .high = 1, .ticks = {}}; // until the first series
};

} // namespace velkaris
