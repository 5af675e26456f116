// Renders the pictures that the build ships, so that the program need not
// draw them while it starts:
//   renderassets OUTDIR PICTURE...
// writes each PICTURE into OUTDIR: for each language of the interface, the
// diagram lettered in it, NAME.bmp and NAME@2x.bmp (eccentric.bmp,
// eccentric-en@2x.bmp), at 218 x 208 pixels and at twice that, uncompressed
// so that they load at once, and icons/SIZExSIZE/velkaris.png for the icon
// theme.

#include "ui/diagram/diagram.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QSvgRenderer>

#include <cstdio>
#include <optional>

using namespace velkaris;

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

// The icon at `side` pixels. Each size has the drawing made for it: at 16
// the pixel art of velkaris-16.xpm, up to 32 the simplified velkaris-32.svg,
// whose rings stay sharp there, above that the full velkaris.svg, whose thin
// lines would blur at the small sizes.
QImage RenderIcon(int side)
{
    if (side == 16)
        return QImage(QStringLiteral(":/assets/velkaris-16.xpm")).convertToFormat(QImage::Format_ARGB32);
    QSvgRenderer drawing(side <= 32 ? QStringLiteral(":/assets/velkaris-32.svg")
                                    : QStringLiteral(":/assets/velkaris.svg"));
    QImage image(side, side, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    drawing.render(&painter);
    return image;
}

// A picture of the diagram: the language of its lettering and its scale.
struct DiagramPicture {
    InterfaceLanguage language;
    int devicePixelRatio;
};

std::optional<DiagramPicture> DiagramPictureOf(const QString &name)
{
    for (const InterfaceLanguage &language : InterfaceLanguage::All()) {
        const QString base = QLatin1String(language.row().diagram);
        if (name == base + QLatin1String(".bmp"))
            return DiagramPicture{language, 1};
        if (name == base + QLatin1String("@2x.bmp"))
            return DiagramPicture{language, 2};
    }
    return std::nullopt;
}

} // namespace

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc < 3) {
        std::fprintf(stderr, "usage: renderassets OUTDIR PICTURE...\n");
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    static const QRegularExpression iconName(QStringLiteral("^icons/(\\d+)x\\1/velkaris\\.png$"));

    bool ok = true;
    for (int i = 2; i < argc; ++i) {
        const QString name = QString::fromLocal8Bit(argv[i]);
        QImage image;
        if (const std::optional<DiagramPicture> diagram = DiagramPictureOf(name)) {
            image = RenderEccentricDiagram(kDiagramSize, diagram->devicePixelRatio, diagram->language).toImage();
        } else if (const auto match = iconName.match(name); match.hasMatch()) {
            image = RenderIcon(match.captured(1).toInt());
        } else {
            std::fprintf(stderr, "renderassets: no picture is called %s\n", argv[i]);
            ok = false;
            continue;
        }
        ok = Save(image, out, name) && ok;
    }
    return ok ? 0 : 1;
}
