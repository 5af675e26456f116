#pragma once

#include "core/model/time/egyptiancalendar.h"

#include <QtGlobal>

#include <array>

namespace velkaris {

// The names of the Egyptian calendar as the literature on the Almagest
// writes them, which the reader of instants takes in any case: for each
// month by its index (egyptiancalendar.h), and for the five epagomenal days
// as index 12, the name that Velkaris writes, in Toomer's English and in
// Russian, then the other spellings met in editions and studies.
struct EgyptianMonthName {
    const char *english; // Toomer's Almagest (1984)
    // UTF-8, and the source text of the name that a window shows, translated
    // in the context "EgyptianMonths" (into English as Toomer writes it).
    const char *russian;
    std::array<const char *, 3> other = {}; // nullptr after the last
};

inline constexpr std::array<EgyptianMonthName, kEgyptianMonths> kEgyptianMonthNames = {{
    {"Thoth", QT_TRANSLATE_NOOP("EgyptianMonths", "Тот")},
    {"Phaophi", QT_TRANSLATE_NOOP("EgyptianMonths", "Фаофи"), {"Paophi"}},
    {"Athyr", QT_TRANSLATE_NOOP("EgyptianMonths", "Атир"), {"Hathyr"}},
    {"Choiak", QT_TRANSLATE_NOOP("EgyptianMonths", "Хойак"), {"Khoiak", "Хойяк"}},
    {"Tybi", QT_TRANSLATE_NOOP("EgyptianMonths", "Тиби")},
    {"Mechir", QT_TRANSLATE_NOOP("EgyptianMonths", "Мехир"), {"Mecheir"}},
    {"Phamenoth", QT_TRANSLATE_NOOP("EgyptianMonths", "Фаменот")},
    {"Pharmouthi", QT_TRANSLATE_NOOP("EgyptianMonths", "Фармути"), {"Pharmuthi"}},
    {"Pachon", QT_TRANSLATE_NOOP("EgyptianMonths", "Пахон"), {"Pachons"}},
    {"Payni", QT_TRANSLATE_NOOP("EgyptianMonths", "Пайни")},
    {"Epiphi", QT_TRANSLATE_NOOP("EgyptianMonths", "Эпифи")},
    {"Mesore", QT_TRANSLATE_NOOP("EgyptianMonths", "Месори"), {"Mesori"}},
    {"Epagomenal", QT_TRANSLATE_NOOP("EgyptianMonths", "Эпагомены"), {"Epagomenai"}},
}};

// The eras, by the names that the reader takes.
struct EgyptianEraName {
    EgyptianEra era;
    const char *english;
    const char *russian; // UTF-8
};

inline constexpr std::array<EgyptianEraName, 2> kEgyptianEraNames = {{
    {EgyptianEra::Nabonassar, "Nabonassar", "Набонассар"},
    {EgyptianEra::Philip, "Philip", "Филипп"},
}};

} // namespace velkaris
