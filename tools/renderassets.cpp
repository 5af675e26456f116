// Renders the pictures that the build ships, so that the program need not
// draw them while it starts:
//   renderassets OUTDIR
// writes OUTDIR/eccentric.bmp and OUTDIR/eccentric@2x.bmp, the diagram at
// 218 x 208 pixels and at twice that, uncompressed so that they load at
// once, and OUTDIR/icons/SIZExSIZE/velkaris.png
// for the icon theme at 16, 32, 48, 64, 128 and 256 pixels: 16 and 32 are
// the pixel art itself, the larger ones are drawn from its vector form.

#include "ui/diagram.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <cstdio>

namespace {

bool Save(const QImage &image, const QDir &out, const QString &name)
{
    const QString folder = QFileInfo(name).path();
    if (image.isNull() || !out.mkpath(folder) || !image.save(out.filePath(name))) {
        std::fprintf(stderr, "renderassets: cannot write %s\n", qPrintable(name));
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: renderassets OUTDIR\n");
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));

    bool ok = Save(RenderEccentricDiagram(QSize(218, 208), 1).toImage(), out, "eccentric.bmp")
        && Save(RenderEccentricDiagram(QSize(218, 208), 2).toImage(), out, "eccentric@2x.bmp");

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
        ok = Save(image, out, QStringLiteral("icons/%1x%1/velkaris.png").arg(side)) && ok;
    }
    return ok ? 0 : 1;
}
