/*
 * Describes each command once, in a table of rows: its options and forms, the number of its words,
 * the message when they are wrong, the function that runs it and its help text. The parser finds a
 * row with FindCommand, holds the line against its forms and counts, and walks all the rows to say
 * which commands an option goes with. The form texts are therefore matched, too: a lower-case
 * first word must be typed as it stands, and a capital one is a placeholder. Several run functions
 * index the words directly, so the counts must be tested before they are called.
 */
#include "cli/commands.h"

#include "cli/anomaly.h"
#include "cli/commandline.h"
#include "cli/datasets.h"
#include "cli/datecommand.h"
#include "cli/epochs.h"
#include "cli/fittable.h"
#include "cli/orbitcommand.h"
#include "cli/sexagesimalcommands.h"
#include "cli/steps.h"
#include "cli/suncommand.h"
#include "cli/sunseries.h"
#include "cli/table.h"

namespace velkaris {

namespace {

// The options that ReportOptionsOf hands on. days, angles and table take them for the whole
// command, so a message names these commands without a form.
constexpr unsigned kReportOptions = kNotationOption | kSeasonsOption | kAnomalyOption;

// The data set bit belongs to the second form alone. Its words are empty because ParseCommandLine
// fills in the figures after the check, so run sees SPRING SUMMER YEAR either way.
constexpr CommandForm kDaysForms[] = {{"", "SPRING SUMMER YEAR"}, {"--dataset KEY", "", kDataSetOption}};
// With no --dataset form, angles --dataset KEY fits nothing and is refused with the names of the
// commands that take the option.
constexpr CommandForm kAnglesForms[] = {{"", "SPRING SUMMER YEAR"}};
constexpr CommandForm kSplitForms[] = {{"", "VALUE"}};
constexpr CommandForm kJoinForms[] = {{"", "PARTS MINUTES SECONDS THIRDS FOURTHS FIFTHS"}};
// The bracket keeps FirstWordOf from reading FILE and - as words to choose from. The row allows no
// word at all, and run then gets a null string from value(0), where an index would be out of
// range.
constexpr CommandForm kTableForms[] = {{"", "[FILE|-]"}};
// The first form needs days or angles as its first word, the second needs --eks2. A line with both
// fits both forms and is refused for its words, because the row names kEks2Option in instead.
// --step is in the row itself and goes with either form.
constexpr CommandForm kAnomalyForms[] = {{"", "days|angles SPRING SUMMER YEAR"}, {"", "--eks2 E", kEks2Option}};
// The brackets around YEAR have no effect on the parser, which sees from least and most that two
// or three words will do.
constexpr CommandForm kSeasonsForms[] = {{"", "EKS2 ALFA_A [YEAR]"}};
// The Sun's steps are always in Ptolemy's arithmetic: their places need no --ptolemy.
constexpr unsigned kRouteOptions = kPtolemyOption | kPlacesOption;
// Without kPtolemyOption here OptionsOfForm leaves the places bit alone. Adding it would make
// steps sun TEXT --places 2 ask for --ptolemy.
constexpr unsigned kSunStepsOptions = kPlacesOption | kCalendarOption | kTheoryOption;
// The row's counts span all the forms: sun TEXT has two words, days SPRING SUMMER YEAR four. Three
// pass the count, but ProblemOf refuses them, as they are neither a season set nor sun with one
// text. The last two forms differ in the model options, and --model or --equinox on the line
// decides which of them fits.
constexpr CommandForm kStepsForms[] = {{"", "days|angles SPRING SUMMER YEAR", kRouteOptions},
                                      {"--dataset KEY", "", kRouteOptions | kDataSetOption},
                                      {"", "sun TEXT", kSunStepsOptions},
                                      {"--model MODEL --equinox KIND TEXT", "sun TEXT",
                                       kSunStepsOptions | kSunModelOption}};
// An empty form fits a line with or without words; most = 0 is what refuses an extra one.
constexpr CommandForm kDataSetsForms[] = {{"", ""}};
constexpr CommandForm kDataSetForms[] = {{"", "KEY"}};
constexpr CommandForm kEpochForms[] = {{"", "YEAR"}};
constexpr CommandForm kEpochsForms[] = {{"", "FROM TO STEP"}};
constexpr CommandForm kDateForms[] = {{"", "TEXT"}};
// The model bit is in the second form alone, and the option also selects that form. The other
// options of sun are in its row and go with both.
constexpr CommandForm kSunForms[] = {{"", "TEXT"}, {"--model MODEL --equinox KIND TEXT", "TEXT", kSunModelOption}};
constexpr CommandForm kSunsForms[] = {{"", "FROM TO STEP"},
                                     {"--model MODEL --equinox KIND TEXT", "FROM TO STEP", kSunModelOption}};
// The message on a misplaced --model lists the commands in the order of the table: steps sun, sun,
// suns and equinoxes.
constexpr CommandForm kEquinoxesForms[] = {{"", "YEAR"},
                                          {"--model MODEL --equinox KIND TEXT", "YEAR", kSunModelOption}};
// Here - has to be typed for standard input, because the row asks for exactly one word, where
// table does without. Capitals and the dash keep FILE|- from being read as alternatives, so any
// one word fits.
constexpr CommandForm kFitTableForms[] = {{"", "FILE|-"}};
constexpr CommandForm kCompareForms[] = {{"", "TEXT"}};

ReportOptions ReportOptionsOf(const CommandLine &line)
{
    // The values are matched by position, so their order must follow ReportOptions; two flags
    // swapped would still compile.
    return {line.notation, line.seasons, line.anomaly};
}

// The order of the rows shows in the parser's messages, which list commands as they stand here.
// Names must differ, since FindCommand returns the first match. Designated initializers have to
// keep the order of the members of Command, and a member left out takes its default. options holds
// what goes with each form of the command, and a form adds its own. A run that reads line.words[0]
// needs a least of 1 or more.
const Command kCommands[] = {
    {
        .name = "days",
        .options = kReportOptions,
        .forms = kDaysForms,
        .least = 3,
        .most = 3,
        .wrongWords = "days and angles take SPRING SUMMER YEAR",
        .run = [](const CommandLine &line) { return RunOrbit(SeasonMode::Days, line.words, ReportOptionsOf(line)); },
        .help = "SPRING and SUMMER in days, in a year of YEAR days",
    },
    {
        .name = "angles",
        .options = kReportOptions,
        .forms = kAnglesForms,
        .least = 3,
        .most = 3,
        .wrongWords = "days and angles take SPRING SUMMER YEAR",
        .run = [](const CommandLine &line) { return RunOrbit(SeasonMode::Angles, line.words, ReportOptionsOf(line)); },
        .help = "SPRING and SUMMER as arcs in degrees, with the year in days\n"
            "Both print one line per field, KEY<TAB>TEXT, in the order the\n"
            "window writes them.",
    },
    {
        .name = "split",
        .forms = kSplitForms,
        .least = 1,
        .most = 1,
        .wrongWords = "split takes one VALUE",
        .run = [](const CommandLine &line) { return RunSplit(line.words[0]); },
        .help = "the six sexagesimal places of VALUE, truncated toward zero",
    },
    {
        .name = "join",
        .forms = kJoinForms,
        .least = 6,
        .most = 6,
        .wrongWords = "join takes six places",
        .run = [](const CommandLine &line) { return RunJoin(line.words); },
        .help = "the value of six sexagesimal places, as \"60->10\" writes it",
    },
    {
        .name = "table",
        .options = kReportOptions,
        .forms = kTableForms,
        .least = 0,
        .most = 1,
        .wrongWords = "table reads one FILE, or standard input",
        .run = [](const CommandLine &line) { return RunTableOf(line.words.value(0), ReportOptionsOf(line)); },
        .help = "reads lines MODE<TAB>SPRING<TAB>SUMMER<TAB>YEAR (MODE days or\n"
            "angles) from FILE or standard input and writes a tab-separated\n"
            "table, one row per line; a line that fails fills the error\n"
            "column (\"line 7: ...\") and the run goes on. It reads what\n"
            "spreadsheets save: UTF-8, or UTF-16 after its byte-order mark;\n"
            "LF, CRLF or CR line ends; cells in double quotes (\"\" is a\n"
            "quote), which may hold tabs and line breaks; empty cells after\n"
            "the fourth. Empty lines and a first line whose first cell is\n"
            "mode, in any case, are skipped; a record longer than 1 MiB is\n"
            "read past and named in its error column",
    },
    {
        .name = "anomaly",
        .options = kNotationOption | kStepOption,
        .forms = kAnomalyForms,
        .least = 4,
        .most = 4,
        .modeFirst = true,
        .instead = kEks2Option,
        .wrongWords = "anomaly takes days or angles SPRING SUMMER YEAR, or --eks2 E alone",
        .run = [](const CommandLine &line) { return RunAnomaly(line.words, {line.notation, line.eks2, line.step}); },
        .help = "the table of the Sun's anomaly: for each mean anomaly (6, 12, ...\n"
            "90, then 93, 96, ... 180 degrees) the argument, 360 less it, and\n"
            "the equation atan(Eks2 sin a / (1 + Eks2 cos a)) in degrees, for\n"
            "the Eks2 of a season set or of --eks2 E",
    },
    {
        .name = "seasons",
        .options = kNotationOption,
        .forms = kSeasonsForms,
        .least = 2,
        .most = 3,
        .wrongWords = "seasons takes EKS2 ALFA_A [YEAR]",
        .run = [](const CommandLine &line) { return RunSeasons(line.words, line.notation); },
        .help = "the four arcs of mean motion between the equinoxes and solstices\n"
            "of the model EKS2, ALFA_A, and the seasons in days of YEAR\n"
            "(365.25 when left out)",
    },
    {
        .name = "steps",
        .options = kFormatOption,
        .forms = kStepsForms,
        .least = 2,
        .most = 4,
        .modeFirst = true,
        .wrongWords = "steps takes days or angles SPRING SUMMER YEAR, or sun TEXT",
        .run = RunSteps,
        .help = "the calculation step by step: KEY, STEP, FORMULA (with the numbers\n"
            "put in), VALUE and NOTATION for each of the thirteen values; a\n"
            "step that fails ends the list with a line error KEY REASON. With\n"
            "sun TEXT, the Sun at the instant in Ptolemy's arithmetic (--places,\n"
            "--cut), by his tables or by the model of --model: KEY, STEP,\n"
            "PTOLEMY and EXACT for the days and hours since the epoch, the mean\n"
            "motion, the mean longitude, the anomaly, the equation by its\n"
            "formula and from the table, and the true longitude",
    },
    {
        .name = "datasets",
        .forms = kDataSetsForms,
        .least = 0,
        .most = 0,
        .wrongWords = "datasets takes no argument",
        .run = [](const CommandLine &) { return RunDataSets(); },
        .help = "the classical data sets, one line each: KEY<TAB>NAME",
    },
    {
        .name = "dataset",
        .forms = kDataSetForms,
        .least = 1,
        .most = 1,
        .wrongWords = "dataset takes one KEY",
        .run = [](const CommandLine &line) { return RunDataSet(line.words[0]); },
        .help = "the set's spring_days, summer_days and year_days, the model\n"
            "that days computes from them, and each figure that its source\n"
            "prints, as printed_KEY in the source's notation\n"
            "(printed_eccentricity 2;29,30)",
    },
    {
        .name = "epoch",
        .forms = kEpochForms,
        .least = 1,
        .most = 1,
        .wrongWords = "epoch takes one YEAR",
        .run = [](const CommandLine &line) { return RunEpoch(line.words[0]); },
        .help = "the seasons of YEAR (-1000 to 3000; 0 is 1 BC) by modern theory,\n"
            "spring_days, summer_days, autumn_days, winter_days and\n"
            "year_days, then the model that days computes from them",
    },
    {
        .name = "epochs",
        .forms = kEpochsForms,
        .least = 3,
        .most = 3,
        .wrongWords = "epochs takes FROM TO STEP",
        .run = [](const CommandLine &line) { return RunEpochs(line.words); },
        .help = "the same for FROM, FROM + STEP, ... up to TO (STEP 1 to 4000),\n"
            "one tab-separated row a year under a header line",
    },
    {
        .name = "date",
        .options = kCalendarOption,
        .forms = kDateForms,
        .least = 1,
        .most = 1,
        .wrongWords = "date takes one TEXT",
        .run = [](const CommandLine &line) { return RunDate(line.words[0], line.calendar.value_or(Calendar::Default)); },
        .help = "the instant TEXT in each form: jd, the Julian Day in UT; julian and\n"
            "gregorian, Y-MM-DD HH:MM in UT; nabonassar and philip, YEAR MONTH\n"
            "DAY Hh Mm after noon at Alexandria; each cut to the minute",
    },
    {
        .name = "sun",
        .options = kNotationOption | kCalendarOption | kTheoryOption,
        .forms = kSunForms,
        .least = 1,
        .most = 1,
        .wrongWords = "sun takes one TEXT",
        .run = RunSun,
        .help = "the Sun at the instant TEXT, in degrees: jd_ut, delta_t (seconds),\n"
            "jd_tt, days_since_epoch (since Ptolemy's epoch, noon of Nabonassar\n"
            "1 Thoth 1 at Alexandria), ptolemy_mean, ptolemy_anomaly,\n"
            "ptolemy_equation and ptolemy_true by Ptolemy's tables,\n"
            "modern_apparent by modern theory and ptolemy_minus_modern; with\n"
            "--model the same model_ lines for the model. With --theory, each\n"
            "theory's KEY_days_since_era, KEY_mean, KEY_apogee, KEY_anomaly,\n"
            "KEY_equation (true = mean - equation), KEY_true and\n"
            "KEY_minus_modern instead (Ptolemy's as above), modern_apparent\n"
            "after the first one's KEY_true",
    },
    {
        .name = "suns",
        .options = kNotationOption | kCalendarOption | kTheoryOption,
        .forms = kSunsForms,
        .least = 3,
        .most = 3,
        .wrongWords = "suns takes FROM TO STEP",
        .run = RunSuns,
        .help = "the same for the instants FROM, FROM + STEP, ... up to TO (FROM at\n"
            "most TO, STEP in days, at most 100000000 rows), one tab-separated\n"
            "row an instant under a header line of sun's keys, each row written\n"
            "as it is computed",
    },
    {
        .name = "equinoxes",
        .options = kCalendarOption | kTheoryOption,
        .forms = kEquinoxesForms,
        .least = 1,
        .most = 1,
        .wrongWords = "equinoxes takes one YEAR",
        .run = RunEquinoxes,
        .help = "the instants of the civil year YEAR (-1000 to 3000) at which\n"
            "Ptolemy's tables (or each --theory), and the model of --model, put\n"
            "the true Sun at 0, 90, 180 and 270 degrees, beside the modern ones\n"
            "in UT:\n"
            "KEY<TAB>JD<TAB>DATE, and the differences in hours, KEY<TAB>HOURS;\n"
            "none where a model has no such instant in the year, KEY_2 for a\n"
            "second one",
    },
    {
        .name = "compare",
        .options = kCalendarOption | kTheoryOption,
        .forms = kCompareForms,
        .least = 1,
        .most = 1,
        .wrongWords = "compare takes one TEXT",
        .run = RunCompare,
        .help = "the Sun at the instant TEXT by every built-in theory and each\n"
            "--theory: a header line, then theory, name, mean, apogee, anomaly,\n"
            "equation, true and minus_modern (less the modern apparent\n"
            "longitude), tab-separated, a line a theory",
    },
    {
        .name = kFitTableCommand,
        .options = kNotationOption | kFormatOption | kTableFitOption,
        .forms = kFitTableForms,
        .least = 1,
        .most = 1,
        .wrongWords = "fit-table reads one FILE, or - for standard input",
        .run = RunFitTable,
        .help = "the eccentricity that a table of the Sun's equation was computed\n"
            "with, by least squares (Levenberg-Marquardt), and the entries that\n"
            "do not fit it. It reads ARGUMENT<TAB>ENTRY lines, the mean anomaly\n"
            "from the apogee and the equation in degrees, decimal or 1;59 (an\n"
            "empty or - entry is missing; # begins a comment; a first line that\n"
            "is no number is a header), as table reads them, or a DISHAS\n"
            "table_content record (JSON). It prints entries, missing, places,\n"
            "sign, model, e, e_notation, e_error, e_all_entries,\n"
            "greatest_equation, at_argument, d, c, rms_units, largest_units,\n"
            "flagged, claimed_e, claimed_rms_units and warning as KEY<TAB>VALUE,\n"
            "then the entries with the fitted values and their residues in units\n"
            "of the table's last place. An entry more than 1.5 units off is\n"
            "flagged and left out, the largest first, and the fit repeated, until\n"
            "none is or a third are out",
    },
};

} // namespace

std::span<const Command> Commands()
{
    // A view of the table itself, which has static storage, so the span and the rows last as long
    // as the program.
    return kCommands;
}

// The match is exact, so Days finds nothing. The pointer goes into the table and is not the
// caller's to delete; it is null for an unknown name and must be tested before use.
const Command *FindCommand(QStringView name)
{
    for (const Command &command : kCommands) {
        if (name == QLatin1StringView(command.name))
            return &command;
    }
    return nullptr;
}

// Serves ProblemOf when the words fit no form: with every option of the command allowed, the
// message on the words comes out instead of one on an option.
unsigned AllOptionsOf(const Command &command)
{
    unsigned options = command.options;
    // For steps this joins --format from the row with --ptolemy, --places, --dataset, --calendar,
    // --theory and the model options from the forms. An option in none of them stays out and is
    // still refused.
    for (const CommandForm &form : command.forms)
        options |= form.options;
    return options;
}

} // namespace velkaris
