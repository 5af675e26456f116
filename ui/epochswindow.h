#pragma once

#include <QString>
#include <QWidget>

class QLabel;
class QPushButton;

namespace velkaris {

class EpochPlot;
struct EpochSeries;

// The series of "Модель по эпохам", computed as the window computes it: the
// model of every kEpochPlotStep-th year from kFirstSeasonsYear to
// kLastSeasonsYear, and each data set's own model at its epoch, named in the
// language of the program.
//   rows: -1000, -990, ... 3000 (401); marks: Каллипп, Гиппарх, аль-Баттани
EpochSeries EpochSeriesOfTheModel();

// "Модель по эпохам": the plot of AlfaA and Eks2 across the years, the
// values at its cursor beneath it, and "Сохранить PNG…". It has no owner,
// blocks nothing, follows the user's font, closes with Esc and is destroyed
// when closed.
class EpochsWindow : public QWidget
{
    Q_OBJECT

public:
    EpochsWindow();

    // Saves the plot as a PNG picture at `path`, as "Сохранить PNG…" does
    // once a file is chosen. When it cannot be written, says so in a message
    // box as every window does (SaveFileOrSay) and returns false.
    bool saveTo(const QString &path);

private:
    void chooseFileAndSave();

    EpochPlot *plot_ = nullptr;
    QLabel *cursorLine_ = nullptr;
    QPushButton *saveButton_ = nullptr;
};

} // namespace velkaris
