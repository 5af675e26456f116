// Saves pictures of the windows for the README and for looking at them:
//   screenshots DIR
// The main window is shown after a calculation with its default texts.

#include "ui/form1.h"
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
    const bool saved = form->grab().save(dir.filePath("main-window.png"));
    delete form;
    return saved ? 0 : 1;
}
