#pragma once

#include "core/model/epochmodel.h"

#include <QPixmap>
#include <QString>
#include <QWidget>

#include <vector>

class QPainter;

namespace velkaris {

// A classical data set's own model, marked where the plot puts its epoch.
struct EpochMark {
    QString name;      // translated: "Гиппарх, II в. до н. э. (Альмагест III.4)"
    QString shortName; // the name up to its first comma: "Гиппарх"
    int year = 0;      // the set's epochYear
    double alfaA = 0;  // as the window shows them after a calculation on the set's days
    double eks2 = 0;
};

// What the plot draws: the model of each year, in the order of the years,
// and the data sets' marks. EpochSeriesOfTheModel (epochswindow.h) computes
// the window's.
struct EpochSeries {
    std::vector<EpochModel> rows; // at least one
    std::vector<EpochMark> marks;
};

// The model across the epochs, drawn: AlfaA in degrees above, Eks2 below,
// over the years -1000 to 3000, the series that it is handed: the curves
// through its rows, and its marks at their epochs, named. Axes span both
// and are labelled in the locale's numbers.
//
// A cursor stands at one of the years: the pointer moves it, and so do the
// keys Left and Right (ten years), PageUp and PageDown (a hundred), Home and
// End. It starts at this year's row. cursorText() tells its year and values;
// a tooltip tells them too, or a mark's set and model under the pointer.
class EpochPlot : public QWidget
{
    Q_OBJECT

public:
    explicit EpochPlot(EpochSeries series, QWidget *parent = nullptr);

    int cursorRow() const { return cursor_; }
    void setCursorRow(int row); // clamped to the rows
    // "Год 2000: AlfaA 103,28599434098°, Eks2 0,03347123482" (ru_RU).
    QString cursorText() const;
    // "Гиппарх, II в. до н. э. (Альмагест III.4): AlfaA 65,42878366868°,
    // Eks2 0,04136744582".
    static QString MarkText(const EpochMark &mark);

    // Where a value of a year is drawn, in the widget's coordinates.
    QPointF alfaAPoint(double year, double alfaA) const;
    QPointF eks2Point(double year, double eks2) const;
    // The row whose year lies nearest to x.
    int rowAt(double x) const;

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
    // A value axis: its range, and its ticks, the multiples of one step,
    // with their values and texts.
    struct Axis {
        double low = 0;
        double high = 1;
        std::vector<long long> multiples;
        std::vector<double> ticks;
        QStringList labels;
    };
    struct Panels {
        QRectF alfaA;
        QRectF eks2;
    };
    Panels panels() const;
    double xOf(double year, const QRectF &panel) const;
    static double YOf(double value, const Axis &axis, const QRectF &panel);
    void drawPanel(QPainter &painter, const QRectF &area, const Axis &axis, const QString &title,
                   bool withYearLabels) const;
    void drawCurve(QPainter &painter, bool alfaA) const;
    void drawMarks(QPainter &painter, const Panels &panels) const;
    void drawCursor(QPainter &painter, const Panels &panels) const;
    const EpochMark *markAt(const QPointF &at) const;

    const std::vector<EpochModel> rows_;
    const std::vector<EpochMark> marks_;
    Axis alfaAAxis_;
    Axis eks2Axis_;
    int cursor_ = 0;
    bool forPicture_ = false; // drawing picture(): no cursor, no focus frame
};

} // namespace velkaris
