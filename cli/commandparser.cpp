/*
 * Turns the arguments into a CommandLine: a command to run, a request for help or the version, or
 * a fault with its message. One pass from left to right stores the options and collects the other
 * words; the first word then becomes the command, and ProblemOf holds the line against that
 * command's row from Commands(). Checks that need the whole line wait until the pass is over. A
 * data set is looked up last, because its figures take the place of typed words.
 */
#include "cli/commandparser.h"

#include "cli/commands.h"
#include "cli/datasets.h"
#include "cli/output.h"
#include "core/model/orbit/datasets.h"
#include "core/model/numbers/numbererror.h"
#include "core/text/equationtable.h"
#include "core/text/numbertext.h"
#include "core/model/orbit/ptolemyroute.h"

#include <string_view>
#include <optional>
#include <utility>

namespace velkaris {

namespace {

CommandLine Usage(const QString &problem)
{
    CommandLine line;
    line.outcome = CommandLine::Outcome::UsageError;
    line.problem = problem;
    return line;
}

// A count of places from `least` to `most`: --places 1 to 4, --entry-places 0 to 5.
std::optional<int> PlacesOf(const QString &text, int least = kPtolemyMinPlaces, int most = kPtolemyMaxPlaces)
{
    try {
        const int32_t places = TextToInt32(text);
        if (places >= least && places <= most)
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
    // The size is tested first, so words[0] is never read from an empty list.
    return words.size() == 4 && (words[0] == QLatin1String("days") || words[0] == QLatin1String("angles"));
}

bool IsOption(const QString &argument)
{
    // A single dash makes an option in -h and -V alone, so -0;30 stays a value. A bare "--" counts
    // as an option, and the callers give it a branch of its own.
    return argument.startsWith(QLatin1String("--")) || argument == QLatin1String("-h")
        || argument == QLatin1String("-V");
}

// The options given, as CommandOptions.
unsigned OptionsOf(const CommandLine &line, bool withDataSet, bool withPlaces)
{
    // --format tsv sets no bit, so it passes with every command, where markdown and html are
    // checked. Either of --model and --equinox sets their shared bit, and withPlaces stands for
    // --places or --cut.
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
        {withPlaces, kPlacesOption},
        {line.fit.any(), kTableFitOption},
        {!line.theories.isEmpty(), kTheoryOption},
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
// The first group with a forbidden option gives the message, so the order here decides which of
// several faults is named: datasets --notation --seasons reports --seasons and --anomaly. GoesWith
// also looks for " and " in the names to choose between goes and go.
constexpr OptionGroup kOptionGroups[] = {
    {kSeasonsOption | kAnomalyOption, "--seasons and --anomaly"},
    {kNotationOption, "--notation"},
    {kEks2Option | kStepOption, "--eks2 and --step"},
    {kPtolemyOption, "--ptolemy"},
    {kPlacesOption, "--places and --cut"},
    {kFormatOption, "--format"},
    {kDataSetOption, "--dataset"},
    {kCalendarOption, "--calendar"},
    {kSunModelOption, "--model and --equinox"},
    {kTheoryOption, "--theory"},
    {kTableFitOption, "--fit, --radius, --entry-places, --claimed and --model eccentric|sine"},
};

constexpr const char *kModelUsage =
    "--model takes days SPRING SUMMER YEAR, angles SPRING SUMMER YEAR, dataset KEY or eccentric E APOGEE YEAR";
constexpr const char *kEquinoxUsage =
    "--equinox takes spring, summer, autumn or winter (or весна, лето, осень, зима), then TEXT";

// The kinds of --model, with the words after each.
struct ModelKind {
    const char *name;
    SunModelArguments::Kind kind;
    // ModelAt takes this many words after the kind and moves the index past them, so it must equal
    // the number of words that usage names.
    int words;
    const char *usage; // "--model eccentric takes E APOGEE YEAR"
};
constexpr ModelKind kModelKinds[] = {
    {"days", SunModelArguments::Kind::Days, 3, "--model days takes SPRING SUMMER YEAR"},
    {"angles", SunModelArguments::Kind::Angles, 3, "--model angles takes SPRING SUMMER YEAR"},
    {"dataset", SunModelArguments::Kind::DataSet, 1, "--model dataset takes KEY"},
    {"eccentric", SunModelArguments::Kind::Eccentric, 3, "--model eccentric takes E APOGEE YEAR"},
};

// The events of --equinox by the season that each begins, in English and
// in Russian, read in any case.
struct EquinoxKind {
    const char *name;
    const char *russian; // UTF-8
    SolarEvent event;
};
constexpr EquinoxKind kEquinoxKinds[] = {
    {"spring", "весна", SolarEvent::MarchEquinox},
    {"summer", "лето", SolarEvent::JuneSolstice},
    {"autumn", "осень", SolarEvent::SeptemberEquinox},
    {"winter", "зима", SolarEvent::DecemberSolstice},
};

// --model KIND WORDS... from arguments[i + 1] on; `i` moves past them. A
// word that is an option is none of them: the kind's words are missing.
std::optional<SunModelArguments> ModelAt(const QStringList &arguments, qsizetype &i, QString &problem)
{
    problem = QString::fromLatin1(kModelUsage);
    if (i + 1 >= arguments.size())
        return std::nullopt;
    for (const ModelKind &kind : kModelKinds) {
        if (arguments[i + 1] != QLatin1StringView(kind.name))
            continue;
        const QStringList words = arguments.mid(i + 2, kind.words);
        const bool complete = words.size() == kind.words
            && std::none_of(words.begin(), words.end(), [](const QString &word) {
                   // Two dashes rule a word out, one does not, so a figure with a minus sign still
                   // counts. In --model days 94,5 --notation the second word is an option, and the
                   // model is incomplete.
                   return word.startsWith(QLatin1String("--"));
               });
        if (!complete) {
            problem = QString::fromLatin1(kind.usage);
            return std::nullopt;
        }
        // Leaves the index on the last word taken, since the caller's loop steps once more. With
        // --model at 0 and days 94,5 92,5 365,25 after it, 1 + 3 gives 4, and the loop goes on at
        // 5.
        i += 1 + kind.words;
        return SunModelArguments{kind.kind, words, QString::fromLatin1(kind.name)};
    }
    return std::nullopt;
}

// --equinox KIND TEXT from arguments[i + 1] on; `i` moves past them.
std::optional<EquinoxArgument> EquinoxAt(const QStringList &arguments, qsizetype &i)
{
    if (i + 2 >= arguments.size())
        return std::nullopt;
    const QString &word = arguments[i + 1];
    for (const EquinoxKind &kind : kEquinoxKinds) {
        if (word.compare(QLatin1StringView(kind.name), Qt::CaseInsensitive) == 0
            || word.compare(QString::fromUtf8(kind.russian), Qt::CaseInsensitive) == 0) {
            // Built before the index moves, since arguments[i + 2] counts from --equinox itself.
            EquinoxArgument equinox{kind.event, arguments[i + 2], word};
            i += 2;
            return equinox;
        }
    }
    return std::nullopt;
}

// The options that take values, and how many: --model takes one where it
// is fit-table's.
struct ValuedOption {
    const char *name;
    int values;
};
// An option that takes a value has to stand here too, or CommandIsFitTable would take its value
// for the command. One word is enough even for the Sun's longer models: in --model days 94,5 the
// scan stops at 94,5, which is not fit-table, and false is the right answer.
constexpr ValuedOption kValuedOptions[] = {
    {"--eks2", 1},   {"--step", 1},   {"--dataset", 1}, {"--places", 1},       {"--format", 1},  {"--calendar", 1},
    {"--equinox", 2}, {"--model", 1}, {"--fit", 1},     {"--entry-places", 1}, {"--radius", 1}, {"--claimed", 1},
    {"--theory", 1},
};

// Whether the command is fit-table, whose --model takes one word
// (eccentric or sine) where the Sun's takes a model with its figures: the
// first word that is no option nor an option's value, read as fit-table's.
bool CommandIsFitTable(const QStringList &arguments)
{
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString &argument = arguments[i];
        if (argument == QLatin1String("--"))
            return arguments.value(i + 1) == QLatin1String(kFitTableCommand);
        if (!IsOption(argument))
            return argument == QLatin1String(kFitTableCommand);
        // Skips the values, so that in --claimed 2;30 fit-table the scan lands on fit-table. The
        // names differ, so at most one entry moves the index.
        for (const ValuedOption &option : kValuedOptions) {
            if (argument == QLatin1String(option.name))
                i += option.values;
        }
    }
    return false;
}

// fit-table's --fit: d, c, or both, in any order and with e, which is
// always fitted.
bool ReadFitted(const QString &value, TableFitArguments &fit)
{
    // An empty value splits into one empty name, and a doubled comma leaves one between its
    // neighbours; neither is d, c or e, so both are refused below.
    const QStringList names = value.split(u',');
    for (const QString &name : names) {
        if (names.count(name) > 1)
            return false;
        if (name == QLatin1String("d"))
            fit.fitArgument = true;
        else if (name == QLatin1String("c"))
            fit.fitEntries = true;
        else if (name != QLatin1String("e"))
            return false;
    }
    // Notes that --fit was there even for a plain e, which sets neither of the other flags.
    fit.fitGiven = true;
    return true;
}

// The first word of a form's `after` where a command line must begin with
// it: "sun", "days|angles", "--eks2"; empty where any words do.
std::string_view FirstWordOf(const CommandForm &form)
{
    const std::string_view after(form.after);
    const std::string_view word = after.substr(0, after.find(' '));
    if (word.starts_with("--"))
        return word;
    // Lower-case letters and bars mark words to be typed as they stand; capitals and brackets mark
    // placeholders. days|angles is returned, while SPRING, [FILE|-] and FILE|- give an empty view.
    const bool literal = !word.empty() && std::all_of(word.begin(), word.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || c == '|';
    });
    return literal ? word : std::string_view();
}

// Whether the command line is of the form (CommandForm).
bool FormFits(const CommandForm &form, const CommandLine &line, bool withDataSet)
{
    const std::string_view before(form.before);
    if (before.starts_with("--dataset") != withDataSet)
        return false;
    // Either option alone picks the model form, so that ParseCommandLine can go on to say which of
    // the pair is missing.
    if (before.starts_with("--model") != (line.model || line.equinox))
        return false;
    const std::string_view first = FirstWordOf(form);
    if (first == "--eks2")
        return line.eks2.has_value();
    if (first.empty())
        return true;
    if (line.words.isEmpty())
        return false;
    // Tries each word between the bars. For days|angles, 11 characters long, start is 0 with the
    // bar at 4, then 5 with the end at 11, then 12, which ends the loop.
    for (std::size_t start = 0; start <= first.size();) {
        const std::size_t bar = std::min(first.find('|', start), first.size());
        if (line.words[0] == QLatin1StringView(first.substr(start, bar - start)))
            return true;
        start = bar + 1;
    }
    return false;
}

// The options of a form: --places and --cut, where it takes --ptolemy, go
// with --ptolemy only.
unsigned OptionsOfForm(const Command &command, const CommandForm &form, bool ptolemy)
{
    unsigned options = command.options | form.options;
    // steps days 94,5 92,5 365,25 --places 2 loses the places bit here and is refused until
    // --ptolemy is added. The sun forms of steps do not take --ptolemy, so their bit stays.
    if ((options & kPtolemyOption) && !ptolemy)
        options &= ~unsigned(kPlacesOption);
    return options;
}

// The name of a command for the options of `group`: with the word of its
// form where only some of its forms take them ("steps sun", "steps
// --dataset"), or with --ptolemy where --places goes with it ("steps
// --ptolemy").
QString NameFor(const OptionGroup &group, const Command &command, const CommandForm &form)
{
    const QString name = QString::fromLatin1(command.name);
    // The season form and the --dataset form of steps get the same name here, and GoesWith lists
    // it once: --places and --cut go with steps --ptolemy and steps sun.
    if ((group.options & kPlacesOption) && ((command.options | form.options) & kPtolemyOption))
        return name + QStringLiteral(" --ptolemy");
    // True where the command's own options hold the entire group, so no form has to be named:
    // --calendar goes with plain date, but with steps sun.
    const bool everyForm = (command.options & group.options) == group.options;
    const std::string_view before(form.before);
    const std::string_view first = FirstWordOf(form);
    // Without the second test the message on --dataset would repeat the option after each command.
    if (everyForm || group.options == kDataSetOption)
        return name;
    if (before.starts_with("--dataset"))
        return name + QStringLiteral(" --dataset");
    if (!first.empty() && !first.starts_with("--"))
        return name + u' ' + QLatin1StringView(first);
    return name;
}

// "--eks2 and --step go with anomaly": the commands that take the group's
// options, in the table's order.
QString GoesWith(const OptionGroup &group)
{
    QStringList names;
    for (const Command &command : Commands()) {
        for (const CommandForm &form : command.forms) {
            const QString name = NameFor(group, command, form);
            if (((command.options | form.options) & group.options) && !names.contains(name))
                names << name;
        }
    }
    // takeLast() needs a list that is not empty, so each group in kOptionGroups must have an
    // option that some command in the table takes.
    const QString last = names.takeLast();
    const QString commands = names.isEmpty() ? last : names.join(QStringLiteral(", ")) + QStringLiteral(" and ") + last;
    // One option, or two that go together (--model and --equinox, a bit of one).
    const bool one = std::string_view(group.names).find(" and ") == std::string_view::npos;
    return QString::fromLatin1(group.names) + (one ? QStringLiteral(" goes with ") : QStringLiteral(" go with "))
        + commands;
}

// The options that go with the command and its form, and the number of its words.
QString ProblemOf(const CommandLine &line, bool withDataSet, bool withPlaces)
{
    const Command *command = FindCommand(line.command);
    if (!command)
        return QStringLiteral("unknown command ") + Quoted(line.command);
    const unsigned options = OptionsOf(line, withDataSet, withPlaces);
    // The options of the forms that the line is of; of every form where it
    // is of none, so that its words are what is wrong.
    unsigned allowed = 0;
    bool ofAForm = false;
    // A line can fit more than one form and may then use the options of each. anomaly days 94,5
    // 92,5 365,25 --eks2 E fits both forms of anomaly and is stopped at the word check instead.
    for (const CommandForm &form : command->forms) {
        if (FormFits(form, line, withDataSet)) {
            allowed |= OptionsOfForm(*command, form, line.ptolemy);
            ofAForm = true;
        }
    }
    // steps 94,5 92,5 365,25 is of no form, passes the option check and gets the message on its
    // words. An option that no form takes is still caught: angles --dataset KEY answers that
    // --dataset goes with days and steps.
    if (!ofAForm)
        allowed = AllOptionsOf(*command);
    for (const OptionGroup &group : kOptionGroups) {
        if (options & group.options & ~allowed)
            return GoesWith(group);
    }
    const qsizetype n = line.words.size();
    // Returns before the count below, which would refuse a line with no words: days asks for
    // three, and ParseCommandLine supplies them later.
    if (withDataSet)
        return n == 0 ? QString() : QStringLiteral("--dataset KEY takes the place of SPRING SUMMER YEAR");
    // steps takes 2 to 4 words, so the count alone would let steps days 94,5 through. IsSeasonSet
    // stops it, and this exception keeps sun TEXT allowed.
    const bool sunSteps = line.command == QLatin1String("steps") && n == 2 && line.words[0] == QLatin1String("sun");
    // An option named in instead replaces all the words, so anomaly --eks2 E must have none,
    // whatever least says.
    const bool fits = (options & command->instead)
        ? n == 0
        : n >= command->least && n <= command->most && (!command->modeFirst || IsSeasonSet(line.words) || sunSteps);
    if (!fits)
        return QString::fromLatin1(command->wrongWords);
    return QString();
}

} // namespace

// The pass stops at the first fault and at help or version, so the order on the line counts:
// --help --format xml asks for help, while --format xml --help is a usage error.
CommandLine ParseCommandLine(const QStringList &arguments)
{
    CommandLine line;
    QStringList words;
    std::optional<QString> dataSetKey;
    bool optionsEnded = false;
    // Read after the pass, so the last --places counts, and a fault in a later option is reported
    // before a bad count.
    std::optional<QString> places;
    bool cut = false;
    // Settled before the pass, because --model may stand before the command that decides how many
    // words it takes.
    const bool fitTable = CommandIsFitTable(arguments);
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString &argument = arguments[i];
        if (optionsEnded || !IsOption(argument)) {
            // A lone - has one character and stays a word. The test holds just for the place of
            // the command: split -2,5 keeps -2,5 as a value, and after "--" nothing is refused for
            // its dash.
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
        } else if (argument == QLatin1String("--calendar")) {
            // value() gives a null string when nothing follows, which matches neither name and
            // ends in the usage error.
            const QString value = arguments.value(++i);
            if (value == QLatin1String("julian"))
                line.calendar = Calendar::Julian;
            else if (value == QLatin1String("gregorian"))
                line.calendar = Calendar::Gregorian;
            else
                return Usage(QStringLiteral("--calendar takes julian or gregorian"));
        } else if (argument == QLatin1String("--model") && fitTable) {
            // This branch has to stand before the general --model further down, which would look
            // for a kind and its figures.
            const QString value = arguments.value(++i);
            if (value == QLatin1String("eccentric"))
                line.fit.form = EquationForm::Eccentric;
            else if (value == QLatin1String("sine"))
                line.fit.form = EquationForm::Sine;
            else
                return Usage(QStringLiteral("--model takes eccentric or sine with fit-table"));
        } else if (argument == QLatin1String("--fit")) {
            if (!ReadFitted(arguments.value(++i), line.fit))
                return Usage(QStringLiteral("--fit takes d, c or d,c (e is always fitted)"));
        } else if (argument == QLatin1String("--radius") || argument == QLatin1String("--claimed")) {
            if (i + 1 == arguments.size())
                return Usage(argument + QStringLiteral(" takes a value"));
            (argument == QLatin1String("--radius") ? line.fit.radius : line.fit.claimed) = arguments[++i];
        } else if (argument == QLatin1String("--entry-places")) {
            line.fit.entryPlaces = PlacesOf(arguments.value(++i), 0, kMostEntryPlaces);
            if (!line.fit.entryPlaces)
                return Usage(QStringLiteral("--entry-places takes a whole number from 0 to 5"));
        } else if (argument == QLatin1String("--model")) {
            QString problem;
            line.model = ModelAt(arguments, i, problem);
            if (!line.model)
                return Usage(problem);
        } else if (argument == QLatin1String("--theory")) {
            if (i + 1 == arguments.size())
                return Usage(QStringLiteral("--theory takes KEY or FILE"));
            // Each --theory adds to the list in the order given, where a repeated --model or
            // --step replaces its value.
            line.theories << arguments[++i];
        } else if (argument == QLatin1String("--equinox")) {
            line.equinox = EquinoxAt(arguments, i);
            if (!line.equinox)
                return Usage(QString::fromUtf8(kEquinoxUsage));
        } else if (argument == QLatin1String("--help") || argument == QLatin1String("-h")) {
            // Returns without a command, which is set after the pass, so the caller must look at
            // outcome first.
            line.outcome = CommandLine::Outcome::Help;
            return line;
        } else if (argument == QLatin1String("--version") || argument == QLatin1String("-V")) {
            line.outcome = CommandLine::Outcome::Version;
            return line;
        } else {
            return Usage(QStringLiteral("unknown option ") + Printable(argument));
        }
    }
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
    if (const QString problem = ProblemOf(line, dataSetKey.has_value(), places || cut); !problem.isEmpty())
        return Usage(problem);
    // Asked after ProblemOf, so a command that takes no model says so instead of asking for the
    // second option.
    if (line.model && !line.equinox)
        return Usage(QStringLiteral("--model needs --equinox KIND TEXT, the instant that fixes the model"));
    if (line.equinox && !line.model)
        return Usage(QStringLiteral("--equinox goes with --model MODEL"));
    if (dataSetKey) {
        QString problem;
        line.dataSet = ReadDataSetKey(*dataSetKey, problem);
        if (!line.dataSet)
            return BadArgument(problem);
        // ProblemOf has made sure that no words were typed, so the words of the set overwrite
        // nothing.
        line.words = DataSetWords(*line.dataSet);
        // steps begins with a mode word, and the figures of a set are days: the words become days
        // 94,5 92,5 365,25 for hipparchus in ru_RU.
        if (line.command == QLatin1String("steps"))
            line.words.prepend(QStringLiteral("days"));
    }
    return line;
}


} // namespace velkaris
