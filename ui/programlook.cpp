#include "ui/programlook.h"

#include "ui/programstyle.h"

#include <QApplication>

namespace velkaris {

void ApplyProgramLook()
{
    // Fusion draws the same everywhere; the fixed sizes were checked with it.
    // The frames of option groups are drawn as the window was designed.
    QApplication::setStyle(new ProgramStyle);
}

QFont DesignedFont()
{
    // A narrow sans serif of 8 points with Cyrillic letters: the longest
    // captions ("Рассчитать параметры для", the seasons' legend) fit their
    // boxes in it.
    QFont font(QStringLiteral("Liberation Sans"));
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(8);
    return font;
}

} // namespace velkaris
