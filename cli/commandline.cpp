#include "cli/commandline.h"

#include "cli/output.h"

const char kUsageText[] =
    "Usage: velkaris-calc [--notation] [--seasons] [--anomaly] days SPRING SUMMER YEAR\n"
    "       velkaris-calc [--notation] [--seasons] [--anomaly] angles SPRING SUMMER YEAR\n"
    "       velkaris-calc split VALUE\n"
    "       velkaris-calc join PARTS MINUTES SECONDS THIRDS FOURTHS FIFTHS\n"
    "       velkaris-calc [--notation] [--seasons] [--anomaly] table [FILE|-]\n"
    "       velkaris-calc [--notation] [--step S] anomaly days|angles SPRING SUMMER YEAR\n"
    "       velkaris-calc [--notation] [--step S] anomaly --eks2 E\n"
    "       velkaris-calc [--notation] seasons EKS2 ALFA_A [YEAR]\n";

const char kHelpText[] =
    "\n"
    "The orbit of the Sun's simple eccentric from the lengths of spring and summer,\n"
    "as the Velkaris window computes it; every text is the one the window shows.\n"
    "\n"
    "  days      SPRING and SUMMER in days, in a year of YEAR days\n"
    "  angles    SPRING and SUMMER as arcs in degrees, with the year in days\n"
    "            Both print one line per field, KEY<TAB>TEXT, in the order the\n"
    "            window writes them.\n"
    "  split     the six sexagesimal places of VALUE, cut toward zero\n"
    "  join      the value of six sexagesimal places, as \"60->10\" writes it\n"
    "  table     reads lines MODE<TAB>SPRING<TAB>SUMMER<TAB>YEAR (MODE days or\n"
    "            angles) from FILE or standard input and writes a tab-separated\n"
    "            table, one row per line; a line that fails fills the error\n"
    "            column (\"line 7: ...\") and the run goes on. It reads what\n"
    "            spreadsheets save: UTF-8, or UTF-16 after its byte-order mark;\n"
    "            CRLF line ends; cells in double quotes (\"\" is a quote); empty\n"
    "            cells after the fourth. Empty lines and a first line whose\n"
    "            first cell is mode, in any case, are skipped\n"
    "  anomaly   the table of the Sun's anomaly: for each mean anomaly (6, 12, ...\n"
    "            90, then 93, 96, ... 180 degrees) the argument, 360 less it, and\n"
    "            the equation atan(Eks2 sin a / (1 + Eks2 cos a)) in degrees, for\n"
    "            the Eks2 of a season set or of --eks2 E\n"
    "  seasons   the four arcs of mean motion between the equinoxes and solstices\n"
    "            of the model EKS2, ALFA_A, and the seasons in days of YEAR\n"
    "            (365,25 when left out)\n"
    "\n"
    "  --notation  every value also in sexagesimal notation (65;25,43,37,16,20),\n"
    "              and eks2_parts, the eccentricity in parts of a radius of 60\n"
    "  --seasons   also the autumn and winter that the model predicts\n"
    "  --anomaly   also max_equation, the greatest equation asin(Eks2), and\n"
    "              max_equation_at, its mean anomaly\n"
    "  --eks2 E    anomaly: the eccentricity itself instead of a season set\n"
    "  --step S    anomaly: arguments 0, S, 2S, ... up to 180 instead, at most\n"
    "              10000000 rows\n"
    "  -h, --help  this text\n"
    "  -V, --version  the version\n"
    "  --          ends the options (for a negative first value)\n"
    "\n"
    "Numbers are read and written in the locale of LC_ALL, LC_NUMERIC or LANG.\n"
    "Any real number may also be given in the historians' notation, 93;8,30 or\n"
    "93°8′30″ (93°8'30\"): velkaris-calc angles '93;9' '91;11' '365;14,48'.\n"
    "Exit status: 0 success, 1 a number or a calculation failed, or reading or\n"
    "writing failed, 2 a usage error.\n";

namespace {

CommandLine Usage(const QString &problem)
{
    CommandLine line;
    line.outcome = CommandLine::Outcome::UsageError;
    line.problem = problem;
    return line;
}

bool IsOption(const QString &argument)
{
    return argument.startsWith(QLatin1String("--")) || argument == QLatin1String("-h")
        || argument == QLatin1String("-V");
}

// The options that go with the command, and the number of its words.
QString ProblemOf(const CommandLine &line)
{
    const QString &c = line.command;
    const qsizetype n = line.words.size();
    const bool orbit = c == QLatin1String("days") || c == QLatin1String("angles");
    const bool table = c == QLatin1String("table");
    const bool tables = c == QLatin1String("anomaly") || c == QLatin1String("seasons");
    if ((line.seasons || line.anomaly) && !orbit && !table)
        return QStringLiteral("--seasons and --anomaly go with days, angles and table");
    if (line.notation && !orbit && !table && !tables)
        return QStringLiteral("--notation goes with days, angles, table, anomaly and seasons");
    if ((line.eks2 || line.step) && c != QLatin1String("anomaly"))
        return QStringLiteral("--eks2 and --step go with anomaly");
    if (c == QLatin1String("anomaly")) {
        const bool seasonSet = n == 4
            && (line.words[0] == QLatin1String("days") || line.words[0] == QLatin1String("angles"));
        if (line.eks2 ? n != 0 : !seasonSet)
            return QStringLiteral("anomaly takes days or angles SPRING SUMMER YEAR, or --eks2 E alone");
        return {};
    }
    if (c == QLatin1String("seasons"))
        return n == 2 || n == 3 ? QString() : QStringLiteral("seasons takes EKS2 ALFA_A [YEAR]");
    if (orbit)
        return n == 3 ? QString() : QStringLiteral("days and angles take SPRING SUMMER YEAR");
    if (c == QLatin1String("split"))
        return n == 1 ? QString() : QStringLiteral("split takes one VALUE");
    if (c == QLatin1String("join"))
        return n == 6 ? QString() : QStringLiteral("join takes six places");
    if (table)
        return n <= 1 ? QString() : QStringLiteral("table reads one FILE, or standard input");
    return QStringLiteral("unknown command ") + Quoted(c);
}

} // namespace

CommandLine ParseCommandLine(const QStringList &arguments)
{
    CommandLine line;
    QStringList words;
    bool optionsEnded = false;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString &argument = arguments[i];
        if (optionsEnded || !IsOption(argument)) {
            if (!optionsEnded && words.isEmpty() && argument.size() > 1 && argument[0] == u'-')
                return Usage(QStringLiteral("unknown option ") + Printable(argument));
            words << argument;
        } else if (argument == QLatin1String("--")) {
            optionsEnded = true;
        } else if (argument == QLatin1String("--notation")) {
            line.notation = true;
        } else if (argument == QLatin1String("--seasons")) {
            line.seasons = true;
        } else if (argument == QLatin1String("--anomaly")) {
            line.anomaly = true;
        } else if (argument == QLatin1String("--eks2") || argument == QLatin1String("--step")) {
            if (i + 1 == arguments.size())
                return Usage(argument + QStringLiteral(" takes a value"));
            (argument == QLatin1String("--eks2") ? line.eks2 : line.step) = arguments[++i];
        } else if (argument == QLatin1String("--help") || argument == QLatin1String("-h")) {
            line.outcome = CommandLine::Outcome::Help;
            return line;
        } else if (argument == QLatin1String("--version") || argument == QLatin1String("-V")) {
            line.outcome = CommandLine::Outcome::Version;
            return line;
        } else {
            return Usage(QStringLiteral("unknown option ") + Printable(argument));
        }
    }
    if (words.isEmpty())
        return Usage(QStringLiteral("no command given"));
    line.command = words.takeFirst();
    line.words = words;
    if (const QString problem = ProblemOf(line); !problem.isEmpty())
        return Usage(problem);
    return line;
}
