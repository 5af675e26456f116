#pragma once

#include "core/model/orbit/tablefit.h"
#include "core/report/workedsolution.h"
#include "core/text/equationtable.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace velkaris {

// The analysis of a table of the equation as velkaris-calc fit-table prints
// it and the window "Анализ таблицы" shows and saves it: the fit's figures,
// the table of the entries with their residues, and the worked solution.

struct TableFitReport {
    EquationTable table;
    TableFitChoice choice;
    TableAnalysis analysis;
    QString source; // where the table came from, as the user named it; empty for standard input
    // An eccentricity that a source claims, with the residues of its curve
    // (the fit's d and c) and their RMS over the final fit's entries.
    std::optional<double> claimed;
    std::vector<double> claimedResidues;
    double claimedRms = 0;
};

// Analyses the table (AnalyseEquationTable at its places); throws
// TableFitError as that does.
TableFitReport ReportTableFit(EquationTable table, const TableFitChoice &choice, std::optional<double> claimed,
                              const QString &source);

// The places at which the fit's eccentricity and angles are written in the
// notation: the table's places plus one; for a table in decimals, as many
// as are as fine as its last place, plus one; at least 1, at most 6.
int NotationPlacesOf(const EquationTable &table);

// A value at the table's places, as the table writes it: "0;20" for
// Maimonides's, "-0;2,10" at two places, "0,33" for a table in decimals.
QString AtTablePlaces(const EquationTable &table, double value);

// The value at the notation's places in the locale's digits: e 2;4,46.
QString NotationOfFit(const EquationTable &table, double value);

// A residue in units of the last place, to the hundredth: "0,54".
QString UnitsText(double residue);

// The English name of the form, as the command line and its output write it:
// "eccentric", "sine".
const char *FormKey(EquationForm form);

// How a message is worded: in English, as velkaris-calc writes its
// messages and its output whatever the language, or translated in the
// context "TableFitReport", as the windows show it.
enum class Wording { English, Translated };

// Each warning of the analysis: the arguments' span below 90 degrees,
// residues that remain when a third of the entries are left out.
QStringList TableFitWarnings(const TableFitReport &report, Wording wording);

// Why a table could not be read, naming the line or the record's path and
// the text: "line 5: ENTRY \"abc\" is not a valid number".
QString TableReadFailure(const EquationTableError &error, Wording wording);

// Why a table that was read could not be fitted: "fitting e, d and c needs
// at least 4 entries; the table has 3".
QString TableFitFailure(const TableFitError &error, const TableFitChoice &choice, std::size_t entries,
                        Wording wording);

// The report in the form of velkaris-calc fit-table: KEY<TAB>VALUE lines
// (entries, missing, places, sign, model, e, e_notation, e_error,
// e_all_entries, greatest_equation, at_argument, d and c where fitted,
// rms_units, largest_units, flagged, claimed_e and claimed_rms_units with a
// claimed e, a warning line for each warning), an empty line, then the
// table of the entries under its header: argument, entry, computed,
// residue_units, claimed_computed and claimed_residue_units with a claimed
// e, and flag (flagged, missing or empty). With `notation`, the angles and eccentricities after e also in
// the notation at NotationPlacesOf.
QString TableFitAsTsv(const TableFitReport &report, bool notation);

// The entries as a table for a reader, translated in the context
// "TableFitReport": key (the argument), argument, entry, computed, residue
// and, with a claimed e, its computed value and residue, and the flag
// ("отмечена", "пропуск").
StepTable TableFitEntries(const TableFitReport &report);

// The fit in a few lines for a reader, translated: e with its notation and
// error and e of all entries, the greatest equation and where it falls,
// d and c where fitted, the residues, the entries flagged, the claimed e;
// the warnings apart.
QStringList TableFitSummary(const TableFitReport &report);

// The worked solution: the table and the model, the method, the start,
// each iteration's e and sum of squares, each entry flagged and why, the
// summary and the warnings, then the entries.
WorkedSolution TableFitSolution(const TableFitReport &report);

} // namespace velkaris
