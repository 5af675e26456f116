#include "cli/instantargument.h"

#include "cli/arguments.h"
#include "cli/output.h"

namespace velkaris {

namespace {

QString WhyNoDate(DateFault fault, std::optional<InstantForm> form)
{
    const bool egyptian = form == InstantForm::EgyptianDate;
    switch (fault) {
    case DateFault::YearOutOfRange:
    case DateFault::InstantOutOfRange:
        return QStringLiteral(" is outside ") + InstantRangeText();
    case DateFault::MonthOutOfRange:
        return egyptian ? QStringLiteral(" has no month of that number: 1 to 13, 13 the epagomenal days")
                        : QStringLiteral(" has no month of that number: 1 to 12");
    case DateFault::DayOutOfRange:
        return egyptian ? QStringLiteral(" has no such day: an Egyptian month has 30 days")
                        : QStringLiteral(" has no such day in its month");
    case DateFault::EpagomenalDayBeyondFive:
        return QStringLiteral(" is beyond the five epagomenal days");
    case DateFault::DayRemovedByReform:
        return QStringLiteral(" is one of the days 1582-10-05 to 1582-10-14 that the Gregorian reform removed;"
                              " --calendar julian or gregorian reads it in one calendar");
    case DateFault::HoursOutOfRange:
        return egyptian ? QStringLiteral(" has hours after noon outside 0h to 24h")
                        : QStringLiteral(" has a time outside 00:00 to 23:59:59");
    }
    return {};
}

} // namespace

QString InstantRangeText()
{
    return QStringLiteral("the instants from JD ") + QString::fromStdString(Utf8Text(kFirstJulianDay))
        + QStringLiteral(" (-4712-01-01 00:00 Julian) to JD ") + QString::fromStdString(Utf8Text(kEndJulianDay))
        + QStringLiteral(" (3001-01-01 00:00 Gregorian), the end excluded");
}

QString WhyNoInstant(const InstantTextError &failure)
{
    switch (failure.fault) {
    case InstantTextFault::NoInstant:
        break;
    case InstantTextFault::UnknownMonth:
        return QStringLiteral(" names no Egyptian month (Thoth to Mesore and Epagomenal, in English or"
                              " Russian, or 1 to 13)");
    case InstantTextFault::MinutesOutOfRange:
        return QStringLiteral(" has minutes or seconds beyond 59");
    case InstantTextFault::NotANumber:
        return failure.form == InstantForm::JulianDay
            ? QStringLiteral(" has a Julian Day that is not a valid number")
            : QStringLiteral(" has hours or minutes that are not a valid number");
    case InstantTextFault::BadDate:
        return WhyNoDate(failure.dateFault, failure.form);
    }
    return QStringLiteral(" is no instant: a date and time in UT (132-09-25 12:00), an Egyptian date and"
                          " its hours after noon (Nabonassar 880 Athyr 7 2h) or a Julian Day (JD 1769539.0)");
}

std::optional<InstantOfText> ReadInstantArgument(const char *name, const QString &text, Calendar calendar,
                                                 QString &problem)
{
    try {
        return ReadInstantText(text, calendar);
    } catch (const InstantTextError &failure) {
        problem = NamedArgument{name, text}.problem(WhyNoInstant(failure));
        return std::nullopt;
    }
}

} // namespace velkaris
