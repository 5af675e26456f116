#pragma once

#include "core/orbit.h"
#include "core/sexagesimal.h"

#include <QHash>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <array>

class Form3;
class QAction;
class QContextMenuEvent;
class QLineEdit;
class QRadioButton;

// The main window: the seasons, the orbit parameters computed from them, the
// sexagesimal converter and the diagram. Its layout is fixed; it is built
// from the table of its controls.
//
// Names in the window's design keep their form here: the window (Form1), its
// controls (Text5, Command18, Option11), its handlers (Load, Command18_Click)
// and the values that it holds (ConverterValue, JoinedValue, Places).
// Everything else follows Qt's style: lowerCamelCase, members ending in '_'.
class Form1 : public QWidget
{
    Q_OBJECT

public:
    explicit Form1(QWidget *parent = nullptr);

    Form3 *helpWindow() const; // the open help window, if any

    // The thirteen values of the calculation as tab-separated lines of
    // caption, text and notation, as "Копировать все значения" copies them.
    QString valuesAsTable() const;

    // What the converter holds, for looking at it.
    double converterValue() const { return ConverterValue; }
    double joinedValue() const { return JoinedValue; }
    const Sexagesimal &places() const { return Places; }

protected:
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    void Load();
    void Command18_Click();
    void Command2_Click();
    void Command3_Click();
    void Command5_Click();
    void SplitButton_Click(QLineEdit *field);
    void ShowSexagesimal(const QString &text);

    void runOrbitCalculation();
    QLineEdit *fieldOf(OrbitField field) const { return orbitFields_[std::size_t(field)]; }
    QLineEdit *placeField(SexagesimalPlace place) const { return placeFields_[std::size_t(place)]; }
    void write(QLineEdit *box, const QString &text);
    void connectButton(const char *name, void (Form1::*handler)());
    void chainTabOrder();
    void keepTabStopOnSelectedOption();
    void addNotationCopy(QLineEdit *field);
    void copyAllValues();

    QHash<QString, QWidget *> controls_;
    // Resolved once, when the window is built.
    std::array<QLineEdit *, 13> orbitFields_{}; // by OrbitField
    std::array<QLineEdit *, 6> placeFields_{};  // by SexagesimalPlace
    QLineEdit *Text2 = nullptr;                 // the converter's decimal value
    QRadioButton *Option11 = nullptr;
    QRadioButton *Option12 = nullptr;
    OrbitValues orbit_;
    QPointer<Form3> helpWindow_; // made when "About" is first clicked
    QAction *copyAllValues_ = nullptr;

    double ConverterValue = 0; // the value being split, and its remainder
    double JoinedValue = 0;    // the result of the last join
    Sexagesimal Places;
};
