#include "ui/programicon.h"

QIcon ProgramIcon()
{
    QIcon icon;
    icon.addFile(QStringLiteral(":/assets/velkaris-32.xpm"), QSize(32, 32));
    icon.addFile(QStringLiteral(":/assets/velkaris-16.xpm"), QSize(16, 16));
    return icon;
}
