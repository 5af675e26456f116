#include "ui/form1.h"
#include "ui/programlook.h"
#include "ui/qtrussian.h"
#include "version.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QCoreApplication>

#include <cstring>

namespace {

void SetIdentity()
{
    QCoreApplication::setApplicationName(QStringLiteral("Velkaris"));
    QCoreApplication::setApplicationVersion(QStringLiteral(VELKARIS_VERSION));
}

// Takes --help and --version; prints and ends the program for either, or
// for an option it does not know.
void ReadCommandLine(const QCoreApplication &app)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("The orbit of the Sun's simple eccentric from the lengths of spring and summer.\n"
                       "velkaris-calc(1) makes the same calculations from the command line."));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.process(app);
}

// Whether the command line asks only to print something, which needs no
// window and no display.
bool AsksToPrint(int argc, char *argv[])
{
    for (int i = 1; i < argc; ++i) {
        for (const char *option : {"-h", "--help", "-?", "--help-all", "-v", "--version"}) {
            if (std::strcmp(argv[i], option) == 0)
                return true;
        }
    }
    return false;
}

} // namespace

int main(int argc, char *argv[])
{
    if (AsksToPrint(argc, argv)) {
        QCoreApplication app(argc, argv);
        SetIdentity();
        ReadCommandLine(app);
        return 0;
    }

    QApplication app(argc, argv);
    SetIdentity();
    // The window's Wayland app_id: the name of the desktop entry.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.velkaris.Velkaris"));
    ReadCommandLine(app);
    ApplyProgramLook();
    InstallQtRussianTexts();

    // The main window deletes itself when closed; the program ends when its
    // last window has closed.
    auto *mainWindow = new Form1;
    mainWindow->show();
    return app.exec();
}
