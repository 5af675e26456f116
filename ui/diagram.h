#pragma once

#include <QPixmap>
#include <QSize>

// The eccentric diagram drawn at `size` in device-independent pixels, sharp
// on a screen with the given device pixel ratio. The design is 218 x 208.
QPixmap RenderEccentricDiagram(QSize size, qreal devicePixelRatio);
