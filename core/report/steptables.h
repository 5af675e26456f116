#pragma once

#include "core/model/sun/eccentricsun.h"
#include "core/model/numbers/fixedplaces.h"
#include "core/model/time/instant.h"
#include "core/model/orbit/orbit.h"

#include <QString>
#include <QStringList>

#include <array>
#include <vector>

namespace velkaris {

// The two tables of the calculation step by step, as velkaris-calc steps
// prints them and the window "Ход вычисления" shows them: the program's own
// calculation, and Ptolemy's route in his arithmetic. Every cell is a text;
// the titles are translated in the context "StepTables".

struct StepTable {
    // The columns' names in machine-read output; the first is always "key".
    QStringList columns;
    // Their titles for a reader; the key's is empty, since readers are shown
    // the step's name instead.
    QStringList titles;
    std::vector<QStringList> rows; // one cell per column
    // When a step failed, after the rows: its key, its name and why.
    QString failedKey;
    QString failedStep;
    QString failure;
    // The failed step was done, and its value is one that ends the
    // calculation (a season that no eccentric gives); otherwise it is the
    // step after the last row, which could not be done.
    bool refused = false;
};

// The program's own steps (orbitsteps.h): key, step, formula (with the
// numbers put in after " = "), value, notation.
//   alfa_plus | Alfa+ = дуга 1C, град | Alfa+ = (весна + лето − 180°) / 2 =
//   (93,14168377823 + 91,17043121149 − 180) / 2 | 2,15605749486 | 2;9,21,48,25,8
StepTable ProgramStepTable(const OrbitInputs &inputs);

// Ptolemy's route (ptolemyroute.h) at `places` with `rule`: key, step,
// ptolemy (exactly `places` places: 93;9,0 at 2), exact (cut after the
// eleventh decimal, empty where the doubles give none), and, when the
// inputs are the days of a data set whose source prints the route's figures
// (DataSetOfInputs: Hipparchus's), printed: the figure that the source
// prints for the step, where it prints one.
StepTable PtolemyStepTable(const OrbitInputs &inputs, int places, Rounding rule);

// The Sun on a date in Ptolemy's arithmetic (ptolemysunroute.h) at `places`
// with `rule`: key, step, ptolemy (exactly `places` places; the daily motion
// at six), exact (cut after the eleventh decimal).
//   mean_longitude | Средняя долгота | 182;11 | 182,17862365855
StepTable SunStepTable(const Instant &instant, const EccentricSunModel &model, int places, Rounding rule);

// How each input was typed, where that is known: the texts of the fields
// or of the arguments, in the order of the inputs; empty where unknown.
using InputTexts = std::array<QString, 3>;

// The inputs as one line for a reader: "дни: весна 94,5, лето 92,5, год
// 365,25". Each is written as it was typed in the notation ("93;9"), or else
// cut after the eleventh decimal, as the fields show results: a year of
// 365.24280158570036 days is "365,2428015857".
QString InputsLine(const OrbitInputs &inputs, const InputTexts &typed = {});

} // namespace velkaris
