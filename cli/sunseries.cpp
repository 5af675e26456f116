/*
 * Prints the Sun at regular steps between two instants, the equinoxes and solstices of one year,
 * or a table of theories at one instant. The commands read their arguments before the theories and
 * compute last, stopping at the first failure. RunSuns writes row by row, so a late failure leaves
 * the earlier rows on stdout, while the other two gather their output and write it once. Theories
 * and results are matched by index throughout, so their lists must keep the same order.
 */
#include "cli/sunseries.h"

#include "cli/arguments.h"
#include "cli/commandline.h"
#include "cli/epochs.h"
#include "cli/instantargument.h"
#include "cli/output.h"
#include "cli/suncommand.h"
#include "core/model/modern/equinoxes.h"
#include "core/model/sun/modelseasons.h"
#include "core/model/sun/ptolemysun.h"
#include "core/model/sun/solartheories.h"
#include "core/report/theoryreport.h"
#include "core/model/sun/sunondate.h"
#include "core/model/numbers/truncation.h"
#include "core/text/fieldtext.h"
#include "core/text/instanttext.h"
#include "core/text/notation.h"
#include "core/text/numbersymbols.h"
#include "core/text/numbertext.h"

#include <algorithm>
#include <deque>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

namespace velkaris {

namespace {

// The most rows that suns writes in one run.
constexpr double kMostSunRows = 1e8;

} // namespace

int RunSuns(const CommandLine &line)
{
    const std::optional<std::vector<Instant>> instants = ReadSunInstants(line, {{"FROM", 0}, {"TO", 1}});
    if (!instants)
        return kFailure;
    const Instant &from = (*instants)[0];
    QString problem;
    const std::optional<double> step =
        NamedArgument{"STEP", line.words[2]}.read(TextToDouble, u" is not a valid number", problem);
    if (!step)
        return ReportFailure(problem);
    // Written as a negation so that a STEP that is not a number in the floating-point sense fails
    // too, as it would pass a test for *step <= 0.
    if (!(*step > 0))
        return ReportFailure(Named("STEP", line.words[2]) + QStringLiteral(" is not a step of more than 0 days"));
    const double first = from.julianDay;
    const double last = (*instants)[1].julianDay;
    if (first > last)
        return ReportFailure(Named("FROM", line.words[0]) + QStringLiteral(" is after ") + Named("TO", line.words[1]));
    // A step below the spacing of the doubles at the far end of the range
    // would give the same instant twice or again and again.
    const double farthest = std::max(std::fabs(first), std::fabs(last));
    // For example, near JD 2451545 neighbouring doubles lie 2^-31 days apart, about 4.7e-10, so a
    // STEP of 1e-10 is refused there.
    if (!(*step >= std::nextafter(farthest, INFINITY) - farthest))
        return ReportFailure(Named("STEP", line.words[2])
                             + QStringLiteral(" is too small to advance the instant at JD ")
                             + QString::fromStdString(Utf8Text(farthest)));
    // The row at FROM counts too: a range of 10 days with STEP 3 gives floor(3.33) + 1 = 4 rows,
    // at 0, 3, 6 and 9 days. The count stays a double because a long range over a tiny step could
    // exceed an integer. It serves the limit alone; the loop below ends by comparing instants.
    const double rows = std::floor((last - first) / *step) + 1;
    if (rows > kMostSunRows)
        return ReportFailure(QStringLiteral("FROM, TO and STEP would give ") + QString::fromStdString(Utf8Text(rows))
                             + QStringLiteral(" rows, more than the ") + QString::fromStdString(Utf8Text(kMostSunRows))
                             + QStringLiteral(" that suns writes"));
    const std::optional<std::vector<RunTheory>> theories = ReadSunTheories(line);
    if (!theories)
        return kFailure;
    const std::vector<SolarTheory> models = TheoriesOf(*theories);

    const bool notation = line.notation;
    std::vector<Column> columns = {{"jd_ut"}, {"delta_t"}, {"jd_tt"}, {"days_since_epoch"}};
    // The columns are given pointers from c_str(). A deque leaves its strings in place when one is
    // added at the end, whereas a growing vector would move them, and a short string keeps its
    // text inside the object.
    std::deque<std::string> keys; // the columns' keys, which stay where they are
    // With the notation an angle takes two columns under one key, the number and its notation. The
    // rows must pass the same angle flags to AppendCell, or the cells no longer stand under their
    // headers.
    const auto addColumn = [&](std::string key, bool angle) {
        keys.push_back(std::move(key));
        columns.push_back({keys.back().c_str()});
        if (angle && notation)
            columns.push_back({keys.back().c_str(), true});
    };
    std::size_t modernAfter = 0; // the modern Sun's column follows the first theory's true longitude
    for (std::size_t i = 0; i < theories->size(); ++i) {
        // The values of this empty place are not used, just the suffixes and the angle flags.
        const TheoryValueList values = TheoryValues((*theories)[i], ModelBesideModern{});
        for (std::size_t v = 0; v < values.count; ++v) {
            addColumn((*theories)[i].theory.key + values.values[v].suffix, values.values[v].angle);
            if (i == 0 && std::string_view(values.values[v].suffix) == "_true") {
                addColumn("modern_apparent", true);
                // The index is 3 for a theory with plain lines and 5 for one with seven values.
                modernAfter = v;
            }
        }
    }
    std::string out;
    AppendHeader(out, columns);
    if (WriteStandardOutput(out))
        return kFailure;
    const NumberSymbols &symbols = CurrentNumberSymbols();
    SunsOnDate suns;
    // Room for every column's number and a separator, and one byte more. The writing below does
    // not check for the end of the buffer, so a cell added there needs its entry in `columns` too,
    // and kNumberTextBytes must cover the longest text of PutShownText.
    std::string row(columns.size() * (std::size_t(kNumberTextBytes) + 1) + 1, '\0');
    // Counted from FROM, so that no error gathers over many steps, each
    // instant on FROM's own clock: whole days keep its hours as typed.
    for (long long i = 0;; ++i) {
        Instant at;
        try {
            // One multiplication rounds once: 10 * 0.1 is exactly 1, while adding 0.1 ten times
            // gives 0.9999999999999999.
            at = Advanced(from, double(i) * *step);
        } catch (const DateError &) {
            break; // past the range's end, and so past TO
        }
        // An instant equal to TO still gets its row.
        if (at.julianDay > last)
            break;
        out.clear();
        try {
            // By now the header and the earlier rows have been written, so a failure here ends a
            // table already begun.
            SunsOn(at, models, suns);
        } catch (const NumberError &) {
            return ReportFailure(QStringLiteral("the Sun at JD ") + QString::fromStdString(Utf8Text(at.julianDay))
                                 + QStringLiteral(" gives no finite numbers"));
        }
        // This branch and the one after it write the same values in the same order, so a change to
        // one is needed in the other and in the header.
        if (notation) {
            // The first value of a row has no tab before it; AppendCell puts one before each of
            // the others.
            AppendValue(out, suns.julianDay, false, symbols);
            AppendCell(out, suns.deltaT, false, symbols);
            AppendCell(out, suns.julianEphemerisDay, false, symbols);
            AppendCell(out, suns.daysSinceEpoch, false, symbols);
            for (std::size_t m = 0; m < theories->size(); ++m) {
                for (const TheoryValue &value : TheoryValues((*theories)[m], suns.models[m])) {
                    AppendCell(out, value.value, value.angle, symbols);
                    if (m == 0 && std::string_view(value.suffix) == "_true")
                        AppendCell(out, suns.modern.apparentLongitude, true, symbols);
                }
            }
            out += '\n';
            if (WriteStandardOutput(out))
                return kFailure;
            continue;
        }
        // Without the notation, the row is laid out in place, a number at a
        // time, with no copy of each.
        char *end = row.data();
        const auto cell = [&](double value) {
            *end++ = '\t';
            end = PutShownText(end, value, symbols);
        };
        end = PutShownText(end, suns.julianDay, symbols);
        cell(suns.deltaT);
        cell(suns.julianEphemerisDay);
        cell(suns.daysSinceEpoch);
        for (std::size_t m = 0; m < theories->size(); ++m) {
            const TheoryValueList values = TheoryValues((*theories)[m], suns.models[m]);
            for (std::size_t v = 0; v < values.count; ++v) {
                cell(values.values[v].value);
                // The position found for the header is used again here, which spares a comparison
                // of suffixes for every value of every row.
                if (m == 0 && v == modernAfter)
                    cell(suns.modern.apparentLongitude);
            }
        }
        *end++ = '\n';
        // The buffer is not cleared between rows and may hold the end of a longer one, so the
        // length comes from `end`.
        if (WriteStandardOutput(std::string_view(row.data(), std::size_t(end - row.data()))))
            return kFailure;
    }
    return kSuccess;
}

// Computes the four events for each theory first and then prints by event: the modern instant,
// then each theory's instant and its difference from the modern one in hours.
int RunEquinoxes(const CommandLine &line)
{
    QString problem;
    const std::optional<int> year = ReadSeasonsYear("YEAR", line.words[0], problem);
    if (!year)
        return ReportFailure(problem);
    const std::optional<std::vector<RunTheory>> theories = ReadSunTheories(line);
    if (!theories)
        return kFailure;
    const Calendar calendar = line.calendar.value_or(Calendar::Default);
    std::vector<std::array<ModelSeasonsOfEvent, 4>> seasons;
    try {
        for (const RunTheory &theory : *theories)
            seasons.push_back(*ModelSeasonsOfYear(*year, theory.theory, calendar));
    } catch (const NumberError &) {
        return ReportFailure(QStringLiteral("the Sun in ") + Named("YEAR", line.words[0])
                             + QStringLiteral(" gives no finite numbers"));
    }

    // These names go by position with the four events of each array, so seasons[m][e] is theory m
    // at events[e].
    const char *const events[] = {"march_equinox", "june_solstice", "september_equinox", "december_solstice"};
    std::string out;
    // The printed day is cut for display, but the calendar text is made from the full value, so
    // the cut does not shift the date or the hour.
    const auto instantLine = [&](const std::string &key, double julianDay) {
        out += key;
        out += '\t';
        AppendNumberText(out, TruncateForDisplay(julianDay));
        out += '\t';
        AppendUtf8(out, CalendarInstantText(InstantAtJulianDay(julianDay), calendar));
        out += '\n';
    };
    for (std::size_t e = 0; e < 4; ++e) {
        // The modern instant is printed once, from the first theory's results; ReadSunTheories
        // gives at least one theory, so seasons[0] exists.
        instantLine(std::string("modern_") + events[e], seasons[0][e].modern);
        for (std::size_t m = 0; m < seasons.size(); ++m) {
            const std::string &prefix = (*theories)[m].theory.key;
            const std::vector<ModelSeasonInstant> &instants = seasons[m][e].model;
            // A model may not meet the event in this year. Both keys are still written, with none
            // as their value, and the loop below has nothing to do.
            if (instants.empty()) {
                out += prefix + '_' + events[e] + "\tnone\n";
                out += prefix + "_minus_modern_" + events[e] + "\tnone\n";
            }
            // A model whose year is shorter than the civil year meets the
            // event more than once in it: the second is KEY_2, and so on.
            for (std::size_t i = 0; i < instants.size(); ++i) {
                // The index counts from 0 and the suffix from 2: ptolemy_march_equinox is followed
                // by ptolemy_march_equinox_2, with the same suffix on the line of the difference.
                const std::string suffix = i == 0 ? std::string() : '_' + std::to_string(i + 1);
                instantLine(prefix + '_' + events[e] + suffix, instants[i].julianDay);
                out += prefix + "_minus_modern_" + events[e] + suffix + '\t';
                AppendNumberText(out, TruncateForDisplay(instants[i].differenceHours));
                out += '\n';
            }
        }
    }
    return WriteStandardOutputNow(out);
}

int RunCompare(const CommandLine &line)
{
    const std::optional<std::vector<Instant>> instants = ReadSunInstants(line, {{"TEXT", 0}});
    if (!instants)
        return kFailure;
    // The built-in theories, then those of --theory that are not among them.
    std::vector<SolarTheory> theories(BuiltInTheories().begin(), BuiltInTheories().end());
    for (const QString &named : line.theories) {
        QString problem;
        std::optional<SolarTheory> theory = ReadTheoryArgument(named, problem);
        if (!theory)
            return ReportFailure(problem);
        // A built-in theory is in the table already, so naming it changes nothing, whereas
        // ReadSunTheories refuses a repeated key.
        if (theory->builtIn)
            continue;
        // Checks against the built-in keys and those of the files added before, since the key
        // identifies the row.
        for (const SolarTheory &given : theories) {
            if (given.key == theory->key)
                return ReportFailure(Named("--theory", named) + QStringLiteral(" gives the key ")
                                     + QString::fromStdString(theory->key) + QStringLiteral(" that an earlier theory has"));
        }
        theories.push_back(std::move(*theory));
    }
    SunsOnDate suns;
    try {
        suns = SunsOn(instants->front(), theories);
    } catch (const NumberError &) {
        return ReportFailure(QStringLiteral("the Sun at ") + Named("TEXT", line.words[0]) + QStringLiteral(" gives no finite numbers"));
    }
    std::string out = "theory\tname\tmean\tapogee\tanomaly\tequation\ttrue\tminus_modern\n";
    for (std::size_t i = 0; i < theories.size(); ++i) {
        const ModelBesideModern &at = suns.models[i];
        out += theories[i].key;
        out += '\t';
        // A tab inside a name would push the numbers after it one column to the right.
        AppendUtf8(out, TheoryName(theories[i]).replace(u'\t', u' '));
        // The order must follow the header line above, from mean to minus_modern.
        for (const double value : {at.place.meanLongitude, at.apogee, at.place.meanAnomaly, at.place.equation,
                                   at.place.trueLongitude, at.difference})
            AppendCell(out, value, false);
        out += '\n';
    }
    return WriteStandardOutputNow(out);
}

} // namespace velkaris
