/*
 * Decodes a picture by its path in one given format; a failed read yields a null image.
 */
#include "ui/diagram/shippedimage.h"

#include <QImageReader>

namespace velkaris {

QImage ReadShippedImage(const QString &path, const char *format)
{
    QImageReader reader(path, format);
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}

} // namespace velkaris
