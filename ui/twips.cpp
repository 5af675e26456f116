/*
 * Turns twips into whole pixels at a horizontal and a vertical DPI taken from a screen.
 */
#include "ui/twips.h"

#include <QGuiApplication>
#include <QScreen>

#include <cmath>

namespace velkaris {

Twips::Twips(double dotsPerInchX, double dotsPerInchY) : dpiX_(dotsPerInchX), dpiY_(dotsPerInchY) {}

Twips Twips::ForScreen(const QScreen *screen)
{
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    // With no screen at all, the default 96 DPI holds.
    if (!screen)
        return Twips();
    return Twips(screen->logicalDotsPerInchX(), screen->logicalDotsPerInchY());
}

int Twips::x(int twips) const
{
    return int(std::lround(twips * dpiX_ / 1440.0));
}

int Twips::y(int twips) const
{
    return int(std::lround(twips * dpiY_ / 1440.0));
}

QRect Twips::rect(int left, int top, int width, int height) const
{
    // Both edges are converted, so that neighbouring controls keep their gaps.
    const int l = x(left), t = y(top);
    // Left 100, width 100 at 96 DPI: edges 6.67 and 13.33 round to 7 and 13, so 6 pixels wide, not
    // x(100) = 7.
    return QRect(l, t, x(left + width) - l, y(top + height) - t);
}

} // namespace velkaris
