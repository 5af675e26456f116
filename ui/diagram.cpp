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

QPixmap EccentricDiagram(QSize size, qreal devicePixelRatio)
{
    if (size == QSize(218, 208) && (devicePixelRatio == 1 || devicePixelRatio == 2)) {
        QPixmap pixmap(devicePixelRatio == 1 ? QStringLiteral(":/assets/eccentric.bmp")
                                             : QStringLiteral(":/assets/eccentric@2x.bmp"));
        if (!pixmap.isNull()) {
            pixmap.setDevicePixelRatio(devicePixelRatio);
            return pixmap;
        }
    }
    return RenderEccentricDiagram(size, devicePixelRatio);
}
