#include "ui/fitscreen.h"

#include <QEvent>
#include <QScreen>
#include <QWidget>

namespace velkaris {

namespace {

// Until the window manager has framed a window, its frame is unknown: room
// is left for a title bar and thin borders.
constexpr QMargins kUnknownFrame(6, 32, 6, 6);

class ScreenFitter : public QObject
{
public:
    using QObject::QObject;

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // Show comes before the window is mapped, so its first size is
        // already the fitted one.
        if (event->type() == QEvent::Show && watched == parent())
            FitToScreen(static_cast<QWidget *>(watched));
        return false;
    }
};

QMargins FrameOf(const QWidget *window)
{
    const QRect inner = window->geometry();
    const QRect outer = window->frameGeometry();
    const QMargins frame(inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
                         outer.bottom() - inner.bottom());
    return frame.isNull() ? kUnknownFrame : frame;
}

} // namespace

void FitToScreenWhenShown(QWidget *window)
{
    window->installEventFilter(new ScreenFitter(window));
}

void FitToScreen(QWidget *window)
{
    const QScreen *screen = window->screen();
    if (!screen)
        return;
    const QMargins frame = FrameOf(window);
    const QRect area = screen->availableGeometry().marginsRemoved(frame);
    if (area.isEmpty())
        return;
    const QSize size = window->size().boundedTo(area.size()).expandedTo(window->minimumSize());
    if (size != window->size())
        window->resize(size);
    // Where the window manager places a window, it keeps it on the screen;
    // a place that the program chose is kept inside the area here.
    if (window->testAttribute(Qt::WA_Moved)) {
        QRect placed(window->geometry().topLeft(), size);
        placed.moveRight(qMin(placed.right(), area.right()));
        placed.moveBottom(qMin(placed.bottom(), area.bottom()));
        placed.moveLeft(qMax(placed.left(), area.left()));
        placed.moveTop(qMax(placed.top(), area.top()));
        window->move(placed.topLeft());
    }
}

} // namespace velkaris
