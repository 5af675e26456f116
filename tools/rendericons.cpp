// Renders the program's icon for the desktop's icon theme:
//   rendericons OUTDIR
// writes OUTDIR/SIZExSIZE/velkaris.png for 16, 32, 48, 64, 128 and 256
// pixels. 16 and 32 are the pixel art itself; the larger ones are drawn
// from its vector form.

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <cstdio>

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: rendericons OUTDIR\n");
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    QSvgRenderer vector(QStringLiteral(":/assets/velkaris.svg"));

    for (int side : {16, 32, 48, 64, 128, 256}) {
        QImage image;
        if (side <= 32) {
            image = QImage(QStringLiteral(":/assets/velkaris-%1.xpm").arg(side));
        } else {
            image = QImage(side, side, QImage::Format_ARGB32);
            image.fill(Qt::transparent);
            QPainter painter(&image);
            vector.render(&painter);
        }
        const QString folder = QStringLiteral("%1x%1").arg(side);
        if (image.isNull() || !out.mkpath(folder)
            || !image.save(out.filePath(folder + QStringLiteral("/velkaris.png")))) {
            std::fprintf(stderr, "rendericons: cannot write the %dx%d icon\n", side, side);
            return 1;
        }
    }
    return 0;
}
