#pragma once

#include "core/orbit.h"

#include <QHash>
#include <QString>
#include <QWidget>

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

private:
    void Load();
    void Command18_Click();
    void Command2_Click();

    void CalculateOrbit();
    QLineEdit *textBox(const QString &name) const;
    QLineEdit *fieldOf(OrbitField field) const;
    void write(QLineEdit *box, const QString &text);
    void connectButton(const char *name, void (Form1::*handler)());
    void setTabOrder();
    void keepTabStopOnSelectedOption();

    QHash<QString, QWidget *> controls_;
    QRadioButton *Option11 = nullptr;
    QRadioButton *Option12 = nullptr;
    OrbitValues orbit_;
};
