#pragma once

#include "core/model/egyptiancalendar.h"

#include <array>

namespace velkaris {

// The names of the Egyptian calendar as the literature on the Almagest
// writes them, which the reader of instants takes in any case: for each
// month by its index (egyptiancalendar.h), and for the five epagomenal days
// as index 12, the name that Velkaris writes, in Toomer's English and in
// Russian, then the other spellings met in editions and studies.
struct EgyptianMonthName {
    const char *english; // Toomer's Almagest (1984)
    const char *russian; // UTF-8
    std::array<const char *, 3> other = {}; // nullptr after the last
};

inline constexpr std::array<EgyptianMonthName, kEgyptianMonths> kEgyptianMonthNames = {{
    {"Thoth", "Тот"},
    {"Phaophi", "Фаофи", {"Paophi"}},
    {"Athyr", "Атир", {"Hathyr"}},
    {"Choiak", "Хойак", {"Khoiak", "Хойяк"}},
    {"Tybi", "Тиби"},
    {"Mechir", "Мехир", {"Mecheir"}},
    {"Phamenoth", "Фаменот"},
    {"Pharmouthi", "Фармути", {"Pharmuthi"}},
    {"Pachon", "Пахон", {"Pachons"}},
    {"Payni", "Пайни"},
    {"Epiphi", "Эпифи"},
    {"Mesore", "Месори", {"Mesori"}},
    {"Epagomenal", "Эпагомены", {"Epagomenai"}},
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
