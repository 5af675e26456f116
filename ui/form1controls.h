/*
 * Lays the main window out as constant tables: where each control stands, what it first shows, how
 * Tab runs through the window and which button splits which field. The tables refer to one another
 * by control name, so a name changed in one place must change in the others too; these are plain
 * strings, and the compiler reports no mismatch. The last item of a row, where there is one, is
 * also such a name: for a label the field beside it, for an option its frame. Captions are marked
 * for translation, while the initial numbers stay unmarked.
 */
#pragma once

#include "ui/controltable.h"

namespace velkaris {

// The main window's 63 controls. Places in twips from the top-left corner
// of the client area; the options from that of their frame. Numbers in the
// initial texts are written with a decimal comma; the window shows them in
// the user's locale.
inline constexpr ControlRow kForm1Controls[] = {
    // Season lengths and the year
    {"Label5",    ControlKind::Label,   0,    0,    855,  255, QT_TRANSLATE_NOOP("velkaris::Form1", "Весна, дни"), "Text5"},
    {"Text5",     ControlKind::TextBox, 960,  0,    1455, 285, "94,5"},
    {"Command4",  ControlKind::Button,  2520, 0,    615,  255, QT_TRANSLATE_NOOP("velkaris::Form1", "10->60")},
    {"Label6",    ControlKind::Label,   3240, 0,    855,  255, QT_TRANSLATE_NOOP("velkaris::Form1", "Лето, дни"), "Text6"},
    {"Text6",     ControlKind::TextBox, 4080, 0,    1455, 285, "92,5"},
    {"Command6",  ControlKind::Button,  5640, 0,    615,  255, QT_TRANSLATE_NOOP("velkaris::Form1", "10->60")},
    {"Label8",    ControlKind::Label,   0,    360,  975,  255, QT_TRANSLATE_NOOP("velkaris::Form1", "Весна, град"), "Text8"},
    {"Text8",     ControlKind::TextBox, 960,  360,  1455, 285, "94,5"},
    {"Command7",  ControlKind::Button,  2520, 360,  615,  255, QT_TRANSLATE_NOOP("velkaris::Form1", "10->60")},
    {"Label9",    ControlKind::Label,   3240, 360,  855,  255, QT_TRANSLATE_NOOP("velkaris::Form1", "Лето, град"), "Text9"},
    {"Text9",     ControlKind::TextBox, 4080, 360,  1455, 285, "92,2"},
    {"Command8",  ControlKind::Button,  5640, 360,  615,  255, QT_TRANSLATE_NOOP("velkaris::Form1", "10->60")},
    {"Command18", ControlKind::Button,  0,    3240, 2295, 255, QT_TRANSLATE_NOOP("velkaris::Form1", "Рассчитать параметры для")},
    {"Text7",     ControlKind::TextBox, 2400, 3240, 855,  285, "365,25"},
    {"Label7",    ControlKind::Label,   3360, 3240, 975,  255, QT_TRANSLATE_NOOP("velkaris::Form1", " дней в году"), "Text7"},
    {"Command17", ControlKind::Button,  4440, 3240, 615,  255, QT_TRANSLATE_NOOP("velkaris::Form1", "10->60")},

    // Results of the calculation
    {"Label10",   ControlKind::Label,   0,    720,  975,  255, QT_TRANSLATE_NOOP("velkaris::Form1", "Alfa+ = 1C ="), "Text10"},
    {"Text10",    ControlKind::TextBox, 960,  720,  1455, 285, "0"},
    {"Command9",  ControlKind::Button,  2520, 720,  615,  255, QT_TRANSLATE_NOOP("velkaris::Form1", "10->60")},
    {"Label11",   ControlKind::Label,   3240, 720,  855,  255, QT_TRANSLATE_NOOP("velkaris::Form1", "Alfa- = d2 ="), "Text11"},
    {"Text11",    ControlKind::TextBox, 4080, 720,  1455, 285, "0"},
    {"Command10", ControlKind::Button,  5640, 720,  615,  255, QT_TRANSLATE_NOOP("velkaris::Form1", "10->60")},
    {"Label12",   ControlKind::Label,   120,  1080, 855,  255, QT_TRANSLATE_NOOP("velkaris::Form1", "sin (Alfa+)"), "Text16"},
    {"Text16",    ControlKind::TextBox, 960,  1080, 1455, 285, "0"},
    {"Command11", ControlKind::Button,  2520, 1080, 615,  255, QT_TRANSLATE_NOOP("velkaris::Form1", "10->60")},
    {"Label13",   ControlKind::Label,   3360, 1080, 735,  255, QT_TRANSLATE_NOOP("velkaris::Form1", "sin (Alfa-)"), "Text17"},
    {"Text17",    ControlKind::TextBox, 4080, 1080, 1455, 285, "0"},
    {"Command12", ControlKind::Button,  5640, 1080, 615,  255, QT_TRANSLATE_NOOP("velkaris::Form1", "10->60")},
    {"Label14",   ControlKind::Label,   120,  1440, 855,  255, QT_TRANSLATE_NOOP("velkaris::Form1", "tg (AlfaA)"), "Text18"},
    {"Text18",    ControlKind::TextBox, 960,  1440, 1455, 285, "0"},
    {"Label17",   ControlKind::Label,   240,  1800, 495,  255, QT_TRANSLATE_NOOP("velkaris::Form1", "AlfaA"), "Text20"},
    {"Text20",    ControlKind::TextBox, 960,  1800, 1455, 285, "0"},
    {"Command13", ControlKind::Button,  2520, 1800, 615,  255, QT_TRANSLATE_NOOP("velkaris::Form1", "10->60")},
    {"Label21",   ControlKind::Label,   240,  2160, 495,  255, QT_TRANSLATE_NOOP("velkaris::Form1", "Eks2"), "Text21"},
    {"Text21",    ControlKind::TextBox, 960,  2160, 1455, 285, "0"},
    {"Command14", ControlKind::Button,  2520, 2160, 615,  255, QT_TRANSLATE_NOOP("velkaris::Form1", "10->60")},
    {"Label15",   ControlKind::Label,   240,  2520, 375,  255, QT_TRANSLATE_NOOP("velkaris::Form1", "Eks"), "Text1"},
    {"Text1",     ControlKind::TextBox, 960,  2520, 1455, 285, "0"},

    // Mode of entry
    {"Frame4",    ControlKind::Frame,   2520, 1320, 2175, 455, QT_TRANSLATE_NOOP("velkaris::Form1", "задать для весны и лета")},
    {"Option11",  ControlKind::Option,  120,  210,  615,  195, QT_TRANSLATE_NOOP("velkaris::Form1", "дни"), "Frame4"},
    {"Option12",  ControlKind::Option,  1200, 210,  685,  195, QT_TRANSLATE_NOOP("velkaris::Form1", "углы"), "Frame4"},

    // Converter panel
    {"Command5",  ControlKind::Button,  1560, 2880, 615,  255, QT_TRANSLATE_NOOP("velkaris::Form1", "60->10")},
    {"Text2",     ControlKind::TextBox, 2280, 2880, 2055, 285, "0"},
    {"Command1",  ControlKind::Button,  4440, 2880, 615,  255, QT_TRANSLATE_NOOP("velkaris::Form1", "10->60")},
    {"Label20",   ControlKind::Label,   5040, 1440, 495,  255, QT_TRANSLATE_NOOP("velkaris::Form1", "части"), "Text12"},
    {"Text12",    ControlKind::TextBox, 5520, 1440, 735,  285, "0"},
    {"Label19",   ControlKind::Label,   5040, 1800, 615,  255, QT_TRANSLATE_NOOP("velkaris::Form1", "минуты"), "Text13"},
    {"Text13",    ControlKind::TextBox, 5760, 1800, 495,  285, "0"},
    {"Label18",   ControlKind::Label,   5040, 2160, 735,  255, QT_TRANSLATE_NOOP("velkaris::Form1", "секунды"), "Text14"},
    {"Text14",    ControlKind::TextBox, 5760, 2160, 495,  285, "0"},
    {"Label16",   ControlKind::Label,   5160, 2520, 615,  255, QT_TRANSLATE_NOOP("velkaris::Form1", "терции"), "Text15"},
    {"Text15",    ControlKind::TextBox, 5760, 2520, 495,  285, "0"},
    {"Label3",    ControlKind::Label,   5160, 2880, 615,  255, QT_TRANSLATE_NOOP("velkaris::Form1", "кварты"), "Text3"},
    {"Text3",     ControlKind::TextBox, 5760, 2880, 495,  285, "0"},
    {"Label4",    ControlKind::Label,   5160, 3240, 615,  255, QT_TRANSLATE_NOOP("velkaris::Form1", "квинты"), "Text4"},
    {"Text4",     ControlKind::TextBox, 5760, 3240, 495,  285, "0"},

    // Buttons of the window
    {"Command3",  ControlKind::Button,  0,    2880, 615,  255, QT_TRANSLATE_NOOP("velkaris::Form1", "About")},
    {"Command2",  ControlKind::Button,  720,  2880, 735,  255, QT_TRANSLATE_NOOP("velkaris::Form1", "Выход")},

    // Legends and the picture
    {"Label24",   ControlKind::Label,   3360, 1840, 1455, 255, QT_TRANSLATE_NOOP("velkaris::Form1", "Sin(Alfa+)=1K=OE")},
    {"Label25",   ControlKind::Label,   3360, 2160, 1335, 255, QT_TRANSLATE_NOOP("velkaris::Form1", "Sin(Alfa-) =2d=TE")},
    {"Label1",    ControlKind::Label,   2520, 2520, 2535, 255, QT_TRANSLATE_NOOP("velkaris::Form1", "T- центр мира (Земля)       OA=1")},
    {"Label2",    ControlKind::Label,   6480, 3240, 3135, 255, QT_TRANSLATE_NOOP("velkaris::Form1", "1-2 весна   2-3 лето  3-4 осень  4-1 зима")},
    {"Image1",    ControlKind::Picture, 6360, 0,    3270, 3120, ""},
};

// Client area of the main window, in twips.
inline constexpr int kForm1Width = 9690;
// The bottom of the lowest row of boxes: Text4 and Text7 stand at 3240 and are 285 high, and 3240
// + 285 = 3525, so nothing is left beneath them. A control placed lower, or a taller box in that
// row, needs a larger height here, or its lower edge is cut off. The width has a little to spare:
// the picture ends at 6360 + 3270 = 9630 of 9690. At 96 dots per inch, where a pixel is 15 twips,
// the area comes to 646 by 235 pixels.
inline constexpr int kForm1Height = 3525;

// The order in which Tab moves the focus; after the last it returns to the
// first. "Option" stands for whichever of Option11 and Option12 is selected.
inline constexpr const char *kForm1TabOrder[] = {
    "Text2", "Command1", "Command2", "Text12", "Text13", "Text15", "Command5", "Text14",
    "Text3", "Text4", "Text5", "Text6", "Text7", "Text8", "Text9", "Text10", "Text11",
    "Command4", "Command6", "Command7", "Command8", "Command9", "Command10", "Text16",
    "Text17", "Command11", "Command12", "Text18", "Text20", "Text21", "Command13",
    "Command14", "Command17", "Command18", "Option", "Command3", "Text1",
};

// The twelve "10->60" buttons, each with the field whose value it splits.
struct SplitButton {
    // Name of a button row in kForm1Controls, spelled exactly as there: the window keeps its
    // controls in a hash keyed by QString, so letter case and digits both count. The pointer is to
    // a string literal, which lives as long as the program, so the struct owns nothing and can be
    // copied freely.
    const char *button;
    // Name of the text box whose number is split. It stands at the same height as its button:
    // Text5 and Command4 both have the top 0, Text21 and Command14 both 2160. Inputs, results and
    // the converter's own Text2 are treated alike. Text18 and Text1 are results without a button,
    // so no entry names them.
    const char *field;
};
// A field can't be worked out from its button's number, so the pairs are written out: Command4
// goes with Text5 and Command17 with Text7, and only Command6 shares its number with its box. With
// the pairs held as data, one handler that takes the field can serve all the buttons. A further
// button needs an entry here, a row in kForm1Controls and a place in kForm1TabOrder. Command5 is
// absent because it converts the other way, "60->10".
inline constexpr SplitButton kSplitButtons[] = {
    {"Command1", "Text2"},   {"Command4", "Text5"},   {"Command6", "Text6"},
    {"Command17", "Text7"},  {"Command7", "Text8"},   {"Command8", "Text9"},
    {"Command9", "Text10"},  {"Command10", "Text11"}, {"Command11", "Text16"},
    {"Command12", "Text17"}, {"Command13", "Text20"}, {"Command14", "Text21"},
};

} // namespace velkaris
