#pragma once

#include "core/model/orbit/epochmodel.h"
#include "ui/plotaxis.h"
#include "ui/yearplot.h"

#include <QString>

#include <vector>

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
// The cursor (YearPlot) stops at the rows' years: Left and Right move it
// ten years. It starts at this year's row. cursorText() tells its year and
// values; a tooltip tells them too, or a mark's set and model under the
// pointer.
class EpochPlot : public YearPlot
{
    Q_OBJECT

public:
    explicit EpochPlot(EpochSeries series, QWidget *parent = nullptr);

    int cursorRow() const { return cursorStop(); }
    void setCursorRow(int row) { setCursorStop(row); } // clamped to the rows
    // "Год 2000: AlfaA 103,28599434098°, Eks2 0,03347123482" (ru_RU).
    QString cursorText() const override;
    // "Гиппарх, II в. до н. э. (Альмагест III.4): AlfaA 65,42878366868°,
    // Eks2 0,04136744582".
    static QString MarkText(const EpochMark &mark);

    // Where a value of a year is drawn, in the widget's coordinates.
    QPointF alfaAPoint(double year, double alfaA) const;
    QPointF eks2Point(double year, double eks2) const;
    // The row whose year lies nearest to x.
    int rowAt(double x) const { return stopAt(x); }
    // Where the sets' names stand, in both panels, the cursor where it is:
    // beside their points, clear of one another, of the points and of the
    // cursor's ring and line.
    struct MarkLabel {
        QRectF rect;
        QString name;
    };
    std::vector<MarkLabel> markLabels() const;

protected:
    void drawPlot(QPainter &painter) const override;
    void drawCursor(QPainter &painter) const override;
    QRectF yearsPanel() const override;
    int stopNearest(double year) const override;
    bool showsValuesAt(const QPointF &at) const override;
    QString markTextAt(const QPointF &at) const override;

private:
    struct Panels {
        QRectF alfaA;
        QRectF eks2;
    };
    Panels panels() const;
    void drawCurve(QPainter &painter, bool alfaA) const;
    void drawMarks(QPainter &painter) const;

    const std::vector<EpochModel> rows_;
    const std::vector<EpochMark> marks_;
    ValueAxis alfaAAxis_;
    ValueAxis eks2Axis_;
};

} // namespace velkaris
