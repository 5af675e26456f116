/*
 * Builds the row of widgets that choose the places and the rounding; the page owns the widgets,
 * while the row has no owner until the caller adds it to a layout.
 */
#include "ui/routechoices.h"

#include "core/model/numbers/fixedplaces.h"
#include "core/model/orbit/ptolemyroute.h"
#include "core/text/numbertext.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>

namespace velkaris {

RouteChoices MakeRouteChoices(QWidget *page, QObject *owner, const RouteChoiceTexts &texts)
{
    RouteChoices choices;
    choices.places = new QComboBox(page);
    choices.places->setObjectName(QStringLiteral("Places"));
    // Each item carries its number as data, so the choice can be read without parsing its text.
    for (int places = kPtolemyMinPlaces; places <= kPtolemyMaxPlaces; ++places)
        choices.places->addItem(Int16ToText(int16_t(places)), places);
    // Items start at the minimum, so the index is the difference: with a minimum of 1, a default
    // of 3 would be index 2.
    choices.places->setCurrentIndex(kPtolemyDefaultPlaces - kPtolemyMinPlaces);
    choices.places->setAccessibleName(texts.placesName);
    auto *placesLabel = new QLabel(texts.placesLabel, page);
    placesLabel->setBuddy(choices.places);
    auto *nearest = new QRadioButton(texts.nearest, page);
    nearest->setObjectName(QStringLiteral("RoundNearest"));
    auto *cut = new QRadioButton(texts.truncate, page);
    cut->setObjectName(QStringLiteral("Truncate"));
    nearest->setChecked(true);
    // The group does not own its buttons, which go with the page.
    choices.rounding = new QButtonGroup(owner);
    choices.rounding->addButton(nearest, int(Rounding::Nearest));
    choices.rounding->addButton(cut, int(Rounding::Cut));

    choices.row = new QHBoxLayout;
    choices.row->addWidget(placesLabel);
    choices.row->addWidget(choices.places);
    choices.row->addSpacing(placesLabel->fontMetrics().averageCharWidth() * 2);
    choices.row->addWidget(nearest);
    choices.row->addWidget(cut);
    // The stretch takes the spare width, keeping the choices together at the row's start.
    choices.row->addStretch();
    return choices;
}

} // namespace velkaris
