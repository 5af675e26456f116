#pragma once

// The program's one style and one font, set once for the whole application
// before any window is built. The windows place their controls at fixed
// sizes, and every caption must fit its box: the font is chosen for that.
void ApplyProgramLook();
