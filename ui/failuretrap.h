#pragma once

class QWidget;

// The bad-entry message box: "Введите правильно данные", titled "Dovan",
// one OK button, no icon, modal. Returns when the user has closed it.
void ShowBadEntryMessage(QWidget *parent);

// Runs an action that the user started. If any step of it fails, the rest is
// skipped and the bad-entry message box is shown; nothing already stored or
// written is undone. No failure leaves the action.
template <typename Action>
void RunTrapped(QWidget *parent, Action &&action)
{
    try {
        action();
    } catch (...) {
        ShowBadEntryMessage(parent);
    }
}
