#include "ui/sunplot.h"

#include "ui/plotaxis.h"

#include "core/model/fixedplaces.h"
#include "core/model/truncation.h"
#include "core/text/numbertext.h"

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

constexpr int kYearTick = 250;
constexpr int kCursorStartYear = 137; // the year of Ptolemy's own observations


} // namespace

SunPlot::SunPlot(QWidget *parent) : QWidget(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setAccessibleName(tr("График разности моделей и современной теории по годам"));
}

void SunPlot::setSeries(std::vector<SunDriftSeries> series)
{
    series_ = std::move(series);
    multiples_.clear();
    ticks_.clear();
    labels_.clear();
    double low = 0, high = 0;
    for (const SunDriftSeries &one : series_) {
        for (const YearDrift &year : one.years) {
            low = std::min(low, year.least);
            high = std::max(high, year.greatest);
        }
    }
    const double room = std::max(high - low, 0.1) * 0.06;
    low_ = low - room;
    high_ = high + room;
    AxisTicks ticks = PlaceTicks(low_, high_);
    multiples_ = std::move(ticks.multiples);
    ticks_ = std::move(ticks.values);
    labels_ = std::move(ticks.labels);
    setCursorYear(cursorYear_);
    setAccessibleDescription(cursorText());
    update();
    emit cursorMoved();
}

int SunPlot::cursorYear() const
{
    return cursorYear_;
}

void SunPlot::setCursorYear(int year)
{
    year = std::clamp(year, kFirstDriftYear, kLastDriftYear);
    if (year == cursorYear_)
        return;
    cursorYear_ = year;
    setAccessibleDescription(cursorText());
    update();
    emit cursorMoved();
}

QString SunPlot::cursorText() const
{
    QStringList parts;
    for (const SunDriftSeries &one : series_) {
        const std::size_t row = std::size_t(cursorYear_ - one.years.front().year);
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
        parts << tr("%1 — среднее %2, наименьшее %3, наибольшее %4")
                     .arg(one.name, shown(year.mean), shown(year.least), shown(year.greatest));
    }
    if (parts.isEmpty())
        return {};
    return tr("Год %1: %2").arg(InProse(Int32ToText(cursorYear_)), parts.join(QStringLiteral("; ")));
}

// The panel, with room on the left for the values' labels and the axis'
// title, above for the legend and below for the years.
QRectF SunPlot::panel() const
{
    const QFontMetricsF metrics(font());
    double labels = 0;
    for (const QString &label : labels_)
        labels = std::max(labels, metrics.horizontalAdvance(label));
    const double line = metrics.height();
    const double left = labels + line;
    const double right = metrics.horizontalAdvance(Int32ToText(kLastDriftYear)) / 2 + line / 2;
    const double top = line * 2.75;
    const double bottom = line * 2.5;
    return {left, top, width() - left - right, height() - top - bottom};
}

double SunPlot::xOf(double year, const QRectF &area) const
{
    return area.left() + (year - kFirstDriftYear) / (kLastDriftYear - kFirstDriftYear) * area.width();
}

double SunPlot::yOf(double degrees, const QRectF &area) const
{
    return area.bottom() - (degrees - low_) / (high_ - low_) * area.height();
}

QPointF SunPlot::pointOf(double year, double degrees) const
{
    const QRectF area = panel();
    return {xOf(year, area), yOf(degrees, area)};
}

int SunPlot::yearAt(double x) const
{
    const QRectF area = panel();
    const double year = kFirstDriftYear + (x - area.left()) / area.width() * (kLastDriftYear - kFirstDriftYear);
    return std::clamp(int(std::lround(year)), kFirstDriftYear, kLastDriftYear);
}

QPixmap SunPlot::picture()
{
    forPicture_ = true;
    const QPixmap picture = grab();
    forPicture_ = false;
    return picture;
}

QSize SunPlot::sizeHint() const
{
    const QFontMetrics metrics(font());
    return {metrics.averageCharWidth() * 90, metrics.height() * 22};
}

QSize SunPlot::minimumSizeHint() const
{
    const QFontMetrics metrics(font());
    return {metrics.averageCharWidth() * 45, metrics.height() * 12};
}

QColor SunPlot::colourOf(std::size_t series) const
{
    return series == 0 ? palette().color(QPalette::Highlight) : QColor(200, 90, 0);
}

bool SunPlot::event(QEvent *event)
{
    if (event->type() != QEvent::ToolTip)
        return QWidget::event(event);
    const auto *help = static_cast<QHelpEvent *>(event);
    if (!series_.empty() && panel().contains(help->pos())) {
        setCursorYear(yearAt(help->pos().x()));
        QToolTip::showText(help->globalPos(), cursorText(), this);
    } else {
        QToolTip::hideText();
        event->ignore();
    }
    return true;
}

void SunPlot::mouseMoveEvent(QMouseEvent *event)
{
    const QRectF area = panel();
    const QPointF at = event->position();
    if (at.x() >= area.left() && at.x() <= area.right())
        setCursorYear(yearAt(at.x()));
    QWidget::mouseMoveEvent(event);
}

void SunPlot::mousePressEvent(QMouseEvent *event)
{
    setFocus(Qt::MouseFocusReason);
    mouseMoveEvent(event);
}

void SunPlot::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Left: setCursorYear(cursorYear_ - 1); break;
    case Qt::Key_Right: setCursorYear(cursorYear_ + 1); break;
    case Qt::Key_PageDown: setCursorYear(cursorYear_ + 100); break;
    case Qt::Key_PageUp: setCursorYear(cursorYear_ - 100); break;
    case Qt::Key_Home: setCursorYear(kFirstDriftYear); break;
    case Qt::Key_End: setCursorYear(kLastDriftYear); break;
    default: QWidget::keyPressEvent(event); return;
    }
    event->accept();
}

void SunPlot::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF area = panel();
    drawAxes(painter, area);
    drawSeries(painter, area);
    drawLegend(painter, area);
    if (forPicture_)
        return;
    if (!series_.empty()) {
        const double x = xOf(cursorYear_, area);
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

void SunPlot::drawAxes(QPainter &painter, const QRectF &area) const
{
    const QPalette &colours = palette();
    const QFontMetricsF metrics(font());
    const double line = metrics.height();
    const double tick = line / 4;
    painter.fillRect(area, colours.color(QPalette::Base));
    painter.setPen(colours.color(QPalette::WindowText));
    painter.drawText(QRectF(area.left(), area.top() - line * 2.75, area.width(), line * 1.25),
                     Qt::AlignLeft | Qt::AlignVCenter, tr("Модель − современная теория, градусы"));

    const QPen grid(colours.color(QPalette::Mid), 0, Qt::DotLine);
    const QPen ticks(colours.color(QPalette::WindowText), 0);
    // Where the ticks lie close, every second or fifth one, so that the labels keep apart.
    const double step = ticks_.size() > 1 ? ticks_[1] - ticks_[0] : high_ - low_;
    const double spacing = area.height() * step / (high_ - low_);
    long long stride = 1;
    while (stride < 10 && spacing * double(stride) < line * 1.25)
        stride = stride == 2 ? 5 : stride * 2;
    for (std::size_t i = 0; i < ticks_.size(); ++i) {
        if (multiples_[i] % stride != 0)
            continue;
        const double y = yOf(ticks_[i], area);
        painter.setPen(ticks_[i] == 0 ? QPen(colours.color(QPalette::WindowText), 0) : grid);
        painter.drawLine(QPointF(area.left(), y), QPointF(area.right(), y));
        painter.setPen(ticks);
        painter.drawLine(QPointF(area.left() - tick, y), QPointF(area.left(), y));
        painter.drawText(QRectF(0, y - line / 2, area.left() - tick * 2, line), Qt::AlignRight | Qt::AlignVCenter,
                         labels_[int(i)]);
    }
    for (int year = kFirstDriftYear; year <= kLastDriftYear; year += kYearTick) {
        const double x = xOf(year, area);
        painter.setPen(grid);
        painter.drawLine(QPointF(x, area.top()), QPointF(x, area.bottom()));
        painter.setPen(ticks);
        painter.drawLine(QPointF(x, area.bottom()), QPointF(x, area.bottom() + tick));
        painter.drawText(QRectF(x - line * 3, area.bottom() + tick, line * 6, line), Qt::AlignCenter,
                         InProse(Int32ToText(year)));
    }
    painter.drawText(QRectF(area.left(), area.bottom() + tick + line, area.width(), line * 1.25), Qt::AlignCenter,
                     tr("Год"));
    painter.setPen(ticks);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(area);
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
            band << QPointF(xOf(year.year, area), yOf(year.greatest, area));
        for (auto year = years.rbegin(); year != years.rend(); ++year)
            band << QPointF(xOf(year->year, area), yOf(year->least, area));
        for (const YearDrift &year : years)
            mean << QPointF(xOf(year.year, area), yOf(year.mean, area));
        QColor fill = colourOf(s);
        fill.setAlpha(70);
        painter.setPen(Qt::NoPen);
        painter.setBrush(fill);
        painter.drawPolygon(band);
        painter.setPen(QPen(colourOf(s), 2));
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
    double x = area.left();
    const double y = area.top() - line * 1.4;
    for (std::size_t s = 0; s < series_.size(); ++s) {
        QColor fill = colourOf(s);
        fill.setAlpha(70);
        painter.fillRect(QRectF(x, y + line * 0.2, line * 1.5, line * 0.6), fill);
        painter.setPen(QPen(colourOf(s), 2));
        painter.drawLine(QPointF(x, y + line / 2), QPointF(x + line * 1.5, y + line / 2));
        x += line * 2;
        const QString text = tr("%1: среднее за год и размах").arg(series_[s].name);
        painter.setPen(palette().color(QPalette::WindowText));
        painter.drawText(QRectF(x, y, metrics.horizontalAdvance(text) + 2, line), Qt::AlignLeft | Qt::AlignVCenter,
                         text);
        x += metrics.horizontalAdvance(text) + line * 1.5;
    }
}

} // namespace velkaris
