/*
 * Cuts one number into its six sexagesimal places, or puts six places together into one number,
 * and prints the result. Both commands read their texts through NamedArgument and stop with
 * ReportFailure at the first one that fails, so stdout gets nothing unless the whole input was
 * read.
 */
#include "cli/sexagesimalcommands.h"

#include "cli/arguments.h"
#include "cli/output.h"
#include "core/model/numbers/numbererror.h"
#include "core/model/numbers/sexagesimal.h"
#include "core/text/fieldtext.h"
#include "core/text/numbertext.h"

#include <cstdint>

namespace velkaris {

int RunSplit(const QString &text)
{
    const NamedArgument argument{"VALUE", text};
    QString problem;
    const std::optional<FieldNumber> number = argument.read(ReadFieldNumber, u" is not a valid number", problem);
    if (!number)
        return ReportFailure(problem);
    // The lambda ignores its text and converts the number already read. It still goes through
    // read, so that a whole part too large is reported against VALUE like the failure above.
    const std::optional<Sexagesimal> record = argument.read(
        [&number](const QString &) {
            double value = 0;
            Sexagesimal places;
            PlacesOfFieldNumber(*number, value, places);
            return places;
        },
        u" has a whole part beyond 32 bits", problem);
    if (!record)
        return ReportFailure(problem);
    QStringList places;
    ShowPlaces(*record, [&places](SexagesimalPlace, const QString &place) { places << place; });
    return WriteStandardOutput((places.join(QLatin1Char(' ')) + QLatin1Char('\n')).toStdString());
}

int RunJoin(const QStringList &args)
{
    static const char *const names[] = {"PARTS", "MINUTES", "SECONDS", "THIRDS", "FOURTHS", "FIFTHS"};
    Sexagesimal r;
    // lower[i - 1] goes with names[i] and args[i], so the three orders must agree. PARTS is read
    // apart because it is 32 bits wide, the others 16.
    int16_t *lower[] = {&r.Minutes, &r.Seconds, &r.Thirds, &r.Fourths, &r.Fifths};
    QString problem;
    const std::optional<int32_t> parts = NamedArgument{names[0], args[0]}.read(
        TextToInt32, u" is not a whole number of 32 bits", problem);
    if (!parts)
        return ReportFailure(problem);
    r.Parts = *parts;
    for (int i = 1; i < 6; ++i) {
        const std::optional<int16_t> place = NamedArgument{names[i], args[i]}.read(
            TextToInt16, u" is not a whole number of 16 bits", problem);
        if (!place)
            return ReportFailure(problem);
        *lower[i - 1] = *place;
    }
    return WriteStandardOutput((DoubleToText(JoinSexagesimal(r)) + QLatin1Char('\n')).toStdString());
}

} // namespace velkaris
