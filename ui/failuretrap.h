#pragma once

#include "core/model/numbers/numbererror.h"

#include <QString>

#include <exception>

class QWidget;

namespace velkaris {

// The bad-entry message box: "Введите правильно данные", titled "Dovan",
// one OK button, no icon, modal. Returns when the user has closed it.
void ShowBadEntryMessage(QWidget *parent);

// A failure that is no bad entry (out of memory, a fault of the program):
// written to stderr and shown in a box of its own, titled "Velkaris", so that
// it is not mistaken for a wrong number. Returns when the box is closed.
void ShowInternalError(QWidget *parent, const QString &what);

// Runs an action that the user started. A NumberError (a text that is no
// number, or a step that overflows or divides by zero) skips the rest of the
// action and brings up the bad-entry message box; any other exception skips
// it too and is reported by ShowInternalError. Nothing already stored or
// written is undone, and no exception leaves the action. The box is shown
// after the exception has been handled, never from inside a catch block.
template <typename Action>
void RunTrapped(QWidget *parent, Action &&action)
{
    bool badEntry = false;
    QString internalError;
    try {
        action();
    } catch (const NumberError &) {
        badEntry = true;
    } catch (const std::exception &error) {
        internalError = QString::fromLocal8Bit(error.what());
    } catch (...) {
        internalError = QStringLiteral("unknown exception");
    }
    if (badEntry)
        ShowBadEntryMessage(parent);
    else if (!internalError.isNull())
        ShowInternalError(parent, internalError);
}

} // namespace velkaris
