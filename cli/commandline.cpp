#include "cli/commandline.h"

#include "cli/output.h"
#include "core/model/datasets.h"
#include "core/model/numbererror.h"
#include "core/text/numbertext.h"
#include "core/model/ptolemyroute.h"

#include <optional>

namespace velkaris {

const char kUsageText[] =
    "Usage: velkaris-calc [--notation] [--seasons] [--anomaly] days SPRING SUMMER YEAR\n"
    "       velkaris-calc [--notation] [--seasons] [--anomaly] --dataset KEY days\n"
    "       velkaris-calc [--notation] [--seasons] [--anomaly] angles SPRING SUMMER YEAR\n"
    "       velkaris-calc split VALUE\n"
    "       velkaris-calc join PARTS MINUTES SECONDS THIRDS FOURTHS FIFTHS\n"
    "       velkaris-calc [--notation] [--seasons] [--anomaly] table [FILE|-]\n"
    "       velkaris-calc [--notation] [--step S] anomaly days|angles SPRING SUMMER YEAR\n"
    "       velkaris-calc [--notation] [--step S] anomaly --eks2 E\n"
    "       velkaris-calc [--notation] seasons EKS2 ALFA_A [YEAR]\n"
    "       velkaris-calc [--ptolemy [--places N] [--cut]] [--format tsv|markdown|html] steps days|angles SPRING SUMMER YEAR\n"
    "       velkaris-calc [--ptolemy [--places N] [--cut]] [--format tsv|markdown|html] --dataset KEY steps\n"
    "       velkaris-calc datasets\n"
    "       velkaris-calc dataset KEY\n"
    "       velkaris-calc epoch YEAR\n"
    "       velkaris-calc epochs FROM TO STEP\n";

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
    "  steps     the calculation step by step: KEY, STEP, FORMULA (with the numbers\n"
    "            put in), VALUE and NOTATION for each of the thirteen values; a\n"
    "            step that fails ends the list with a line error KEY REASON\n"
    "  datasets  the classical data sets, one line each: KEY<TAB>NAME\n"
    "  dataset   the set's spring_days, summer_days and year_days, the model\n"
    "            that days computes from them, and each figure that its source\n"
    "            prints, as printed_KEY in the source's notation\n"
    "            (printed_eccentricity 2;29,30)\n"
    "  epoch     the seasons of YEAR (-1000 to 3000; 0 is 1 BC) by modern theory,\n"
    "            spring_days, summer_days, autumn_days, winter_days and\n"
    "            year_days, then the model that days computes from them\n"
    "  epochs    the same for FROM, FROM + STEP, ... up to TO, one tab-separated\n"
    "            row a year under a header line\n"
    "\n"
    "  --notation  every value also in sexagesimal notation, rounded to the nearest\n"
    "              fifth (65;25,43,37,16,21),\n"
    "              and eks2_parts, the eccentricity in parts of a radius of 60\n"
    "  --seasons   also the autumn and winter that the model predicts\n"
    "  --anomaly   also max_equation, the greatest equation asin(Eks2), and\n"
    "              max_equation_at, its mean anomaly\n"
    "  --eks2 E    anomaly: the eccentricity itself instead of a season set\n"
    "  --step S    anomaly: arguments 0, S, 2S, ... up to 180 instead, at most\n"
    "              10000000 rows\n"
    "  --ptolemy   steps: Ptolemy's route in his arithmetic, KEY, STEP, PTOLEMY\n"
    "              (in notation) and EXACT, with his table of chords (Almagest I.11),\n"
    "              and PRINTED for a data set's days\n"
    "  --places N  steps --ptolemy: N places after the semicolon, 1 to 4 (1)\n"
    "  --cut       steps --ptolemy: each step cut instead of rounded to the nearest\n"
    "  --format F  steps: tsv, or a worked solution in markdown or html\n"
    "  --dataset KEY  days and steps: the set's days instead of SPRING SUMMER YEAR\n"
    "  -h, --help  this text\n"
    "  -V, --version  the version\n"
    "  --          ends the options (for a negative first value)\n"
    "\n"
    "Numbers are read and written in the locale of LC_ALL, LC_NUMERIC or LANG.\n"
    "Any real number may also be given in the historians' notation, 93;8,30 or\n"
    "93°8′30″ (93°8'30\"): velkaris-calc angles '93;9' '91;11' '365;14,48'.\n"
    "\n"
    "The data sets: callippus, Callippus's seasons from the \"Art of Eudoxus\"\n"
    "papyrus; hipparchus, Hipparchus's as Ptolemy gives them, Almagest III.4\n"
    "(Heiberg 1898, pp. 233-239); battani, al-Battani's as Copernicus gives them,\n"
    "De revolutionibus III.16. The modern seasons follow J. Meeus, Astronomical\n"
    "Algorithms (2nd ed., 1998), chapter 27.\n"
    "Exit status: 0 success, 1 a number, a KEY, a YEAR or a STEP was wrong or a\n"
    "calculation failed, or reading or writing failed, 2 a usage error.\n";

namespace {

CommandLine Usage(const QString &problem)
{
    CommandLine line;
    line.outcome = CommandLine::Outcome::UsageError;
    line.problem = problem;
    return line;
}

// The count of places of --places: 1 to 4.
std::optional<int> PlacesOf(const QString &text)
{
    try {
        const int32_t places = TextToInt32(text);
        if (places >= kPtolemyMinPlaces && places <= kPtolemyMaxPlaces)
            return places;
    } catch (const NumberError &) {
    }
    return std::nullopt;
}

CommandLine BadArgument(const QString &problem)
{
    CommandLine line = Usage(problem);
    line.outcome = CommandLine::Outcome::BadArgument;
    return line;
}

// The set of the key, or the message that names the known keys.
const DataSet *LookUpDataSet(const QString &key, QString &problem)
{
    if (const DataSet *set = FindDataSet(key.toStdString()))
        return set;
    QStringList keys;
    for (const DataSet &set : DataSets())
        keys << QString::fromLatin1(set.key);
    problem = QStringLiteral("KEY ") + Quoted(key) + QStringLiteral(" is no data set; the sets are ")
        + keys.join(QStringLiteral(", "));
    return nullptr;
}

// days or angles, then SPRING SUMMER YEAR.
bool IsSeasonSet(const QStringList &words)
{
    return words.size() == 4 && (words[0] == QLatin1String("days") || words[0] == QLatin1String("angles"));
}

bool IsOption(const QString &argument)
{
    return argument.startsWith(QLatin1String("--")) || argument == QLatin1String("-h")
        || argument == QLatin1String("-V");
}

// The options that go with the command, and the number of its words.
QString ProblemOf(const CommandLine &line, bool withDataSet)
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
    if ((line.ptolemy || line.format != CommandLine::Format::Tsv) && c != QLatin1String("steps"))
        return QStringLiteral("--ptolemy and --format go with steps");
    if (withDataSet && c != QLatin1String("days") && c != QLatin1String("steps"))
        return QStringLiteral("--dataset goes with days and steps");
    if (withDataSet)
        return n == 0 ? QString() : QStringLiteral("--dataset KEY takes the place of SPRING SUMMER YEAR");
    if (c == QLatin1String("steps"))
        return IsSeasonSet(line.words) ? QString() : QStringLiteral("steps takes days or angles SPRING SUMMER YEAR");
    if (c == QLatin1String("anomaly")) {
        if (line.eks2 ? n != 0 : !IsSeasonSet(line.words))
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
    if (c == QLatin1String("datasets"))
        return n == 0 ? QString() : QStringLiteral("datasets takes no argument");
    if (c == QLatin1String("dataset"))
        return n == 1 ? QString() : QStringLiteral("dataset takes one KEY");
    if (c == QLatin1String("epoch"))
        return n == 1 ? QString() : QStringLiteral("epoch takes one YEAR");
    if (c == QLatin1String("epochs"))
        return n == 3 ? QString() : QStringLiteral("epochs takes FROM TO STEP");
    return QStringLiteral("unknown command ") + Quoted(c);
}

} // namespace

CommandLine ParseCommandLine(const QStringList &arguments)
{
    CommandLine line;
    QStringList words;
    std::optional<QString> dataSetKey;
    bool optionsEnded = false;
    std::optional<QString> places;
    bool cut = false;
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
        } else if (argument == QLatin1String("--eks2") || argument == QLatin1String("--step")
                   || argument == QLatin1String("--dataset")) {
            if (i + 1 == arguments.size())
                return Usage(argument + QStringLiteral(" takes a value"));
            std::optional<QString> *value = &dataSetKey;
            if (argument == QLatin1String("--eks2"))
                value = &line.eks2;
            else if (argument == QLatin1String("--step"))
                value = &line.step;
            *value = arguments[++i];
        } else if (argument == QLatin1String("--ptolemy")) {
            line.ptolemy = true;
        } else if (argument == QLatin1String("--cut")) {
            cut = true;
        } else if (argument == QLatin1String("--places") || argument == QLatin1String("--format")) {
            if (i + 1 == arguments.size())
                return Usage(argument + QStringLiteral(" takes a value"));
            const QString &value = arguments[++i];
            if (argument == QLatin1String("--places")) {
                places = value;
            } else if (value == QLatin1String("tsv")) {
                line.format = CommandLine::Format::Tsv;
            } else if (value == QLatin1String("markdown")) {
                line.format = CommandLine::Format::Markdown;
            } else if (value == QLatin1String("html")) {
                line.format = CommandLine::Format::Html;
            } else {
                return Usage(QStringLiteral("--format takes tsv, markdown or html"));
            }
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
    if ((places || cut) && !line.ptolemy)
        return Usage(QStringLiteral("--places and --cut go with steps --ptolemy"));
    line.cut = cut;
    if (places) {
        const std::optional<int> count = PlacesOf(*places);
        if (!count)
            return Usage(QStringLiteral("--places takes a whole number from 1 to 4"));
        line.places = *count;
    }
    if (words.isEmpty())
        return Usage(QStringLiteral("no command given"));
    line.command = words.takeFirst();
    line.words = words;
    if (const QString problem = ProblemOf(line, dataSetKey.has_value()); !problem.isEmpty())
        return Usage(problem);
    if (dataSetKey || line.command == QLatin1String("dataset")) {
        QString problem;
        line.dataSet = LookUpDataSet(dataSetKey ? *dataSetKey : line.words[0], problem);
        if (!line.dataSet)
            return BadArgument(problem);
    }
    if (dataSetKey) {
        line.words = DataSetWords(*line.dataSet);
        if (line.command == QLatin1String("steps"))
            line.words.prepend(QStringLiteral("days"));
    }
    return line;
}

QStringList DataSetWords(const DataSet &set)
{
    return {DoubleToText(set.spring.days), DoubleToText(set.summer.days), DoubleToText(set.year.days)};
}

} // namespace velkaris
