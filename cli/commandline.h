#pragma once

#include "core/model/time/calendar.h"
#include "core/model/modern/equinoxdata.h"
#include "core/model/orbit/tablefit.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace velkaris {

struct DataSet;

// sun --model KIND WORDS: where a model of the Sun beside Ptolemy's comes from.
struct SunModelArguments {
    enum class Kind {
        Days,      // days SPRING SUMMER YEAR: the window's calculation
        Angles,    // angles SPRING SUMMER YEAR
        DataSet,   // dataset KEY: the window's calculation of the set's days
        Eccentric, // eccentric E APOGEE YEAR: the model itself
    };
    Kind kind = Kind::Days;
    QStringList words; // after the kind, as given
    QString kindName;  // the kind as given: "eccentric"
};

// sun --equinox KIND TEXT: the equinox or solstice that fixes the model.
struct EquinoxArgument {
    SolarEvent event = SolarEvent::MarchEquinox; // spring, summer, autumn, winter
    QString text;                                // its instant, as given
    QString kindName;                            // the season as given: "autumn", "Осень"
};

// fit-table's choices: --model eccentric|sine, --fit d|c|d,c, --radius R,
// --entry-places N, --claimed E; the numbers as given, read by the command.
struct TableFitArguments {
    std::optional<EquationForm> form;
    bool fitArgument = false; // d
    bool fitEntries = false;  // c
    bool fitGiven = false;    // --fit
    std::optional<QString> radius;
    std::optional<int> entryPlaces;
    std::optional<QString> claimed;

    bool any() const { return form || fitGiven || radius || entryPlaces || claimed; }
};

// velkaris-calc's command line: the options and the command with its
// words, checked against each other and against the command's row in the
// table of commands (commands.h) before anything is computed.

struct CommandLine {
    enum class Outcome {
        Run,        // run `command` on `words`
        Help,       // print the usage and the help
        Version,    // print the version
        UsageError, // print `problem` and the usage; exit status 2
        BadArgument, // print `problem` alone; exit status 1 (an unknown KEY)
    };
    Outcome outcome = Outcome::Run;
    QString problem; // for a usage error: "days and angles take SPRING SUMMER YEAR"

    // The name of a command of the table (commands.h): "days", "split", ...
    QString command;
    // With --dataset KEY, the set's SPRING SUMMER YEAR (for steps after the
    // mode, days).
    QStringList words;
    // The set of --dataset KEY; none without it.
    const DataSet *dataSet = nullptr;
    bool notation = false; // --notation
    bool seasons = false;  // --seasons
    bool anomaly = false;  // --anomaly
    std::optional<QString> eks2; // --eks2 E
    std::optional<QString> step; // --step S
    bool ptolemy = false; // steps --ptolemy
    int places = 1;       // steps --ptolemy --places N, 1 to 4
    bool cut = false;     // steps --ptolemy --cut
    enum class Format { Tsv, Markdown, Html } format = Format::Tsv; // steps --format
    std::optional<Calendar> calendar;         // date and sun --calendar julian|gregorian
    std::optional<SunModelArguments> model;   // sun --model
    std::optional<EquinoxArgument> equinox;   // sun --equinox
    QStringList theories;                     // sun --theory KEY|FILE, in their order
    TableFitArguments fit;                    // fit-table's options
};


// The three words that --dataset KEY stands for: SPRING SUMMER YEAR.
QStringList DataSetWords(const DataSet &set);

} // namespace velkaris
