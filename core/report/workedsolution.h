#pragma once

#include "core/report/steptables.h"

#include <QString>
#include <QStringList>

namespace velkaris {

// A table of steps written out as a worked solution: its title, the lines
// that say what it starts from, every step, and the program's version at
// the end; as velkaris-calc steps --format markdown|html writes it and the
// window "Ход вычисления" saves it.

struct WorkedSolution {
    QString title;      // "Ход вычисления по Птолемею"
    QStringList lines;  // the inputs and how the steps are computed
    StepTable table;
};

// The program's own steps of the calculation from `inputs`, and
// Ptolemy's route from them at `places` with `rule`, as worked solutions:
// the title, the inputs, how the route rounds, and for a data set's days
// the set and its source.
WorkedSolution ProgramSolution(const OrbitInputs &inputs, const InputTexts &typed = {});
WorkedSolution PtolemySolution(const OrbitInputs &inputs, int places, Rounding rule,
                               const InputTexts &typed = {});

// The Sun on a date in Ptolemy's arithmetic as a worked solution: the
// title, the instant and the model as the caller names them (Ptolemy's
// tables, translated, where it names none), how the steps are rounded, and
// the steps (SunStepTable).
WorkedSolution SunSolution(const Instant &at, const EccentricSunModel &model, const QString &instant,
                           const QString &modelName, int places, Rounding rule);

// The line that says which step failed and why: "Шаг «Дуга весны 1-2,
// град» не вычислен: год в 0 дней"; empty when none failed.
QString FailureLine(const StepTable &table);

// Tab-separated: a header of the columns' names, one line per row, and a
// line "error<TAB>KEY<TAB>REASON" after them when a step failed. Cells hold
// no tabs or line breaks of their own.
QString TableAsTsv(const StepTable &table);

// The worked solution in Markdown and in HTML (one document, UTF-8). The
// readers' tables leave out the machine keys.
QString WorkedSolutionAsMarkdown(const WorkedSolution &solution);
QString WorkedSolutionAsHtml(const WorkedSolution &solution);

} // namespace velkaris
