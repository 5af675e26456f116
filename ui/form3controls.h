#pragma once

#include "ui/controltable.h"

namespace velkaris {

// The help window's four controls, in twips from the top-left corner of its
// client area. Text1 is filled when the window loads; the texts of the two
// labels are set from the help text's pieces.
inline constexpr ControlRow kForm3Controls[] = {
    {"Text1",    ControlKind::MultiLineText, 0,    0,    6015, 3495, ""},
    {"Label2",   ControlKind::Label,         240,  3600, 5775, 255,  " "},
    {"Label1",   ControlKind::Label,         0,    3840, 4575, 375,  ""},
    {"Command1", ControlKind::Button,        5040, 3840, 975,  375,  QT_TRANSLATE_NOOP("velkaris::Form3", "Закрыть")},
};

// Client area and its fixed place on the screen, in twips.
inline constexpr int kForm3Left = 555;
inline constexpr int kForm3Top = 1845;
inline constexpr int kForm3Width = 6120;
inline constexpr int kForm3Height = 4260;

} // namespace velkaris
