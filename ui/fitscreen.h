#pragma once

class QWidget;

namespace velkaris {

// Each time `window` is shown, it is made no larger than the free area of
// its screen (the screen less its panels), its frame and title bar
// included, and a window placed by the program is moved back into that
// area. Its layout shrinks its tables and plots down to their minimum;
// a window whose minimum is larger than the area keeps its minimum.
// Call it once, in the window's constructor:
//   FitToScreenWhenShown(this);
void FitToScreenWhenShown(QWidget *window);

// The same, once, now.
void FitToScreen(QWidget *window);

} // namespace velkaris
