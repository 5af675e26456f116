// velkaris-calc: the calculations of the Velkaris window from the command
// line, printing exactly the texts that the window shows.

#include "cli/anomaly.h"
#include "cli/commandline.h"
#include "cli/datasets.h"
#include "cli/epochs.h"
#include "cli/orbitreport.h"
#include "cli/output.h"
#include "cli/steps.h"
#include "cli/table.h"
#include "core/fieldtext.h"
#include "core/interfacelanguage.h"
#include "core/notation.h"
#include "core/numbererror.h"
#include "core/numbertext.h"
#include "version.h"

#include <QCoreApplication>
#include <QFile>
#include <QLocale>
#include <QString>
#include <QStringList>

#include <cerrno>
#include <clocale>
#include <cstdio>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

namespace {

enum ExitStatus { kSuccess = 0, kFailure = 1, kUsage = 2 };

void Print(std::FILE *stream, const QString &text)
{
    const QByteArray bytes = text.toLocal8Bit();
    std::fwrite(bytes.constData(), 1, bytes.size(), stream);
}

int RunOrbit(SeasonMode mode, const QStringList &args, const ReportOptions &options)
{
    const OrbitReport report = ReportOrbit(mode, args[0], args[1], args[2], options);
    std::string out;
    AppendReportLines(out, report, options.notation);
    std::fwrite(out.data(), 1, out.size(), stdout);
    // Out before the message, if any, on stderr.
    if (FlushStandardOutput())
        return kFailure;
    return report.error.isEmpty() ? kSuccess : ReportFailure(report.error);
}

int RunSplit(const QString &text)
{
    FieldNumber number;
    try {
        number = ReadFieldNumber(text);
    } catch (const NumberError &) {
        return ReportFailure(QStringLiteral("VALUE ") + Quoted(text) + QStringLiteral(" is not a valid number"));
    }
    double value = 0;
    Sexagesimal record;
    try {
        PlacesOfFieldNumber(number, value, record);
    } catch (const NumberError &) {
        return ReportFailure(QStringLiteral("VALUE ") + Quoted(text) + QStringLiteral(" has a whole part beyond 32 bits"));
    }
    QStringList places;
    ShowPlaces(record, [&places](SexagesimalPlace, const QString &place) { places << place; });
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

int Run(const CommandLine &line)
{
    switch (line.outcome) {
    case CommandLine::Outcome::Help:
        if (WriteStandardOutput(kUsageText) || WriteStandardOutput(kHelpText))
            return kFailure;
        return kSuccess;
    case CommandLine::Outcome::Version:
        std::puts("velkaris-calc " VELKARIS_VERSION);
        return kSuccess;
    case CommandLine::Outcome::UsageError:
        Print(stderr, QStringLiteral("velkaris-calc: ") + line.problem + QLatin1Char('\n'));
        std::fputs(kUsageText, stderr);
        return kUsage;
    case CommandLine::Outcome::BadArgument:
        return ReportFailure(line.problem);
    case CommandLine::Outcome::Run:
        break;
    }

    const ReportOptions options{line.notation, line.seasons, line.anomaly};
    const QString &command = line.command;
    if (command == QLatin1String("anomaly"))
        return RunAnomaly(line.words, {line.notation, line.eks2, line.step});
    if (command == QLatin1String("seasons"))
        return RunSeasons(line.words, line.notation);
    if (command == QLatin1String("days"))
        return RunOrbit(SeasonMode::Days, line.words, options);
    if (command == QLatin1String("angles"))
        return RunOrbit(SeasonMode::Angles, line.words, options);
    if (command == QLatin1String("datasets"))
        return RunDataSets();
    if (command == QLatin1String("dataset"))
        return RunDataSet(*line.dataSet);
    if (command == QLatin1String("epoch"))
        return RunEpoch(line.words[0]);
    if (command == QLatin1String("epochs"))
        return RunEpochs(line.words);
    if (command == QLatin1String("split"))
        return RunSplit(line.words[0]);
    if (command == QLatin1String("join"))
        return RunJoin(line.words);
    if (command == QLatin1String("steps"))
        return RunSteps(line);
    return RunTableOf(line.words.value(0), options);
}

// Qt's event loop opens descriptors of its own when the application object
// is made, which would take the number of a standard stream that the caller
// closed: a write to a closed standard output would then go astray instead
// of failing. Opens /dev/null in each closed one, to close again once the
// application object exists, and returns those.
std::vector<int> HoldClosedStandardStreams()
{
    std::vector<int> held;
    for (int stream : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
        if (::fcntl(stream, F_GETFD) != -1 || errno != EBADF)
            continue;
        const int descriptor = ::open("/dev/null", O_RDWR | O_CLOEXEC);
        if (descriptor == stream)
            held.push_back(descriptor);
        else if (descriptor != -1)
            ::close(descriptor);
    }
    return held;
}

} // namespace

// Whatever the command printed must reach its destination: a write that
// failed, now or earlier, turns success into failure with a message, as in
// the tools of coreutils. (With SIGPIPE at its default, a closed pipe has
// ended the program quietly before this.)
int main(int argc, char *argv[])
{
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    // The texts of the core (names of steps and of data sets) in the language
    // that the window would speak; the program's own messages stay English.
    // Qt is given no arguments to read, and the C library keeps its "C"
    // locale, which Qt sets from the environment, so that strerror's
    // messages stay English too.
    int qtArgc = 1;
    const std::vector<int> heldStreams = HoldClosedStandardStreams();
    QCoreApplication app(qtArgc, argv);
    for (int descriptor : heldStreams)
        ::close(descriptor);
    std::setlocale(LC_ALL, "C");
    InstallInterfaceLanguage(ChooseInterfaceLanguage(QLocale::system().uiLanguages()));
    const int status = Run(ParseCommandLine(arguments));
    if (FlushStandardOutput())
        return kFailure;
    if (std::fclose(stdout) != 0)
        return ReportWriteFailure(errno);
    return status;
}
