#pragma once

#include <QStringView>

#include <span>

namespace velkaris {

struct CommandLine;

// velkaris-calc's commands, one row each: the parser checks a command line
// against its row, the usage and the help are written from the rows, and
// Run runs the row's function. A new command is a row here and a file of
// its own.

// The options that may go with a command, as bits.
enum CommandOption : unsigned {
    kNotationOption = 1u << 0, // --notation
    kSeasonsOption = 1u << 1,  // --seasons
    kAnomalyOption = 1u << 2,  // --anomaly
    kStepOption = 1u << 3,     // --step S
    kPtolemyOption = 1u << 4,  // --ptolemy, with --places N and --cut
    kFormatOption = 1u << 5,   // --format F
    kEks2Option = 1u << 6,     // --eks2 E
    kDataSetOption = 1u << 7,  // --dataset KEY, for SPRING SUMMER YEAR
    kCalendarOption = 1u << 8, // --calendar julian|gregorian
    kSunModelOption = 1u << 9, // --model MODEL with --equinox KIND TEXT
};

// One line of the usage: velkaris-calc, the command's optional options in
// brackets, `before`, the command's name, `after`.
struct CommandForm {
    const char *before; // "--dataset KEY", or ""
    const char *after;  // "SPRING SUMMER YEAR", or ""
};

struct Command {
    const char *name; // "days"
    unsigned options; // the CommandOptions that go with it
    std::span<const CommandForm> forms;
    // The words after the name: from `least` to `most`, the first days or
    // angles when `modeFirst`; none at all when an option of `instead` is
    // given. --dataset KEY always stands for the words.
    int least;
    int most;
    bool modeFirst;
    unsigned instead;
    const char *wrongWords; // the usage error for other words: "split takes one VALUE"
    int (*run)(const CommandLine &line); // returns the exit status
    // The help's lines for it, separated by newlines.
    const char *help;
};

// The commands in the order of the usage and the help: days, angles, ...
std::span<const Command> Commands();

// The command of the name, or nullptr.
const Command *FindCommand(QStringView name);

} // namespace velkaris
