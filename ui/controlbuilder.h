#pragma once

#include "ui/controltable.h"

#include <QHash>
#include <QString>
#include <QWidget>

#include <span>

namespace velkaris {

class Twips;

// Creates the controls of `rows` as children of `window`, each named after
// its row, at its place and with its initial text, and returns them by name.
// Captions are translated in the context of the window's class.
// Labels go beneath the other controls; a label lends its caption to the
// text box that it captions as that box's accessible name. Text boxes take
// texts of any length.
QHash<QString, QWidget *> BuildControls(QWidget *window, std::span<const ControlRow> rows,
                                        const Twips &twips);

// Stops the program with a message naming the control: a name that is not
// in the window's table, or a control of another kind, is a programming
// error that must show at once, not as a crash in some later click.
[[noreturn]] void ControlLookupFailed(const char *name, const char *wantedKind, const QWidget *found);

// The control called `name`, which must be of the kind `Kind`.
template <typename Kind>
Kind *FindControl(const QHash<QString, QWidget *> &controls, const char *name)
{
    QWidget *control = controls.value(QLatin1String(name));
    auto *typed = qobject_cast<Kind *>(control);
    if (!typed)
        ControlLookupFailed(name, Kind::staticMetaObject.className(), control);
    return typed;
}

// A number of the design, written with a decimal comma ("365,25"), as the
// user's locale writes it; any other text unchanged.
QString LocalizedDesignText(const char *designText);

} // namespace velkaris
