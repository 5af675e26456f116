#include "ui/programicon.h"

QIcon ProgramIcon()
{
    QIcon icon;
    // The pixel art of assets/velkaris-*.xpm, turned into PNG by the build.
    icon.addFile(QStringLiteral(":/assets/icons/32x32/velkaris.png"), QSize(32, 32));
    icon.addFile(QStringLiteral(":/assets/icons/16x16/velkaris.png"), QSize(16, 16));
    return icon;
}
