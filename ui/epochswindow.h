#pragma once

#include <QString>
#include <QWidget>

class QLabel;
class QPushButton;

namespace velkaris {

class EpochPlot;

// "Модель по эпохам": the plot of AlfaA and Eks2 across the years, the
// values at its cursor beneath it, and "Сохранить PNG…". It has no owner,
// blocks nothing, follows the user's font, closes with Esc and is destroyed
// when closed.
class EpochsWindow : public QWidget
{
    Q_OBJECT

public:
    EpochsWindow();

    EpochPlot *plot() const { return plot_; }
    QString cursorText() const; // what the line beneath the plot says

    // Saves the plot as a PNG picture at `path`, as "Сохранить PNG…" does
    // once a file is chosen. When it cannot be written, says so in a message
    // box and returns false.
    bool saveTo(const QString &path);

private:
    void chooseFileAndSave();

    EpochPlot *plot_ = nullptr;
    QLabel *cursorLine_ = nullptr;
    QPushButton *save_ = nullptr;
};

} // namespace velkaris
