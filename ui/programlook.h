#pragma once

#include <QFont>

namespace velkaris {

// The program's one style, set once for the whole application before any
// window is built.
void ApplyProgramLook();

// The font that the two designed windows, the main window and the help
// window, were laid out for: their controls stand at fixed sizes, and every
// caption must fit its box. Each of them sets it on itself, so that it holds
// whatever font the desktop gives the application; every other window
// follows the user's font.
QFont DesignedFont();

} // namespace velkaris
