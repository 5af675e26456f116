/*
 * Plots two values of each epoch row against the year, as curves in two stacked panels with named
 * marks and a movable cursor. The constructor takes over the rows and marks, fits an axis to each
 * value and puts the cursor near today. Mouse, keys and tooltips move it through setCursorRow(),
 * which keeps it within the rows, repaints and signals. Painting and hit-testing both take their
 * geometry from panels(), worked out anew from the font and the widget's size, so they agree after
 * a resize.
 */
#include "ui/epochplot.h"

#include "ui/plotaxis.h"

#include "core/text/numbertext.h"

#include <QDate>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QStyleOptionFocusRect>
#include <QToolTip>

#include <algorithm>
#include <cmath>
#include <utility>

namespace velkaris {

namespace {

// Counted from kFirstSeasonsYear, where the loop in drawPanel() starts, so the grid falls on round
// years only if that year is round.
constexpr int kYearTick = 500;
constexpr double kMarkRadius = 4;
// In the widget's pixels, as kMarkRadius is; at twice that radius, a near miss still finds the
// mark.
constexpr double kPointerReach = 8; // how near the pointer must be to a mark

} // namespace

// The series needs at least one row: the axes take the extremes of its values and the cursor
// always stands on a row. It may have no marks.
EpochPlot::EpochPlot(EpochSeries series, QWidget *parent)
    : QWidget(parent), rows_(std::move(series.rows)), marks_(std::move(series.marks))
{
    setFocusPolicy(Qt::StrongFocus);
    // Without tracking, moves would arrive only while a button is held, and the cursor could not
    // follow a hovering pointer.
    setMouseTracking(true);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setAccessibleName(tr("График AlfaA и Eks2 по годам"));


    // Each axis spans its curve and its marks, with a little room around.
    const auto placeAxis = [](Axis &axis, const std::vector<double> &values) {
        const auto [low, high] = std::minmax_element(values.begin(), values.end());
        // Values from 10 to 20 give a room of 0.8 and an axis from 9.2 to 20.8. The values must
        // not all be equal, since YOf() divides by the axis's span.
        const double room = (*high - *low) * 0.08;
        axis.low = *low - room;
        axis.high = *high + room;
        AxisTicks ticks = PlaceTicks(axis.low, axis.high);
        axis.multiples = std::move(ticks.multiples);
        axis.ticks = std::move(ticks.values);
        axis.labels = std::move(ticks.labels);
    };
    // The marks count as well as the rows, because a mark need not lie on the curve and would
    // otherwise fall outside its panel.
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

    // Clamping keeps the difference below from being negative, so that adding half a step before
    // the integer division rounds to the nearest row. With a step of 10, a year 47 after the first
    // gives (47 + 5) / 10 = 5, the row of year 50.
    const int thisYear = std::clamp(QDate::currentDate().year(), kFirstSeasonsYear, kLastSeasonsYear);
    cursor_ = (thisYear - kFirstSeasonsYear + kEpochPlotStep / 2) / kEpochPlotStep;
    // The rounding can point one past the end when the last row lies less than a full step before
    // the last year.
    cursor_ = std::min(cursor_, int(rows_.size()) - 1);
    setAccessibleDescription(cursorText());
}

// Takes any number and stops at the first or last row, so callers may step past the ends. Staying
// on the same row neither repaints nor signals, which keeps small pointer moves cheap.
void EpochPlot::setCursorRow(int row)
{
    row = std::clamp(row, 0, int(rows_.size()) - 1);
    if (row == cursor_)
        return;
    // Set before the description and the signal, since cursorText() reads it.
    cursor_ = row;
    setAccessibleDescription(cursorText());
    update();
    emit cursorMoved();
}

QString EpochPlot::cursorText() const
{
    const EpochModel &row = rows_[std::size_t(cursor_)];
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
    // Both panels get the same left edge and width, on which rowAt() and the cursor's line rely.
    // With a line of 20 and a widget 510 high, the titles take 30 each and the years 50, which
    // leaves (510 - 60 - 50) / 2 = 200 for each panel: 30 to 230 and 260 to 460.
    const QFontMetricsF metrics(font());
    double labels = 0;
    for (const Axis *axis : {&alfaAAxis_, &eks2Axis_})
        for (const QString &label : axis->labels)
            labels = std::max(labels, metrics.horizontalAdvance(label));
    const double line = metrics.height();
    const double left = labels + line;
    // Year labels are centred on their grid lines, so one at the right edge hangs over it by half
    // its width.
    const double right = metrics.horizontalAdvance(Int32ToText(kLastSeasonsYear)) / 2 + line / 2;
    const double titles = line * 1.5;
    const double years = line * 2.5;
    const double height = (this->height() - 2 * titles - years) / 2;
    const double width = this->width() - left - right;
    return {QRectF(left, titles, width, height), QRectF(left, 2 * titles + height, width, height)};
}

double EpochPlot::xOf(double year, const QRectF &panel) const
{
    return panel.left() + (year - kFirstSeasonsYear) / (kLastSeasonsYear - kFirstSeasonsYear) * panel.width();
}

double EpochPlot::YOf(double value, const Axis &axis, const QRectF &panel)
{
    // Measured up from the bottom, as y grows downwards on the screen. On an axis from 20 to 30,
    // the value 25 in a panel from 100 to 300 lands at 300 - 0.5 * 200 = 200.
    return panel.bottom() - (value - axis.low) / (axis.high - axis.low) * panel.height();
}

QPointF EpochPlot::alfaAPoint(double year, double alfaA) const
{
    const QRectF panel = panels().alfaA;
    return {xOf(year, panel), YOf(alfaA, alfaAAxis_, panel)};
}

QPointF EpochPlot::eks2Point(double year, double eks2) const
{
    const QRectF panel = panels().eks2;
    return {xOf(year, panel), YOf(eks2, eks2Axis_, panel)};
}

// The inverse of xOf(), rounded to the nearest row. It relies on the rows being kEpochPlotStep
// years apart from kFirstSeasonsYear on; an x outside the panel gives the first or last row.
int EpochPlot::rowAt(double x) const
{
    const QRectF panel = panels().alfaA;
    const double year = kFirstSeasonsYear + (x - panel.left()) / panel.width() * (kLastSeasonsYear - kFirstSeasonsYear);
    const int row = int(std::lround((year - kFirstSeasonsYear) / kEpochPlotStep));
    return std::clamp(row, 0, int(rows_.size()) - 1);
}

QPixmap EpochPlot::picture()
{
    // grab() paints the widget before it returns, so the flag holds for just that one
    // paintEvent(), which then leaves out the cursor and the focus frame.
    forPicture_ = true;
    const QPixmap picture = grab();
    forPicture_ = false;
    return picture;
}

QSize EpochPlot::sizeHint() const
{
    const QFontMetrics metrics(font());
    return {metrics.averageCharWidth() * 90, metrics.height() * 28};
}

QSize EpochPlot::minimumSizeHint() const
{
    // Of these 16 lines panels() keeps 5.5 for titles and years, which leaves each panel a little
    // over 5.
    const QFontMetrics metrics(font());
    return {metrics.averageCharWidth() * 45, metrics.height() * 16};
}

// Looks in both panels and returns the first mark in the order of the series, or null. A pointer 6
// across and 5 down from a point is 7.8 away and hits; 6 and 6 make 8.5 and miss. The pointer
// leads into marks_, so it must not outlive the widget.
const EpochMark *EpochPlot::markAt(const QPointF &at) const
{
    for (const EpochMark &mark : marks_) {
        for (const QPointF point : {alfaAPoint(mark.year, mark.alfaA), eks2Point(mark.year, mark.eks2)}) {
            if (QLineF(point, at).length() <= kPointerReach)
                return &mark;
        }
    }
    return nullptr;
}

bool EpochPlot::event(QEvent *event)
{
    if (event->type() != QEvent::ToolTip)
        return QWidget::event(event);
    const auto *help = static_cast<QHelpEvent *>(event);
    const Panels areas = panels();
    // Marks are tried first, because the panel around them would answer for the same place.
    if (const EpochMark *mark = markAt(help->pos())) {
        QToolTip::showText(help->globalPos(), MarkText(*mark), this);
    } else if (areas.alfaA.contains(help->pos()) || areas.eks2.contains(help->pos())) {
        // Moves the cursor before its text is read, so that the tooltip and the drawn cursor show
        // the same row.
        setCursorRow(rowAt(help->pos().x()));
        QToolTip::showText(help->globalPos(), cursorText(), this);
    } else {
        QToolTip::hideText();
        // Ignored, the request can pass on to the parent widget.
        event->ignore();
    }
    return true;
}

void EpochPlot::mouseMoveEvent(QMouseEvent *event)
{
    const Panels areas = panels();
    const QPointF at = event->position();
    // Only x is compared, so the cursor also follows the pointer over the titles and the years,
    // but stays put in the side margins.
    if (at.x() >= areas.alfaA.left() && at.x() <= areas.alfaA.right())
        setCursorRow(rowAt(at.x()));
    QWidget::mouseMoveEvent(event);
}

void EpochPlot::mousePressEvent(QMouseEvent *event)
{
    setFocus(Qt::MouseFocusReason);
    // A press counts as a move, so it places the cursor even when no move came before it.
    mouseMoveEvent(event);
}

void EpochPlot::keyPressEvent(QKeyEvent *event)
{
    const int last = int(rows_.size()) - 1;
    // Page keys go a century at a time: 10 rows with a step of 10. The ends need no check here, as
    // setCursorRow() clamps.
    const int rowsInACentury = 100 / kEpochPlotStep;
    switch (event->key()) {
    case Qt::Key_Left: setCursorRow(cursor_ - 1); break;
    case Qt::Key_Right: setCursorRow(cursor_ + 1); break;
    case Qt::Key_PageDown: setCursorRow(cursor_ + rowsInACentury); break;
    case Qt::Key_PageUp: setCursorRow(cursor_ - rowsInACentury); break;
    case Qt::Key_Home: setCursorRow(0); break;
    case Qt::Key_End: setCursorRow(last); break;
    // Returns before accept(), so that the base class decides and keys unknown here can reach the
    // parent.
    default: QWidget::keyPressEvent(event); return;
    }
    event->accept();
}

void EpochPlot::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const Panels areas = panels();
    // Later layers cover earlier ones: the panels' fill must come before the curves, and the marks
    // after them, so that their discs lie on top of the lines.
    drawPanel(painter, areas.alfaA, alfaAAxis_, tr("AlfaA, градусы"), false);
    drawPanel(painter, areas.eks2, eks2Axis_, tr("Eks2"), true);
    drawCurve(painter, true);
    drawCurve(painter, false);
    drawMarks(painter, areas);
    if (forPicture_)
        return;
    drawCursor(painter, areas);
    if (hasFocus()) {
        QStyleOptionFocusRect frame;
        frame.initFrom(this);
        frame.backgroundColor = palette().color(QPalette::Window);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &frame, &painter, this);
    }
}

void EpochPlot::drawPanel(QPainter &painter, const QRectF &area, const Axis &axis, const QString &title,
                          bool withYearLabels) const
{
    const QPalette &colours = palette();
    const QFontMetricsF metrics(font());
    const double line = metrics.height();
    painter.fillRect(area, colours.color(QPalette::Base));
    painter.setPen(colours.color(QPalette::WindowText));
    painter.drawText(QRectF(area.left(), area.top() - line * 1.5, area.width(), line * 1.5),
                     Qt::AlignLeft | Qt::AlignVCenter, title);

    // A width of 0 makes a cosmetic pen, one pixel wide at any scale.
    QPen grid(colours.color(QPalette::Mid), 0, Qt::DotLine);
    QPen ticks(colours.color(QPalette::WindowText), 0);
    const double tick = line / 4;
    // In a low panel, every second or fifth tick, so that the labels keep apart.
    const double step = axis.ticks.size() > 1 ? axis.ticks[1] - axis.ticks[0] : axis.high - axis.low;
    // Pixels between neighbouring ticks. The stride grows through 1, 2, 5 and 10 until labels are
    // 1.25 lines apart: with a line of 16 they need 20, so a spacing of 6 gives 6, 12, then 30,
    // and every fifth tick is drawn.
    const double spacing = area.height() * step / (axis.high - axis.low);
    long long stride = 1;
    while (stride < 10 && spacing * double(stride) < line * 1.25)
        stride = stride == 2 ? 5 : stride * 2;
    for (std::size_t i = 0; i < axis.ticks.size(); ++i) {
        // Tests the tick's multiple and not its index, so the choice does not depend on which tick
        // happens to be the lowest on the axis.
        if (axis.multiples[i] % stride != 0)
            continue;
        const double y = YOf(axis.ticks[i], axis, area);
        painter.setPen(grid);
        painter.drawLine(QPointF(area.left(), y), QPointF(area.right(), y));
        painter.setPen(ticks);
        painter.drawLine(QPointF(area.left() - tick, y), QPointF(area.left(), y));
        // The box ends half a line left of the panel. As panels() sets the left margin to the
        // widest label plus a line, even that label fits.
        painter.drawText(QRectF(0, y - line / 2, area.left() - tick * 2, line), Qt::AlignRight | Qt::AlignVCenter,
                         axis.labels[int(i)]);
    }
    for (int year = kFirstSeasonsYear; year <= kLastSeasonsYear; year += kYearTick) {
        const double x = xOf(year, area);
        painter.setPen(grid);
        painter.drawLine(QPointF(x, area.top()), QPointF(x, area.bottom()));
        painter.setPen(ticks);
        painter.drawLine(QPointF(x, area.bottom()), QPointF(x, area.bottom() + tick));
        if (withYearLabels) {
            painter.drawText(QRectF(x - line * 3, area.bottom() + tick, line * 6, line), Qt::AlignCenter,
                             InProse(Int32ToText(year)));
        }
    }
    // The tick takes a quarter of a line, the year 1 and this title 1.25: together the 2.5 lines
    // that panels() keeps below the lower panel.
    if (withYearLabels) {
        painter.drawText(QRectF(area.left(), area.bottom() + tick + line, area.width(), line * 1.25),
                         Qt::AlignCenter, tr("Год"));
    }
    painter.setPen(ticks);
    // Without a brush the frame leaves the grid inside it visible.
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(area);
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

// Each set's point in both panels, named beside it: above and to the right
// of the point, or else to its left, or below, wherever the name stays in
// the panel and covers no other name or point.
void EpochPlot::drawMarks(QPainter &painter, const Panels &areas) const
{
    const QPalette &colours = palette();
    const QFontMetricsF metrics(font());
    const double gap = kMarkRadius + 2;
    for (const bool alfaA : {true, false}) {
        const QRectF &area = alfaA ? areas.alfaA : areas.eks2;
        const auto pointOf = [&](const EpochMark &mark) {
            return alfaA ? alfaAPoint(mark.year, mark.alfaA) : eks2Point(mark.year, mark.eks2);
        };
        // Starts anew for each panel. All points are entered before the first name is placed, so
        // that an early name also avoids the marks that come later.
        std::vector<QRectF> taken;
        for (const EpochMark &mark : marks_) {
            const QPointF point = pointOf(mark);
            taken.push_back(QRectF(point, point).adjusted(-gap, -gap, gap, gap));
        }
        for (const EpochMark &mark : marks_) {
            const QPointF point = pointOf(mark);
            painter.setPen(QPen(colours.color(QPalette::Base), 1.5));
            painter.setBrush(colours.color(QPalette::Text));
            painter.drawEllipse(point, kMarkRadius, kMarkRadius);

            const QSizeF size(metrics.horizontalAdvance(mark.shortName), metrics.height());
            // In order of preference. For a point at (100, 50), a gap of 6 and a name of 30 x 14,
            // the corners are (106, 30), (64, 30), (106, 56) and (64, 56).
            const QPointF corners[] = {
                {point.x() + gap, point.y() - gap - size.height()},
                {point.x() - gap - size.width(), point.y() - gap - size.height()},
                {point.x() + gap, point.y() + gap},
                {point.x() - gap - size.width(), point.y() + gap},
            };
            // Stays the choice when no corner is free, so a crowded mark still gets its name, even
            // over another.
            QRectF label(corners[0], size);
            for (const QPointF &corner : corners) {
                const QRectF candidate(corner, size);
                const bool free = std::none_of(taken.begin(), taken.end(), [&](const QRectF &r) {
                    // A box that holds this very point is no obstacle: it is the mark's own, or
                    // that of one so close that it could rule out every corner.
                    return r.intersects(candidate) && !r.contains(point);
                });
                if (area.contains(candidate) && free) {
                    label = candidate;
                    break;
                }
            }
            // Entered even when it overlaps, so that the names after it keep clear of it.
            taken.push_back(label);
            painter.setPen(colours.color(QPalette::Text));
            painter.drawText(label, Qt::AlignCenter, mark.shortName);
        }
    }
}

void EpochPlot::drawCursor(QPainter &painter, const Panels &areas) const
{
    const EpochModel &row = rows_[std::size_t(cursor_)];
    painter.setPen(QPen(palette().color(QPalette::WindowText), 0, Qt::DashLine));
    for (const QRectF *area : {&areas.alfaA, &areas.eks2}) {
        const double x = xOf(row.year, *area);
        painter.drawLine(QPointF(x, area->top()), QPointF(x, area->bottom()));
    }
    painter.setPen(QPen(palette().color(QPalette::Highlight), 2));
    // The circles are filled and drawn after the dashed lines, so that the line does not show
    // through them.
    painter.setBrush(palette().color(QPalette::Base));
    painter.drawEllipse(alfaAPoint(row.year, row.alfaA()), kMarkRadius, kMarkRadius);
    painter.drawEllipse(eks2Point(row.year, row.eks2()), kMarkRadius, kMarkRadius);
}

} // namespace velkaris
