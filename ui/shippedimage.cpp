/*
 * Decodes an image in the given format only; failure yields a null image.
 */
#include "ui/shippedimage.h"

#include <QImageReader>

QImage ReadShippedImage(const QString &path, const char *format)
{
    QImageReader reader(path, format);
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}
