#pragma once

// A window built from a table: one row per control, with its name, kind,
// place and size in twips and its initial text, in the order of the design.
// Captions are marked for translation in the context of the window's class,
// as its tr() texts are; initial texts of text boxes are numbers and are not.

#include <QtGlobal>

namespace velkaris {

enum class ControlKind {
    Label,         // a caption; one taller than a line wraps its text
    TextBox,       // a one-line editable text
    MultiLineText, // an editable text of several lines that wrap, with a vertical scroll bar
    Button,
    Frame,         // holds a group of options
    Option,
    Picture,
};

struct ControlRow {
    const char *name;
    ControlKind kind;
    int left, top, width, height;
    const char *text; // UTF-8; a caption is shown translated
    // A label: the text box that it captions. An option: the frame that
    // holds it, from whose top-left corner it is placed.
    const char *related = nullptr;
};

} // namespace velkaris
