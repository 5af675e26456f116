#include "ui/form1.h"
#include "ui/programlook.h"
#include "ui/qtrussian.h"
#include "version.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Velkaris"));
    QApplication::setApplicationVersion(QStringLiteral(VELKARIS_VERSION));
    ApplyProgramLook();
    InstallQtRussianTexts();

    // The main window deletes itself when closed; the program ends when its
    // last window has closed.
    auto *mainWindow = new Form1;
    mainWindow->show();
    return app.exec();
}
