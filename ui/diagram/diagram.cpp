#include "ui/diagram/diagram.h"

#include "ui/diagram/shippedimage.h"

#include <QImageReader>

namespace velkaris {

namespace {

// The resource of the diagram lettered in the language, with the ending:
// ":/assets/eccentric-en.svg".
QString DiagramResource(InterfaceLanguage language, QLatin1String ending)
{
    return QLatin1String(":/assets/") + QLatin1String(language.row().diagram) + ending;
}

} // namespace

// Drawn through Qt's SVG image plugin, which is loaded only when a picture
// is drawn: the program, which shows the shipped renderings, never loads
// QtSvg at all.
QPixmap RenderEccentricDiagram(QSize size, qreal devicePixelRatio, InterfaceLanguage language)
{
    QImageReader reader(DiagramResource(language, QLatin1String(".svg")), "svg");
    reader.setScaledSize(size * devicePixelRatio);
    reader.setBackgroundColor(Qt::white);
    QPixmap pixmap = QPixmap::fromImage(reader.read());
    if (pixmap.isNull()) { // no SVG plugin: a white picture rather than none
        pixmap = QPixmap(size * devicePixelRatio);
        pixmap.fill(Qt::white);
    }
    pixmap.setDevicePixelRatio(devicePixelRatio);
    return pixmap;
}

QPixmap ShippedEccentricDiagram(qreal devicePixelRatio, InterfaceLanguage language)
{
    if (devicePixelRatio != 1 && devicePixelRatio != 2)
        return {};
    QPixmap pixmap = QPixmap::fromImage(
        ReadShippedImage(DiagramResource(language, devicePixelRatio == 1 ? QLatin1String(".bmp")
                                                                         : QLatin1String("@2x.bmp")),
                         "bmp"));
    if (pixmap.size() != kDiagramSize * devicePixelRatio)
        return {};
    pixmap.setDevicePixelRatio(devicePixelRatio);
    return pixmap;
}

QPixmap EccentricDiagram(QSize size, qreal devicePixelRatio, bool *fromShipped, InterfaceLanguage language)
{
    const QPixmap shipped = size == kDiagramSize ? ShippedEccentricDiagram(devicePixelRatio, language) : QPixmap();
    if (fromShipped)
        *fromShipped = !shipped.isNull();
    return shipped.isNull() ? RenderEccentricDiagram(size, devicePixelRatio, language) : shipped;
}

} // namespace velkaris
