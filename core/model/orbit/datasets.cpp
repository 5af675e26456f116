#include "core/model/orbit/datasets.h"

#include <QtGlobal>

namespace velkaris {

namespace {

// Callippus's seasons from the papyrus, autumn and winter stated with spring
// and summer: 94 + 92 + 89 + 90 = 365 whole days of a year of 365¼.
constexpr PrintedFigure kCallippusPrinted[] = {
    {"autumn_days", "89"},
    {"winter_days", "90"},
};

// Hipparchus's seasons as Ptolemy derives the model from them. The
// eccentricity 2;29½ of a radius of 60 he takes as 2;30 (1/24) for the
// table of the equation; the apogee 65;30 is Gemini 5;30; autumn and winter
// are 88⅛ and 90⅛ days.
constexpr PrintedFigure kHipparchusPrinted[] = {
    {"eccentricity", "2;29,30"},
    {"apogee", "65;30"},
    {"autumn_days", "88;7,30"},
    {"winter_days", "90;7,30"},
    {"max_equation", "2;23"},
    {"max_equation_at", "92;23"},
};

// The figures that the Almagest prints along the route, to the precision
// that it prints them. eccentricity_120 (5) is twice the eccentricity taken
// as 2;30.
constexpr PrintedFigure kHipparchusRoute[] = {
    {"spring_arc", "93;9"},
    {"summer_arc", "91;11"},
    {"arc_sum", "184;20"},
    {"excess", "4;20"},
    {"excess_chord", "4;32"},
    {"oe", "2;16"},
    {"alfa_plus", "2;10"},
    {"alfa_minus", "0;59"},
    {"alfa_minus_double", "1;58"},
    {"alfa_minus_chord", "2;4"},
    {"te", "1;2"},
    {"eccentricity", "2;29,30"},
    {"te_120", "49;46"},
    {"apsis_arc", "49"},
    {"apsis_angle", "24;30"},
    {"apogee", "65;30"},
    {"autumn_arc", "86;51"},
    {"winter_arc", "88;49"},
    {"autumn_days", "88;7,30"},
    {"winter_days", "90;7,30"},
    {"eccentricity_120", "5"},
    {"max_equation_arc", "4;46"},
    {"max_equation", "2;23"},
    {"max_equation_at", "92;23"},
};

// Al-Battani's apogee, 7;43 before the summer solstice.
constexpr PrintedFigure kBattaniPrinted[] = {
    {"apogee", "82;17"},
};

constexpr DataSet kDataSets[] = {
    {
        "callippus",
        QT_TRANSLATE_NOOP("DataSets", "Каллипп, ок. 330 до н. э."),
        QT_TRANSLATE_NOOP("DataSets", "ок. 330 до н. э."),
        -329, // 330 BC, the first year of his cycle of 76 years
        {"94", 94},
        {"92", 92},
        {"365¼", 365.25},
        QT_TRANSLATE_NOOP("DataSets", "папирус «Искусство Евдокса»"),
        kCallippusPrinted,
        {},
    },
    {
        "hipparchus",
        QT_TRANSLATE_NOOP("DataSets", "Гиппарх, II в. до н. э. (Альмагест III.4)"),
        QT_TRANSLATE_NOOP("DataSets", "II в. до н. э."),
        -144, // 145 BC, the middle of his equinoxes that Ptolemy cites (162 to 128 BC)
        {"94½", 94.5},
        {"92½", 92.5},
        {"365¼", 365.25},
        QT_TRANSLATE_NOOP("DataSets", "Птолемей, Альмагест III.4 (Heiberg 1898, с. 233–239)"),
        kHipparchusPrinted,
        kHipparchusRoute,
    },
    {
        "battani",
        QT_TRANSLATE_NOOP("DataSets", "аль-Баттани, IX в. (по Копернику)"),
        QT_TRANSLATE_NOOP("DataSets", "IX в."),
        880, // within the years of his observations at ar-Raqqa, 877 to 918
        // 93 days and 35 sixtieths of a day.
        {"93;35", 35 / 60.0 + 93},
        // From spring to autumn 186;37 days, less the spring.
        {"93;2", 2 / 60.0 + 93},
        // 365 days 5 hours 46 minutes 24 seconds.
        {"365;14,26", (26 / 60.0 + 14) / 60.0 + 365},
        QT_TRANSLATE_NOOP("DataSets", "Коперник, De revolutionibus III.16"),
        kBattaniPrinted,
        {},
    },
};

} // namespace

std::span<const DataSet> DataSets()
{
    return kDataSets;
}

const DataSet *FindDataSet(std::string_view key)
{
    for (const DataSet &set : kDataSets) {
        if (key == set.key)
            return &set;
    }
    return nullptr;
}

const char *FindFigure(std::span<const PrintedFigure> figures, std::string_view key)
{
    for (const PrintedFigure &figure : figures) {
        if (key == figure.key)
            return figure.text;
    }
    return nullptr;
}

OrbitInputs InputsOf(const DataSet &set)
{
    return {SeasonMode::Days, {set.spring.days, set.summer.days, set.year.days}};
}

const DataSet *DataSetOfInputs(const OrbitInputs &inputs)
{
    for (const DataSet &set : DataSets()) {
        if (InputsOf(set) == inputs)
            return &set;
    }
    return nullptr;
}

} // namespace velkaris
