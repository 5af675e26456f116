#pragma once

#include <QString>

#include <functional>

class QAction;
class QKeySequence;
class QWidget;

namespace velkaris {

// A key that the whole window owns: an action of `window` that runs
// `handler` wherever the focus is in the window. `text` names it where it
// stands in a menu, which then shows the key beside it.
QAction *AddWindowKey(QWidget *window, const QKeySequence &key, const std::function<void()> &handler,
                      const QString &text = {});

} // namespace velkaris
