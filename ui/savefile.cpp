#include "ui/savefile.h"

#include <QSaveFile>

namespace velkaris {

bool SaveFile(const QString &path, const std::function<bool(QIODevice &file)> &write)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    return write(file) && file.size() > 0 && file.commit();
}

} // namespace velkaris
