/*
 * Builds the usage and the help of velkaris-calc from the command table and from texts kept here.
 * The usage has one line for each form of a command, with its brackets chosen by matching option
 * bits. The help joins the introduction, an entry for each command, the option texts, the theories
 * and data sets, and the exit status. Each text is built on its first call and kept; the help does
 * not contain the usage.
 */
#include "cli/help.h"

#include "cli/commands.h"
#include "core/model/orbit/datasets.h"
#include "core/model/sun/solartheories.h"

#include <QString>
#include <QTranslator>

#include <algorithm>
#include <string_view>

namespace velkaris {

namespace {

// The options that the usage shows in brackets, in its order, by the
// options of a form; the others stand in the forms (--dataset KEY, --eks2
// E, --model MODEL). --places and --cut stand inside --ptolemy's brackets
// where the form takes --ptolemy, on their own where it does not.
struct BracketedOption {
    unsigned options; // all of them
    unsigned unless;  // and none of these
    const char *usage;
};
// The two rows with --places exclude each other. With kPtolemyOption and kPlacesOption both set
// (16 + 1024) the first matches and `unless` bars the second; with kPlacesOption alone the first
// lacks a bit and the second is shown. A form with kPtolemyOption alone would show neither, so
// both bits are needed for --ptolemy to appear. The order of the rows is their order in the usage.
constexpr BracketedOption kBracketedOptions[] = {
    {kNotationOption, 0, "[--notation]"},
    {kSeasonsOption, 0, "[--seasons]"},
    {kAnomalyOption, 0, "[--anomaly]"},
    {kStepOption, 0, "[--step S]"},
    {kPtolemyOption | kPlacesOption, 0, "[--ptolemy [--places N] [--cut]]"},
    {kPlacesOption, kPtolemyOption, "[--places N] [--cut]"},
    {kFormatOption, 0, "[--format tsv|markdown|html]"},
    {kCalendarOption, 0, "[--calendar julian|gregorian]"},
    {kTheoryOption, 0, "[--theory KEY|FILE]..."},
    {kTableFitOption, 0, "[--model eccentric|sine] [--fit d|c|d,c] [--radius R] [--entry-places N] [--claimed E]"},
};

constexpr std::string_view kIntroduction =
    "\n"
    "The Sun's simple eccentric model (apogee and eccentricity) from the lengths of\n"
    "spring and summer, as the Velkaris window computes it; every text is the one\n"
    "the window shows.\n"
    "\n";

// Written by hand with its own line breaks and columns, not derived from the option bits, so a new
// option needs its text here besides its place in the usage. The limits quoted, such as 10000000
// rows, are plain text and have to be kept in step with the code that applies them.
constexpr std::string_view kOptionsHelp =
    "\n"
    "  --notation  every value also in sexagesimal notation, rounded to the nearest\n"
    "              fifth (65;25,43,37,16,21),\n"
    "              and eks2_parts, the eccentricity in parts of a radius of 60;\n"
    "              fit-table: the angles and eccentricities after e at the\n"
    "              table's places plus one, as e_notation\n"
    "  --seasons   also the autumn and winter that the model predicts\n"
    "  --anomaly   also max_equation, the greatest equation asin(Eks2), and\n"
    "              max_equation_at, its mean anomaly\n"
    "  --eks2 E    anomaly: the eccentricity itself instead of a season set\n"
    "  --step S    anomaly: arguments 0, S, 2S, ... up to 180 instead, at most\n"
    "              10000000 rows\n"
    "  --ptolemy   steps: Ptolemy's route in his arithmetic, KEY, STEP, PTOLEMY\n"
    "              (in notation) and EXACT, with his table of chords (Almagest I.11),\n"
    "              and PRINTED for a data set's days\n"
    "  --places N  steps --ptolemy and steps sun: N places after the semicolon, 1 to\n"
    "              4 (1)\n"
    "  --cut       steps --ptolemy and steps sun: each step truncated instead of rounded\n"
    "              to the nearest\n"
    "  --format F  steps and fit-table: tsv, or a worked solution in markdown or html\n"
    "  --dataset KEY  days and steps: the set's days instead of SPRING SUMMER YEAR\n"
    "  --calendar C   steps sun, date, sun, suns and equinoxes: a date of TEXT in\n"
    "              the calendar C, julian or gregorian, not in the Julian before\n"
    "              1582 October 15 and the Gregorian from it\n"
    "  --model MODEL  steps sun, sun, suns and equinoxes: a simple-eccentric model\n"
    "              beside Ptolemy's, from days|angles SPRING SUMMER YEAR or dataset\n"
    "              KEY (the window's apogee and eccentricity, with its year), or\n"
    "              eccentric E APOGEE YEAR (E in parts of 60, the apogee in degrees\n"
    "              below 1000000 in size, the year 1 to 10000 days)\n"
    "  --equinox KIND TEXT  with --model: the instant TEXT of the equinox or\n"
    "              solstice that begins KIND, spring, summer, autumn or winter\n"
    "              (in any case, or весна, лето, осень, зима), at which the\n"
    "              model's true Sun is at 0, 90, 180 or 270 degrees\n"
    "  --theory KEY|FILE  steps sun, sun, suns, equinoxes and compare: the Sun by\n"
    "              the solar theory of KEY (below), or of the theory FILE\n"
    "              (velkaris-calc(1) gives its format), as often as wanted, each\n"
    "              under its own key, in their order and instead of Ptolemy's\n"
    "              tables (--theory ptolemy); steps sun works the last one\n"
    "  --model M   fit-table: eccentric, the simple eccentric's equation\n"
    "              atan(e sin(x + d) / (R + e cos(x + d))) + c (the default), or\n"
    "              sine, asin(e sin(x + d) / R) + c\n"
    "  --fit P     fit-table: d, c or d,c, fitted beside e (held at 0 otherwise)\n"
    "  --radius R  fit-table: the radius of the model, 60 parts unless given\n"
    "  --entry-places N  fit-table: the places of the entries, 0 to 5, instead of\n"
    "              the most that an entry writes\n"
    "  --claimed E  fit-table: the residues of the eccentricity E that a source\n"
    "              claims, beside the fitted one's\n"
    "  -h, --help  this text\n"
    "  -V, --version  the version\n"
    "  --          ends the options (for a negative first value)\n"
    "\n"
    "Numbers are read and written in the locale of LC_ALL, LC_NUMERIC or LANG.\n"
    "Any real number may also be given in the historians' notation, 93;8,30 or\n"
    "93°8′30″ (93°8'30\"): velkaris-calc angles '93;9' '91;11' '365;14,48'.\n"
    "\n"
    "An instant TEXT is one argument in one of three forms: a date and time in UT,\n"
    "132-09-25 12:00 or -746-02-26 12:00:20 (astronomical years, the Julian\n"
    "calendar before 1582 October 15 and the Gregorian from it); an Egyptian date\n"
    "of the era of Nabonassar or Philip with its hours after noon at Alexandria,\n"
    "Nabonassar 880 Athyr 7 2h or Philip 456 Athyr 7 2h 30m (the eras and months\n"
    "by name in English or Russian, in the spellings that velkaris-calc(1) lists,\n"
    "or by number, 1 to 12; the five epagomenal days as the month Epagomenal or\n"
    "13); or\n"
    "a Julian Day in UT, JD 1769539.0. Instants run from JD -0.5 (-4712-01-01\n"
    "00:00 Julian) to JD 2817152.5 (3001-01-01 00:00 Gregorian), the end excluded,\n"
    "in every calendar.\n"
    "\n";

constexpr std::string_view kExitStatus =
    "Exit status: 0 success, 1 a number, a KEY, a YEAR, a STEP or a TEXT was wrong\n"
    "or a calculation failed, or reading or writing failed, 2 a usage error.\n";

// The widest line of a paragraph that the help fills itself.
constexpr std::size_t kLineWidth = 78;

// `text` filled into lines of at most kLineWidth, broken at blanks.
std::string Filled(std::string_view text)
{
    // A word joins the current line when the line, a blank and the word come to at most 78. After
    // 70 characters a word of 7 still fits (70 + 1 + 7 = 78), and one of 8 starts a new line.
    // Sizes are in bytes, so a letter outside ASCII counts as two or more and its line may break
    // early. A word longer than the width is kept whole on a line of its own.
    std::string filled;
    std::size_t lineStart = 0;
    while (!text.empty()) {
        const std::size_t blank = text.find(' ');
        const std::string_view word = text.substr(0, blank);
        text = blank == std::string_view::npos ? std::string_view() : text.substr(blank + 1);
        if (filled.size() > lineStart) {
            if (filled.size() - lineStart + 1 + word.size() > kLineWidth) {
                filled += '\n';
                lineStart = filled.size();
            } else {
                filled += ' ';
            }
        }
        filled += word;
    }
    return filled + '\n';
}

// Each solar theory and data set by its key and where its figures come from, in the English
// of the catalogue whatever the language of the run, as the rest of the
// help is; `datasets` gives their names.
std::string DataSetsHelp()
{
    // The translator is asked directly and not installed, so the language of the run is left
    // alone. When the catalogue does not load, or has no entry for a text, the source text itself
    // is used.
    QTranslator english;
    const bool loaded = english.load(QStringLiteral("velkaris_model_en"), QStringLiteral(":/i18n"));
    const auto inEnglish = [&](const char *text) {
        const QString translated = loaded ? english.translate("DataSets", text) : QString();
        return (translated.isEmpty() ? QString::fromUtf8(text) : translated).toStdString();
    };
    // Differs from inEnglish only in the context, under which the catalogue files its texts.
    const auto inEnglishTheory = [&](const char *text) {
        const QString translated = loaded ? english.translate("SolarTheories", text) : QString();
        return (translated.isEmpty() ? QString::fromUtf8(text) : translated).toStdString();
    };
    std::string text = "The solar theories of --theory: ";
    for (const SolarTheory &theory : BuiltInTheories()) {
        // The address tells the first theory, which gets no separator. This needs the loop to take
        // references and BuiltInTheories to give the same storage at each call; the address of a
        // copy would not match.
        if (&theory != BuiltInTheories().data())
            text += "; ";
        text += theory.key + " (" + inEnglishTheory(theory.source.c_str()) + ")";
    }
    std::string theories = Filled(text + ". A theory FILE is in the format that velkaris-calc(1) gives.");
    text = "The data sets: ";
    for (const DataSet &set : DataSets()) {
        if (&set != DataSets().data())
            text += "; ";
        text += set.key;
        text += " (" + inEnglish(set.source) + ")";
    }
    text += ". The modern seasons follow J. Meeus, Astronomical Algorithms (2nd ed., 1998), chapter 27. The "
            "example of fit-table, Maimonides's table of the Sun's equation (Mishneh Torah, Kiddush ha-Hodesh "
            "13:4), is maimonides-sun-equation.tsv among the examples of velkaris-calc's documentation (data/ in "
            "the sources), beside dishas-table-content-180.json, a record of the DISHAS database (Observatoire de "
            "Paris): the equation of the Sun of the Parisian Alfonsine tables as R. Kremer edited it, from the "
            "kanon library's tests.";
    return theories + "\n" + Filled(text);
}

// "  NAME" in a column of `width`, two blanks, then the lines of `help`,
// each after the first indented to stand under the first.
void AppendEntry(std::string &out, std::string_view name, std::size_t width, std::string_view help)
{
    // The column widens for a name longer than `width`. With a width of 8, "days" is padded with 4
    // blanks and its help starts after 12 characters; "fit-table" gets no padding and its help
    // starts after 13, with its further lines indented to match.
    const std::string indent(2 + std::max(width, name.size()) + 2, ' ');
    out += "  ";
    out += name;
    // The sizes are unsigned, so without the test width - name.size() would wrap to a huge count
    // for a longer name.
    out.append(name.size() < width ? width - name.size() : 0, ' ');
    out += "  ";
    // A newline at the end of `help` would leave a line of blanks, so its last line should go
    // without one.
    for (const char c : help) {
        out += c;
        if (c == '\n')
            out += indent;
    }
    out += '\n';
}

std::string MakeUsageText()
{
    std::string usage;
    for (const Command &command : Commands()) {
        for (const CommandForm &form : command.forms) {
            // The later lines begin with 7 blanks, the width of "Usage: ", so that the program's
            // name lines up.
            usage += usage.empty() ? "Usage: velkaris-calc" : "       velkaris-calc";
            const unsigned options = command.options | form.options;
            for (const BracketedOption &option : kBracketedOptions) {
                if ((options & option.options) == option.options && !(options & option.unless)) {
                    usage += ' ';
                    usage += option.usage;
                }
            }
            // For the command days, a form whose `before` is "--dataset KEY" gives --dataset KEY
            // days. A part that is absent must be "" and not null, since its first character is
            // read.
            for (const char *part : {form.before, command.name, form.after}) {
                if (*part) {
                    usage += ' ';
                    usage += part;
                }
            }
            usage += '\n';
        }
    }
    return usage;
}

std::string MakeHelpText()
{
    std::string help(kIntroduction);
    for (const Command &command : Commands())
        AppendEntry(help, command.name, 8, command.help);
    help += kOptionsHelp;
    help += DataSetsHelp();
    help += kExitStatus;
    return help;
}

} // namespace

const std::string &UsageText()
{
    // A static of the function, so the command table is walked for the usage once and the returned
    // reference stays valid for later calls.
    static const std::string text = MakeUsageText();
    return text;
}

const std::string &HelpText()
{
    // Also keeps the English catalogue from being loaded here until the help is first asked for,
    // and from being loaded again after that.
    static const std::string text = MakeHelpText();
    return text;
}

} // namespace velkaris
