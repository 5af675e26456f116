#pragma once

#include "core/model/orbit.h"
#include "ui/calculationrecord.h"

#include <QWidget>

#include <array>
#include <optional>

class QButtonGroup;
class QComboBox;
class QLabel;
class QTabWidget;
class QTableView;

namespace velkaris {

class StepTableModel;
struct WorkedSolution;

// "Ход вычисления": the last calculation of the main window step by step,
// in two tabs: the program's own calculation, and Ptolemy's route in his
// arithmetic at the places and with the rounding that the user chooses.
// A top-level window of its own, laid out for the user's font; the main
// window makes it when it is first asked for, and hands it each calculation.
class StepsWindow : public QWidget
{
    Q_OBJECT

public:
    StepsWindow();

    // Shows this calculation of the main window, or says that there is
    // none yet; the window follows each one that the main window runs.
    void follow(const std::optional<CalculationRecord> &calculation);

    // Writes the worked solution of the tab in front: a PDF for a name that
    // ends in .pdf, HTML for any other. False when it cannot be written.
    bool saveTo(const QString &path) const;

private:
    // The rows selected in the tab in front, under the titles, tab-separated.
    QString selectedRowsAsTsv() const;
    QWidget *programPage();
    QWidget *ptolemyPage();
    void fillTables();
    void selectAll();
    void copySelection();
    void showTab(int step); // +1 the next tab, -1 the one before
    void save();
    WorkedSolution solution(int tab) const; // 0 the program's, 1 Ptolemy's
    QTableView *tableInFront() const;

    // The inputs of the calculation shown.
    std::optional<OrbitInputs> shownInputs_;
    QLabel *inputsLine_ = nullptr;
    QTabWidget *tabs_ = nullptr;
    QTableView *programView_ = nullptr;
    QTableView *ptolemyView_ = nullptr;
    StepTableModel *programSteps_ = nullptr;
    StepTableModel *ptolemySteps_ = nullptr;
    QLabel *programFailure_ = nullptr;
    QLabel *ptolemyFailure_ = nullptr;
    QComboBox *placesChoice_ = nullptr;
    QButtonGroup *roundingChoice_ = nullptr;
};

} // namespace velkaris
