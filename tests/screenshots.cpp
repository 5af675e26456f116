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

#include <cstdio>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    ApplyProgramLook();
    const QDir dir(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("."));
    if (!dir.exists()) {
        std::fprintf(stderr, "screenshots: no folder %s\n", qPrintable(dir.path()));
        return 1;
    }
    const auto save = [&dir](QWidget *window, const char *name) {
        if (window->grab().save(dir.filePath(QString::fromLatin1(name))))
            return true;
        std::fprintf(stderr, "screenshots: cannot write %s\n", qPrintable(dir.filePath(QString::fromLatin1(name))));
        return false;
    };

    auto *form = new Form1;
    form->show();
    if (!QTest::qWaitForWindowExposed(form)) {
        std::fprintf(stderr, "screenshots: the main window was not shown\n");
        return 1;
    }
    static_cast<QAbstractButton *>(form->control("Command18"))->click();
    QApplication::processEvents();
    bool saved = save(form, "main-window.png");

    static_cast<QAbstractButton *>(form->control("Command3"))->click();
    QWidget *help = form->helpWindow();
    if (!help || !QTest::qWaitForWindowExposed(help)) {
        std::fprintf(stderr, "screenshots: the help window was not shown\n");
        return 1;
    }
    saved = save(help, "help-window.png") && saved;
    delete help;
    delete form;
    return saved ? 0 : 1;
}
