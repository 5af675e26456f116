#pragma once

#include "core/report/tablefitreport.h"

#include <QPixmap>
#include <QString>
#include <QWidget>

#include <optional>
#include <vector>

namespace velkaris {

// The fit of a table of the equation drawn by argument: the residues in
// units of the table's last place, a bar each, with the band of half a unit
// either side shaded (a table computed exactly and rounded once lies inside
// it); or the entries with the fitted curve over them, in degrees. Flagged
// entries are drawn in red; a flagged residue beyond the scale of the
// others is cut at the edge and marked there.
//
// A cursor stands at one of the entries: the pointer moves it, and so do the
// keys Left and Right (an entry), PageUp and PageDown (ten), Home and End.
// cursorText() tells its entry; the tooltip and the screen reader's
// description tell it too.
class TableFitPlot : public QWidget
{
    Q_OBJECT

public:
    enum class Kind { Residues, Curve };

    explicit TableFitPlot(Kind kind, QWidget *parent = nullptr);

    // The analysis drawn, or none: the cursor goes back to the first entry.
    void setReport(const std::optional<TableFitReport> &report);

    int entryCount() const { return int(points_.size()); }
    int cursorEntry() const { return cursor_; }
    void setCursorEntry(int entry); // clamped to the entries
    // "Аргумент 30: запись 2;9, по подобранному e 1;9, остаток 59,90 ед.,
    // отмечена"; empty while nothing is drawn.
    QString cursorText() const;

    // Where an entry is drawn, in the widget's coordinates: the top of its
    // bar or its point.
    QPointF pointOf(int entry) const;
    // The entry drawn nearest to x.
    int entryAt(double x) const;

    // The plot as it is saved: without the cursor and the focus frame.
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
    struct Point {
        double argument = 0;
        double entry = 0;   // degrees
        double residue = 0; // units
        bool flagged = false;
        QString argumentText, entryText, computedText;
    };

    QRectF panel() const;
    double xOf(double argument, const QRectF &area) const;
    double yOf(double value, const QRectF &area) const;
    void drawAxes(QPainter &painter, const QRectF &area) const;
    void drawResidues(QPainter &painter, const QRectF &area) const;
    void drawCurve(QPainter &painter, const QRectF &area) const;

    Kind kind_;
    std::optional<TableFitReport> report_;
    std::vector<Point> points_;
    double xLow_ = 0, xHigh_ = 180, yLow_ = -1, yHigh_ = 1;
    std::vector<double> xTicks_, yTicks_;
    QStringList xLabels_, yLabels_;
    QString title_;
    int cursor_ = 0;
    bool forPicture_ = false;
};

} // namespace velkaris
