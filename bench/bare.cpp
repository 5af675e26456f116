// The yardsticks for Velkaris's start-up: a Qt 6 program that shows one
// window of the same size and nothing else ("Bare"), or that window with
// one label of text ("bare label", titled "BareLabel"), which pays for
// loading the fonts as every window with text does.

#include <QApplication>
#include <QLabel>
#include <QWidget>


int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const bool withLabel = argc > 1 && QByteArray(argv[1]) == "label";
    QWidget window;
    window.setWindowTitle(withLabel ? QStringLiteral("BareLabel") : QStringLiteral("Bare"));
    window.resize(646, 235);
    if (withLabel)
        (new QLabel(QStringLiteral("Весна, дни"), &window))->move(10, 10);
    window.show();
    return app.exec();
}
