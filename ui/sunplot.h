#pragma once

#include "core/model/sundrift.h"

#include <QPixmap>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <vector>

class QPainter;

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
// A cursor stands at one of the years: the pointer moves it, and so do the
// keys Left and Right (a year), PageUp and PageDown (a hundred), Home and
// End. It starts at the year 137. cursorText() tells its year and each
// series' values there; the tooltip tells them too.
class SunPlot : public QWidget
{
    Q_OBJECT

public:
    explicit SunPlot(QWidget *parent = nullptr);

    // The series drawn, the first in the highlight colour, a second in
    // another; the cursor keeps its year.
    void setSeries(std::vector<SunDriftSeries> series);
    const std::vector<SunDriftSeries> &series() const { return series_; }

    int cursorYear() const;
    void setCursorYear(int year); // clamped to the years
    // "Год 137: Таблицы Птолемея — среднее −1,06…°, наименьшее −2,1…°,
    // наибольшее 0,1…°"; empty while there is no series.
    QString cursorText() const;

    // Where a difference of a year is drawn, in the widget's coordinates.
    QPointF pointOf(double year, double degrees) const;
    // The year whose column lies nearest to x.
    int yearAt(double x) const;

    // The plot as it would be saved: without the cursor and the focus frame.
    QPixmap picture();

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    void cursorMoved();

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    QRectF panel() const;
    double xOf(double year, const QRectF &area) const;
    double yOf(double degrees, const QRectF &area) const;
    void drawAxes(QPainter &painter, const QRectF &area) const;
    void drawSeries(QPainter &painter, const QRectF &area) const;
    void drawLegend(QPainter &painter, const QRectF &area) const;
    QColor colourOf(std::size_t series) const;

    std::vector<SunDriftSeries> series_;
    double low_ = -3;
    double high_ = 1;
    std::vector<long long> multiples_;
    std::vector<double> ticks_;
    QStringList labels_;
    int cursorYear_ = 137;
    bool forPicture_ = false;
};

} // namespace velkaris
