/*
 * Binds a key to a handler through a QAction.
 */
#include "ui/windowkeys.h"

#include <QAction>
#include <QWidget>

namespace velkaris {

QAction *AddWindowKey(QWidget *window, const QKeySequence &key, const std::function<void()> &handler,
                      const QString &text)
{
    auto *action = new QAction(text, window);
    action->setShortcut(key);
    action->setShortcutContext(Qt::WindowShortcut);
    QObject::connect(action, &QAction::triggered, window, handler);
    // Parenthood alone does not arm the shortcut: the action must be added to a widget.
    window->addAction(action);
    return action;
}

} // namespace velkaris
