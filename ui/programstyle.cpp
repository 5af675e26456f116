#include "ui/programstyle.h"

#include <QPainter>
#include <QStyleFactory>
#include <QStyleOptionGroupBox>

namespace velkaris {

namespace {

// The frame is an etched line two pixels wide; the caption starts this far
// from the frame's left edge, with a gap on either side of its text.
constexpr int kLineWidth = 2;
constexpr int kCaptionIndent = 6;
constexpr int kCaptionGap = 2;

// A plain frame with a caption: a checkable one keeps Fusion's drawing.
const QStyleOptionGroupBox *PlainGroupBox(QStyle::ComplexControl control, const QStyleOptionComplex *option)
{
    const auto *box = qstyleoption_cast<const QStyleOptionGroupBox *>(option);
    if (control != QStyle::CC_GroupBox || !box || (box->subControls & QStyle::SC_GroupBoxCheckBox))
        return nullptr;
    return box;
}

} // namespace

ProgramStyle::ProgramStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

QRect ProgramStyle::subControlRect(ComplexControl control, const QStyleOptionComplex *option,
                                   SubControl subControl, const QWidget *widget) const
{
    const QStyleOptionGroupBox *box = PlainGroupBox(control, option);
    if (!box)
        return QProxyStyle::subControlRect(control, option, subControl, widget);

    const int captionHeight = box->text.isEmpty() ? 0 : box->fontMetrics.height();
    const QRect frame = box->rect.adjusted(0, captionHeight / 2, 0, 0);
    switch (subControl) {
    case SC_GroupBoxFrame:
        return frame;
    case SC_GroupBoxContents:
        return frame.adjusted(kLineWidth, kLineWidth, -kLineWidth, -kLineWidth);
    case SC_GroupBoxLabel: {
        if (box->text.isEmpty())
            return {};
        const int width = box->fontMetrics.horizontalAdvance(box->text) + 2 * kCaptionGap;
        return QRect(box->rect.left() + kCaptionIndent, box->rect.top(),
                     qMin(width, box->rect.width() - 2 * kCaptionIndent), captionHeight);
    }
    default:
        return QProxyStyle::subControlRect(control, option, subControl, widget);
    }
}

void ProgramStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex *option,
                                      QPainter *painter, const QWidget *widget) const
{
    const QStyleOptionGroupBox *box = PlainGroupBox(control, option);
    if (!box) {
        QProxyStyle::drawComplexControl(control, option, painter, widget);
        return;
    }
    const QRect frame = subControlRect(control, box, SC_GroupBoxFrame, widget);
    const QRect caption = subControlRect(control, box, SC_GroupBoxLabel, widget);

    // The etched line: a dark line with a light one a pixel to its lower
    // right, both broken where the caption stands.
    painter->save();
    painter->setClipRegion(QRegion(box->rect).subtracted(caption));
    painter->setPen(box->palette.color(QPalette::Mid));
    painter->drawRect(frame.adjusted(0, 0, -2, -2));
    painter->setPen(box->palette.color(QPalette::Light));
    painter->drawRect(frame.adjusted(1, 1, -1, -1));
    painter->restore();

    if (!caption.isEmpty())
        drawItemText(painter, caption, Qt::AlignCenter | Qt::TextShowMnemonic, box->palette,
                     box->state & State_Enabled, box->text, QPalette::WindowText);
}

} // namespace velkaris
