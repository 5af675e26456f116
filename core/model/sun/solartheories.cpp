#include "core/model/sun/solartheories.h"

#include "core/model/data/shippedtable.h"
#include "core/model/sun/ptolemysun.h"

#include <QtGlobal>

#include <vector>

namespace velkaris {

namespace {

// Degrees and sexagesimal places: Sexagesimal(7, 3, 32) is 7;3,32.
constexpr double Sexagesimal(double degrees, double minutes = 0, double seconds = 0, double thirds = 0)
{
    return degrees + (minutes + (seconds + thirds / 60) / 60) / 60;
}

LongitudeMotion PerDay(double degrees, int64_t sixths = 0)
{
    return {degrees, sixths, false, {}};
}

// A figure of degrees and sexagesimal places, exact in sixths.
struct Figure {
    int degrees = 0, minutes = 0, seconds = 0, thirds = 0;
    double value() const { return Sexagesimal(degrees, minutes, seconds, thirds); }
    int64_t sixths() const { return (((int64_t(degrees) * 60 + minutes) * 60 + seconds) * 60 + thirds) * 60 * 60 * 60; }
};

LongitudeMotion BySums(std::array<std::optional<Figure>, kPeriodCount> sums)
{
    LongitudeMotion motion{0, 0, true, {}, {}, true};
    for (std::size_t i = 0; i < kPeriodCount; ++i) {
        if (sums[i]) {
            motion.sums[i] = sums[i]->value();
            motion.sumSixths[i] = sums[i]->sixths();
        }
    }
    return motion;
}

TheoryEquation ByEccentricity(double eccentricity)
{
    TheoryEquation equation;
    equation.eccentricity = eccentricity;
    return equation;
}

// The rows of a shipped table of the equation: "ARGUMENT<TAB>D;M" under a
// header, each entry exact to thirds.
std::vector<TableEntry> ParseEquationRows(std::string_view text)
{
    std::vector<TableEntry> rows;
    for (const TableLine &line : TableLines(text)) {
        if (rows.empty() && line.cells.size() == 2 && !NumberIn(line.cells[0]))
            continue; // the header
        FixedSexagesimal entry;
        if (line.cells.size() != 2 || !ReadFigure(line.cells[1], 3, entry))
            FailAtLine(line.number, "not ARGUMENT<TAB>ENTRY");
        const double argument = NumberCell(line, line.cells[0]);
        if (!rows.empty() && !(argument > rows.back().argument))
            FailAtLine(line.number, "the arguments do not rise");
        rows.push_back({argument, double(entry.units) / double(UnitsPerWhole(3))});
    }
    if (rows.empty())
        FailAtLine(0, "no rows");
    return rows;
}

TheoryEquation ByTable(const char *resourcePath, EquationArgument argument)
{
    TheoryEquation equation;
    equation.table = ParseShippedFile(resourcePath, ParseEquationRows);
    equation.argument = argument;
    return equation;
}

Instant AlexandrianEra(EgyptianDate date)
{
    return InstantOfEgyptianDate(date, 0);
}

// The start of a day at `hour` of the local mean time of a meridian
// `east` degrees east of Greenwich, on the UT clock.
Instant CivilEra(CalendarDate date, Calendar calendar, double hour, double east)
{
    return InstantOfCalendarDate(date, hour - east / 15, calendar);
}

std::vector<SolarTheory> MakeTheories()
{
    return {
        // Almagest III.1-III.7: the epoch noon of Nabonassar 1 Thoth 1 at
        // Alexandria, the mean motion a day to six places, the apogee
        // fixed at Gemini 5;30, the eccentricity 2;30.
        {"ptolemy", QT_TRANSLATE_NOOP("SolarTheories", "Птолемей, Альмагест"),
         QT_TRANSLATE_NOOP("SolarTheories", "Птолемей, Альмагест III.1–III.7"), true,
         AlexandrianEra({EgyptianEra::Nabonassar, 1, 0, 1}), false,
         kPtolemyEpochMeanLongitude, PerDay(kPtolemyMeanMotion, kPtolemyMeanMotionSixths),
         kPtolemyApogee, {}, ByEccentricity(kPtolemyEccentricity), std::nullopt, std::nullopt, std::nullopt},
        // Mishneh Torah, Hilkhot Kiddush ha-Hodesh 12-13: the era the
        // beginning of the night of Thursday 3 Nisan 4938, 18:00 at
        // Jerusalem (35;14 east), days counted whole; the mean Sun and the
        // apogee by his period sums (12:1, 12:2; none for the apogee in a
        // day); the correction from his table (13:4) at the course rounded
        // to a whole degree.
        {"maimonides", QT_TRANSLATE_NOOP("SolarTheories", "Маймонид, Мишне Тора"),
         QT_TRANSLATE_NOOP("SolarTheories", "Маймонид, Мишне Тора, Законы освящения месяца 12–13"), true,
         CivilEra({1178, 3, 22}, Calendar::Julian, 18, Sexagesimal(35, 14)), true,
         Figure{7, 3, 32}.value(),
         BySums({Figure{0, 59, 8}, Figure{9, 51, 23}, Figure{98, 33, 53}, Figure{265, 38, 50}, Figure{136, 28, 20}}),
         Figure{86, 45, 8}.value(),
         BySums({std::nullopt, Figure{0, 0, 1, 30}, Figure{0, 0, 15}, Figure{0, 2, 30}, Figure{0, 25}}),
         ByTable(":/data/maimonides-sun-equation.tsv", EquationArgument::WholeDegree), Figure{7, 3, 32}.sixths(),
         Figure{86, 45, 8}.sixths(), std::nullopt},
    };
}

} // namespace

std::span<const SolarTheory> BuiltInTheories()
{
    static const std::vector<SolarTheory> theories = MakeTheories();
    return theories;
}

const SolarTheory *FindBuiltInTheory(std::string_view key)
{
    for (const SolarTheory &theory : BuiltInTheories()) {
        if (theory.key == key)
            return &theory;
    }
    return nullptr;
}

} // namespace velkaris
