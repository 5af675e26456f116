#pragma once

#include <QString>

class QButtonGroup;
class QComboBox;
class QHBoxLayout;
class QObject;
class QWidget;

namespace velkaris {

// The choices of a route in Ptolemy's arithmetic: the places after the
// semicolon (kPtolemyMinPlaces to kPtolemyMaxPlaces, the default chosen)
// and rounding to the nearest or truncating, each button's id its Rounding,
// laid out in one row. The captions are the window's own, translated there,
// so that each window keeps its mnemonics apart.
struct RouteChoiceTexts {
    QString placesLabel;  // "Ра&зрядов после точки с запятой:"
    QString placesName;   // for screen readers: "Разрядов после точки с запятой"
    QString nearest;      // "&округлять до ближайшего"
    QString truncate;     // "о&тсекать"
};

struct RouteChoices {
    QComboBox *places = nullptr;
    QButtonGroup *rounding = nullptr; // owned by `owner`
    QHBoxLayout *row = nullptr;       // to add to the page's layout
};

RouteChoices MakeRouteChoices(QWidget *page, QObject *owner, const RouteChoiceTexts &texts);

} // namespace velkaris
