/*
 * Turns a fitted table into a plot, either bars of residues or entries along a fitted curve, and
 * moves a cursor among the entries. setReport() prepares what is drawn: it fills the points, then
 * settles the ranges, the ticks and the title. Painting and hit testing read that state and share
 * one mapping, panel() with xOf() and yOf(), so the entry found under the pointer is the one drawn
 * there. Pointer, keys and tooltip move the cursor through setCursorEntry(), which clamps,
 * repaints and emits cursorMoved().
 */
#include "ui/tablefitplot.h"

#include "ui/plotaxis.h"

#include "core/text/numbertext.h"

#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionFocusRect>
#include <QToolTip>

#include <algorithm>
#include <cmath>

namespace velkaris {

namespace {

constexpr double kHalfUnit = 0.5;
// Steps across the span, so 241 points. setReport() samples the curve at the same places as
// drawCurve(), which keeps each drawn vertex inside the vertical scale.
constexpr int kCurveSamples = 240;

QColor FlaggedColour()
{
    return QColor(200, 40, 40);
}

// A range with a little room either side, never empty.
void Widen(double &low, double &high, double room)
{
    // An empty range would make xOf() and yOf() divide by zero. A single entry at 30 gives 29 to
    // 31 here, and with a room of 0.03 ends as 28.94 to 31.06.
    if (!(high > low)) {
        low -= 1;
        high += 1;
    }
    const double margin = (high - low) * room;
    low -= margin;
    high += margin;
}

} // namespace

TableFitPlot::TableFitPlot(Kind kind, QWidget *parent) : QWidget(parent), kind_(kind)
{
    setFocusPolicy(Qt::StrongFocus);
    // Without tracking, move events come only while a button is held, and the cursor would not
    // follow the pointer.
    setMouseTracking(true);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setAccessibleName(kind_ == Kind::Residues ? tr("График остатков по аргументу")
                                              : tr("График записей и подобранной кривой"));
}

void TableFitPlot::setReport(const std::optional<TableFitReport> &report)
{
    report_ = report;
    points_.clear();
    title_ = kind_ == Kind::Residues
        ? tr("Запись минус подобранная кривая, в единицах последнего знака; полоса — ±%1 ед.")
              .arg(FixedDecimalText(kHalfUnit, 1))
        : tr("Записи и подобранная кривая, градусы");
    if (report_)
        title_ += tr("; e = %1").arg(NotationOfFit(report_->table, report_->analysis.final().parameters.e));
    if (report_) {
        const TableAnalysis &analysis = report_->analysis;
        const std::vector<std::size_t> rows = report_->table.rowsOfEntries();
        // Here e counts entries, not rows of the table: rows[e] leads to the row, while the
        // residues and the flagged list are indexed by e itself. The entry's value is dereferenced
        // unchecked, so the rows listed must have one.
        for (std::size_t e = 0; e < rows.size(); ++e) {
            const EquationTableRow &row = report_->table.rows[rows[e]];
            const bool flagged = std::any_of(analysis.flagged.begin(), analysis.flagged.end(),
                                             [e](const LeftOutEntry &out) { return out.entry == e; });
            const double fitted = TableCurveAt(report_->choice, analysis.final().parameters, analysis.sign, row.argumentValue);
            points_.push_back({row.argumentValue, *row.entryValue, analysis.residues[e], flagged, row.argument,
                               row.entry, AtTablePlaces(report_->table, fitted)});
        }
    }
    // The span of an empty plot, which still gets its axes; both ranges must stay wider than zero
    // for the mapping.
    xLow_ = 0;
    xHigh_ = 180;
    yLow_ = -1;
    yHigh_ = 1;
    if (!points_.empty()) {
        const auto [first, last] = std::minmax_element(points_.begin(), points_.end(),
                                                       [](const Point &a, const Point &b) { return a.argument < b.argument; });
        xLow_ = first->argument;
        xHigh_ = last->argument;
        Widen(xLow_, xHigh_, 0.03);
        if (kind_ == Kind::Residues) {
            // The scale of the entries fitted, so that a miscopied entry
            // does not flatten the others.
            double largest = 1;
            // Starting from 1 keeps the scale at ±1.15 or more, so the band of half a unit always
            // fits. With residues 0.4, 2 and a flagged 59.9, largest is 2 and the scale ±2.3.
            for (const Point &point : points_)
                largest = point.flagged ? largest : std::max(largest, std::abs(point.residue));
            yHigh_ = largest * 1.15;
            yLow_ = -yHigh_;
        } else {
            yLow_ = yHigh_ = points_.front().entry;
            for (const Point &point : points_) {
                yLow_ = std::min(yLow_, point.entry);
                yHigh_ = std::max(yHigh_, point.entry);
            }
            for (int i = 0; i <= kCurveSamples; ++i) {
                const double x = xLow_ + (xHigh_ - xLow_) * i / kCurveSamples;
                // The margin reaches past the entries: 0 to 180 widens to -5.4 to 185.4. The
                // argument is therefore held within 0 to 360, and left of 0 the curve keeps its
                // value at 0.
                const double y = TableCurveAt(report_->choice, report_->analysis.final().parameters,
                                              report_->analysis.sign, std::clamp(x, 0.0, 360.0));
                yLow_ = std::min(yLow_, y);
                yHigh_ = std::max(yHigh_, y);
            }
            Widen(yLow_, yHigh_, 0.06);
        }
    }
    // The ticks follow the final ranges, so this comes after the widening. The labels of the
    // vertical axis also set the left edge of panel().
    const AxisTicks x = PlaceTicks(xLow_, xHigh_), y = PlaceTicks(yLow_, yHigh_);
    xTicks_ = x.values;
    xLabels_ = x.labels;
    yTicks_ = y.values;
    yLabels_ = y.labels;
    // Set directly, since setCursorEntry(0) would return early when the cursor is already at 0.
    // The entry's text may have changed even so, and the description and the listeners must learn
    // of it.
    cursor_ = 0;
    setAccessibleDescription(cursorText());
    update();
    emit cursorMoved();
}

void TableFitPlot::setCursorEntry(int entry)
{
    // The inner max keeps the bounds in order when there are no entries: entryCount() - 1 is then
    // -1, and the cursor stays at 0.
    entry = std::clamp(entry, 0, std::max(0, entryCount() - 1));
    // Pointer moves over the same entry end here, without a repaint or a signal.
    if (entry == cursor_)
        return;
    cursor_ = entry;
    setAccessibleDescription(cursorText());
    update();
    emit cursorMoved();
}

QString TableFitPlot::cursorText() const
{
    if (points_.empty())
        return {};
    const Point &point = points_[std::size_t(cursor_)];
    QString text = tr("Аргумент %1: запись %2, по подобранному e %3, остаток %4 ед.")
                       .arg(point.argumentText, point.entryText, point.computedText, InProse(UnitsText(point.residue)));
    if (point.flagged)
        text += tr(", отмечена");
    return text;
}

// The panel, with room on the left for the values' labels, above for the
// title and below for the arguments.
QRectF TableFitPlot::panel() const
{
    // With a line of 16 pixels and labels up to 40 wide, the left margin is 56, the right 24, the
    // top 32 and the bottom 44, so a widget of 600 by 320 has a panel of 520 by 244.
    const QFontMetricsF metrics(font());
    double labels = 0;
    for (const QString &label : yLabels_)
        labels = std::max(labels, metrics.horizontalAdvance(label));
    const double line = metrics.height();
    const double right = line * 1.5;
    return {labels + line, line * 2, width() - labels - line - right, height() - line * 2 - line * 2.75};
}

double TableFitPlot::xOf(double argument, const QRectF &area) const
{
    return area.left() + (argument - xLow_) / (xHigh_ - xLow_) * area.width();
}

double TableFitPlot::yOf(double value, const QRectF &area) const
{
    // Pixels grow downwards and values upwards, hence the subtraction from the bottom: yLow_ falls
    // on the bottom edge and yHigh_ on the top.
    return area.bottom() - (value - yLow_) / (yHigh_ - yLow_) * area.height();
}

QPointF TableFitPlot::pointOf(int entry) const
{
    const QRectF area = panel();
    const Point &point = points_.at(std::size_t(entry));
    // A residue outside the scale is brought to its limit, so its bar ends at the panel's edge.
    // The at() above throws for an entry out of range.
    const double value = kind_ == Kind::Residues ? std::clamp(point.residue, yLow_, yHigh_) : point.entry;
    return {xOf(point.argument, area), yOf(value, area)};
}

int TableFitPlot::entryAt(double x) const
{
    const QRectF area = panel();
    int nearest = 0;
    // A scan by distance on the screen, which needs no order among the arguments. The strict
    // comparison leaves a tie to the earlier entry; with no entries the result is 0.
    for (int i = 0; i < entryCount(); ++i) {
        if (std::abs(xOf(points_[std::size_t(i)].argument, area) - x)
            < std::abs(xOf(points_[std::size_t(nearest)].argument, area) - x))
            nearest = i;
    }
    return nearest;
}

QPixmap TableFitPlot::picture()
{
    // grab() paints the widget before it returns, so paintEvent() sees the flag, which must be
    // lowered again for the screen.
    forPicture_ = true;
    const QPixmap picture = grab();
    forPicture_ = false;
    return picture;
}

QSize TableFitPlot::sizeHint() const
{
    const QFontMetrics metrics(font());
    return {metrics.averageCharWidth() * 90, metrics.height() * 20};
}

QSize TableFitPlot::minimumSizeHint() const
{
    const QFontMetrics metrics(font());
    return {metrics.averageCharWidth() * 40, metrics.height() * 11};
}

bool TableFitPlot::event(QEvent *event)
{
    if (event->type() != QEvent::ToolTip)
        return QWidget::event(event);
    const auto *help = static_cast<QHelpEvent *>(event);
    if (points_.empty() || !panel().contains(help->pos())) {
        // Away from the panel an old tooltip is taken down, and the ignored event passes on to the
        // parent widget.
        QToolTip::hideText();
        event->ignore();
        return true;
    }
    // The cursor moves first because cursorText() describes the entry it stands at.
    setCursorEntry(entryAt(help->pos().x()));
    QToolTip::showText(help->globalPos(), cursorText(), this);
    return true;
}

void TableFitPlot::mouseMoveEvent(QMouseEvent *event)
{
    if (!points_.empty() && panel().contains(event->position()))
        setCursorEntry(entryAt(event->position().x()));
    QWidget::mouseMoveEvent(event);
}

void TableFitPlot::mousePressEvent(QMouseEvent *event)
{
    setFocus(Qt::MouseFocusReason);
    mouseMoveEvent(event);
}

void TableFitPlot::keyPressEvent(QKeyEvent *event)
{
    // Pairs of a key and its step, read two at a time. setCursorEntry() stops the steps at the
    // ends: PageUp from entry 3 asks for -7 and gets 0.
    const int steps[] = {Qt::Key_Left, -1, Qt::Key_Right, 1, Qt::Key_PageUp, -10, Qt::Key_PageDown, 10};
    for (std::size_t i = 0; i < std::size(steps); i += 2) {
        if (event->key() == steps[i]) {
            setCursorEntry(cursor_ + steps[i + 1]);
            return;
        }
    }
    if (event->key() == Qt::Key_Home || event->key() == Qt::Key_End) {
        setCursorEntry(event->key() == Qt::Key_Home ? 0 : entryCount() - 1);
        return;
    }
    // Other keys go to the base class, which leaves them for the parent, so the window's own keys
    // still work.
    QWidget::keyPressEvent(event);
}

void TableFitPlot::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF area = panel();
    drawAxes(painter, area);
    painter.save();
    // One pixel of slack keeps strokes on the border whole. The clip is undone by restore() below,
    // or the focus frame, which lies outside the panel, would be cut away.
    painter.setClipRect(area.adjusted(-1, -1, 1, 1));
    if (kind_ == Kind::Residues)
        drawResidues(painter, area);
    else
        drawCurve(painter, area);
    painter.restore();
    if (forPicture_)
        return;
    if (!points_.empty()) {
        const double x = pointOf(cursor_).x();
        painter.setPen(QPen(palette().color(QPalette::WindowText), 0, Qt::DashLine));
        painter.drawLine(QPointF(x, area.top()), QPointF(x, area.bottom()));
    }
    if (hasFocus()) {
        QStyleOptionFocusRect frame;
        frame.initFrom(this);
        frame.backgroundColor = palette().color(QPalette::Window);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &frame, &painter, this);
    }
}

void TableFitPlot::drawAxes(QPainter &painter, const QRectF &area) const
{
    const QPalette &colours = palette();
    const QFontMetricsF metrics(font());
    const double line = metrics.height();
    const double tick = line / 4;
    // The background goes first, the grid over it and the frame last; the data are drawn later, on
    // top of them.
    painter.fillRect(area, colours.color(QPalette::Base));
    painter.setPen(colours.color(QPalette::WindowText));
    painter.drawText(QRectF(area.left(), 0, width() - area.left(), line * 1.6), Qt::AlignLeft | Qt::AlignVCenter,
                     title_);
    const QPen grid(colours.color(QPalette::Mid), 0, Qt::DotLine);
    const QPen ticks(colours.color(QPalette::WindowText), 0);
    for (std::size_t i = 0; i < yTicks_.size(); ++i) {
        const double y = yOf(yTicks_[i], area);
        // The zero line is solid, to stand out from the dotted grid.
        painter.setPen(yTicks_[i] == 0 ? ticks : grid);
        painter.drawLine(QPointF(area.left(), y), QPointF(area.right(), y));
        painter.setPen(ticks);
        painter.drawLine(QPointF(area.left() - tick, y), QPointF(area.left(), y));
        // The label ends two ticks, half a line, left of the panel. As panel() leaves the widest
        // label plus a whole line, half a line remains spare.
        painter.drawText(QRectF(0, y - line / 2, area.left() - tick * 2, line), Qt::AlignRight | Qt::AlignVCenter,
                         yLabels_[qsizetype(i)]);
    }
    for (std::size_t i = 0; i < xTicks_.size(); ++i) {
        const double x = xOf(xTicks_[i], area);
        painter.setPen(grid);
        painter.drawLine(QPointF(x, area.top()), QPointF(x, area.bottom()));
        painter.setPen(ticks);
        painter.drawLine(QPointF(x, area.bottom()), QPointF(x, area.bottom() + tick));
        painter.drawText(QRectF(x - line * 3, area.bottom() + tick, line * 6, line), Qt::AlignCenter,
                         xLabels_[qsizetype(i)]);
    }
    painter.drawText(QRectF(area.left(), area.bottom() + tick + line, area.width(), line * 1.25), Qt::AlignCenter,
                     tr("Аргумент, средняя аномалия от апогея, градусы"));
    painter.setPen(ticks);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(area);
}

// A bar for each residue from zero, over the band of half a unit.
void TableFitPlot::drawResidues(QPainter &painter, const QRectF &area) const
{
    QColor band = palette().color(QPalette::Highlight);
    band.setAlpha(45);
    painter.fillRect(QRectF(QPointF(area.left(), yOf(kHalfUnit, area)), QPointF(area.right(), yOf(-kHalfUnit, area))),
                     band);
    if (points_.empty())
        return;
    // As wide as two thirds of the closest spacing, one pixel to fourteen.
    double spacing = area.width();
    // Neighbours are compared in table order. Entries 9 pixels apart get bars of 6; a repeated
    // argument gives spacing 0 and the least width, 1; a single entry keeps the panel's width and
    // is capped at 14.
    for (std::size_t i = 1; i < points_.size(); ++i)
        spacing = std::min(spacing, std::abs(xOf(points_[i].argument, area) - xOf(points_[i - 1].argument, area)));
    const double width = std::clamp(spacing * 2 / 3, 1.0, 14.0);
    const double zero = yOf(0, area);
    for (int i = 0; i < entryCount(); ++i) {
        const Point &point = points_[std::size_t(i)];
        const QPointF top = pointOf(i);
        const QColor colour = point.flagged ? FlaggedColour() : palette().color(QPalette::Highlight);
        painter.fillRect(QRectF(QPointF(top.x() - width / 2, std::min(top.y(), zero)),
                                QPointF(top.x() + width / 2, std::max(top.y(), zero))),
                         colour);
        // Only flagged entries can come here, since the scale was made from the others with room
        // to spare.
        if (point.residue > yHigh_ || point.residue < yLow_) {
            // Beyond the scale: a triangle at the edge, pointing out of it.
            const double edge = point.residue > 0 ? area.top() : area.bottom();
            // The base lies inside the panel and the tip on the edge: for a positive residue with
            // the top at 32 and a size of 6, the base is at 38 and the tip at 32.
            const double out = point.residue > 0 ? -1 : 1;
            const double size = std::max(width, 6.0);
            painter.setPen(Qt::NoPen);
            painter.setBrush(colour);
            painter.drawPolygon(QPolygonF{QPointF(top.x() - size / 2, edge - out * size),
                                          QPointF(top.x() + size / 2, edge - out * size), QPointF(top.x(), edge)});
            // Its size beside it, which the scale does not show.
            const QFontMetricsF metrics(font());
            const QString value = InProse(UnitsText(point.residue));
            // The text stays within the panel, a fifth of a line from the edge. It needs the pen
            // set again, as the triangle was drawn without one.
            const double y = point.residue > 0 ? edge + metrics.height() * 0.2 : edge - metrics.height() * 1.2;
            painter.setPen(colour);
            painter.drawText(QRectF(top.x() + size, y, metrics.horizontalAdvance(value) + 2, metrics.height()),
                             Qt::AlignLeft | Qt::AlignVCenter, value);
        }
    }
}

// The fitted curve over the span, and each entry as a point.
void TableFitPlot::drawCurve(QPainter &painter, const QRectF &area) const
{
    if (!report_)
        return;
    QPolygonF curve;
    for (int i = 0; i <= kCurveSamples; ++i) {
        const double x = xLow_ + (xHigh_ - xLow_) * i / kCurveSamples;
        // Held within 0 to 360 as in setReport(); the two must agree, or the curve could leave the
        // scale.
        const double y = TableCurveAt(report_->choice, report_->analysis.final().parameters, report_->analysis.sign,
                                      std::clamp(x, 0.0, 360.0));
        curve << QPointF(xOf(x, area), yOf(y, area));
    }
    painter.setPen(QPen(palette().color(QPalette::Highlight), 2));
    painter.drawPolyline(curve);
    // For a font 20 pixels high an entry is a dot of radius 4, and a flagged one a hollow ring of
    // 6.4 that lets the curve show through.
    const double radius = QFontMetricsF(font()).height() / 5;
    for (int i = 0; i < entryCount(); ++i) {
        const QPointF at = pointOf(i);
        const bool flagged = points_[std::size_t(i)].flagged;
        painter.setPen(QPen(flagged ? FlaggedColour() : palette().color(QPalette::WindowText), flagged ? 2 : 1));
        painter.setBrush(flagged ? Qt::NoBrush : QBrush(palette().color(QPalette::WindowText)));
        painter.drawEllipse(at, flagged ? radius * 1.6 : radius, flagged ? radius * 1.6 : radius);
    }
}

} // namespace velkaris
