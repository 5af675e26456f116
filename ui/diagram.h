#pragma once

#include <QPixmap>
#include <QSize>

// The eccentric diagram drawn from its SVG at `size` in device-independent
// pixels, sharp on a screen with the given device pixel ratio. The design
// is 218 x 208.
QPixmap RenderEccentricDiagram(QSize size, qreal devicePixelRatio);

// The same picture, taken from the renderings that the build made for the
// design size at one and two device pixels per pixel when they fit, so that
// starting the program draws nothing; drawn for any other size or ratio.
QPixmap EccentricDiagram(QSize size, qreal devicePixelRatio);
