#pragma once

#include <QString>

#include <functional>

class QIODevice;

namespace velkaris {

// The one way a window writes a file. `write` writes the whole file to the
// device that it is handed and returns false when it could not. The file is
// written beside `path` and put in its place only when all is written, so
// that a failure leaves an earlier file as it was. False when the file
// cannot be opened, `write` fails or writes nothing, or it cannot be put in
// its place; the window says so in its own words.
//   SaveFile(path, [&](QIODevice &file) { return picture.save(&file, "PNG"); });
bool SaveFile(const QString &path, const std::function<bool(QIODevice &file)> &write);

} // namespace velkaris
