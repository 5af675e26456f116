#include "ui/programlook.h"

#include <QApplication>
#include <QFont>
#include <QStyle>
#include <QStyleFactory>

void ApplyProgramLook()
{
    // Fusion draws the same everywhere; the fixed sizes were checked with it.
    if (QStyle *fusion = QStyleFactory::create(QStringLiteral("Fusion")))
        QApplication::setStyle(fusion);

    // A narrow sans serif of 8 points with Cyrillic letters: the longest
    // captions ("Рассчитать параметры для", the seasons' legend) fit their
    // boxes in it.
    QFont font(QStringLiteral("Liberation Sans"));
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(8);
    QApplication::setFont(font);
}
