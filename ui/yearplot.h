#pragma once

#include "ui/plotaxis.h"

#include <QPixmap>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <QWidget>

class QPainter;

namespace velkaris {

// A plot over the years with a cursor at one of them, as the plots of the
// model across the epochs and of the Sun's models are: panels with a value
// axis on their left and the years along their foot.
//
// The cursor stops at every few years from the first: the pointer moves it
// to the stop nearest to it across the panel of the years, and so do the
// keys Left and Right (one stop), PageUp and PageDown (a hundred years),
// Home and End. Each move tells the cursor's text to the accessible
// description and sends cursorMoved(); the tooltip tells the text too.
// The plot asks for 90 average characters across, 45 at the least, and
// the height in lines of its font that it is given.
class YearPlot : public QWidget
{
    Q_OBJECT

public:
    // The cursor's year and the plot's values there, as the line beneath
    // the plot, the tooltip and the accessible description tell them.
    virtual QString cursorText() const = 0;

    // The plot as it would be saved: without the cursor and the focus frame.
    QPixmap picture();

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    void cursorMoved();

protected:
    // The years along the plot, and the cursor's stops among them.
    struct Years {
        int first = 0; // at the panel's left edge
        int last = 0;  // at its right edge
        int step = 1;  // the years from one stop to the next
        int stops = 1; // how many, from the first year on
        int start = 0; // the stop where the cursor stands at first
    };
    struct LinesHigh {
        int wanted = 0;
        int least = 0;
    };
    YearPlot(const Years &years, LinesHigh height, QWidget *parent);

    int cursorStop() const { return cursor_; }
    void setCursorStop(int stop); // clamped to the stops
    // The cursor's values changed where it stands: tells them as a move does.
    void cursorValuesChanged();

    // A panel's left edge and width across the plot: room on the left for
    // the widest of the value axes' labels and a line, on the right for
    // half the last year's label.
    struct Across {
        double left = 0;
        double width = 0;
    };
    Across panelsAcross(const QStringList &labels) const;
    // How drawPanel() draws a panel's title, in a band above the panel, and
    // its axes.
    struct PanelLook {
        QString title;
        double titleFrom = 0;   // how many lines above the panel the band begins
        double titleLines = 0;  // how high it is
        bool yearLabels = true; // the years and "Год" under the panel
        bool solidZero = false; // the grid line at the value 0 drawn solid
    };
    // The panel's ground, its title, a grid at its value ticks and every
    // `yearTick` years, the ticks lettered, and its frame.
    void drawPanel(QPainter &painter, const QRectF &area, const ValueAxis &axis, int yearTick,
                   const PanelLook &look) const;

    // Where a year stands across `area`.
    double xOf(double year, const QRectF &area) const;
    // The stop nearest to the year at x across the panel of the years.
    int stopAt(double x) const;

    // What a plot draws, under the cursor, and the cursor.
    virtual void drawPlot(QPainter &painter) const = 0;
    virtual void drawCursor(QPainter &painter) const = 0;
    // The panel that the years span, left to right.
    virtual QRectF yearsPanel() const = 0;
    // The stop nearest to a year, rounded as the plot rounds its years.
    virtual int stopNearest(double year) const = 0;
    // Whether the tooltip at `at` tells the cursor's values, moving it there.
    virtual bool showsValuesAt(const QPointF &at) const = 0;
    // The text of a mark at `at`, which the tooltip tells rather than the
    // cursor's values; none where there is no mark.
    virtual QString markTextAt(const QPointF &at) const;

    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    const Years years_;
    const LinesHigh height_;
    int cursor_ = 0;
    bool forPicture_ = false; // drawing picture(): no cursor, no focus frame
};

} // namespace velkaris
