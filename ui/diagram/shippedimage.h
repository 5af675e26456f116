#pragma once

#include <QImage>
#include <QString>

namespace velkaris {

// Reads a picture that the program ships, in one of the formats that Qt
// reads itself (png, bmp). Only the named format is tried: finding the
// reader otherwise loads every image plugin installed, QtSvg and libjpeg
// among them, which would cost each start-up time and memory.
QImage ReadShippedImage(const QString &path, const char *format);

} // namespace velkaris
