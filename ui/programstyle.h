#pragma once

#include <QProxyStyle>

namespace velkaris {

// Fusion, with the frames of option groups drawn as the window was
// designed: the caption stands in the frame's top line, and the frame's
// contents begin just below that line, so that options placed near the
// top of a low frame lie wholly inside it. Fusion puts the caption above
// the frame, which would cut through them.
class ProgramStyle : public QProxyStyle
{
public:
    ProgramStyle();

    QRect subControlRect(ComplexControl control, const QStyleOptionComplex *option,
                         SubControl subControl, const QWidget *widget) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex *option,
                            QPainter *painter, const QWidget *widget) const override;
};

} // namespace velkaris
