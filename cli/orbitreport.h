#pragma once

#include "core/orbit.h"

#include <QString>

#include <optional>
#include <string>
#include <vector>

struct ReportOptions {
    bool notation = false; // each value also in sexagesimal notation, and eks2_parts
    bool seasons = false;  // the autumn and winter that the model predicts
};

struct ReportField {
    const char *key;
    double value;         // as the window shows it
    std::string text;     // the window's text of it, in UTF-8
    std::string notation; // with --notation; empty if the value is beyond 32 bits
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

// The key of a field in the output: "spring_angle", "tg_alfa_a", ...
const char *KeyOf(OrbitField field);

// DoubleToText(x) in UTF-8.
std::string Utf8Text(double x);

// A text quoted for a one-line message: control characters shown as '?',
// a long text shortened.
QString Quoted(const QString &text);
