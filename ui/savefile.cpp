/*
 * Saves a file through a temporary one and reports failures as text or in a warning box.
 * SaveFileOrSay() wraps SaveFile(), which opens, writes, checks and commits in that order and
 * stops at the first step that fails. ChoosePngPath() only settles a name and writes nothing.
 */
#include "ui/savefile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QSaveFile>
#include <QWidget>

namespace velkaris {

namespace {

QString FailureText(const QString &path, const QString &reason)
{
    return QCoreApplication::translate("SaveFile", "Не удалось сохранить файл «%1»: %2")
        .arg(QDir::toNativeSeparators(path), reason);
}

} // namespace

QString SaveFile(const QString &path, const std::function<bool(QIODevice &file)> &write)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return FailureText(path, file.errorString());
    if (!write(file)) // the device's reason, or Qt's "Unknown error" if the writer left none
        return FailureText(path, file.errorString());
    // Returning before commit() makes QSaveFile discard its temporary file, so an empty result
    // never replaces an earlier file.
    if (file.size() == 0)
        return FailureText(path, QCoreApplication::translate("SaveFile", "ничего не записано"));
    if (!file.commit())
        return FailureText(path, file.errorString());
    return {};
}

bool SaveFileOrSay(QWidget *window, const QString &path, const std::function<bool(QIODevice &file)> &write)
{
    const QString failure = SaveFile(path, write);
    if (failure.isEmpty())
        return true;
    QMessageBox::warning(window, window->windowTitle(), failure);
    return false;
}

QString ChoosePngPath(QWidget *window, const QString &title, const QString &name, const QString &filter)
{
    QString path = QFileDialog::getSaveFileName(window, title, QDir::home().filePath(name), filter);
    // "plot" becomes "plot.png", while "plot.jpg" keeps its own suffix.
    if (!path.isEmpty() && QFileInfo(path).suffix().isEmpty())
        path += QStringLiteral(".png");
    return path;
}

} // namespace velkaris
