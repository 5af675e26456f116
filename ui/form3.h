#pragma once

#include <QString>
#include <QWidget>

class QPlainTextEdit;

namespace velkaris {

// The help window: the method explained in a scrollable text, a notice of
// free use, the maker's line and "Закрыть". It has no owner, blocks nothing,
// always opens at the same place on the screen, and is destroyed when closed.
class Form3 : public QWidget
{
    Q_OBJECT

public:
    Form3();

private:
    friend struct WindowInspector; // the tests' look at the composed text

    void Load();
    void Command1_Click();

    QPlainTextEdit *Text1 = nullptr; // the help text
    QString HelpText;
};

} // namespace velkaris
