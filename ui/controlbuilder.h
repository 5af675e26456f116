#pragma once

#include "ui/controltable.h"

#include <QHash>
#include <QString>

#include <span>

class QWidget;
class Twips;

// Creates the controls of `rows` as children of `window`, each named after
// its row, at its place and with its initial text, and returns them by name.
// Labels go beneath the other controls; a label lends its caption to the
// text box that it captions as that box's accessible name. Text boxes take
// texts of any length.
QHash<QString, QWidget *> BuildControls(QWidget *window, std::span<const ControlRow> rows,
                                        const Twips &twips);

// A number of the design, written with a decimal comma ("365,25"), as the
// user's locale writes it; any other text unchanged.
QString LocalizedDesignText(const char *designText);
