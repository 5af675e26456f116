#pragma once

#include "core/orbit.h"

#include <QString>
#include <QStringView>

#include <optional>
#include <string>
#include <vector>

struct ReportOptions {
    bool notation = false; // each value also in sexagesimal notation, and eks2_parts
    bool seasons = false;  // the autumn and winter that the model predicts
    bool anomaly = false;  // the greatest equation of the anomaly and its argument
};

// The key of each field in the output, in the order of OrbitField, which is
// also the order of the table's columns.
inline constexpr const char *kOrbitKeys[] = {
    "spring_days", "summer_days", "year_days", "spring_angle", "summer_angle", "alfa_plus",
    "alfa_minus", "sin_alfa_plus", "sin_alfa_minus", "tg_alfa_a", "alfa_a", "eks2", "eks",
};
// The keys that the options add after the fields, in their order.
inline constexpr const char *kPartsKey = "eks2_parts";
inline constexpr const char *kSeasonKeys[] = {"autumn_angle", "winter_angle", "autumn_days",
                                              "winter_days"};
inline constexpr const char *kAnomalyKeys[] = {"max_equation", "max_equation_at"};

// The key of a field in the output: "spring_angle", "tg_alfa_a", ...
inline const char *KeyOf(OrbitField field)
{
    return kOrbitKeys[int(field)];
}

// A field of the report: its text is AppendNumberText of its value, and
// its notation, for --notation, AppendSexagesimalNotation of it.
struct ReportField {
    const char *key;
    double value; // as the window shows it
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

// `text` in UTF-8 at the end of `out`.
void AppendUtf8(std::string &out, QStringView text);

// DoubleToText(x) in UTF-8, at the end of `out` or on its own.
void AppendNumberText(std::string &out, double x);
std::string Utf8Text(double x);

// Writes "velkaris-calc: MESSAGE" to stderr and returns the exit status of
// a failed number or calculation, 1.
int ReportFailure(const QString &message);

// The system's words for the errno `error`: "No space left on device".
QString ErrorText(int error);

// Says that writing the output failed with the errno `error`, once for the
// run ("velkaris-calc: write error: No space left on device"), and returns 1.
int ReportWriteFailure(int error);

// Flushes standard output: 0 when all that was written to it got out, or
// ReportWriteFailure when this or an earlier write failed.
int FlushStandardOutput();

// A text fit for one cell or line: control characters and line separators
// shown as '?'. (A text read from UTF-8 has its invalid bytes as U+FFFD.)
QString Printable(QString text);

// A text quoted for a one-line message: Printable, a long text shortened.
QString Quoted(const QString &text);
