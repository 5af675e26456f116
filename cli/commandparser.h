#pragma once

#include "cli/commandline.h"

#include <QStringList>

namespace velkaris {

// The arguments after the program's name. Long options and -h and -V may
// stand anywhere; any other word that starts with a dash is a value
// ("-2,5", "-0;30"), or an unknown option where the command should stand.
// "--" ends the options.
// --dataset KEY stands for the three words SPRING SUMMER YEAR of the set:
// its days as DoubleToText writes them ("94,5" "92,5" "365,25" for
// hipparchus in ru_RU), as if they had been typed; an unknown KEY is a bad
// argument, naming the known keys.
CommandLine ParseCommandLine(const QStringList &arguments);

} // namespace velkaris
