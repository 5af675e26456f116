#pragma once

#include "core/model/sun/eccentricsun.h"
#include "core/model/sun/solartheory.h"
#include "core/model/time/instant.h"
#include "core/model/sun/sundrift.h"
#include "core/report/workedsolution.h"
#include "ui/calculationrecord.h"
#include "ui/followscalculation.h"
#include "ui/sunwindowstate.h"

#include <QString>
#include <QWidget>

#include <map>
#include <optional>
#include <string>
#include <vector>

class QButtonGroup;
class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class QSpinBox;
class QTabWidget;
class QTableView;
class QTimeEdit;

namespace velkaris {

class StepTableModel;
class SunPlot;

// "Солнце на дату": the Sun at one instant by the solar theories checked in
// a list (those built in, those opened from files, and the main window's
// last calculation fixed by an equinox or solstice) beside the modern Sun;
// one theory's arithmetic step by step; and a plot of each theory less the
// modern Sun across the years -750 to 1600.
//
// The instant is shown three ways, kept in step: a civil date and time in
// UT, an Egyptian date with the hours after noon at Alexandria, and a
// Julian Day. Editing one converts it and writes the other two; a form that
// makes no instant says why beside it and changes nothing; a form left as
// the window wrote it is not read again, so that the instant never drifts
// by the rounding of a field. The plot's series are computed when the plot
// is first shown, once for each theory. Ctrl+O opens a theory's file, Ctrl+A selects a table's rows,
// Ctrl+C copies them as tab-separated text under their titles, and
// Ctrl+Shift+C the whole table.
// A top-level window without an owner; it follows the user's font, fits
// the screen, closes with Esc and is destroyed when closed, its instant and
// choices kept for the next one of the run.
class SunWindow : public QWidget, public FollowsCalculation
{
    Q_OBJECT

public:
    SunWindow();

    // The instant and the choices of the window, which the next window of
    // the run takes up where this one was closed. restoreState() chooses
    // the current calculation again at the next follow() that offers it.
    SunWindowState state() const;
    void restoreState(const SunWindowState &state);

    // The last calculation of the main window, or none: the model "Текущий
    // расчёт" is made from it, and is not offered without one.
    void follow(const std::optional<CalculationRecord> &calculation) override;

    // Reads the theory's file and adds it to the list, checked, as
    // "Открыть теорию…" does once a file is chosen. A file that does not
    // read, or a theory whose key the list already has, is said why beside
    // the list, and false returned.
    bool openTheory(const QString &path);

    // Saves the plot as a PNG picture at `path`, as "Сохранить PNG…" does
    // once a file is chosen, headed by its title, the models and the
    // instant. When it cannot be written, says so in a message box and
    // returns false.
    bool saveTo(const QString &path);
    // Saves the table of the tab in front, the longitudes or the steps, as
    // HTML or as PDF (by the path's ending), headed by the instant in its
    // three forms and the models in full; as saveTo when it cannot.
    bool saveTableTo(const QString &path);

signals:
    // The window is closing: its state() is the one to keep.
    void closing();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    friend struct WindowInspector; // the tests' look at the instant and the model
    // The widgets of a civil date and time in UT.
    struct CivilFields {
        QComboBox *calendar = nullptr;
        QSpinBox *year = nullptr;
        QSpinBox *month = nullptr;
        QSpinBox *day = nullptr;
        QTimeEdit *time = nullptr;
        QLabel *calendarInUse = nullptr; // which calendar the default one is on that day
        QLabel *why = nullptr;
    };

    QWidget *instantPart();
    QWidget *modelPart();
    QWidget *longitudesPage();
    QWidget *stepsPage();
    QWidget *plotPage();
    void makeCivilFields(CivilFields &fields, const QString &name, QWidget *parent);
    // The instant of the fields; throws DateError.
    static Instant InstantOfCivil(const CivilFields &fields);
    static void ShowCivil(CivilFields &fields, const Instant &instant);

    void civilEdited();
    void egyptianEdited();
    void julianDayEdited();
    void calendarChosen();
    void eraChosen();
    // Writes the instant into every form but `except` (null for all).
    void showInstant(const QWidget *except);
    void showEgyptian(const Instant &instant);
    void modelEdited();
    void theoryChecked(QListWidgetItem *item);
    void chooseAndOpenTheory();
    void addTheoryRow(const SolarTheory &theory, bool checked);
    // The theories checked, in the list's order; the current calculation's
    // where its model is fixed.
    std::vector<SolarTheory> checkedTheories() const;
    // The theory whose steps are shown, among the checked ones; none where
    // none is checked.
    std::optional<SolarTheory> stepsTheory() const;
    void fillStepsChoice();
    // The name of a theory in the window: Ptolemy's tables and the current
    // calculation under their own, the others' as the theory gives them.
    QString nameOf(const SolarTheory &theory) const;
    // A theory shown in full, as the saved tables head it.
    QString lineOf(const SolarTheory &theory) const;
    void fillResults();
    void fillLongitudes();
    void fillSteps();
    void fillPlot(bool hidden);
    void chooseFileAndSave();
    void chooseFileAndSaveTable();

    // The table of the tab in front, and its view; none on the plot's tab.
    QTableView *viewInFront() const;
    int widthOfTwoModels() const;
    QListWidgetItem *rowOf(const std::string &key) const;
    // The instant in its three forms, and each theory checked shown in full, as the
    // saved tables and the plot's picture head them.
    QStringList instantLines() const;
    QStringList modelLines() const;
    std::vector<std::string> checkedKeys() const;
    // The table in front as a worked solution, as it is saved.
    WorkedSolution tableSolution() const;
    void copySelection();
    void copyWholeTable();

    Instant instant_;
    Instant eventAt_; // the instant of the event that fixes the model
    std::optional<CalculationRecord> calculation_;
    std::optional<EccentricSunModel> chosenModel_;
    bool writing_ = false; // the window writes its fields: their signals are not edits
    bool wantCurrentModel_ = false; // restoreState() chose the current calculation
    std::vector<SolarTheory> opened_; // from files, in the order they were opened
    std::string stepsKey_ = "ptolemy"; // the theory whose steps are wanted, where it is checked

    CivilFields civil_;
    QComboBox *era_ = nullptr;
    QSpinBox *egyptianYear_ = nullptr;
    QComboBox *egyptianMonth_ = nullptr;
    QSpinBox *egyptianDay_ = nullptr;
    QDoubleSpinBox *egyptianHours_ = nullptr;
    QLabel *egyptianWhy_ = nullptr;
    QLineEdit *julianDayField_ = nullptr;
    QLabel *julianDayWhy_ = nullptr;

    QListWidget *theoryList_ = nullptr;
    QListWidgetItem *currentModel_ = nullptr; // the current calculation's row
    QLabel *theoryWhy_ = nullptr;
    QLabel *currentModelLine_ = nullptr;
    QComboBox *event_ = nullptr;
    CivilFields eventInstant_;
    QPushButton *sameInstant_ = nullptr;
    QLabel *modelWhy_ = nullptr;

    QTabWidget *tabs_ = nullptr;
    QLabel *modernLine_ = nullptr;
    StepTableModel *longitudeRows_ = nullptr;
    QTableView *longitudes_ = nullptr;
    QComboBox *stepsChoice_ = nullptr;
    QComboBox *placesChoice_ = nullptr;
    QButtonGroup *roundingChoice_ = nullptr;
    StepTableModel *steps_ = nullptr;
    QTableView *stepsView_ = nullptr;
    QLabel *stepsFailure_ = nullptr;
    SunPlot *plot_ = nullptr;
    QLabel *cursorLine_ = nullptr;
    QPushButton *saveButton_ = nullptr;

    // The plot's series, computed once: each theory's by its key, and the
    // last model of the current calculation's.
    std::map<std::string, std::vector<YearDrift>> theoryDrift_;
    std::optional<EccentricSunModel> driftModel_;
    std::vector<YearDrift> modelDrift_;
};

} // namespace velkaris
