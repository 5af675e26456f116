#include "ui/failuretrap.h"

#include <QMessageBox>

void ShowBadEntryMessage(QWidget *parent)
{
    QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Dovan"),
                    QStringLiteral("Введите правильно данные"), QMessageBox::Ok, parent);
    box.setObjectName(QStringLiteral("BadEntryMessage"));
    box.exec();
}
