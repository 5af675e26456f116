// The yardstick for Velkaris's start-up: a Qt 6 program that shows one
// empty window of the same size and nothing else.

#include <QApplication>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Bare"));
    window.resize(646, 235);
    window.show();
    return app.exec();
}
