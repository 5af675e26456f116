#pragma once

#include "core/model/orbit/orbit.h"
#include "core/model/numbers/sexagesimal.h"
#include "ui/calculationrecord.h"

#include <QHash>
#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <array>
#include <optional>

class QContextMenuEvent;
class QLabel;
class QLineEdit;
class QRadioButton;

namespace velkaris {

class Form3;
class WindowMenu;

// The main window: the seasons, the orbit parameters computed from them, the
// sexagesimal converter and the diagram. Its layout is fixed; it is built
// from the table of its controls.
//
// Names in the window's design keep their form here: the window (Form1), its
// controls (Text5, Command18, Option11), its handlers (Command18_Click)
// and the values that it holds (ConverterValue, JoinedValue, Places).
// Everything else follows Qt's style: lowerCamelCase, members ending in '_'.
class Form1 : public QWidget
{
    Q_OBJECT

public:
    explicit Form1(QWidget *parent = nullptr);

    // The values of the last calculation as tab-separated lines of caption,
    // text and notation under a header line, as "Копировать все значения"
    // copies them. Empty before the first calculation.
    QString valuesAsTable() const;

signals:
    // A calculation has run, whether it completed or failed.
    void calculated();

protected:
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    // The steps of building the window, in the order the constructor takes them.
    void buildControls();
    void resolveControls();
    void drawDiagram();
    void setUpTabOrder();
    void wireButtons();
    void nameControlsForScreenReaders();
    void addNotationCopies();
    void addWindowMenu();

    void Command18_Click();
    void Command2_Click();
    void Command3_Click();
    void Command5_Click();
    void SplitButton_Click(QLineEdit *field);
    void ShowSexagesimal(const QString &text);

    void runOrbitCalculation();
    void readAndCompute(CalculationRecord &calculation);
    void calculationDone();
    QLineEdit *fieldOf(OrbitField field) const { return orbitFields_[std::size_t(field)]; }
    QLineEdit *placeField(SexagesimalPlace place) const { return placeFields_[std::size_t(place)]; }
    void write(QLineEdit *box, const QString &text);
    void connectButton(const char *name, void (Form1::*handler)());
    void chainTabOrder();
    void keepTabStopOnSelectedOption();
    void addNotationCopy(QLineEdit *field);
    // Writes the inputs, in days, into the fields of days mode and calculates;
    // the title shows the year whose modern seasons they are, if they are.
    void fillDaysAndCalculate(const OrbitInputs &days, std::optional<int> seasonsYear);
    // The title with the year of the modern seasons in the fields, or without.
    void showSeasonsYear(std::optional<int> year);
    // Brings back the window as it was before the last data set or year.
    void restoreBeforeChoice();

    // What a data set or a year replaces: the texts of the fields of the
    // orbit, the mode and the calculation that they show.
    struct FieldsBefore {
        OrbitFieldArray<QString> texts;
        bool days = true;
        std::optional<CalculationRecord> calculation;
        std::optional<int> seasonsYear;
    };

    QHash<QString, QWidget *> controls_;
    // Resolved once, when the window is built.
    OrbitFieldArray<QLineEdit *> orbitFields_{};
    std::array<QLineEdit *, 6> placeFields_{};  // by SexagesimalPlace
    QLineEdit *Text2 = nullptr;                 // the converter's decimal value
    QRadioButton *Option11 = nullptr;
    QRadioButton *Option12 = nullptr;
    QLabel *Image1 = nullptr;                   // the diagram
    friend struct WindowInspector; // the tests' look at the converter's values
    OrbitValues orbit_;
    QPointer<Form3> helpWindow_; // made when "About" is first clicked
    WindowMenu *windowMenu_ = nullptr;
    std::optional<CalculationRecord> last_;
    QList<FieldsBefore> beforeChoices_; // the latest last, twenty at most
    std::optional<int> seasonsYear_;    // of the modern seasons in the fields

    double ConverterValue = 0; // the value being split, and its remainder
    double JoinedValue = 0;    // the result of the last join
    Sexagesimal Places;
};

} // namespace velkaris
