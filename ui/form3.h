#pragma once

#include <QHash>
#include <QString>
#include <QWidget>

// The help window: the method explained in a scrollable text, a notice of
// free use, the maker's line and "Закрыть". It has no owner, blocks nothing,
// always opens at the same place on the screen, and is destroyed when closed.
class QPlainTextEdit;

class Form3 : public QWidget
{
    Q_OBJECT

public:
    Form3();

    QWidget *control(const QString &name) const { return controls_.value(name); }
    const QString &helpText() const { return HelpText; }

private:
    void Load();
    void Command1_Click();

    QHash<QString, QWidget *> controls_;
    QPlainTextEdit *Text1 = nullptr; // the help text
    QString HelpText;
};
