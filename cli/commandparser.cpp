/*
 * Turns the arguments into a CommandLine in one pass from left to right, then checks the result as
 * a whole. ParseCommandLine parts options from words and hands --model and --equinox to helpers
 * that move its index past what they read. Checks that need the whole line wait for the end of the
 * loop, so options may stand before or after the command. ProblemOf then compares the options, as
 * bits, and the number of words with the command's row in the table. The words of a data set are
 * filled in last. The first problem found ends the parse.
 */
#include "cli/commandparser.h"

#include "cli/commands.h"
#include "cli/datasets.h"
#include "cli/output.h"
#include "core/model/datasets.h"
#include "core/model/numbererror.h"
#include "core/text/numbertext.h"
#include "core/model/ptolemyroute.h"

#include <string_view>
#include <optional>
#include <utility>

namespace velkaris {

namespace {

// Starts from a fresh CommandLine, so whatever was read before the problem is dropped.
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
    // A text that is no number and a number out of range both end as nothing, since one message
    // covers both.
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

// days or angles, then SPRING SUMMER YEAR.
bool IsSeasonSet(const QStringList &words)
{
    // The mode counts as a word here, but the command does not: "steps days 94.5 92.5 365.25"
    // leaves these four.
    return words.size() == 4 && (words[0] == QLatin1String("days") || words[0] == QLatin1String("angles"));
}

// steps sun TEXT.
bool IsSunSteps(const QString &command, const QStringList &words)
{
    // `words` must come without the command, so ParseCommandLine passes words.mid(1) while the
    // command still stands first.
    return command == QLatin1String("steps") && words.size() == 2 && words[0] == QLatin1String("sun");
}

// Other texts with one dash are words, so that a negative number such as -5 can be an argument.
bool IsOption(const QString &argument)
{
    return argument.startsWith(QLatin1String("--")) || argument == QLatin1String("-h")
        || argument == QLatin1String("-V");
}

// The options given, as CommandOptions.
unsigned OptionsOf(const CommandLine &line, bool withDataSet)
{
    // --model and --equinox share one bit, so their pairing is checked apart, in ParseCommandLine.
    // --places and --cut have no bit and are checked there too. As Tsv is the default, --format
    // tsv sets no bit.
    const std::pair<bool, CommandOption> given[] = {
        {line.notation, kNotationOption},
        {line.seasons, kSeasonsOption},
        {line.anomaly, kAnomalyOption},
        {line.step.has_value(), kStepOption},
        {line.ptolemy, kPtolemyOption},
        {line.format != CommandLine::Format::Tsv, kFormatOption},
        {line.eks2.has_value(), kEks2Option},
        {withDataSet, kDataSetOption},
        {line.calendar.has_value(), kCalendarOption},
        {line.model.has_value() || line.equinox.has_value(), kSunModelOption},
    };
    unsigned options = 0;
    for (const auto &[set, option] : given)
        options |= set ? unsigned(option) : 0u;
    return options;
}

// The options that go with the same commands, in the order that a command
// line is checked for them, as the messages name them.
struct OptionGroup {
    unsigned options;
    const char *names; // "--seasons and --anomaly"
};
// When options of several groups do not suit the command, the first such group here gives the
// message.
constexpr OptionGroup kOptionGroups[] = {
    {kSeasonsOption | kAnomalyOption, "--seasons and --anomaly"},
    {kNotationOption, "--notation"},
    {kEks2Option | kStepOption, "--eks2 and --step"},
    {kPtolemyOption | kFormatOption, "--ptolemy and --format"},
    {kDataSetOption, "--dataset"},
    {kCalendarOption, "--calendar"},
    {kSunModelOption, "--model and --equinox"},
};

constexpr const char *kModelUsage =
    "--model takes days SPRING SUMMER YEAR, angles SPRING SUMMER YEAR, dataset KEY or eccentric E APOGEE YEAR";
constexpr const char *kEquinoxUsage = "--equinox takes spring, summer, autumn or winter, then TEXT";

// The kinds of --model, with the number of words after each.
struct ModelKind {
    const char *name;
    SunModelArguments::Kind kind;
    int words;
};
// The number of words decides how far ModelAt moves the index, so it must match what kModelUsage
// tells the user.
constexpr ModelKind kModelKinds[] = {
    {"days", SunModelArguments::Kind::Days, 3},
    {"angles", SunModelArguments::Kind::Angles, 3},
    {"dataset", SunModelArguments::Kind::DataSet, 1},
    {"eccentric", SunModelArguments::Kind::Eccentric, 3},
};

// The events of --equinox by the season that each begins.
struct EquinoxKind {
    const char *name;
    SolarEvent event;
};
constexpr EquinoxKind kEquinoxKinds[] = {
    {"spring", SolarEvent::MarchEquinox},
    {"summer", SolarEvent::JuneSolstice},
    {"autumn", SolarEvent::SeptemberEquinox},
    {"winter", SolarEvent::DecemberSolstice},
};

// --model KIND WORDS... from arguments[i + 1] on; `i` moves past them.
std::optional<SunModelArguments> ModelAt(const QStringList &arguments, qsizetype &i)
{
    if (i + 1 >= arguments.size())
        return std::nullopt;
    for (const ModelKind &kind : kModelKinds) {
        if (arguments[i + 1] != QLatin1StringView(kind.name))
            continue;
        // The last word needed is at i + 1 + kind.words. With --model at 0 and "days" at 1, the
        // words are at 2 to 4, so five arguments are enough.
        if (i + 1 + kind.words >= arguments.size())
            return std::nullopt;
        SunModelArguments model{kind.kind, arguments.mid(i + 2, kind.words), QString::fromLatin1(kind.name)};
        // Leaves `i` on the last word taken, as the caller's loop adds one more: from 0 to 4 for
        // "days".
        i += 1 + kind.words;
        return model;
    }
    return std::nullopt;
}

// --equinox KIND TEXT from arguments[i + 1] on; `i` moves past them.
std::optional<EquinoxArgument> EquinoxAt(const QStringList &arguments, qsizetype &i)
{
    // Two arguments must follow, the kind and the instant, so an instant with blanks in it has to
    // come as one argument.
    if (i + 2 >= arguments.size())
        return std::nullopt;
    for (const EquinoxKind &kind : kEquinoxKinds) {
        if (arguments[i + 1] == QLatin1StringView(kind.name)) {
            EquinoxArgument equinox{kind.event, arguments[i + 2]};
            i += 2;
            return equinox;
        }
    }
    return std::nullopt;
}

// "--eks2 and --step go with anomaly": the commands that take the group's
// options, in the table's order.
QString GoesWith(const OptionGroup &group)
{
    // At least one command of the table must take the whole group, because takeLast needs a list
    // that is not empty.
    QStringList names;
    for (const Command &command : Commands()) {
        if ((command.options & group.options) == group.options)
            names << QString::fromLatin1(command.name);
    }
    // Three names a, b and c become "a, b and c"; a single name stands alone.
    const QString last = names.takeLast();
    const QString commands = names.isEmpty() ? last : names.join(QStringLiteral(", ")) + QStringLiteral(" and ") + last;
    // One option, or two that go together (--model and --equinox, a bit of one).
    const bool one = std::string_view(group.names).find(" and ") == std::string_view::npos;
    return QString::fromLatin1(group.names) + (one ? QStringLiteral(" goes with ") : QStringLiteral(" go with "))
        + commands;
}

// The options that go with the command, and the number of its words.
QString ProblemOf(const CommandLine &line, bool withDataSet)
{
    // Looked up first, since all the checks below read the command's row.
    const Command *command = FindCommand(line.command);
    if (!command)
        return QStringLiteral("unknown command ") + Quoted(line.command);
    const unsigned options = OptionsOf(line, withDataSet);
    for (const OptionGroup &group : kOptionGroups) {
        // One option of the group is enough to ask for the command to take the whole group.
        if ((options & group.options) && (command->options & group.options) != group.options)
            return GoesWith(group);
    }
    const qsizetype n = line.words.size();
    // The set's words are not in place yet, so any word here was typed beside --dataset. Returning
    // now also keeps the empty list from the count below.
    if (withDataSet)
        return n == 0 ? QString() : QStringLiteral("--dataset KEY takes the place of SPRING SUMMER YEAR");
    // An option of `instead` stands for the words, so none may be left. Otherwise the count must
    // lie within the row's limits, and a command that begins with a mode needs a full season set
    // or the form "sun TEXT".
    const bool fits = (options & command->instead)
        ? n == 0
        : n >= command->least && n <= command->most
            && (!command->modeFirst || IsSeasonSet(line.words) || IsSunSteps(line.command, line.words));
    if (!fits)
        return QString::fromLatin1(command->wrongWords);
    // The Sun's options go with steps sun only, and --ptolemy with steps of a season set.
    if (line.command == QLatin1String("steps")) {
        // Both forms of steps share one row of the table, which cannot tell them apart, so the
        // Sun's options are refused here for a season set.
        const bool sun = IsSunSteps(line.command, line.words);
        if (!sun && (options & (kSunModelOption | kCalendarOption)))
            return QStringLiteral("--model, --equinox and --calendar go with steps sun");
    }
    return QString();
}

} // namespace

// `arguments` must not include the program's name, because the first word found is taken as the
// command.
CommandLine ParseCommandLine(const QStringList &arguments)
{
    CommandLine line;
    QStringList words;
    // Kept as text until the command has been checked, so that wrong usage is reported before an
    // unknown key.
    std::optional<QString> dataSetKey;
    bool optionsEnded = false;
    // Kept as text too, because --ptolemy, which allows it, may come later on the line.
    std::optional<QString> places;
    bool cut = false;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString &argument = arguments[i];
        if (optionsEnded || !IsOption(argument)) {
            // In the command's place a dash means a mistyped option: "-x" is reported as one. A
            // lone "-" stays a word, as does "-5" after the command.
            if (!optionsEnded && words.isEmpty() && argument.size() > 1 && argument[0] == u'-')
                return Usage(QStringLiteral("unknown option ") + Printable(argument));
            words << argument;
        } else if (argument == QLatin1String("--")) {
            // From here on everything is a word, even a text that begins with two dashes.
            optionsEnded = true;
        } else if (argument == QLatin1String("--notation")) {
            line.notation = true;
        } else if (argument == QLatin1String("--seasons")) {
            line.seasons = true;
        } else if (argument == QLatin1String("--anomaly")) {
            line.anomaly = true;
        } else if (argument == QLatin1String("--eks2") || argument == QLatin1String("--step")
                   || argument == QLatin1String("--dataset")) {
            // The next argument is taken as the value whatever it looks like, so only the end of
            // the line counts as a missing one.
            if (i + 1 == arguments.size())
                return Usage(argument + QStringLiteral(" takes a value"));
            // Points to the place that the option fills; an option given twice keeps its last
            // value.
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
        } else if (argument == QLatin1String("--calendar")) {
            // value() gives an empty string past the end of the list, so a missing calendar gets
            // the same message as a wrong one.
            const QString value = arguments.value(++i);
            if (value == QLatin1String("julian"))
                line.calendar = Calendar::Julian;
            else if (value == QLatin1String("gregorian"))
                line.calendar = Calendar::Gregorian;
            else
                return Usage(QStringLiteral("--calendar takes julian or gregorian"));
        } else if (argument == QLatin1String("--model")) {
            // ModelAt moves `i` only when it succeeds; on failure the parse ends here, so the
            // index no longer matters.
            line.model = ModelAt(arguments, i);
            if (!line.model)
                return Usage(QString::fromLatin1(kModelUsage));
        } else if (argument == QLatin1String("--equinox")) {
            line.equinox = EquinoxAt(arguments, i);
            if (!line.equinox)
                return Usage(QString::fromLatin1(kEquinoxUsage));
        } else if (argument == QLatin1String("--help") || argument == QLatin1String("-h")) {
            // Returns at once, so later arguments are not looked at: "--help --bogus" prints the
            // help, while "--bogus --help" is a usage error.
            line.outcome = CommandLine::Outcome::Help;
            return line;
        } else if (argument == QLatin1String("--version") || argument == QLatin1String("-V")) {
            line.outcome = CommandLine::Outcome::Version;
            return line;
        } else {
            return Usage(QStringLiteral("unknown option ") + Printable(argument));
        }
    }
    // `words` still begins with the command here, hence three words for "steps sun TEXT".
    const bool sunSteps = words.size() == 3 && IsSunSteps(words[0], words.mid(1));
    if ((places || cut) && !line.ptolemy && !sunSteps)
        return Usage(QStringLiteral("--places and --cut go with steps --ptolemy"));
    line.cut = cut;
    if (places) {
        // Read only after the check above, so --places with the wrong command is reported as such,
        // whatever its value.
        const std::optional<int> count = PlacesOf(*places);
        if (!count)
            return Usage(QStringLiteral("--places takes a whole number from 1 to 4"));
        line.places = *count;
    }
    if (words.isEmpty())
        return Usage(QStringLiteral("no command given"));
    line.command = words.takeFirst();
    line.words = words;
    // Comes before the pairing of --model and --equinox, so a command that takes neither is told
    // so first.
    if (const QString problem = ProblemOf(line, dataSetKey.has_value()); !problem.isEmpty())
        return Usage(problem);
    if (line.model && !line.equinox)
        return Usage(QStringLiteral("--model needs --equinox KIND TEXT, the instant that fixes the model"));
    if (line.equinox && !line.model)
        return Usage(QStringLiteral("--equinox goes with --model MODEL"));
    if (dataSetKey) {
        QString problem;
        line.dataSet = ReadDataSetKey(*dataSetKey, problem);
        if (!line.dataSet)
            return BadArgument(problem);
        // Filled in after ProblemOf, which accepts no words beside --dataset.
        line.words = DataSetWords(*line.dataSet);
        // steps expects the mode before the numbers, and DataSetWords gives the seasons in days.
        if (line.command == QLatin1String("steps"))
            line.words.prepend(QStringLiteral("days"));
    }
    return line;
}


} // namespace velkaris
