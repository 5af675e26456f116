#pragma once

#include <QRect>
#include <QSize>

class QScreen;

namespace velkaris {

// Places and sizes are designed in twips, 1/1440 inch: 15 twips a pixel at
// 96 dots per inch. They become pixels by the screen's logical DPI, so a
// window keeps its proportions at any DPI.
class Twips
{
public:
    explicit Twips(double dotsPerInchX = 96, double dotsPerInchY = 96);
    static Twips ForScreen(const QScreen *screen);

    int x(int twips) const;
    int y(int twips) const;
    QSize size(int width, int height) const { return {x(width), y(height)}; }
    QRect rect(int left, int top, int width, int height) const;

private:
    double dpiX_;
    double dpiY_;
};

} // namespace velkaris
