#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace velkaris {

// velkaris-calc anomaly and seasons: the table of the Sun's anomaly and the
// seasons of a model. Each prints to stdout and returns the exit status;
// a failure is written to stderr.

struct AnomalyOptions {
    bool notation = false;
    std::optional<QString> eks2; // --eks2 E, instead of a season set
    std::optional<QString> step; // --step S, instead of the ancient layout
};

// `words`: a season set as days and angles take it (MODE SPRING SUMMER
// YEAR), or nothing with --eks2.
int RunAnomaly(const QStringList &words, const AnomalyOptions &options);

// `words`: EKS2 ALFA_A [YEAR].
int RunSeasons(const QStringList &words, bool notation);

} // namespace velkaris
