/*
 * Shows the two message boxes that RunTrapped chooses between once an action has thrown. Each box
 * lives on the stack and blocks in exec() until the user closes it.
 */
#include "ui/failuretrap.h"

#include <QCoreApplication>
#include <QMessageBox>

namespace velkaris {

void ShowBadEntryMessage(QWidget *parent)
{
    QMessageBox box(QMessageBox::NoIcon, QCoreApplication::translate("FailureTrap", "Dovan"),
                    QCoreApplication::translate("FailureTrap", "Введите правильно данные"),
                    QMessageBox::Ok, parent);
    box.setObjectName(QStringLiteral("BadEntryMessage"));
    box.exec();
}

void ShowInternalError(QWidget *parent, const QString &what)
{
    // Logged before the box opens, so the text is already written while the box waits for the
    // user.
    qCritical("velkaris: internal error: %s", qUtf8Printable(what));
    QMessageBox box(QMessageBox::Critical, QCoreApplication::translate("FailureTrap", "Velkaris"),
                    QCoreApplication::translate("FailureTrap", "Внутренняя ошибка программы: %1").arg(what),
                    QMessageBox::Ok, parent);
    box.setObjectName(QStringLiteral("InternalErrorMessage"));
    box.exec();
}

} // namespace velkaris
