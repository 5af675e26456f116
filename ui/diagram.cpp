#include "ui/diagram.h"

#include "ui/shippedimage.h"

#include <QImageReader>

// Drawn through Qt's SVG image plugin, which is loaded only when a picture
// is drawn: the program, which shows the shipped renderings, never loads
// QtSvg at all.
QPixmap RenderEccentricDiagram(QSize size, qreal devicePixelRatio)
{
    QImageReader reader(QStringLiteral(":/assets/eccentric.svg"), "svg");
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

QPixmap ShippedEccentricDiagram(qreal devicePixelRatio)
{
    if (devicePixelRatio != 1 && devicePixelRatio != 2)
        return {};
    QPixmap pixmap = QPixmap::fromImage(
        ReadShippedImage(devicePixelRatio == 1 ? QStringLiteral(":/assets/eccentric.bmp")
                                               : QStringLiteral(":/assets/eccentric@2x.bmp"),
                         "bmp"));
    if (pixmap.size() != kDiagramSize * devicePixelRatio)
        return {};
    pixmap.setDevicePixelRatio(devicePixelRatio);
    return pixmap;
}

QPixmap EccentricDiagram(QSize size, qreal devicePixelRatio, bool *fromShipped)
{
    const QPixmap shipped = size == kDiagramSize ? ShippedEccentricDiagram(devicePixelRatio) : QPixmap();
    if (fromShipped)
        *fromShipped = !shipped.isNull();
    return shipped.isNull() ? RenderEccentricDiagram(size, devicePixelRatio) : shipped;
}
