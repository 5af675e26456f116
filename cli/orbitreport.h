#pragma once

#include "core/model/orbit/orbit.h"

#include <QString>

#include <array>

#include <optional>
#include <string>
#include <vector>

namespace velkaris {

struct ReportOptions {
    bool notation = false; // each value also in sexagesimal notation, and eks2_parts
    bool seasons = false;  // the autumn and winter that the model predicts
    bool anomaly = false;  // the greatest equation of the anomaly and its argument
};

// Every value that a report can hold: the fields of the calculation, in the
// order of OrbitField, then those that the options add, in their order.
// That is also the order of the table's columns.
enum class ReportKey {
    SpringDays, SummerDays, YearDays, SpringAngle, SummerAngle, AlfaPlus, AlfaMinus,
    SinAlfaPlus, SinAlfaMinus, TgAlfaA, AlfaA, Eks2, Eks,
    Eks2Parts,                                            // --notation
    AutumnAngle, WinterAngle, AutumnDays, WinterDays,     // --seasons
    MaxEquation, MaxEquationAt,                           // --anomaly
};
inline constexpr int kReportKeyCount = int(ReportKey::MaxEquationAt) + 1;

// The name of each key in the output, in the order of ReportKey: the
// fields' own keys, then those of the options.
inline constexpr std::array<const char *, kReportKeyCount> kReportKeyNames = [] {
    constexpr const char *extras[] = {
        "eks2_parts",
        "autumn_angle", "winter_angle", "autumn_days", "winter_days",
        "max_equation", "max_equation_at",
    };
    static_assert(std::size(kOrbitFieldKeys) + std::size(extras) == kReportKeyCount);
    std::array<const char *, kReportKeyCount> names{};
    std::size_t i = 0;
    for (const char *key : kOrbitFieldKeys)
        names[i++] = key;
    for (const char *key : extras)
        names[i++] = key;
    return names;
}();
static_assert(std::size(kReportKeyNames) == kReportKeyCount);
static_assert(int(ReportKey::Eks) == int(OrbitField::Eks));

inline ReportKey KeyOf(OrbitField field)
{
    return ReportKey(int(field));
}

// "spring_angle", "tg_alfa_a", ...
inline const char *NameOf(ReportKey key)
{
    return kReportKeyNames[int(key)];
}

// A value of the report, as the window shows it: its text is
// AppendNumberText of it, its notation AppendSexagesimalNotation of it.
struct ReportField {
    ReportKey key;
    double value;
};

// One orbit calculation from the texts of its three arguments, as the window
// does it: the fields in the order the window writes them, each with its
// final text, then the extras that the options ask for. It adds to
// ShownFields (orbit.h) the keys of velkaris-calc's output, the extras and
// the one-line message of a failure.
struct OrbitReport {
    std::vector<ReportField> fields;
    std::optional<double> inputs[3]; // the arguments that were read
    QString error;                   // one line, empty when all went well
};

// Reads the texts of SPRING, SUMMER and YEAR into `param` as the window
// reads its fields (ReadOrbitInputs). Returns nothing when all three read,
// and otherwise the index of the first that is no number (those before it
// are in `param`), with the message that names it in `error` ("SUMMER
// \"лето\" is not a valid number").
std::optional<int> ReadOrbitArguments(SeasonMode mode, const QString (&texts)[3], Param &param, QString &error);

OrbitReport ReportOrbit(SeasonMode mode, const QString &spring, const QString &summer,
                        const QString &year, const ReportOptions &options);

// The report's fields as days and angles print them, one line each,
// KEY<TAB>TEXT, with <TAB>NOTATION when `notation`, at the end of `out`.
void AppendReportLines(std::string &out, const OrbitReport &report, bool notation);

} // namespace velkaris
