#include "ui/epochplot.h"

#include "ui/plotaxis.h"

#include "core/text/numbertext.h"

#include <QDate>
#include <QPainter>

#include <algorithm>
#include <iterator>
#include <cmath>
#include <utility>

namespace velkaris {

namespace {

constexpr int kYearTick = 500;
constexpr double kTitleLines = 1.5; // the band of a panel's title, just above it
constexpr double kMarkRadius = 4;
// In the widget's pixels, as kMarkRadius is; at twice that radius, a near miss still finds the
// mark.
constexpr double kPointerReach = 8; // how near the pointer must be to a mark

// The row of this year, to the nearest ten, within the rows.
int RowOfThisYear(std::size_t rows)
{
    const int thisYear = std::clamp(QDate::currentDate().year(), kFirstSeasonsYear, kLastSeasonsYear);
    const int row = (thisYear - kFirstSeasonsYear + kEpochPlotStep / 2) / kEpochPlotStep;
    return std::min(row, int(rows) - 1);
}

} // namespace

EpochPlot::EpochPlot(EpochSeries series, QWidget *parent)
    : YearPlot({.first = kFirstSeasonsYear,
                .last = kLastSeasonsYear,
                .step = kEpochPlotStep,
                .stops = int(series.rows.size()),
                .start = RowOfThisYear(series.rows.size())},
               {.wanted = 28, .least = 16}, parent),
      rows_(std::move(series.rows)), marks_(std::move(series.marks))
{
    setAccessibleName(tr("График AlfaA и Eks2 по годам"));

    // Each axis spans its curve and its marks, with a little room around.
    const auto placeAxis = [](ValueAxis &axis, const std::vector<double> &values) {
        const auto [low, high] = std::minmax_element(values.begin(), values.end());
        const double room = (*high - *low) * 0.08;
        axis = AxisOver(*low - room, *high + room);
    };
    std::vector<double> alfaA, eks2;
    for (const EpochModel &row : rows_) {
        alfaA.push_back(row.alfaA());
        eks2.push_back(row.eks2());
    }
    for (const EpochMark &mark : marks_) {
        alfaA.push_back(mark.alfaA);
        eks2.push_back(mark.eks2);
    }
    placeAxis(alfaAAxis_, alfaA);
    placeAxis(eks2Axis_, eks2);
    setAccessibleDescription(cursorText());
}

QString EpochPlot::cursorText() const
{
    const EpochModel &row = rows_[std::size_t(cursorRow())];
    return tr("Год %1: AlfaA %2°, Eks2 %3")
        .arg(InProse(Int32ToText(row.year)), DoubleToText(row.alfaA()), DoubleToText(row.eks2()));
}

QString EpochPlot::MarkText(const EpochMark &mark)
{
    // One arg() call fills all three places in a single pass, so a percent sign and digit within
    // the mark's name are not taken for a place.
    return tr("%1: AlfaA %2°, Eks2 %3").arg(mark.name, DoubleToText(mark.alfaA), DoubleToText(mark.eks2));
}

// The two panels, one above the other, with room on the left for the
// values' labels, above each for its title and below for the years.
EpochPlot::Panels EpochPlot::panels() const
{
    const auto [left, width] = panelsAcross(alfaAAxis_.ticks.labels + eks2Axis_.ticks.labels);
    const double line = QFontMetricsF(font()).height();
    const double titles = line * kTitleLines;
    const double years = line * 2.5;
    const double height = (this->height() - 2 * titles - years) / 2;
    return {QRectF(left, titles, width, height), QRectF(left, 2 * titles + height, width, height)};
}

QPointF EpochPlot::alfaAPoint(double year, double alfaA) const
{
    const QRectF panel = panels().alfaA;
    return {xOf(year, panel), alfaAAxis_.yOf(alfaA, panel)};
}

QPointF EpochPlot::eks2Point(double year, double eks2) const
{
    const QRectF panel = panels().eks2;
    return {xOf(year, panel), eks2Axis_.yOf(eks2, panel)};
}

QRectF EpochPlot::yearsPanel() const
{
    return panels().alfaA; // the Eks2 panel spans the years as widely
}

int EpochPlot::stopNearest(double year) const
{
    const int row = int(std::lround((year - kFirstSeasonsYear) / kEpochPlotStep));
    return std::clamp(row, 0, int(rows_.size()) - 1);
}

bool EpochPlot::showsValuesAt(const QPointF &at) const
{
    const Panels areas = panels();
    return areas.alfaA.contains(at) || areas.eks2.contains(at);
}

QString EpochPlot::markTextAt(const QPointF &at) const
{
    for (const EpochMark &mark : marks_) {
        for (const QPointF point : {alfaAPoint(mark.year, mark.alfaA), eks2Point(mark.year, mark.eks2)}) {
            if (QLineF(point, at).length() <= kPointerReach)
                return MarkText(mark);
        }
    }
    return {};
}

void EpochPlot::drawPlot(QPainter &painter) const
{
    const Panels areas = panels();
    drawPanel(painter, areas.alfaA, alfaAAxis_, kYearTick,
              {.title = tr("AlfaA, градусы"),
               .titleFrom = kTitleLines,
               .titleLines = kTitleLines,
               .yearLabels = false}); // the Eks2 panel below letters them
    drawPanel(painter, areas.eks2, eks2Axis_, kYearTick,
              {.title = tr("Eks2"), .titleFrom = kTitleLines, .titleLines = kTitleLines});
    drawCurve(painter, true);
    drawCurve(painter, false);
    drawMarks(painter);
}

// The flag picks the value and its panel together: true for AlfaA in the upper one, false for Eks2
// in the lower.
void EpochPlot::drawCurve(QPainter &painter, bool alfaA) const
{
    QPolygonF curve;
    for (const EpochModel &row : rows_)
        curve << (alfaA ? alfaAPoint(row.year, row.alfaA()) : eks2Point(row.year, row.eks2()));
    painter.setPen(QPen(palette().color(QPalette::Highlight), 2));
    painter.setBrush(Qt::NoBrush);
    painter.drawPolyline(curve);
}

// Each set's name beside its point in both panels: above and to the right
// of the point, or else to its left, or below, or further off, wherever the name stays in
// the panel and covers no other name or point, nor the cursor's ring and
// line, which are drawn over the marks.
std::vector<EpochPlot::MarkLabel> EpochPlot::markLabels() const
{
    const Panels areas = panels();
    const QFontMetricsF metrics(font());
    const double gap = kMarkRadius + 2;
    const EpochModel &atCursor = rows_[std::size_t(cursorRow())];
    std::vector<MarkLabel> labels;
    for (const bool alfaA : {true, false}) {
        const QRectF &area = alfaA ? areas.alfaA : areas.eks2;
        const auto pointOf = [&](const EpochMark &mark) {
            return alfaA ? alfaAPoint(mark.year, mark.alfaA) : eks2Point(mark.year, mark.eks2);
        };
        std::vector<QRectF> taken;
        for (const EpochMark &mark : marks_) {
            const QPointF point = pointOf(mark);
            taken.push_back(QRectF(point, point).adjusted(-gap, -gap, gap, gap));
        }
        const QPointF ring = alfaA ? alfaAPoint(atCursor.year, atCursor.alfaA()) : eks2Point(atCursor.year, atCursor.eks2());
        // The ring first: a name may cross the line where it has no other place.
        const QRectF cursor[] = {QRectF(ring, ring).adjusted(-gap, -gap, gap, gap),
                                 QRectF(ring.x() - 1, area.top(), 2, area.height())};
        for (const EpochMark &mark : marks_) {
            const QPointF point = pointOf(mark);
            const QSizeF size(metrics.horizontalAdvance(mark.shortName), metrics.height());
            // The four corners first; then beside the point at its height,
            // and the corners twice as far, for a cursor that takes them.
            const double far = 3 * gap;
            const QPointF corners[] = {
                {point.x() + gap, point.y() - gap - size.height()},
                {point.x() - gap - size.width(), point.y() - gap - size.height()},
                {point.x() + gap, point.y() + gap},
                {point.x() - gap - size.width(), point.y() + gap},
                {point.x() + gap, point.y() - size.height() / 2},
                {point.x() - gap - size.width(), point.y() - size.height() / 2},
                {point.x() + gap, point.y() - far - size.height()},
                {point.x() - gap - size.width(), point.y() - far - size.height()},
                {point.x() + gap, point.y() + far},
                {point.x() - gap - size.width(), point.y() + far},
            };
            // Clear of the cursor's line too where a place is, of its ring
            // always where one is.
            QRectF label(corners[0], size);
            bool placed = false;
            for (const std::size_t cursorParts : {std::size(cursor), std::size_t(1)}) {
                for (const QPointF &corner : corners) {
                    const QRectF candidate(corner, size);
                    const bool free = std::none_of(taken.begin(), taken.end(), [&](const QRectF &r) {
                        return r.intersects(candidate) && !r.contains(point);
                    }) && std::none_of(cursor, cursor + cursorParts, [&](const QRectF &r) { return r.intersects(candidate); });
                    if (area.contains(candidate) && free) {
                        label = candidate;
                        placed = true;
                        break;
                    }
                }
                if (placed)
                    break;
            }
            taken.push_back(label);
            labels.push_back({label, mark.shortName});
        }
    }
    return labels;
}

void EpochPlot::drawMarks(QPainter &painter) const
{
    const QPalette &colours = palette();
    for (const bool alfaA : {true, false}) {
        for (const EpochMark &mark : marks_) {
            const QPointF point = alfaA ? alfaAPoint(mark.year, mark.alfaA) : eks2Point(mark.year, mark.eks2);
            painter.setPen(QPen(colours.color(QPalette::Base), 1.5));
            painter.setBrush(colours.color(QPalette::Text));
            painter.drawEllipse(point, kMarkRadius, kMarkRadius);
        }
    }
    painter.setPen(colours.color(QPalette::Text));
    for (const MarkLabel &label : markLabels())
        painter.drawText(label.rect, Qt::AlignCenter, label.name);
}

void EpochPlot::drawCursor(QPainter &painter) const
{
    const Panels areas = panels();
    const EpochModel &row = rows_[std::size_t(cursorRow())];
    painter.setPen(QPen(palette().color(QPalette::WindowText), 0, Qt::DashLine));
    for (const QRectF *area : {&areas.alfaA, &areas.eks2}) {
        const double x = xOf(row.year, *area);
        painter.drawLine(QPointF(x, area->top()), QPointF(x, area->bottom()));
    }
    painter.setPen(QPen(palette().color(QPalette::Highlight), 2));
    painter.setBrush(palette().color(QPalette::Base));
    painter.drawEllipse(alfaAPoint(row.year, row.alfaA()), kMarkRadius, kMarkRadius);
    painter.drawEllipse(eks2Point(row.year, row.eks2()), kMarkRadius, kMarkRadius);
}

} // namespace velkaris
