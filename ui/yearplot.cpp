/*
 * Draws year-axis panels and keeps a cursor on one of a fixed set of stops, leaving the curves,
 * the cursor's look and its text to the subclass. Pointer, tooltip and keys all end in
 * setCursorStop(), which clamps the stop and, if it changed, goes through cursorValuesChanged() to
 * describe, repaint and signal. xOf() and stopAt() are inverse mappings between years and pixels,
 * apart from the rounding to a stop, so both rely on the first and last year being different.
 */
#include "ui/yearplot.h"

#include "core/text/numbertext.h"

#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionFocusRect>
#include <QToolTip>

#include <algorithm>

namespace velkaris {

YearPlot::YearPlot(const Years &years, LinesHigh height, QWidget *parent)
    : QWidget(parent), years_(years), height_(height), cursor_(years.start)
{
    // The arrow and paging keys reach the plot only while it has focus, which it takes by Tab or
    // by a click.
    setFocusPolicy(Qt::StrongFocus);
    // Without tracking, move events would come only while a button is held.
    setMouseTracking(true);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void YearPlot::setCursorStop(int stop)
{
    // Callers may pass a stop out of range, as the keys do at either end; there must be at least
    // one stop for the clamp to be valid.
    stop = std::clamp(stop, 0, years_.stops - 1);
    if (stop == cursor_)
        return;
    cursor_ = stop;
    cursorValuesChanged();
}

// Called directly when the values change under a resting cursor, since setCursorStop() returns
// early for the same stop.
void YearPlot::cursorValuesChanged()
{
    setAccessibleDescription(cursorText());
    update();
    emit cursorMoved();
}

YearPlot::Across YearPlot::panelsAcross(const QStringList &labels) const
{
    const QFontMetricsF metrics(font());
    double widest = 0;
    for (const QString &label : labels)
        widest = std::max(widest, metrics.horizontalAdvance(label));
    const double line = metrics.height();
    const double left = widest + line;
    // The last year's label is centred on the panel's right edge, so half of it hangs over. With a
    // line of 16, a widest label of 40 and a last year 32 wide, left is 56 and right 24, leaving
    // 420 of a 500 pixel widget.
    const double right = metrics.horizontalAdvance(Int32ToText(years_.last)) / 2 + line / 2;
    return {left, width() - left - right};
}

void YearPlot::drawPanel(QPainter &painter, const QRectF &area, const ValueAxis &axis, int yearTick,
                         const PanelLook &look) const
{
    const QPalette &colours = palette();
    const double line = QFontMetricsF(font()).height();
    painter.fillRect(area, colours.color(QPalette::Base));
    painter.setPen(colours.color(QPalette::WindowText));
    painter.drawText(QRectF(area.left(), area.top() - line * look.titleFrom, area.width(), line * look.titleLines),
                     Qt::AlignLeft | Qt::AlignVCenter, look.title);

    const QPen grid(colours.color(QPalette::Mid), 0, Qt::DotLine);
    const QPen ticks(colours.color(QPalette::WindowText), 0);
    const double tick = line / 4;
    // Where the ticks lie close, every second or fifth one, so that their labels do not overlap.
    const std::vector<double> &values = axis.ticks.values;
    // A lone tick has no neighbour to measure from, so the whole axis counts as its step and it is
    // never crowded.
    const double step = values.size() > 1 ? values[1] - values[0] : axis.high - axis.low;
    const double spacing = area.height() * step / (axis.high - axis.low);
    long long stride = 1;
    // The stride goes 1, 2, 5, 10 and stops there. With a line of 16 the labels need 20 pixels: at
    // a spacing of 7, strides 1 and 2 give 7 and 14, and 5 gives 35, so it stays at 5.
    while (stride < 10 && spacing * double(stride) < line * 1.25)
        stride = stride == 2 ? 5 : stride * 2;
    for (std::size_t i = 0; i < values.size(); ++i) {
        // Tests the tick's multiple rather than its index, so a tick with multiple 0 is kept at
        // any stride.
        if (axis.ticks.multiples[i] % stride != 0)
            continue;
        const double y = axis.yOf(values[i], area);
        painter.setPen(look.solidZero && values[i] == 0 ? ticks : grid);
        painter.drawLine(QPointF(area.left(), y), QPointF(area.right(), y));
        painter.setPen(ticks);
        painter.drawLine(QPointF(area.left() - tick, y), QPointF(area.left(), y));
        painter.drawText(QRectF(0, y - line / 2, area.left() - tick * 2, line), Qt::AlignRight | Qt::AlignVCenter,
                         axis.ticks.labels[int(i)]);
    }
    // yearTick must be positive or the loop would not end; the last year gets a tick only if a
    // whole number of steps reaches it.
    for (int year = years_.first; year <= years_.last; year += yearTick) {
        const double x = xOf(year, area);
        painter.setPen(grid);
        painter.drawLine(QPointF(x, area.top()), QPointF(x, area.bottom()));
        painter.setPen(ticks);
        painter.drawLine(QPointF(x, area.bottom()), QPointF(x, area.bottom() + tick));
        if (look.yearLabels) {
            painter.drawText(QRectF(x - line * 3, area.bottom() + tick, line * 6, line), Qt::AlignCenter,
                             InProse(Int32ToText(year)));
        }
    }
    if (look.yearLabels) {
        painter.drawText(QRectF(area.left(), area.bottom() + tick + line, area.width(), line * 1.25),
                         Qt::AlignCenter, tr("Год"));
    }
    // The frame comes last, over the ends of the grid lines, and without a brush so that it does
    // not fill over them.
    painter.setPen(ticks);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(area);
}

double YearPlot::xOf(double year, const QRectF &area) const
{
    return area.left() + (year - years_.first) / (years_.last - years_.first) * area.width();
}

int YearPlot::stopAt(double x) const
{
    const QRectF panel = yearsPanel();
    // An x outside the panel gives a year beyond the range; setCursorStop() clamps the resulting
    // stop.
    return stopNearest(years_.first + (x - panel.left()) / panel.width() * (years_.last - years_.first));
}

QString YearPlot::markTextAt(const QPointF &) const
{
    return {};
}

QPixmap YearPlot::picture()
{
    forPicture_ = true;
    // grab() paints through paintEvent() before it returns, so the flag affects this one drawing.
    const QPixmap picture = grab();
    forPicture_ = false;
    return picture;
}

QSize YearPlot::sizeHint() const
{
    const QFontMetrics metrics(font());
    return {metrics.averageCharWidth() * 90, metrics.height() * height_.wanted};
}

QSize YearPlot::minimumSizeHint() const
{
    const QFontMetrics metrics(font());
    return {metrics.averageCharWidth() * 45, metrics.height() * height_.least};
}

bool YearPlot::event(QEvent *event)
{
    if (event->type() != QEvent::ToolTip)
        return QWidget::event(event);
    const auto *help = static_cast<QHelpEvent *>(event);
    if (const QString mark = markTextAt(help->pos()); !mark.isEmpty()) {
        QToolTip::showText(help->globalPos(), mark, this);
    } else if (showsValuesAt(help->pos())) {
        // The cursor moves first, so that cursorText() tells the values at the pointer.
        setCursorStop(stopAt(help->pos().x()));
        QToolTip::showText(help->globalPos(), cursorText(), this);
    } else {
        QToolTip::hideText();
        event->ignore();
    }
    return true;
}

void YearPlot::mouseMoveEvent(QMouseEvent *event)
{
    const QRectF panel = yearsPanel();
    const QPointF at = event->position();
    // Only x is checked, so the cursor also follows a pointer above or below the panel.
    if (at.x() >= panel.left() && at.x() <= panel.right())
        setCursorStop(stopAt(at.x()));
    QWidget::mouseMoveEvent(event);
}

void YearPlot::mousePressEvent(QMouseEvent *event)
{
    setFocus(Qt::MouseFocusReason);
    mouseMoveEvent(event);
}

void YearPlot::keyPressEvent(QKeyEvent *event)
{
    // Whole division: a step of 30 years pages by 3 stops, or 90 years. The step must not be 0.
    const int stopsInACentury = 100 / years_.step;
    switch (event->key()) {
    case Qt::Key_Left: setCursorStop(cursor_ - 1); break;
    case Qt::Key_Right: setCursorStop(cursor_ + 1); break;
    case Qt::Key_PageDown: setCursorStop(cursor_ + stopsInACentury); break;
    case Qt::Key_PageUp: setCursorStop(cursor_ - stopsInACentury); break;
    case Qt::Key_Home: setCursorStop(0); break;
    case Qt::Key_End: setCursorStop(years_.stops - 1); break;
    // Returns before accept(), leaving the base class to decide whether the key passes on to the
    // parent.
    default: QWidget::keyPressEvent(event); return;
    }
    event->accept();
}

void YearPlot::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    drawPlot(painter);
    if (forPicture_)
        return;
    drawCursor(painter);
    if (hasFocus()) {
        QStyleOptionFocusRect frame;
        frame.initFrom(this);
        frame.backgroundColor = palette().color(QPalette::Window);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &frame, &painter, this);
    }
}

} // namespace velkaris
