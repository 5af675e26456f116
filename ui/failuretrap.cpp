#include "ui/failuretrap.h"

#include <QMessageBox>

void ShowBadEntryMessage(QWidget *parent)
{
    QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Dovan"),
                    QStringLiteral("Введите правильно данные"), QMessageBox::Ok, parent);
    box.setObjectName(QStringLiteral("BadEntryMessage"));
    box.exec();
}

void ShowInternalError(QWidget *parent, const QString &what)
{
    qCritical("velkaris: internal error: %s", qUtf8Printable(what));
    QMessageBox box(QMessageBox::Critical, QStringLiteral("Velkaris"),
                    QStringLiteral("Внутренняя ошибка программы: %1").arg(what), QMessageBox::Ok,
                    parent);
    box.setObjectName(QStringLiteral("InternalErrorMessage"));
    box.exec();
}
