#pragma once

#include <string>

namespace velkaris {

// What velkaris-calc --help prints, written from the table of commands
// (commands.h) and the data sets (DataSets()).

// The usage: a line for each form of each command, the first after
// "Usage: ", each ending in a newline.
//   Usage: velkaris-calc [--notation] [--seasons] [--anomaly] days SPRING SUMMER YEAR
//          velkaris-calc [--notation] [--seasons] [--anomaly] --dataset KEY days
//          ...
const std::string &UsageText();

// The help that --help prints after the usage: what the program computes,
// each command with its help, the options, the numbers, the data sets with
// their sources and the exit status.
const std::string &HelpText();

} // namespace velkaris
