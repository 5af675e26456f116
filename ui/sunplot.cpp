#include "ui/sunplot.h"

#include "ui/plotaxis.h"

#include "core/model/numbers/fixedplaces.h"
#include "core/model/numbers/truncation.h"
#include "core/text/numbertext.h"

#include <QPainter>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <utility>

namespace velkaris {

namespace {

constexpr int kYearTick = 250;
constexpr double kLinesAbove = 2.75; // the panel's title, and the legend under it
constexpr int kCursorStartYear = 137; // the year of Ptolemy's own observations

} // namespace

SunPlot::SunPlot(QWidget *parent)
    : YearPlot({.first = kFirstDriftYear,
                .last = kLastDriftYear,
                .step = 1,
                .stops = kLastDriftYear - kFirstDriftYear + 1,
                .start = kCursorStartYear - kFirstDriftYear},
               {.wanted = 22, .least = 12}, parent)
{
    setAccessibleName(tr("График разности моделей и современной теории по годам"));
}

void SunPlot::setSeries(std::vector<SunDriftSeries> series)
{
    series_ = std::move(series);
    double low = 0, high = 0;
    for (const SunDriftSeries &one : series_) {
        for (const YearDrift &year : one.years) {
            low = std::min(low, year.least);
            high = std::max(high, year.greatest);
        }
    }
    const double room = std::max(high - low, 0.1) * 0.06;
    axis_ = AxisOver(low - room, high + room);
    cursorValuesChanged();
}

void SunPlot::setCursorYear(int year)
{
    setCursorStop(std::clamp(year, kFirstDriftYear, kLastDriftYear) - kFirstDriftYear);
}

QString SunPlot::cursorText() const
{
    QStringList eachSeries;
    for (const SunDriftSeries &one : series_) {
        const std::size_t row = std::size_t(cursorYear() - one.years.front().year);
        if (row >= one.years.size())
            continue;
        const YearDrift &year = one.years[row];
        // Truncated after the eleventh decimal, as every value of the
        // program is, with the notation to the second of arc.
        const auto shown = [](double degrees) {
            const QString notation = QString::fromStdString(FixedText(FixedFromDouble(degrees, 2, Rounding::Nearest)));
            return InProse(DoubleToText(TruncateForDisplay(degrees))) + QStringLiteral("° (") + InProse(notation)
                + u')';
        };
        eachSeries << tr("%1 — среднее %2, наименьшее %3, наибольшее %4")
                     .arg(one.name, shown(year.mean), shown(year.least), shown(year.greatest));
    }
    if (eachSeries.isEmpty())
        return {};
    return tr("Год %1: %2").arg(InProse(Int32ToText(cursorYear())), eachSeries.join(QStringLiteral("; ")));
}

// The panel, with room on the left for the values' labels and the axis'
// title, above for the legend and below for the years.
QRectF SunPlot::panel() const
{
    const auto [left, width] = panelsAcross(axis_.ticks.labels);
    const double line = QFontMetricsF(font()).height();
    const double top = line * (kLinesAbove + 1.1 * extraLegendLines(width));
    const double bottom = line * 2.5;
    return {left, top, width, height() - top - bottom};
}

QPointF SunPlot::pointOf(double year, double degrees) const
{
    const QRectF area = panel();
    return {xOf(year, area), axis_.yOf(degrees, area)};
}

// The nearest year, half away from zero: halfway between two years before
// the era, the earlier one.
int SunPlot::stopNearest(double year) const
{
    return std::clamp(int(std::lround(year)), kFirstDriftYear, kLastDriftYear) - kFirstDriftYear;
}

// The first in the highlight colour, the others in colours that stand
// apart from it and from each other, again from the second past the last.
QColor SunPlot::colourOf(std::size_t series) const
{
    static const QColor others[] = {QColor(200, 90, 0), QColor(0, 140, 70), QColor(160, 40, 150),
                                    QColor(120, 110, 0), QColor(200, 30, 60)};
    return series == 0 ? palette().color(QPalette::Highlight) : others[(series - 1) % std::size(others)];
}

// Where each series' entry of the legend goes: lines of entries, as many
// as the panel's width takes side by side; the first line's top at 0.
std::vector<QPointF> SunPlot::legendPlaces(double width) const
{
    const QFontMetricsF metrics(font());
    const double line = metrics.height();
    std::vector<QPointF> places;
    double x = 0, y = 0;
    for (const SunDriftSeries &one : series_) {
        const double entry = line * 2 + metrics.horizontalAdvance(legendText(one));
        if (x > 0 && x + entry > width) {
            x = 0;
            y += line * 1.1;
        }
        places.emplace_back(x, y);
        x += entry + line * 1.5;
    }
    return places;
}

QString SunPlot::legendText(const SunDriftSeries &series) const
{
    return tr("%1: среднее за год и размах").arg(series.name);
}

// The lines of the legend below the first, which push the panel down.
int SunPlot::extraLegendLines(double width) const
{
    const std::vector<QPointF> places = legendPlaces(width);
    if (places.empty())
        return 0;
    return int(std::lround(places.back().y() / (QFontMetricsF(font()).height() * 1.1)));
}

bool SunPlot::showsValuesAt(const QPointF &at) const
{
    return !series_.empty() && panel().contains(at);
}

void SunPlot::drawPlot(QPainter &painter) const
{
    const QRectF area = panel();
    drawPanel(painter, area, axis_, kYearTick,
              {.title = tr("Модель − современная теория, градусы"),
               .titleFrom = kLinesAbove + 1.1 * extraLegendLines(area.width()),
               .titleLines = 1.25,
               .solidZero = true});
    drawSeries(painter, area);
    drawLegend(painter, area);
}

void SunPlot::drawCursor(QPainter &painter) const
{
    if (series_.empty())
        return;
    const QRectF area = panel();
    const double x = xOf(cursorYear(), area);
    painter.setPen(QPen(palette().color(QPalette::WindowText), 0, Qt::DashLine));
    painter.drawLine(QPointF(x, area.top()), QPointF(x, area.bottom()));
}

// Each series' band of the least to the greatest difference, translucent,
// and its mean over it.
void SunPlot::drawSeries(QPainter &painter, const QRectF &area) const
{
    painter.save();
    painter.setClipRect(area);
    for (std::size_t s = 0; s < series_.size(); ++s) {
        const std::vector<YearDrift> &years = series_[s].years;
        QPolygonF band, mean;
        for (const YearDrift &year : years)
            band << QPointF(xOf(year.year, area), axis_.yOf(year.greatest, area));
        for (auto year = years.rbegin(); year != years.rend(); ++year)
            band << QPointF(xOf(year->year, area), axis_.yOf(year->least, area));
        for (const YearDrift &year : years)
            mean << QPointF(xOf(year.year, area), axis_.yOf(year.mean, area));
        QColor fill = colourOf(s);
        fill.setAlpha(70);
        painter.setPen(Qt::NoPen);
        painter.setBrush(fill);
        painter.drawPolygon(band);
        // Each wider than those drawn over it, so that a curve that another
        // theory repeats shows at its edges.
        painter.setPen(QPen(colourOf(s), 2 + 1.5 * double(std::min<std::size_t>(series_.size() - 1 - s, 3))));
        painter.setBrush(Qt::NoBrush);
        painter.drawPolyline(mean);
    }
    painter.restore();
}

// The series' names above the panel, each after a swatch of its colour.
void SunPlot::drawLegend(QPainter &painter, const QRectF &area) const
{
    const QFontMetricsF metrics(font());
    const double line = metrics.height();
    const std::vector<QPointF> places = legendPlaces(area.width());
    const double top = area.top() - line * 1.4 - line * 1.1 * extraLegendLines(area.width());
    for (std::size_t s = 0; s < series_.size(); ++s) {
        double x = area.left() + places[s].x();
        const double y = top + places[s].y();
        QColor fill = colourOf(s);
        fill.setAlpha(70);
        painter.fillRect(QRectF(x, y + line * 0.2, line * 1.5, line * 0.6), fill);
        painter.setPen(QPen(colourOf(s), 2));
        painter.drawLine(QPointF(x, y + line / 2), QPointF(x + line * 1.5, y + line / 2));
        x += line * 2;
        const QString text = legendText(series_[s]);
        painter.setPen(palette().color(QPalette::WindowText));
        painter.drawText(QRectF(x, y, metrics.horizontalAdvance(text) + 2, line), Qt::AlignLeft | Qt::AlignVCenter,
                         text);
    }
}

} // namespace velkaris
