#pragma once

#include "i18n/interfacelanguage.h"

#include <QPixmap>
#include <QSize>

namespace velkaris {

// The eccentric diagram has a drawing for each language: the same figure,
// lettered in Russian (assets/eccentric.svg) or in English
// (assets/eccentric-en.svg). Each function draws or reads the one of the
// language given, by default the one that the interface speaks.

// The size of the diagram in the design, in device-independent pixels.
inline constexpr QSize kDiagramSize(218, 208);

// The eccentric diagram drawn from its SVG at `size` in device-independent
// pixels, sharp on a screen with the given device pixel ratio.
QPixmap RenderEccentricDiagram(QSize size, qreal devicePixelRatio,
                               InterfaceLanguage language = InstalledInterfaceLanguage());

// The rendering that the build made of the design size for a device pixel
// ratio of 1 or 2; a null pixmap for another ratio or when it is missing.
QPixmap ShippedEccentricDiagram(qreal devicePixelRatio, InterfaceLanguage language = InstalledInterfaceLanguage());

// The picture for `size` and the ratio: the shipped rendering where there is
// one, so that starting the program draws nothing; drawn otherwise.
// `fromShipped`, if given, tells which it was.
QPixmap EccentricDiagram(QSize size, qreal devicePixelRatio, bool *fromShipped = nullptr,
                         InterfaceLanguage language = InstalledInterfaceLanguage());

} // namespace velkaris
