#include "cli/sexagesimalcommands.h"

#include "cli/output.h"
#include "core/model/numbererror.h"
#include "core/model/sexagesimal.h"
#include "core/text/fieldtext.h"
#include "core/text/numbertext.h"

#include <cstdint>

namespace velkaris {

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
    return WriteStandardOutput((places.join(QLatin1Char(' ')) + QLatin1Char('\n')).toStdString());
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
    return WriteStandardOutput((DoubleToText(JoinSexagesimal(r)) + QLatin1Char('\n')).toStdString());
}

} // namespace velkaris
