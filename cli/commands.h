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
    kPtolemyOption = 1u << 4,  // --ptolemy
    kFormatOption = 1u << 5,   // --format F
    kEks2Option = 1u << 6,     // --eks2 E
    kDataSetOption = 1u << 7,  // --dataset KEY, for SPRING SUMMER YEAR
    kCalendarOption = 1u << 8, // --calendar julian|gregorian
    kSunModelOption = 1u << 9, // --model MODEL with --equinox KIND TEXT
    kPlacesOption = 1u << 10,  // --places N and --cut, with --ptolemy where the form takes that
    kTableFitOption = 1u << 11, // --model eccentric|sine, --fit, --radius, --entry-places, --claimed
    kTheoryOption = 1u << 12,   // --theory KEY|FILE, as often as wanted
};

// One line of the usage: velkaris-calc, the optional options of the command
// and of the form in brackets, `before`, the command's name, `after`. A
// command line is of the form whose `before` it has (--dataset, --model)
// and whose first word of `after` it begins with, where that is a word in
// small letters ("sun", "days|angles") or --eks2; the parser refuses the
// options that neither the command nor that form takes.
struct CommandForm {
    const char *before;   // "--dataset KEY", or ""
    const char *after;    // "SPRING SUMMER YEAR", or ""
    unsigned options = 0; // the CommandOptions of this form beyond the command's
};

// A row of the table, written with the names of its fields.
struct Command {
    const char *name;     // "days"
    unsigned options = 0; // the CommandOptions that go with every form of it
    std::span<const CommandForm> forms;
    // The words after the name: from `least` to `most`, the first days or
    // angles when `modeFirst`; none at all when an option of `instead` is
    // given. --dataset KEY always stands for the words.
    int least = 0;
    int most = 0;
    bool modeFirst = false;
    unsigned instead = 0;
    const char *wrongWords = ""; // the usage error for other words: "split takes one VALUE"
    int (*run)(const CommandLine &line) = nullptr; // returns the exit status
    // The help's lines for it, separated by newlines.
    const char *help = "";
};

// The name of the command whose --model is a form of the equation.
inline constexpr const char *kFitTableCommand = "fit-table";

// The commands in the order of the usage and the help: days, angles, ...
std::span<const Command> Commands();

// The command of the name, or nullptr.
const Command *FindCommand(QStringView name);

// The options of the command and of any of its forms.
unsigned AllOptionsOf(const Command &command);

} // namespace velkaris
