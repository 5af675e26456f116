#pragma once

#include "core/model/orbit/orbit.h"
#include "ui/calculationrecord.h"
#include "ui/followscalculation.h"

#include <QWidget>

#include <array>
#include <optional>

class QButtonGroup;
class QComboBox;
class QLabel;
class QPushButton;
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
class StepsWindow : public QWidget, public FollowsCalculation
{
    Q_OBJECT

public:
    StepsWindow();

    // Shows this calculation of the main window, or says that there is
    // none yet, or that it could not read its inputs; the window follows
    // each one that the main window runs. "Сохранить…" is on while a
    // calculation is shown.
    void follow(const std::optional<CalculationRecord> &calculation) override;

    // Writes the worked solution of the tab in front, as "Сохранить…" does
    // once a file is chosen: a PDF titled as the solution ("Ход вычисления",
    // "Ход вычисления по Птолемею") for a name that ends in .pdf, HTML for
    // any other. When it cannot be written, says so in a message box as
    // every window does (SaveFileOrSay) and returns false.
    bool saveTo(const QString &path);

private:
    // The rows selected in the tab in front, under the titles, tab-separated.
    QString selectedRowsAsTsv() const;
    QWidget *programPage();
    QWidget *ptolemyPage();
    void fillTables();
    void showApsidesLine();
    void selectAll();
    void copySelection();
    void showTab(int step); // +1 the next tab, -1 the one before
    void save();
    WorkedSolution solution(int tab) const; // 0 the program's, 1 Ptolemy's
    QTableView *tableInFront() const;

    // The inputs of the calculation shown, and the AlfaA that it showed.
    std::optional<OrbitInputs> shownInputs_;
    std::optional<double> shownAlfaA_;
    QLabel *inputsLine_ = nullptr;
    QPushButton *saveButton_ = nullptr;
    QTabWidget *tabs_ = nullptr;
    QTableView *programView_ = nullptr;
    QTableView *ptolemyView_ = nullptr;
    StepTableModel *programSteps_ = nullptr;
    StepTableModel *ptolemySteps_ = nullptr;
    QLabel *programFailure_ = nullptr;
    QLabel *ptolemyFailure_ = nullptr;
    QLabel *apsidesLine_ = nullptr; // "ApsidesLine": AlfaA and the route's apogee
    QComboBox *placesChoice_ = nullptr;
    QButtonGroup *roundingChoice_ = nullptr;
};

} // namespace velkaris
