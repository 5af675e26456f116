// Saves pictures of the windows for the README and for looking at them:
//   screenshots DIR
// The main window is shown after a calculation with its default texts, the
// help window as it opens.

#include "ui/form1.h"
#include "ui/form3.h"
#include "ui/programlook.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QPixmap>
#include <QTest>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    ApplyProgramLook();
    const QDir dir(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("."));

    auto *form = new Form1;
    form->show();
    if (!QTest::qWaitForWindowExposed(form))
        return 1;
    static_cast<QAbstractButton *>(form->control("Command18"))->click();
    QApplication::processEvents();
    bool saved = form->grab().save(dir.filePath("main-window.png"));

    static_cast<QAbstractButton *>(form->control("Command3"))->click();
    QWidget *help = form->helpWindow();
    if (!help || !QTest::qWaitForWindowExposed(help))
        return 1;
    saved = help->grab().save(dir.filePath("help-window.png")) && saved;
    delete help;
    delete form;
    return saved ? 0 : 1;
}
