#pragma once

// The main window as the GUI tests open it, one at a time.

#include "tests/support/guitest.h"
#include "ui/form1.h"

#include <QLocale>
#include <QPointer>

namespace velkaris {

// How far OpenMainWindow waits for the window.
enum class WindowWait { Shown, Exposed, Active };

// Replaces the main window that `form` holds by a new one, made with the
// locale pinned to `locale` first (the window writes its initial texts in
// the locale of its creation), shown, and waited for as `wait` says. False
// when it did not become exposed or active in time.
//   QVERIFY(OpenMainWindow(form_, "ru_RU", WindowWait::Active));
inline bool OpenMainWindow(QPointer<Form1> &form, const QString &locale, WindowWait wait = WindowWait::Exposed)
{
    delete form.data();
    QLocale::setDefault(QLocale(locale));
    form = new Form1;
    form->show();
    if (wait == WindowWait::Shown)
        return true;
    if (!QTest::qWaitForWindowExposed(form))
        return false;
    if (wait == WindowWait::Exposed)
        return true;
    form->activateWindow();
    return QTest::qWaitForWindowActive(form);
}

// Deletes the main window, the windows without an owner that it opened, and
// pins the C locale back.
inline void CloseMainWindow(QPointer<Form1> &form)
{
    DeleteTopLevelWindows();
    delete form.data();
    QLocale::setDefault(QLocale::c());
}

} // namespace velkaris
