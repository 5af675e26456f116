#include "cli/epochs.h"

#include "cli/arguments.h"
#include "cli/orbitreport.h"
#include "cli/output.h"
#include "core/model/orbit/epochmodel.h"
#include "core/text/numbersymbols.h"
#include "core/text/numbertext.h"
#include "core/model/numbers/truncation.h"

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

namespace velkaris {

namespace {

// The keys of the seasons, then those of the model as days prints them.
constexpr const char *kSeasonKeys[] = {"spring_days", "summer_days", "autumn_days", "winter_days", "year_days"};
constexpr OrbitField kFirstModelField = OrbitField::SpringAngle;

double SeasonValue(const ModernSeasons &seasons, int i)
{
    const double values[] = {seasons.spring, seasons.summer, seasons.autumn, seasons.winter, seasons.year};
    return values[i];
}

// The longest step of the years: from the first to the last in one.
constexpr int kLongestYearStep = kLastSeasonsYear - kFirstSeasonsYear;

// A year of the modern seasons, or nothing with the reason in `error`.
std::optional<int> ReadYear(const char *name, const QString &text, QString &error)
{
    return NamedArgument{name, text}.readWhole(kFirstSeasonsYear, kLastSeasonsYear, u"the years", error);
}

// The values of a model, in the order of its lines or columns.
template <typename Append>
void ForEachValue(const EpochModel &model, const Append &append)
{
    for (int i = 0; i < 5; ++i)
        append(kSeasonKeys[i], TruncateForDisplay(SeasonValue(model.seasons, i)));
    for (int field = int(kFirstModelField); field <= int(OrbitField::Eks); ++field)
        append(NameOf(KeyOf(OrbitField(field))), model.fields[std::size_t(field)]);
}

} // namespace

int RunEpoch(const QString &yearText)
{
    QString error;
    const std::optional<int> year = ReadYear("YEAR", yearText, error);
    if (!year)
        return ReportFailure(error);
    std::string out;
    ForEachValue(*EpochModelOf(*year), [&out](const char *key, double value) {
        out += key;
        out += '\t';
        AppendNumberText(out, value);
        out += '\n';
    });
    return WriteStandardOutputNow(out);
}

int RunEpochs(const QStringList &words)
{
    QString error;
    const std::optional<int> from = ReadYear("FROM", words[0], error);
    if (!from)
        return ReportFailure(error);
    const std::optional<int> to = ReadYear("TO", words[1], error);
    if (!to)
        return ReportFailure(error);
    const std::optional<int> step = NamedArgument{"STEP", words[2]}.readWhole(1, kLongestYearStep, u"the steps", error);
    if (!step)
        return ReportFailure(error);
    if (*to < *from)
        return ReportFailure(Named("TO", words[1]) + QStringLiteral(" is before ") + Named("FROM", words[0]));

    std::vector<Column> columns = {{"year"}};
    ForEachValue(EpochModel{}, [&columns](const char *key, double) { columns.push_back({key}); });
    std::string line;
    AppendHeader(line, columns);
    bool written = WriteStandardOutput(line) == 0;
    const NumberSymbols &symbols = CurrentNumberSymbols();
    ForEachEpochModel(*from, *to, *step, [&line, &written, &symbols](const EpochModel &model) {
        // After a failed write, which has been reported, the rest of the
        // years are computed but not written.
        if (!written)
            return;
        line.clear();
        AppendUtf8(line, Int32ToText(model.year));
        ForEachValue(model, [&line, &symbols](const char *, double value) {
            line += '\t';
            AppendNumberText(line, value, symbols);
        });
        line += '\n';
        written = WriteStandardOutput(line) == 0;
    });
    return written ? FlushStandardOutput() : 1;
}

std::optional<int> ReadSeasonsYear(const char *name, const QString &text, QString &error)
{
    return ReadYear(name, text, error);
}

} // namespace velkaris
