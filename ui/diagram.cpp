#include "ui/diagram.h"

#include <QPainter>
#include <QSvgRenderer>

QPixmap RenderEccentricDiagram(QSize size, qreal devicePixelRatio)
{
    QPixmap pixmap(size * devicePixelRatio);
    pixmap.setDevicePixelRatio(devicePixelRatio);
    pixmap.fill(Qt::white);
    QSvgRenderer renderer(QStringLiteral(":/assets/eccentric.svg"));
    QPainter painter(&pixmap);
    renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(size)));
    return pixmap;
}

QPixmap ShippedEccentricDiagram(qreal devicePixelRatio)
{
    if (devicePixelRatio != 1 && devicePixelRatio != 2)
        return {};
    QPixmap pixmap(devicePixelRatio == 1 ? QStringLiteral(":/assets/eccentric.bmp")
                                         : QStringLiteral(":/assets/eccentric@2x.bmp"));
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
