/*
 * Puts a solar theory into words for a reader: its name and source, its steps for one instant, a
 * worked solution around those steps, and the message for a theory file that could not be read.
 * The numbers are worked out elsewhere, by TimeSinceEra, TheoryPlaceAt, MotionOver and
 * LookUpEquation; the code here chooses which rows to show and how to label them. TheoryStepTable
 * gathers its rows in a Steps object, and TheorySolution either wraps that table or hands the
 * whole job to SunSolution when the theory reduces to an eccentric model. Row keys stay the same
 * in every language, while titles and step names are translated.
 */
#include "core/report/theoryreport.h"

#include "core/text/notation.h"
#include "core/text/numbertext.h"

#include <QCoreApplication>

namespace velkaris {

namespace {

// The texts, translated in the context "TheoryReport"; lupdate finds them
// written as Text::tr("...").
struct Text {
    Q_DECLARE_TR_FUNCTIONS(TheoryReport)
};

// The length is passed along, so the text is not cut at an embedded null byte.
QString FromUtf8(const std::string &text)
{
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

// The count passes through a double, which holds whole numbers exactly up to 2^53.
QString Whole(int64_t count)
{
    return DoubleToText(double(count));
}

// Builds the step table row by row. Each row has four cells in the order of the columns set in the
// constructor, so a new column needs a new cell in both add and addCount.
class Steps
{
public:
    Steps(int places, Rounding rule) : places_(places), rule_(rule)
    {
        // Columns and titles run in parallel. The key's title is empty because the Markdown and
        // HTML writers leave the first column out; only the TSV shows it, under its column name.
        table_.columns = {QStringLiteral("key"), QStringLiteral("step"), QStringLiteral("notation"),
                          QStringLiteral("exact")};
        table_.titles = {QString(), Text::tr("Шаг"), Text::tr("В шестидесятеричных разрядах"), Text::tr("Точно")};
    }

    // The rounding by places_ and rule_ touches only the notation cell. The last cell is made from
    // the value as given, so a reader can compare the two.
    void add(const QString &key, const QString &step, double value)
    {
        table_.rows.push_back({key, step, FixedNotation(FixedFromDouble(value, places_, rule_)), ShownText(value)});
    }

    // For numbers that are not angles, such as a count of days: both cells get the same plain
    // text, with no sexagesimal form.
    void addCount(const QString &key, const QString &step, double value)
    {
        table_.rows.push_back({key, step, ShownText(value), ShownText(value)});
    }

    // The motion of a longitude: its terms by the sums, or its rate.
    void addMotion(const char *prefix, const LongitudeMotion &motion, const TheoryTime &time, const QString &name)
    {
        // The prefix keeps the keys of the two motions apart: "mean" gives mean_motion and
        // mean_sum_100, "apogee" gives apogee_motion and apogee_sum_100.
        const QString p = QLatin1String(prefix);
        // A motion given by its rate needs just two rows, the rate and the total over the time.
        // The return keeps the rows of the sums out.
        if (!motion.bySums) {
            add(p + QStringLiteral("_daily_motion"), Text::tr("%1: движение за сутки").arg(name), motion.perDay);
            add(p + QStringLiteral("_motion"), Text::tr("%1: движение за это время").arg(name),
                MotionOver(motion, time.days, time.hours));
            return;
        }
        // The terms cover the days alone; the hours get a row of their own below. The period is
        // part of the key, so that the terms of one motion can be told apart.
        for (const PeriodTerm &term : PeriodTerms(motion, time.days)) {
            add(p + QStringLiteral("_sum_") + Whole(term.period),
                Text::tr("%1: за %2 дн. × %3").arg(name, Whole(term.period), Whole(term.count)), term.degrees);
        }
        // The first sum is used as the motion of one day, so 6 hours add 6/24, a quarter of it.
        // Without hours, or without that sum, the row is left out.
        if (time.hours != 0 && motion.sums[0]) {
            add(p + QStringLiteral("_sum_hours"), Text::tr("%1: за %2 ч").arg(name, ShownText(time.hours)),
                *motion.sums[0] * time.hours / 24);
        }
        // The total is asked of MotionOver and not added up from the rows above, so it does not
        // depend on how they were written.
        add(p + QStringLiteral("_motion"), Text::tr("%1: сумма, без полных кругов").arg(name),
            MotionOver(motion, time.days, time.hours));
    }

    // Moves the table out and leaves this object without usable rows, so it must be the last call.
    StepTable take() { return std::move(table_); }

private:
    StepTable table_;
    int places_;
    Rounding rule_;
};

} // namespace

// A built-in theory's name serves as the lookup key for its translation, so changing it in the
// data loses the translation; Qt then shows the name itself. A file's name is never looked up.
QString TheoryName(const SolarTheory &theory)
{
    return theory.builtIn ? QCoreApplication::translate("SolarTheories", theory.name.c_str()) : FromUtf8(theory.name);
}

QString TheorySource(const SolarTheory &theory)
{
    return theory.builtIn ? QCoreApplication::translate("SolarTheories", theory.source.c_str())
                          : FromUtf8(theory.source);
}

StepTable TheoryStepTable(const Instant &instant, const SolarTheory &theory, int places, Rounding rule)
{
    Steps steps(places, rule);
    // The time feeds the motion rows and the place feeds the results. Both come from the same
    // theory and instant, which keeps the rows consistent with each other.
    const TheoryTime time = TimeSinceEra(theory, instant);
    const TheoryPlace at = TheoryPlaceAt(theory, instant);
    steps.addCount(QStringLiteral("days_since_era"),
                   theory.wholeDays ? Text::tr("Полных дней от эпохи") : Text::tr("Дней от эпохи"), at.daysSinceEra);
    steps.addMotion("mean", theory.meanMotion, time, Text::tr("Среднее Солнце"));
    steps.add(QStringLiteral("mean_at_era"), Text::tr("Средняя долгота в эпоху"), theory.meanAtEra);
    steps.add(QStringLiteral("mean_longitude"), Text::tr("Средняя долгота"), at.place.meanLongitude);
    // An apogee that does not move has no motion and no separate position at the era worth
    // showing, so only its longitude is listed.
    if (theory.apogeeMotion.moves()) {
        steps.addMotion("apogee", theory.apogeeMotion, time, Text::tr("Апогей"));
        steps.add(QStringLiteral("apogee_at_era"), Text::tr("Апогей в эпоху"), theory.apogeeAtEra);
    }
    steps.add(QStringLiteral("apogee"), Text::tr("Долгота апогея"), at.apogee);
    steps.add(QStringLiteral("anomaly"), Text::tr("Аномалия (от апогея)"), at.place.meanAnomaly);
    const TheoryEquation &equation = theory.equation;
    if (equation.byTable()) {
        // The lookup is repeated here only to show the rows it used. The equation written further
        // down is the one in the computed place, so the lookup must be given the same anomaly.
        const TableLookup lookup = LookUpEquation(equation, at.place.meanAnomaly);
        if (equation.argument == EquationArgument::WholeDegree)
            steps.add(QStringLiteral("anomaly_taken"), Text::tr("Аномалия, округлённая до градуса"), lookup.taken);
        // A negative sign means the table was entered from the other side of the circle: an
        // anomaly of 200° is looked up at 160°.
        if (lookup.sign < 0)
            steps.add(QStringLiteral("table_argument"), Text::tr("Аргумент таблицы: 360° − аномалия"), lookup.argument);
        steps.add(QStringLiteral("table_low"), Text::tr("Строка таблицы %1°").arg(ShownText(lookup.low.argument)),
                  lookup.low.entry);
        // When the argument falls exactly on a row, both ends of the interval are that row, and a
        // second line would only repeat it.
        if (lookup.high.argument != lookup.low.argument) {
            steps.add(QStringLiteral("table_high"), Text::tr("Строка таблицы %1°").arg(ShownText(lookup.high.argument)),
                      lookup.high.entry);
        }
        // The step's name tells the reader which way the equation is applied: added for a negative
        // sign, otherwise subtracted.
        steps.add(QStringLiteral("equation"),
                  lookup.sign < 0 ? Text::tr("Уравнение по таблице, прибавляется")
                                  : Text::tr("Уравнение по таблице, вычитается"),
                  at.place.equation);
    } else {
        steps.add(QStringLiteral("equation"), Text::tr("Уравнение аномалии по эксцентриситету"), at.place.equation);
    }
    steps.add(QStringLiteral("true_longitude"), Text::tr("Истинная долгота"), at.place.trueLongitude);
    return steps.take();
}

WorkedSolution TheorySolution(const Instant &at, const SolarTheory &theory, const QString &instant,
                              const QString &theoryName, int places, Rounding rule)
{
    // The key alone is not enough: a theory that is not built in could carry the same key and must
    // not pass for Ptolemy's tables.
    const bool ptolemysTables = theory.builtIn && theory.key == "ptolemy";
    // SunSolution reads an empty name as Ptolemy's tables. The empty name is therefore passed on
    // only for the built-in Ptolemy; any other theory without a given name gets its own, or it
    // would be labelled as his.
    if (const std::optional<EccentricSunModel> model = EccentricModelOf(theory))
        return SunSolution(at, *model, instant, theoryName.isEmpty() && !ptolemysTables ? TheoryName(theory) : theoryName,
                           places, rule);
    // The cast narrows, so places must fit in 16 bits.
    const QString kept = Int16ToText(int16_t(places));
    // The title names the theory itself, while the line below prefers the caller's name for it and
    // falls back to the theory's when that is empty.
    WorkedSolution solution{Text::tr("Солнце на дату: %1").arg(TheoryName(theory)),
                            {Text::tr("Момент: %1; теория: %2.").arg(instant, theoryName.isEmpty() ? TheoryName(theory) : theoryName)},
                            TheoryStepTable(at, theory, places, rule)};
    if (!TheorySource(theory).isEmpty())
        solution.lines << Text::tr("Источник: %1.").arg(TheorySource(theory));
    solution.lines << (rule == Rounding::Nearest
                           ? Text::tr("Разрядов после точки с запятой: %1, значения округлены до ближайшего.").arg(kept)
                           : Text::tr("Разрядов после точки с запятой: %1, значения отсечены.").arg(kept));
    return solution;
}

// The English texts are plain literals outside tr(), so they stay the same whatever translation is
// loaded. Most messages are the line prefix followed by a template; faults of the file as a whole,
// such as one that cannot be opened or lacks a key, go without the prefix.
QString TheoryFileFailure(const TheoryFileError &error, Wording wording,
                          const std::function<QString(const InstantTextError &)> &whyNoInstant)
{
    const bool english = wording == Wording::English;
    const QString line = english ? QStringLiteral("line %1: ").arg(Whole(error.line))
                                 : Text::tr("строка %1: ").arg(Whole(error.line));
    const QString key = error.key;
    // Text from the file is quoted, while keys are written bare.
    const QString text = u'"' + error.text + u'"';
    using F = TheoryFileFault;
    switch (error.fault) {
    case F::FileUnreadable:
        // Both values go into a single arg() call, which fills the places in one pass: a "%2"
        // inside the quoted text stays as typed.
        return english ? QStringLiteral("%1 cannot be opened: %2").arg(text, error.reason)
                       : Text::tr("%1 не открывается: %2").arg(text, error.reason);
    case F::FileTooLarge:
        return english ? QStringLiteral("the file is longer than 1 MiB") : Text::tr("файл длиннее 1 МиБ");
    case F::TooLarge:
        // The parentheses matter: arg() must fill the chosen template before the prefix is joined
        // to it.
        return line + (english ? QStringLiteral("%1 %2 is not below 1000000 degrees in size")
                               : Text::tr("%1 %2 — не меньше 1000000° по величине"))
                          .arg(key, text);
    case F::SumMissing:
        // Here error.text names the sum that is absent, so it is written without quotes, like a
        // key.
        return line + (english ? QStringLiteral("%1 is given without %2: the sums run from the 10000 days' down with no gap")
                               : Text::tr("%1 задана без %2: суммы идут от 10000 дней вниз без пропусков"))
                          .arg(key, error.text);
    case F::ArgumentTwice:
        // For this fault error.reason carries the repeated argument, not an explanation.
        return line + (english ? QStringLiteral("equation_table %1 has two entries at the argument %2")
                               : Text::tr("в equation_table %1 две записи при аргументе %2"))
                          .arg(text, error.reason);
    case F::NotUtf8:
        return line + (english ? QStringLiteral("not UTF-8 text") : Text::tr("текст не в UTF-8"));
    case F::NoEquals:
        return line + (english ? QStringLiteral("%1 is no KEY = VALUE line") : Text::tr("%1 — не строка КЛЮЧ = ЗНАЧЕНИЕ")).arg(text);
    case F::UnknownKey:
        return line + (english ? QStringLiteral("unknown key \"%1\"") : Text::tr("неизвестный ключ «%1»")).arg(key);
    case F::KeyTwice:
        return line + (english ? QStringLiteral("%1 is given again, first on line %2")
                               : Text::tr("%1 задан повторно, впервые в строке %2"))
                          .arg(key, Whole(error.firstLine));
    case F::EmptyValue:
        return line + (english ? QStringLiteral("%1 has no value") : Text::tr("у %1 нет значения")).arg(key);
    case F::BadKeyName:
        return line + (english ? QStringLiteral("key %1 is not ASCII letters, digits and _")
                               : Text::tr("key %1 — не латинские буквы, цифры и _"))
                          .arg(text);
    case F::NotANumber:
        return line + (english ? QStringLiteral("%1 %2 is not a valid number") : Text::tr("%1 %2 — не число")).arg(key, text);
    case F::NotYesOrNo:
        return line + (english ? QStringLiteral("whole_days %1 is neither yes nor no") : Text::tr("whole_days %1 — ни yes, ни no")).arg(text);
    case F::BadArgumentRule:
        return line + (english ? QStringLiteral("argument %1 is neither interpolated nor whole_degree")
                               : Text::tr("argument %1 — ни interpolated, ни whole_degree"))
                          .arg(text);
    case F::NoInstant:
        // The callback supplies its own leading blank and its own language, so the caller must
        // give one that matches the wording. It is called only when the error holds the instant's
        // details, and must not be empty then.
        return line + QStringLiteral("era ") + text + (error.instant ? whyNoInstant(*error.instant) : QString());
    case F::MotionTwice:
        return line + (english ? QStringLiteral("%1: a motion is given by its rate a day or by its period sums, not by both")
                               : Text::tr("%1: движение задаётся либо за сутки, либо суммами за периоды, но не тем и другим"))
                          .arg(key);
    case F::MotionOutOfRange:
        return line + (english ? QStringLiteral("mean_motion %1 is not from 0.036 to 360 degrees a day, a year of 1 to 10000 days")
                               : Text::tr("mean_motion %1 — не от 0,036 до 360° в сутки, не год от 1 до 10000 дней"))
                          .arg(text);
    case F::EccentricityOutOfRange:
        return line + (english ? QStringLiteral("eccentricity %1 is not from 0 to less than the radius")
                               : Text::tr("eccentricity %1 — не от 0 до меньшего, чем радиус"))
                          .arg(text);
    case F::RadiusNotPositive:
        return line + (english ? QStringLiteral("radius %1 is not above 0") : Text::tr("radius %1 — не больше 0")).arg(text);
    case F::TwoEquations:
        return line + (english ? QStringLiteral("the equation is given by eccentricity or by equation_table, not by both")
                               : Text::tr("уравнение задаётся либо eccentricity, либо equation_table, но не обоими"));
    case F::Alone:
        // Only radius belongs to eccentricity; any other key reported with this fault is said to
        // go with equation_table.
        return line + (english ? QStringLiteral("%1 goes with %2") : Text::tr("%1 задаётся вместе с %2"))
                          .arg(key, key == u"radius" ? QStringLiteral("eccentricity") : QStringLiteral("equation_table"));
    case F::TableUnreadable:
        return line + (english ? QStringLiteral("equation_table %1 cannot be opened: %2")
                               : Text::tr("equation_table %1 не открывается: %2"))
                          .arg(text, error.reason);
    case F::BadTable:
        return line + QStringLiteral("equation_table ") + text + QStringLiteral(": ")
            + (error.table ? TableReadFailure(*error.table, wording) : QString());
    case F::EmptyTable:
        return line + (english ? QStringLiteral("equation_table %1 has no entries") : Text::tr("в equation_table %1 нет записей")).arg(text);
    case F::Missing:
        // The equation and the mean motion can each be given in two ways. Their absence is
        // reported under one key, and the message has to name both ways.
        if (key == u"eccentricity")
            return english ? QStringLiteral("the file gives neither eccentricity nor equation_table")
                           : Text::tr("в файле нет ни eccentricity, ни equation_table");
        if (key == u"mean_motion")
            return english ? QStringLiteral("the file gives neither mean_motion nor mean_motion_N")
                           : Text::tr("в файле нет ни mean_motion, ни mean_motion_N");
        return english ? QStringLiteral("the file lacks %1").arg(key) : Text::tr("в файле нет %1").arg(key);
    }
    // Reached only by a value outside the cases. The switch has no default, so a compiler can warn
    // when a new fault is left without a text.
    return QString();
}

} // namespace velkaris
