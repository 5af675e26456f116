#pragma once

#include "core/orbit.h"

#include <QString>

#include <optional>
#include <string>
#include <vector>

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

// The name of each key in the output, in the order of ReportKey.
inline constexpr const char *kReportKeyNames[] = {
    "spring_days", "summer_days", "year_days", "spring_angle", "summer_angle", "alfa_plus",
    "alfa_minus", "sin_alfa_plus", "sin_alfa_minus", "tg_alfa_a", "alfa_a", "eks2", "eks",
    "eks2_parts",
    "autumn_angle", "winter_angle", "autumn_days", "winter_days",
    "max_equation", "max_equation_at",
};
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
// final text, then the extras that the options ask for.
struct OrbitReport {
    std::vector<ReportField> fields;
    std::optional<double> inputs[3]; // the arguments that were read
    QString error;                   // one line, empty when all went well
};

OrbitReport ReportOrbit(SeasonMode mode, const QString &spring, const QString &summer,
                        const QString &year, const ReportOptions &options);

// The report's fields as days and angles print them, one line each,
// KEY<TAB>TEXT, with <TAB>NOTATION when `notation`, at the end of `out`.
void AppendReportLines(std::string &out, const OrbitReport &report, bool notation);
