/*
 * Composes a one-sentence Russian description of a solar theory. TheoryInFull() picks the wording
 * for the equation, the source and the apogee, and the helpers above it turn angles, the era and
 * the motions into text. The helpers keep no state, so the result depends on the theory and the
 * translation in use.
 */
#include "ui/theoryinfull.h"

#include "core/model/time/calendar.h"
#include "core/model/numbers/fixedplaces.h"
#include "core/report/theoryreport.h"
#include "core/text/numbertext.h"
#include "ui/plotaxis.h"
#include <QCoreApplication>
#include <QTime>

#include <algorithm>
#include <cmath>

namespace velkaris {

namespace {

// The texts stand in the Sun window's catalogue, whose saved tables they head.
struct Text {
    Q_DECLARE_TR_FUNCTIONS(velkaris::SunWindow)
};

// A value to the places of the sources (six), without the places that are 0.
QString SourceNotation(double degrees)
{
    // Rounded to six places, then shortened from the end: 65;5,8,0,0,0,0 becomes 65;5,8, and
    // 30;0,0,0,0,0,0 loses its five ",0" and then ";0", leaving 30. A place such as ",10" is kept,
    // for the comma must stand right before the 0.
    QString text = QString::fromStdString(FixedText(FixedFromDouble(degrees, 6, Rounding::Nearest)));
    while (text.endsWith(QStringLiteral(",0")))
        text.chop(2);
    if (text.endsWith(QStringLiteral(";0")))
        text.chop(2);
    return InProse(text);
}

// The instant in UT on the default calendar, to the second:
// "1178-03-22 15:39:04 (юлианский)".
QString CivilText(const Instant &instant)
{
    const ClockTime civil = TimeOnClock(instant, DayStart::MidnightUT);
    const CalendarDate date = DateOfDayNumber(civil.day, Calendar::Default);
    // Rounding can reach 86400 in the last half second of a day, which is no valid QTime and would
    // print as nothing. The cap shows 23:59:59 and keeps the date already found.
    const int seconds = std::min(int(std::lround(civil.hours * 3600)), 24 * 3600 - 1);
    // The calendar's name goes by the day number: days before kGregorianReformDay are marked
    // Julian, that day and later ones Gregorian.
    return QStringLiteral("%1-%2-%3 %4 %5")
        .arg(InProse(Int32ToText(date.year)))
        .arg(date.month, 2, 10, QLatin1Char('0'))
        .arg(date.day, 2, 10, QLatin1Char('0'))
        .arg(QTime::fromMSecsSinceStartOfDay(seconds * 1000).toString(QStringLiteral("HH:mm:ss")),
             civil.day < kGregorianReformDay ? Text::tr("(юлианский)") : Text::tr("(григорианский)"));
}

QString MotionText(const LongitudeMotion &motion)
{
    if (!motion.bySums)
        return Text::tr("%1° в день").arg(SourceNotation(motion.perDay));
    QStringList sums;
    for (int period = 0; period < kPeriodCount; ++period) {
        // A period without a sum is left out of the list.
        if (motion.sums[std::size_t(period)])
            sums << Text::tr("%1 дн. — %2°")
                        .arg(InProse(Int32ToText(int32_t(kPeriodDays[std::size_t(period)]))),
                             SourceNotation(*motion.sums[std::size_t(period)]));
    }
    return Text::tr("по суммам за периоды: %1").arg(sums.join(QStringLiteral(", ")));
}

} // namespace

QString TheoryInFull(const SolarTheory &theory)
{
    const TheoryEquation &equation = theory.equation;
    const QString equationText =
        equation.byTable()
            ? Text::tr("по таблице из %1 строк, аргумент %2")
                  .arg(InProse(Int32ToText(int32_t(equation.table.size()))),
                       equation.argument == EquationArgument::WholeDegree
                           ? Text::tr("округляется до целого градуса")
                           : Text::tr("интерполируется"))
            : Text::tr("по эксцентриситету %1 частей (радиус %2)")
                  .arg(SourceNotation(equation.eccentricity), SourceNotation(equation.radius));
    // The comma belongs to the source, so a theory without one closes the bracket right after its
    // key.
    QString source = TheorySource(theory);
    source = source.isEmpty() ? QString() : QStringLiteral(", ") + source;
    // The first arg() fills %1 to %9 in one pass, so a percent sign inside one value is not taken
    // for a marker of another. The second fills %10, the equation. Values must keep the order of
    // the markers.
    return Text::tr("%1 (ключ %2%3): эпоха %4 UT%5; средняя долгота в эпоху %6°, её движение %7; апогей в эпоху "
                         "%8°, %9; уравнение %10.")
        .arg(TheoryName(theory), QString::fromStdString(theory.key), source,
             Text::tr("%1, JD %2").arg(CivilText(theory.era), InProse(ShownText(theory.era.julianDay))),
             theory.wholeDays ? Text::tr(", дни от эпохи считаются целыми") : QString(),
             SourceNotation(theory.meanAtEra), MotionText(theory.meanMotion), SourceNotation(theory.apogeeAtEra),
             !theory.apogeeMotion.moves() ? Text::tr("неподвижен")
                         : Text::tr("его движение %1").arg(MotionText(theory.apogeeMotion)))
        .arg(equationText);
}

} // namespace velkaris
