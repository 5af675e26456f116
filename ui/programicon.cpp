#include "ui/programicon.h"

#include "ui/diagram/shippedimage.h"

#include <QPixmap>

namespace velkaris {

QIcon ProgramIcon()
{
    // The icon as the build renders it for 32 and 16 pixels, from the
    // drawings in assets/ made for those sizes.
    QIcon icon;
    for (const char *side : {"32x32", "16x16"}) {
        const QString path = QStringLiteral(":/assets/icons/%1/velkaris.png").arg(QLatin1String(side));
        icon.addPixmap(QPixmap::fromImage(ReadShippedImage(path, "png")));
    }
    return icon;
}

} // namespace velkaris
