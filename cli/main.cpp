// velkaris-calc: the calculations of the Velkaris window from the command
// line, printing exactly the texts that the window shows.

#include "cli/anomaly.h"
#include "cli/orbitreport.h"
#include "cli/table.h"
#include "core/numbererror.h"
#include "core/numbertext.h"
#include "core/sexagesimal.h"
#include "version.h"

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QStringList>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace {

enum ExitStatus { kSuccess = 0, kFailure = 1, kUsage = 2 };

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
    "            column and the run goes on. A byte-order mark, empty lines and\n"
    "            a first line that begins with the cell mode are skipped\n"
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
    "  --step S    anomaly: arguments 0, S, 2S, ... up to 180 instead\n"
    "  -h, --help  this text\n"
    "  -V, --version  the version\n"
    "  --          ends the options (for a negative first value)\n"
    "\n"
    "Numbers are read and written in the locale of LC_ALL, LC_NUMERIC or LANG.\n"
    "Any real number may also be given in the historians' notation, 93;8,30 or\n"
    "93°8′30″ (93°8'30\"): velkaris-calc angles '93;9' '91;11' '365;14,48'.\n"
    "Exit status: 0 success, 1 a number or a calculation failed, or reading or\n"
    "writing failed, 2 a usage error.\n";

void Print(std::FILE *stream, const QString &text)
{
    const QByteArray bytes = text.toLocal8Bit();
    std::fwrite(bytes.constData(), 1, bytes.size(), stream);
}

int UsageError(const char *problem)
{
    std::fprintf(stderr, "velkaris-calc: %s\n%s", problem, kUsageText);
    return kUsage;
}


int RunOrbit(SeasonMode mode, const QStringList &args, const ReportOptions &options)
{
    const OrbitReport report = ReportOrbit(mode, args[0], args[1], args[2], options);
    std::string out;
    for (const ReportField &field : report.fields) {
        out += field.key;
        out += '\t';
        AppendNumberText(out, field.value);
        if (options.notation) {
            out += '\t';
            AppendSexagesimalNotation(out, field.value);
        }
        out += '\n';
    }
    std::fwrite(out.data(), 1, out.size(), stdout);
    // Out before the message, if any, on stderr.
    if (FlushStandardOutput())
        return kFailure;
    return report.error.isEmpty() ? kSuccess : ReportFailure(report.error);
}

int RunSplit(const QString &text)
{
    try {
        TextToDouble(text);
    } catch (const NumberError &) {
        return ReportFailure(QStringLiteral("VALUE ") + Quoted(text) + QStringLiteral(" is not a valid number"));
    }
    double value = 0;
    Sexagesimal record;
    QStringList places;
    try {
        SplitSexagesimalText(text, value, record,
                             [&places](SexagesimalPlace, const QString &place) { places << place; });
    } catch (const NumberError &) {
        return ReportFailure(QStringLiteral("VALUE ") + Quoted(text) + QStringLiteral(" has a whole part beyond 32 bits"));
    }
    Print(stdout, places.join(QLatin1Char(' ')) + QLatin1Char('\n'));
    return kSuccess;
}

int RunJoin(const QStringList &args)
{
    static const char *const names[] = {"PARTS", "MINUTES", "SECONDS", "THIRDS", "FOURTHS", "FIFTHS"};
    Sexagesimal r;
    int16_t *lower[] = {&r.Minutes, &r.Seconds, &r.Thirds, &r.Fourths, &r.Fifths};
    for (int i = 0; i < 6; ++i) {
        try {
            if (i == 0)
                r.Parts = TextToInt32(args[0]);
            else
                *lower[i - 1] = TextToInt16(args[i]);
        } catch (const NumberError &) {
            return ReportFailure(QString::fromLatin1(names[i]) + QLatin1Char(' ') + Quoted(args[i])
                           + (i == 0 ? QStringLiteral(" is not a whole number of 32 bits")
                                     : QStringLiteral(" is not a whole number of 16 bits")));
        }
    }
    Print(stdout, DoubleToText(JoinSexagesimal(r)) + QLatin1Char('\n'));
    return kSuccess;
}

int RunTableOf(const QString &file, const ReportOptions &options)
{
    const bool fromStdin = file.isEmpty() || file == QLatin1String("-");
    const QString inputName = fromStdin ? QStringLiteral("standard input") : file;
    std::FILE *in = fromStdin ? stdin : std::fopen(QFile::encodeName(file).constData(), "r");
    if (!in)
        return ReportFailure(QStringLiteral("cannot open ") + inputName + QStringLiteral(": ") + ErrorText(errno));
    static char buffer[1 << 16];
    std::setvbuf(stdout, buffer, _IOFBF, sizeof buffer);
    const TableRun run = RunTable(in, stdout, options);
    if (!fromStdin)
        std::fclose(in);
    if (run.writeError)
        return ReportWriteFailure(run.writeError);
    if (run.readError)
        return ReportFailure(QStringLiteral("cannot read ") + inputName + QStringLiteral(": ") + ErrorText(run.readError));
    return run.allComputed ? kSuccess : kFailure;
}

int Run(int argc, char *argv[]);

} // namespace

// Whatever the command printed must reach its destination: a write that
// failed, now or earlier, turns success into failure with a message, as in
// the tools of coreutils. (With SIGPIPE at its default, a closed pipe has
// ended the program quietly before this.)
int main(int argc, char *argv[])
{
    const int status = Run(argc, argv);
    if (FlushStandardOutput())
        return kFailure;
    if (std::fclose(stdout) != 0)
        return ReportWriteFailure(errno);
    return status;
}

namespace {

int Run(int argc, char *argv[])
{
    ReportOptions options;
    AnomalyOptions anomaly;
    QStringList words;
    bool optionsEnded = false;
    for (int i = 1; i < argc; ++i) {
        const char *arg = argv[i];
        // Long options and -h and -V; any other word that starts with a dash
        // is a value ("-2,5", "-inf", "-0;30"), or an unknown option where
        // the command should stand.
        const bool isOption = std::strncmp(arg, "--", 2) == 0 || std::strcmp(arg, "-h") == 0
            || std::strcmp(arg, "-V") == 0;
        if (optionsEnded || !isOption) {
            if (!optionsEnded && words.isEmpty() && arg[0] == '-' && arg[1] != '\0') {
                std::fprintf(stderr, "velkaris-calc: unknown option %s\n%s", arg, kUsageText);
                return kUsage;
            }
            words << QString::fromLocal8Bit(arg);
        } else if (std::strcmp(arg, "--") == 0) {
            optionsEnded = true;
        } else if (std::strcmp(arg, "--notation") == 0) {
            options.notation = true;
        } else if (std::strcmp(arg, "--seasons") == 0) {
            options.seasons = true;
        } else if (std::strcmp(arg, "--anomaly") == 0) {
            options.anomaly = true;
        } else if (std::strcmp(arg, "--eks2") == 0 || std::strcmp(arg, "--step") == 0) {
            if (i + 1 == argc)
                return UsageError(qPrintable(QStringLiteral("%1 takes a value").arg(QLatin1String(arg))));
            (arg[2] == 'e' ? anomaly.eks2 : anomaly.step) = QString::fromLocal8Bit(argv[++i]);
        } else if (std::strcmp(arg, "--help") == 0 || std::strcmp(arg, "-h") == 0) {
            std::fputs(kUsageText, stdout);
            std::fputs(kHelpText, stdout);
            return kSuccess;
        } else if (std::strcmp(arg, "--version") == 0 || std::strcmp(arg, "-V") == 0) {
            std::puts("velkaris-calc " VELKARIS_VERSION);
            return kSuccess;
        } else {
            std::fprintf(stderr, "velkaris-calc: unknown option %s\n%s", arg, kUsageText);
            return kUsage;
        }
    }
    if (words.isEmpty())
        return UsageError("no command given");

    const QString command = words.takeFirst();
    const bool orbit = command == QLatin1String("days") || command == QLatin1String("angles");
    const bool table = command == QLatin1String("table");
    const bool tables = command == QLatin1String("anomaly") || command == QLatin1String("seasons");
    if ((options.seasons || options.anomaly) && !orbit && !table)
        return UsageError("--seasons and --anomaly go with days, angles and table");
    if (options.notation && !orbit && !table && !tables)
        return UsageError("--notation goes with days, angles, table, anomaly and seasons");
    if ((anomaly.eks2 || anomaly.step) && command != QLatin1String("anomaly"))
        return UsageError("--eks2 and --step go with anomaly");
    if (command == QLatin1String("anomaly")) {
        anomaly.notation = options.notation;
        const bool seasonSet = words.size() == 4
            && (words[0] == QLatin1String("days") || words[0] == QLatin1String("angles"));
        if (anomaly.eks2 ? !words.isEmpty() : !seasonSet)
            return UsageError("anomaly takes days or angles SPRING SUMMER YEAR, or --eks2 E alone");
        return RunAnomaly(words, anomaly);
    }
    if (command == QLatin1String("seasons")) {
        if (words.size() != 2 && words.size() != 3)
            return UsageError("seasons takes EKS2 ALFA_A [YEAR]");
        return RunSeasons(words, options.notation);
    }
    if (orbit) {
        if (words.size() != 3)
            return UsageError("days and angles take SPRING SUMMER YEAR");
        return RunOrbit(command == QLatin1String("days") ? SeasonMode::Days : SeasonMode::Angles,
                        words, options);
    }
    if (command == QLatin1String("split")) {
        if (words.size() != 1)
            return UsageError("split takes one VALUE");
        return RunSplit(words[0]);
    }
    if (command == QLatin1String("join")) {
        if (words.size() != 6)
            return UsageError("join takes six places");
        return RunJoin(words);
    }
    if (command == QLatin1String("table")) {
        if (words.size() > 1)
            return UsageError("table reads one FILE, or standard input");
        return RunTableOf(words.isEmpty() ? QString() : words[0], options);
    }
    return UsageError(qPrintable(QStringLiteral("unknown command ") + Quoted(command)));
}

} // namespace
