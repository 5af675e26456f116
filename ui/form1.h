#pragma once

#include "core/orbit.h"
#include "core/sexagesimal.h"

#include <QHash>
#include <QPointer>
#include <QString>
#include <QWidget>

class Form3;
class QLineEdit;
class QRadioButton;

// The main window: the seasons, the orbit parameters computed from them, the
// sexagesimal converter and the diagram. Its layout is fixed; it is built
// from the table of its controls.
class Form1 : public QWidget
{
    Q_OBJECT

public:
    explicit Form1(QWidget *parent = nullptr);

    // Any control of the window, by its name ("Text5", "Command18").
    QWidget *control(const QString &name) const { return controls_.value(name); }
    Form3 *helpWindow() const; // the open help window, if any

    // What the converter holds, for looking at it.
    double converterValue() const { return ConverterValue; }
    double joinedValue() const { return JoinedValue; }
    const Sexagesimal &places() const { return Places; }

private:
    void Load();
    void Command18_Click();
    void Command2_Click();
    void Command3_Click();
    void Command5_Click();
    void SplitButton_Click(const char *field);
    void ShowSexagesimal();

    void CalculateOrbit();
    QLineEdit *textBox(const QString &name) const;
    QLineEdit *fieldOf(OrbitField field) const;
    QLineEdit *placeField(SexagesimalPlace place) const;
    void write(QLineEdit *box, const QString &text);
    void connectButton(const char *name, void (Form1::*handler)());
    void setTabOrder();
    void keepTabStopOnSelectedOption();

    QHash<QString, QWidget *> controls_;
    QRadioButton *Option11 = nullptr;
    QRadioButton *Option12 = nullptr;
    OrbitValues orbit_;
    QPointer<Form3> helpWindow_; // made when "About" is first clicked

    double ConverterValue = 0; // the value being split, and its remainder
    double JoinedValue = 0;    // the result of the last join
    Sexagesimal Places;
};
