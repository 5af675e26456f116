/*
 * Holds the Russian words for the steps of Ptolemy's route and of the Sun's route, and for the
 * reasons a step failed, and turns a key from the model into such a word. Three constant tables
 * pair each key with its source text. One template searches them; the Source functions return what
 * it finds untranslated, and the Name and Text functions pass that through
 * QCoreApplication::translate at the moment of the call. The context given there must be the one
 * that the table's entries are marked with, or the translation is not found and the Russian source
 * comes back. The tables are constant, so nothing depends on the order of calls.
 */
#include "core/report/routetexts.h"

#include <QCoreApplication>

#include <string_view>

namespace velkaris {

namespace {

// One row of a table. The text is the Russian source literal and not a translation:
// QT_TRANSLATE_NOOP only marks it for lupdate and leaves it as it stands, so the tables can be
// constexpr and built before any translator is installed.
struct NamedKey {
    const char *key;
    const char *text;
};

// The steps of Ptolemy's route (ptolemyroute.h), in its order.
constexpr NamedKey kRouteSteps[] = {
    {"spring_arc", QT_TRANSLATE_NOOP("PtolemyRoute", "Дуга весны")},
    {"summer_arc", QT_TRANSLATE_NOOP("PtolemyRoute", "Дуга лета")},
    {"arc_sum", QT_TRANSLATE_NOOP("PtolemyRoute", "Сумма дуг")},
    {"excess", QT_TRANSLATE_NOOP("PtolemyRoute", "Избыток над 180°")},
    {"excess_chord", QT_TRANSLATE_NOOP("PtolemyRoute", "Хорда избытка")},
    {"oe", QT_TRANSLATE_NOOP("PtolemyRoute", "O-E")},
    {"alfa_plus", QT_TRANSLATE_NOOP("PtolemyRoute", "Alfa+")},
    {"alfa_minus", QT_TRANSLATE_NOOP("PtolemyRoute", "Alfa-")},
    {"alfa_minus_double", QT_TRANSLATE_NOOP("PtolemyRoute", "Удвоенная Alfa-")},
    {"alfa_minus_chord", QT_TRANSLATE_NOOP("PtolemyRoute", "Хорда удвоенной Alfa-")},
    {"te", QT_TRANSLATE_NOOP("PtolemyRoute", "T-E")},
    {"eccentricity", QT_TRANSLATE_NOOP("PtolemyRoute", "Эксцентриситет T-O")},
    {"te_120", QT_TRANSLATE_NOOP("PtolemyRoute", "T-E при T-O = 120")},
    {"apsis_arc", QT_TRANSLATE_NOOP("PtolemyRoute", "Дуга, стягиваемая хордой T-E")},
    {"apsis_angle", QT_TRANSLATE_NOOP("PtolemyRoute", "Угол TOE")},
    {"apogee", QT_TRANSLATE_NOOP("PtolemyRoute", "Долгота апогея")},
    {"autumn_arc", QT_TRANSLATE_NOOP("PtolemyRoute", "Дуга осени")},
    {"winter_arc", QT_TRANSLATE_NOOP("PtolemyRoute", "Дуга зимы")},
    {"autumn_days", QT_TRANSLATE_NOOP("PtolemyRoute", "Осень, дни")},
    {"winter_days", QT_TRANSLATE_NOOP("PtolemyRoute", "Зима, дни")},
    {"eccentricity_120", QT_TRANSLATE_NOOP("PtolemyRoute", "Эксцентриситет в частях 120")},
    {"max_equation_arc", QT_TRANSLATE_NOOP("PtolemyRoute", "Дуга, стягиваемая хордой эксцентриситета")},
    {"max_equation", QT_TRANSLATE_NOOP("PtolemyRoute", "Наибольшее уравнение")},
    {"max_equation_at", QT_TRANSLATE_NOOP("PtolemyRoute", "Средняя аномалия при наибольшем уравнении")},
};

// Why a step of either route gave no value (PtolemyFailure).
constexpr NamedKey kFailures[] = {
    {"arc_above_180", QT_TRANSLATE_NOOP("PtolemyRoute", "дуга больше 180°, вне таблицы хорд")},
    {"chord_above_120", QT_TRANSLATE_NOOP("PtolemyRoute", "хорда больше 120, вне таблицы хорд")},
    {"division_by_zero", QT_TRANSLATE_NOOP("PtolemyRoute", "деление на нуль")},
    {"too_large", QT_TRANSLATE_NOOP("PtolemyRoute", "число слишком велико")},
    {"arc_not_positive", QT_TRANSLATE_NOOP("PtolemyRoute", "дуга не больше 0°, такого времени года не бывает")},
    {"arc_of_half_circle", QT_TRANSLATE_NOOP("PtolemyRoute", "дуга не меньше 180°, противоположному времени года не остаётся дуги " "(эксцентриситет не меньше радиуса)")},
};

// The steps of the Sun's route (ptolemysunroute.h), in its order.
constexpr NamedKey kSunSteps[] = {
    {"days", QT_TRANSLATE_NOOP("SunRoute", "Дней от эпохи")},
    {"hours", QT_TRANSLATE_NOOP("SunRoute", "Часов после полудня")},
    {"daily_motion", QT_TRANSLATE_NOOP("SunRoute", "Среднее движение за день")},
    {"motion", QT_TRANSLATE_NOOP("SunRoute", "Среднее движение за это время")},
    {"epoch_longitude", QT_TRANSLATE_NOOP("SunRoute", "Средняя долгота в эпоху")},
    {"mean_longitude", QT_TRANSLATE_NOOP("SunRoute", "Средняя долгота")},
    {"apogee", QT_TRANSLATE_NOOP("SunRoute", "Долгота апогея")},
    {"anomaly", QT_TRANSLATE_NOOP("SunRoute", "Аномалия от апогея")},
    {"equation", QT_TRANSLATE_NOOP("SunRoute", "Уравнение аномалии по формуле")},
    {"true_longitude", QT_TRANSLATE_NOOP("SunRoute", "Истинная долгота")},
    {"table_equation", QT_TRANSLATE_NOOP("SunRoute", "Уравнение аномалии по таблице")},
    {"table_true_longitude", QT_TRANSLATE_NOOP("SunRoute", "Истинная долгота по таблице")},
};

// A linear search from the first row, so if a key stood twice, the first row would win. The array
// is taken by reference with its size N deduced, which lets one function serve tables of different
// lengths without an end marker.
template <std::size_t N>
const char *TextOf(const NamedKey (&table)[N], std::string_view key)
{
    for (const NamedKey &row : table) {
        // The string_view on the left makes this a comparison of characters; two const char
        // pointers would compare by address.
        if (key == row.key)
            return row.text;
    }
    return nullptr;
}

} // namespace

// The key "apogee" stands in both this table and the Sun's, so a caller must choose the function
// by route and cannot search one after the other.
const char *RouteStepSource(std::string_view key)
{
    return TextOf(kRouteSteps, key);
}

const char *SunStepSource(std::string_view key)
{
    return TextOf(kSunSteps, key);
}

const char *FailureSource(std::string_view key)
{
    return TextOf(kFailures, key);
}

// Translates on each call and keeps nothing, so a change of language shows in the next text asked
// for. The context must stay "PtolemyRoute", as in kRouteSteps.
QString RouteStepName(std::string_view key)
{
    return QCoreApplication::translate("PtolemyRoute", RouteStepSource(key));
}

// Same as RouteStepName but in the context "SunRoute": even a text the two routes share, such as
// that of "apogee", has a translation of its own in each.
QString SunStepName(std::string_view key)
{
    return QCoreApplication::translate("SunRoute", SunStepSource(key));
}

// Goes from the enumerator to its key through PtolemyFailureInfoOf, then to the text by that key.
// A new failure therefore needs a row in kFailures with exactly the model's key, or the search
// yields nullptr.
QString FailureText(PtolemyFailure failure)
{
    return QCoreApplication::translate("PtolemyRoute", FailureSource(PtolemyFailureInfoOf(failure).key));
}

} // namespace velkaris
