// velkaris-calc's command line, its arguments split at NUL bytes as the
// system hands them over: a command to run is one that the program knows,
// with the words that it takes and only options that go with it; a usage
// error says why in one line of valid UTF-16; help and version were asked.

#include "fuzzcheck.h"

#include "cli/commandline.h"
#include "cli/commandparser.h"

#include <QByteArray>
#include <QStringList>

#include <cstdint>

using namespace velkaris;

namespace {

bool IsOneOf(const QString &word, std::initializer_list<const char *> choices)
{
    for (const char *choice : choices)
        if (word == QLatin1StringView(choice))
            return true;
    return false;
}

// The command with as many words as it takes, and its options.
bool IsRunnable(const CommandLine &line)
{
    const QString &c = line.command;
    const qsizetype n = line.words.size();
    const bool orbit = IsOneOf(c, {"days", "angles"});
    const bool sunSteps = c == u"steps" && n == 2 && line.words[0] == u"sun";
    const bool sun = IsOneOf(c, {"sun", "suns", "equinoxes"}) || sunSteps;
    if ((line.seasons || line.anomaly) && !orbit && c != u"table")
        return false;
    if (line.notation && !orbit && !IsOneOf(c, {"table", "anomaly", "seasons", "sun", "suns", "fit-table"}))
        return false;
    if ((line.eks2 || line.step) && c != u"anomaly")
        return false;
    if (line.ptolemy && c != u"steps")
        return false;
    if (line.format != CommandLine::Format::Tsv && !IsOneOf(c, {"steps", "fit-table"}))
        return false;
    // fit-table's options with it alone, its places those that it takes.
    if (line.fit.any() && c != u"fit-table")
        return false;
    if (line.fit.entryPlaces && (*line.fit.entryPlaces < 0 || *line.fit.entryPlaces > 5))
        return false;
    if ((line.cut || line.places != 1) && !line.ptolemy && !sunSteps)
        return false;
    if (line.places < 1 || line.places > 4)
        return false;
    // The Sun's options with the Sun's commands; --model and --equinox together.
    if (line.calendar && !sun && c != u"date")
        return false;
    if ((line.model || line.equinox) && (!sun || !line.model || !line.equinox))
        return false;
    // A data set only where --dataset KEY names one, in place of the words.
    if (line.dataSet && (!IsOneOf(c, {"days", "steps"}) || line.words.size() != (c == u"steps" ? 4 : 3)))
        return false;
    if (c == u"anomaly")
        return line.eks2 ? n == 0 : n == 4 && IsOneOf(line.words[0], {"days", "angles"});
    if (c == u"steps")
        return sunSteps || (n == 4 && IsOneOf(line.words[0], {"days", "angles"}));
    return (orbit && n == 3) || (c == u"split" && n == 1) || (c == u"join" && n == 6)
        || (c == u"table" && n <= 1) || (c == u"seasons" && (n == 2 || n == 3))
        || (c == u"datasets" && n == 0) || (c == u"dataset" && n == 1) || (c == u"epoch" && n == 1)
        || (c == u"epochs" && n == 3) || (c == u"date" && n == 1) || (c == u"sun" && n == 1)
        || (c == u"suns" && n == 3) || (c == u"equinoxes" && n == 1) || (c == u"fit-table" && n == 1);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    QList<QByteArray> pieces = QByteArray(reinterpret_cast<const char *>(data), qsizetype(size)).split('\0');
    if (pieces.size() > 1 && pieces.last().isEmpty())
        pieces.removeLast(); // the NUL that ends the last argument
    QStringList arguments;
    for (const QByteArray &piece : pieces)
        arguments << QString::fromLocal8Bit(piece);

    const CommandLine line = ParseCommandLine(arguments);
    switch (line.outcome) {
    case CommandLine::Outcome::Run:
        FUZZ_CHECK(IsRunnable(line));
        break;
    case CommandLine::Outcome::UsageError:
    case CommandLine::Outcome::BadArgument:
        FUZZ_CHECK(!line.problem.isEmpty());
        FUZZ_CHECK(IsOneLine(line.problem));
        break;
    case CommandLine::Outcome::Help:
        FUZZ_CHECK(arguments.contains(u"--help") || arguments.contains(u"-h"));
        break;
    case CommandLine::Outcome::Version:
        FUZZ_CHECK(arguments.contains(u"--version") || arguments.contains(u"-V"));
        break;
    }
    return 0;
}
