#pragma once

#include "core/model/eccentricsun.h"
#include "core/model/instant.h"
#include "core/model/sundrift.h"
#include "ui/calculationrecord.h"

#include <QString>
#include <QWidget>

#include <optional>
#include <vector>

class QButtonGroup;
class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QTabWidget;
class QTableView;
class QTableWidget;
class QTimeEdit;

namespace velkaris {

class StepTableModel;
class SunPlot;

// "Солнце на дату": the Sun at one instant by Ptolemy's tables, and by the
// main window's last calculation fixed by an equinox or solstice, beside
// the modern Sun; Ptolemy's arithmetic step by step; and a plot of each
// model less the modern Sun across the years -750 to 1600.
//
// The instant is shown three ways, kept in step: a civil date and time in
// UT, an Egyptian date with the hours after noon at Alexandria, and a
// Julian Day. Editing one converts it and writes the other two; a form that
// makes no instant says why beside it and changes nothing. The plot's
// series are computed when the plot is first shown, once for each model.
// A top-level window without an owner; it follows the user's font, fits
// the screen, closes with Esc and is destroyed when closed.
class SunWindow : public QWidget
{
    Q_OBJECT

public:
    SunWindow();

    // The last calculation of the main window, or none: the model "Текущий
    // расчёт" is made from it, and is not offered without one.
    void follow(const std::optional<CalculationRecord> &calculation);

    // The instant shown, a Julian Day in UT.
    double julianDay() const { return instant_.julianDay; }
    // Shows the instant in the three forms, as an edit of one would.
    void setJulianDay(double julianDay);

    // The model chosen: Ptolemy's, or the current calculation fixed as
    // chosen; none while its figures make no model.
    std::optional<EccentricSunModel> chosenModel() const { return chosenModel_; }

    // Saves the plot as a PNG picture at `path`, as "Сохранить PNG…" does
    // once a file is chosen. When it cannot be written, says so in a message
    // box and returns false.
    bool saveTo(const QString &path);

private:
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
    void fillResults();
    void fillLongitudes();
    void fillSteps();
    void fillPlot(bool hidden);
    void chooseFileAndSave();

    Instant instant_;
    Instant eventAt_; // the instant of the event that fixes the model
    std::optional<CalculationRecord> calculation_;
    std::optional<EccentricSunModel> chosenModel_;
    bool writing_ = false; // the window writes its fields: their signals are not edits

    CivilFields civil_;
    QComboBox *era_ = nullptr;
    QSpinBox *egyptianYear_ = nullptr;
    QComboBox *egyptianMonth_ = nullptr;
    QSpinBox *egyptianDay_ = nullptr;
    QDoubleSpinBox *egyptianHours_ = nullptr;
    QLabel *egyptianWhy_ = nullptr;
    QLineEdit *julianDayField_ = nullptr;
    QLabel *julianDayWhy_ = nullptr;

    QButtonGroup *modelChoice_ = nullptr;
    QRadioButton *currentModel_ = nullptr;
    QLabel *currentModelLine_ = nullptr;
    QComboBox *event_ = nullptr;
    CivilFields eventInstant_;
    QPushButton *sameInstant_ = nullptr;
    QLabel *modelWhy_ = nullptr;

    QTabWidget *tabs_ = nullptr;
    QLabel *modernLine_ = nullptr;
    QTableWidget *longitudes_ = nullptr;
    QComboBox *placesChoice_ = nullptr;
    QButtonGroup *roundingChoice_ = nullptr;
    StepTableModel *steps_ = nullptr;
    QTableView *stepsView_ = nullptr;
    QLabel *stepsFailure_ = nullptr;
    SunPlot *plot_ = nullptr;
    QLabel *cursorLine_ = nullptr;
    QPushButton *saveButton_ = nullptr;

    // The plot's series, computed once: Ptolemy's, and the last model's.
    std::optional<std::vector<YearDrift>> ptolemyDrift_;
    std::optional<EccentricSunModel> driftModel_;
    std::vector<YearDrift> modelDrift_;
};

} // namespace velkaris
