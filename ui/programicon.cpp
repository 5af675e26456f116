#include "ui/programicon.h"

#include "ui/shippedimage.h"

#include <QPixmap>

QIcon ProgramIcon()
{
    // The pixel art of assets/velkaris-*.xpm, turned into PNG by the build.
    QIcon icon;
    for (const char *side : {"32x32", "16x16"}) {
        const QString path = QStringLiteral(":/assets/icons/%1/velkaris.png").arg(QLatin1String(side));
        icon.addPixmap(QPixmap::fromImage(ReadShippedImage(path, "png")));
    }
    return icon;
}
